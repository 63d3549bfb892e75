// Canvas targets: a frame appears on the canvas at Flip, two canvases keep
// their own state in one frame, and the drawing state (and the buffer being
// drawn) survives a nested event loop in the middle of a frame.
#include <filesystem>
#include <unistd.h>

#include "DrawProbe.h"
#include "platform/gui/Gui.h"

namespace {

class CanvasTest : public testing::Test {
 protected:
  void SetUp() override {
    window = CreateWindow("Canvas", 50, 50, 200, 100, nullptr, WINDOW_TITLEBAR | WINDOW_RESIZABLE | WINDOW_CLIENTCOORDS);
    canvas = CreateCanvas(0, 0, 200, 100, window);
    SetGadgetLayout(canvas, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED);
    ShowGadget(window);
    for (int i = 0; i < 3; ++i) WaitSystem();
  }
  void TearDown() override {
    SetGraphics(nullptr);
    FreeGadget(window);
    for (int i = 0; i < 3; ++i) WaitSystem();  // the loop deletes the widgets
  }

  // The pixel (x, y) of what the canvas shows. Selects another target:
  // callers select theirs again.
  Rgb Shown(const Gadget& gadget, int x, int y) {
    auto path = std::filesystem::temp_directory_path() / ("tv-draw-canvas-" + std::to_string(getpid()) + ".png");
    EXPECT_TRUE(SaveGadgetImage(gadget, Text(path.string())));
    Image shot = LoadImage(Text(path.string()));
    std::filesystem::remove(path);
    SetGraphics(CreateOffscreenGraphics(ImageWidth(shot), ImageHeight(shot)));
    DrawImage(shot, 0, 0);
    return PixelAt(x, y);
  }

