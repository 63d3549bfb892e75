// A canvas's frame is drawn over the frame before it: clearing repaints
// only where something was drawn, only tiles whose drawing changed are
// compared and shown, and a frame whose drawing is that of the frame shown
// last is not drawn at all. Whatever the frames before, what the canvas
// shows must be exactly the frame as drawn on a fresh target.
#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QWidget>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "DrawProbe.h"
#include "platform/draw/DrawInternal.h"
#include "platform/gui/GuiBackend.h"
#include "platform/gui/Gui.h"

namespace {

struct Frame {
  const char* name;
  Rgb clear;
  std::function<void()> draw;
};

class FrameOverFrameTest : public testing::Test {
 protected:
  void SetUp() override {
    window = CreateWindow("Frames", 50, 50, 200, 120, nullptr, WINDOW_TITLEBAR | WINDOW_RESIZABLE | WINDOW_CLIENTCOORDS);
    canvas = CreateCanvas(0, 0, 200, 120, window);
    SetGadgetLayout(canvas, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED);
    ShowGadget(window);
    for (int i = 0; i < 3; ++i) WaitSystem();
    font = LoadImageFont(kLiberationSans, 18, SMOOTHFONT);
    cells = LoadAnimImage(Fixture("cells.png"), 8, 8, 0, 6);
    ASSERT_TRUE(font);
    ASSERT_TRUE(cells);
  }
  void TearDown() override {
    SetGraphics(nullptr);
    FreeGadget(window);
    for (int i = 0; i < 3; ++i) WaitSystem();
  }

  static void Begin(const Frame& f) {
    SetAlpha(1);
    SetColor(255, 255, 255);
    SetScale(1, 1);
    SetTransform(0, 1, 1);
    SetOrigin(0, 0);
    SetViewport(0, 0, 9999, 9999);
    SetImageFont(nullptr);
    SetClsColor(f.clear.r, f.clear.g, f.clear.b);
    Cls();
    f.draw();
  }

  // Draws the frame on a fresh target of the canvas's size and on the
  // canvas; compares the canvas's pixels, as read in the frame and as shown
  // after it, with the fresh ones.
  void ShowsAsDrawnAfresh(const Frame& f) {
    SCOPED_TRACE(f.name);
    const int width = GadgetWidth(canvas), height = GadgetHeight(canvas);
    SetGraphics(CreateOffscreenGraphics(width, height));
    Begin(f);
    std::vector<uint32_t> fresh;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) fresh.push_back(ReadPixel(x, y) & 0xffffff);

    SetGraphics(CanvasGraphics(canvas));
    Begin(f);
    std::vector<uint32_t> read;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) read.push_back(ReadPixel(x, y) & 0xffffff);
    Flip(0);
    QImage shot = GrabGadget(canvas).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), QSize(width, height));
    std::vector<uint32_t> shown;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) shown.push_back(shot.pixel(x, y) & 0xffffff);
    EXPECT_EQ(Wrong(read, fresh, width), "") << "read in the frame";
    EXPECT_EQ(Wrong(shown, fresh, width), "") << "shown";
  }

  // What the canvas shows after its last frame is the frame as drawn on a
  // fresh target (the canvas is not read in the frame, which would draw it).
  void ShownAsDrawnAfresh(const Frame& f) {
    const int width = GadgetWidth(canvas), height = GadgetHeight(canvas);
    QImage shot = GrabGadget(canvas).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), QSize(width, height));
    std::vector<uint32_t> shown;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) shown.push_back(shot.pixel(x, y) & 0xffffff);
    SetGraphics(CreateOffscreenGraphics(width, height));
    Begin(f);
    std::vector<uint32_t> fresh;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) fresh.push_back(ReadPixel(x, y) & 0xffffff);
    EXPECT_EQ(Wrong(shown, fresh, width), "");
  }

  // The first pixels that differ, and how many do.
  static std::string Wrong(const std::vector<uint32_t>& got, const std::vector<uint32_t>& want, int width) {
    std::ostringstream out;
    int wrong = 0;
    for (size_t i = 0; i < want.size(); ++i)
      if (got[i] != want[i] && wrong++ < 3)
        out << "(" << i % width << ", " << i / width << ") is " << std::hex << got[i] << " not " << want[i] << std::dec
            << "; ";
    if (wrong) out << wrong << " pixels differ";
    return out.str();
  }

  Gadget window, canvas;
  ImageFont font;
  Image cells;
};

TEST_F(FrameOverFrameTest, EveryFrameIsShownAsIfDrawnOnAFreshTarget) {
  auto scene = [this](float x, const char* text) {
    return [this, x, text] {
      SetColor(255, 0, 0);
      DrawRect(x, 10, 20, 20);
      SetColor(255, 255, 255);
      SetImageFont(font);
      DrawText(text, 40, 40);
      SetColor(0, 200, 0);
      DrawOval(120, 70, 30, 20);
      DrawLine(5, 100, 190, 90);
      SetColor(255, 255, 255);
      DrawImage(cells, 150, 20, 2);
    };
  };
  const Frame frames[] = {
      {"first", {44, 55, 88}, scene(10, "Abc")},
      {"the same again", {44, 55, 88}, scene(10, "Abc")},
      {"an item moved, a text changed", {44, 55, 88}, scene(50, "Abd")},
      {"rotated, translucent, clipped, scaled",
       {44, 55, 88},
       [this] {
         SetTransform(30, 2, 2);
         DrawImage(cells, 100, 60, 1);
         SetTransform(0, 1, 1);
         SetAlpha(0.5f);
         SetColor(255, 255, 0);
         DrawRect(20, 20, 100, 60);
         SetAlpha(1);
         SetViewport(0, 0, 70, 50);
         SetColor(0, 255, 255);
         DrawRect(40, 30, 100, 60);
         SetViewport(0, 0, 9999, 9999);
         SetScale(3, 3);
         DrawImage(cells, 10, 70, 4);
       }},
      {"another clear colour", {0, 90, 0}, [] { DrawLine(0, 0, 199, 119); }},
      {"nothing drawn", {0, 90, 0}, [] {}},
      {"the first again", {44, 55, 88}, scene(10, "Abc")},
      {"an item at the edges", {44, 55, 88}, [] { DrawRect(-10, -10, 250, 15); DrawRect(190, 110, 30, 30); }},
      {"an opaque sheet over what the frames before drew, a shadow under it",
       {44, 55, 88},
       [this] {
         SetAlpha(0.4f);
         SetColor(0, 0, 0);
         DrawRect(14, 14, 150, 90);
         SetAlpha(1);
         SetColor(255, 245, 235);
         DrawRect(5, 5, 150, 90);
         SetColor(255, 255, 255);
         DrawImage(cells, 40, 40, 3);
       }},
      {"the sheet behind a viewport", {44, 55, 88},
       [] {
         SetViewport(20, 20, 100, 50);
         SetColor(255, 245, 235);
         DrawRect(5, 5, 150, 90);
       }},
  };
  for (const Frame& f : frames) ShowsAsDrawnAfresh(f);

  // A canvas that grew gets a buffer of its new size; the frames go on.
  SetGadgetShape(canvas, 0, 0, 230, 150);
  for (int i = 0; i < 3; ++i) WaitSystem();
  for (const Frame& f : {frames[0], frames[2], frames[0]}) ShowsAsDrawnAfresh(f);
}

// Collects the areas the canvas widget is asked to paint.
class PaintWatch : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
  QRegion painted;
};

TEST_F(FrameOverFrameTest, OnlyWhatChangedIsPaintedAgain) {
  PaintWatch watch;
  GadgetWidget(canvas)->installEventFilter(&watch);
  auto frame = [&](float x) {
    SetGraphics(CanvasGraphics(canvas));
    Begin({"", {44, 55, 88}, [x] {
             SetColor(255, 0, 0);
             DrawRect(x, 40, 10, 10);
             SetColor(0, 0, 255);
             DrawRect(150, 80, 30, 30);
           }});
    Flip(0);
    watch.painted = QRegion();
    for (int i = 0; i < 3; ++i) WaitSystem();
    return watch.painted;
  };
  frame(10);
  EXPECT_TRUE(frame(10).isEmpty());  // the same frame: nothing to paint
  // The red square moves within one tile: that tile alone.
  EXPECT_EQ(frame(15), QRegion(0, 32, 32, 32));
  EXPECT_TRUE(frame(15).isEmpty());
}