  Gadget window, canvas;
};

testing::AssertionResult Same(Rgb a, Rgb b) {
  if (a.r == b.r && a.g == b.g && a.b == b.b) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "(" << a.r << ", " << a.g << ", " << a.b << ")";
}

TEST_F(CanvasTest, TheFrameIsShownAtFlip) {
  Graphics g = CanvasGraphics(canvas);
  ASSERT_TRUE(g);
  EXPECT_EQ(CanvasGraphics(canvas), g);  // one target, one state per canvas
  SetGraphics(g);
  EXPECT_EQ(GraphicsWidth(), 200);
  EXPECT_EQ(GraphicsHeight(), 100);
  SetClsColor(44, 55, 88);
  Cls();
  SetColor(255, 0, 0);
  DrawRect(10, 10, 20, 20);
  EXPECT_FALSE(Same(Shown(canvas, 15, 15), {255, 0, 0}));  // not before Flip
  SetGraphics(g);
  Flip(0);
  EXPECT_TRUE(Same(Shown(canvas, 15, 15), {255, 0, 0}));
  EXPECT_TRUE(Same(Shown(canvas, 100, 50), {44, 55, 88}));
  EXPECT_FALSE(CanvasGraphics(nullptr));
  EXPECT_FALSE(CanvasGraphics(window));
}

TEST_F(CanvasTest, TwoCanvasesInOneFrameKeepTheirOwnState) {
  Gadget second = CreateCanvas(0, 0, 100, 100, CreateWindow("Second", 300, 50, 100, 100, nullptr,
                                                             WINDOW_TITLEBAR | WINDOW_CLIENTCOORDS));
  ShowGadget(GadgetGroup(second));
  SetGraphics(CanvasGraphics(canvas));
  SetClsColor(44, 55, 88);
  SetColor(0, 255, 0);
  SetOrigin(50, 0);
  Cls();
  DrawRect(0, 0, 10, 10);
  Flip(0);
  SetGraphics(CanvasGraphics(second));
  SetClsColor(255, 245, 235);
  Cls();
  DrawRect(0, 0, 10, 10);  // this canvas's own state: white, no origin
  Flip(0);
  // The next frame of the first canvas finds its state as it was left.
  SetGraphics(CanvasGraphics(canvas));
  Cls();
  DrawRect(0, 0, 10, 10);
  Flip(0);
  EXPECT_TRUE(Same(Shown(canvas, 55, 5), {0, 255, 0}));
  EXPECT_TRUE(Same(Shown(canvas, 5, 5), {44, 55, 88}));
  EXPECT_TRUE(Same(Shown(second, 5, 5), {255, 255, 255}));
  EXPECT_TRUE(Same(Shown(second, 50, 50), {255, 245, 235}));
  FreeGadget(GadgetGroup(second));
  for (int i = 0; i < 3; ++i) WaitSystem();
}

TEST_F(CanvasTest, StateAndBufferSurviveANestedEventLoopMidFrame) {
  ImageFont font = LoadImageFont(kLiberationSans, 24, SMOOTHFONT);
  SetGraphics(CanvasGraphics(canvas));
  SetClsColor(0, 0, 0);
  Cls();
  SetColor(0, 0, 255);
  SetScale(2, 2);
  SetOrigin(10, 10);
  SetAlpha(1);
  SetViewport(0, 0, 150, 100);
  SetImageFont(font);
  int lineHeight = TextHeight("T");
  DrawRect(0, 0, 5, 5);

  // A page opened inside the frame waits for itself; meanwhile the user
  // makes the window larger and the canvas is repainted.
  SetGadgetShape(window, 50, 50, 300, 150);
  RedrawGadget(canvas);
  for (int i = 0; i < 10; ++i) WaitSystem();

  EXPECT_EQ(GraphicsWidth(), 200);  // still the frame's buffer
  DrawRect(60, 0, 5, 5);            // canvas (70, 10) to (80, 20)
  DrawRect(65, 20, 50, 5);          // canvas x 75 to 175, clipped by the viewport at 150
  EXPECT_EQ(TextHeight("T"), lineHeight);
  Flip(0);
  EXPECT_TRUE(Same(Shown(canvas, 12, 12), {0, 0, 255}));
  EXPECT_TRUE(Same(Shown(canvas, 79, 19), {0, 0, 255}));
  EXPECT_TRUE(Same(Shown(canvas, 81, 21), {0, 0, 0}));
  EXPECT_TRUE(Same(Shown(canvas, 149, 35), {0, 0, 255}));
  EXPECT_TRUE(Same(Shown(canvas, 150, 35), {0, 0, 0}));

  // The next frame draws into a buffer of the canvas's new size.
  SetGraphics(CanvasGraphics(canvas));
  EXPECT_EQ(GraphicsWidth(), 300);
  EXPECT_EQ(GraphicsHeight(), 150);
}

TEST(CanvasGone, ACanvasDestroyedMidFrameEndsTheFrameQuietly) {
  Gadget window = CreateWindow("Gone", 50, 50, 100, 100, nullptr, WINDOW_TITLEBAR | WINDOW_CLIENTCOORDS);
  Gadget canvas = CreateCanvas(0, 0, 100, 100, window);
  ShowGadget(window);
  Graphics g = CanvasGraphics(canvas);
  SetGraphics(g);
  Cls();
  DrawRect(0, 0, 10, 10);
  FreeGadget(window);
  canvas.reset();  // the last handle: the canvas and its buffer go
  for (int i = 0; i < 3; ++i) WaitSystem();
  DrawRect(0, 0, 10, 10);
  DrawText("gone", 0, 0);
  EXPECT_EQ(GraphicsWidth(), 0);
  EXPECT_EQ(ReadPixel(1, 1), 0u);
  Flip(0);
  SetGraphics(nullptr);
  for (int i = 0; i < 3; ++i) WaitSystem();
}

TEST_F(CanvasTest, LockImageGivesAPixmapOfOneFrameForGadgets) {
  Image cells = LoadAnimImage(Fixture("cells.png"), 8, 8, 0, 6);
  Pixmap pixmap = LockImage(cells, 1);  // the green cell
  ASSERT_TRUE(pixmap);
  Gadget panel = CreatePanel(150, 0, 20, 20, window);
  SetGadgetPixmap(panel, pixmap, PANELPIXMAP_CENTER);
  EXPECT_TRUE(Same(Shown(panel, 10, 10), {0, 255, 0}));
  EXPECT_FALSE(LockImage(cells, 6));
  EXPECT_FALSE(LockImage(nullptr));
}

}  // namespace