// Frames that differ from one scene in one respect each: every respect
// that decides pixels makes a frame that is drawn and shown; only the very
// same frame is left undrawn.
TEST_F(FrameOverFrameTest, OnlyTheVerySameFrameIsLeftUndrawn) {
  ImageFont big = LoadImageFont(kLiberationSans, 30, SMOOTHFONT);
  Image otherCells = LoadAnimImage(Fixture("cells.png"), 8, 8, 0, 6);  // the same pixels, another image
  ASSERT_TRUE(big);
  ASSERT_TRUE(otherCells);
  // What the scene is drawn with.
  struct Scene {
    Rgb clear{44, 55, 88};
    float rectX = 10;
    Rgb rectColour{255, 0, 0};
    float ovalAlpha = 0.6f;
    float imageScale = 2;
    float imageRotation = 0;
    Image image;
    int imageFrame = 1;
    float partWidth = 4;
    ImageFont textFont;
    const char* text = "Tick 12";
    float lineOriginX = 5;
    int lineViewportWidth = 150;
    bool withLine = true;
  };
  auto draw = [](const Scene& s) {
    SetColor(s.rectColour.r, s.rectColour.g, s.rectColour.b);
    DrawRect(s.rectX, 10, 30, 20);
    SetAlpha(s.ovalAlpha);
    SetColor(0, 0, 255);
    DrawOval(60, 10, 40, 30);
    SetAlpha(1);
    SetColor(255, 255, 255);
    SetTransform(s.imageRotation, s.imageScale, s.imageScale);
    DrawImage(s.image, 110, 10, s.imageFrame);
    SetTransform(0, 1, 1);
    DrawSubImageRect(s.image, 150, 10, 16, 16, 0, 0, s.partWidth, 8, 2);
    SetImageFont(s.textFont);
    SetColor(255, 255, 0);
    DrawText(s.text, 10, 60);
    if (!s.withLine) return;
    SetOrigin(s.lineOriginX, 5);
    SetViewport(0, 0, s.lineViewportWidth, 110);
    SetColor(0, 255, 0);
    DrawLine(0, 90, 180, 100);
    SetOrigin(0, 0);
    SetViewport(0, 0, 9999, 9999);
  };
  Scene base;
  base.image = cells;
  base.textFont = font;
  struct Change {
    const char* name;
    std::function<void(Scene&)> change;
  };
  const Change changes[] = {
      {"nothing: the same frame", [](Scene&) {}},
      {"the clear colour", [](Scene& s) { s.clear = {0, 90, 0}; }},
      {"a position", [](Scene& s) { s.rectX = 11; }},
      {"a colour", [](Scene& s) { s.rectColour = {255, 0, 1}; }},
      {"an alpha", [](Scene& s) { s.ovalAlpha = 0.5f; }},
      {"a scale", [](Scene& s) { s.imageScale = 1.5f; }},
      {"a rotation", [](Scene& s) { s.imageRotation = 10; }},
      {"an image's frame", [](Scene& s) { s.imageFrame = 3; }},
      {"another image of the same pixels", [&](Scene& s) { s.image = otherCells; }},
      {"a part of an image", [](Scene& s) { s.partWidth = 8; }},
      {"a font", [&](Scene& s) { s.textFont = big; }},
      {"a text", [](Scene& s) { s.text = "Tick 13"; }},
      {"an origin", [](Scene& s) { s.lineOriginX = 8; }},
      {"a viewport", [](Scene& s) { s.lineViewportWidth = 120; }},
      {"the last item left out", [](Scene& s) { s.withLine = false; }},
  };
  const int width = GadgetWidth(canvas), height = GadgetHeight(canvas);
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    Scene changed = base;
    c.change(changed);
    const Frame first{"the scene", base.clear, [&] { draw(base); }};
    const Frame next{c.name, changed.clear, [&] { draw(changed); }};
    // The scene is shown, then the frame changed in one respect.
    SetGraphics(CanvasGraphics(canvas));
    Begin(first);
    Flip(0);
    const long long skipped = CanvasGraphics(canvas)->framesSkipped;
    Begin(next);
    Flip(0);
    const bool same = std::string(c.name).starts_with("nothing");
    EXPECT_EQ(CanvasGraphics(canvas)->framesSkipped - skipped, same ? 1 : 0);
    ShownAsDrawnAfresh(next);
  }

  // The very same frame is drawn all the same where the canvas's pixels
  // are not the last frame's: in a buffer of a new size, and after a frame
  // whose pixels were read in its middle.
  const Frame scene{"the scene", base.clear, [&] { draw(base); }};
  const struct {
    const char* name;
    std::function<void()> between;
  } fresh[] = {
      {"after the canvas grew", [&] {
         SetGadgetShape(canvas, 0, 0, width + 30, height + 20);
         for (int i = 0; i < 3; ++i) WaitSystem();
       }},
      {"after a frame read in its middle", [&] {
         SetGraphics(CanvasGraphics(canvas));
         Begin({"half", base.clear, [] {
                  SetColor(9, 9, 9);
                  DrawRect(0, 0, 50, 50);
                }});
         ReadPixel(1, 1);
         draw(base);
         Flip(0);
       }},
  };
  for (const auto& f : fresh) {
    SCOPED_TRACE(f.name);
    SetGraphics(CanvasGraphics(canvas));
    Begin(scene);
    Flip(0);
    f.between();
    SetGraphics(CanvasGraphics(canvas));
    const long long skipped = CanvasGraphics(canvas)->framesSkipped;
    Begin(scene);
    Flip(0);
    EXPECT_EQ(CanvasGraphics(canvas)->framesSkipped, skipped);
    ShownAsDrawnAfresh(scene);
  }
}

}  // namespace
