// A frame whose drawing is that of the frame shown last is not drawn again.
// Whatever the program does, every canvas must show after each frame, drawn
// or left undrawn, exactly what that frame's drawing gives on a fresh
// target. (That a frame counts as the last one only when its drawing is the
// same in every respect is the drawing layer's own test.)
#include <QImage>
#include <cstring>
#include <functional>
#include <set>
#include <sstream>
#include <string_view>

#include "AppHarness.h"
#include "app/EventLoop.h"
#include "app/MDI.h"
#include "exercise/CanvasResources.h"
#include "exercise/KlavierTyp.h"
#include "exercise/RunState.h"
#include "exercise/SpielFenster.h"
#include "lessons/LektionenAssistent.h"
#include "platform/draw/DrawInternal.h"
#include "platform/gui/GadgetData.h"
#include "platform/gui/GuiBackend.h"

using namespace harness;

namespace {

// The first pixels where the canvas shows something else than its last
// frame's drawing on a fresh target; empty when they agree.
std::string Wrong(const Gadget& canvas) {
  Graphics g = CanvasGraphics(canvas);
  if (g->shown.empty()) return "no frame to compare with";
  const QImage& shown = canvas->back;
  Graphics fresh = CreateOffscreenGraphics(shown.width(), shown.height());
  Rasterise(*fresh, g->shown);
  const QImage& want = fresh->own;
  if (want.format() != shown.format()) return "another pixel format";
  std::ostringstream out;
  int wrong = 0;
  for (int y = 0; y < shown.height(); ++y) {
    if (std::memcmp(shown.constScanLine(y), want.constScanLine(y), static_cast<size_t>(shown.bytesPerLine())) == 0)
      continue;
    for (int x = 0; x < shown.width(); ++x)
      if (shown.pixel(x, y) != want.pixel(x, y) && wrong++ < 3)
        out << "(" << x << ", " << y << ") is " << std::hex << shown.pixel(x, y) << " not " << want.pixel(x, y)
            << std::dec << "; ";
  }
  if (wrong) out << wrong << " pixels differ";
  return out.str();
}

long long Skipped(const Gadget& canvas) { return CanvasGraphics(canvas)->framesSkipped; }

size_t Fingerprint(const QImage& image) {
  return std::hash<std::string_view>()(
      std::string_view(reinterpret_cast<const char*>(image.constBits()), static_cast<size_t>(image.sizeInBytes())));
}

// One frame of the program: the time goes on by ms (0: the same moment
// again), the tick runs, and every canvas drawn is checked.
struct Lauf {
  const char* name;
  int frames = 0;
  std::set<size_t> pictures;  // of the canvases, as they were shown
  void Frame(int ms = 17) {
    Tick(ms);
    ++frames;
    EXPECT_EQ(Wrong(MDI::Canvas), "") << name << ", frame " << frames;
    pictures.insert(Fingerprint(MDI::Canvas->back));
    if (LektionenAssistent::Window && AktivesFenster() == LektionenAssistent::Window) {
      EXPECT_EQ(Wrong(LektionenAssistent::Canvas), "") << name << ", the assistant's canvas, frame " << frames;
      pictures.insert(Fingerprint(LektionenAssistent::Canvas->back));
    }
  }
  // Frames over a stretch of time, each moment drawn twice.
  void Frames(int count, int ms = 17) {
    for (int i = 0; i < count; ++i) {
      Frame(ms);
      Frame(0);
    }
  }
};

void Press(int x, int y) {
  EmitEvent(CreateEvent(EVENT_MOUSEMOVE, MDI::Canvas, 0, 0, x, y));
  EmitEvent(CreateEvent(EVENT_MOUSEDOWN, MDI::Canvas, MOUSE_LEFT, 0, x, y));
}
void Release(int x, int y) { EmitEvent(CreateEvent(EVENT_MOUSEUP, MDI::Canvas, MOUSE_LEFT, 0, x, y)); }

// A place on the piano in its own units, on the canvas.
int PianoX(float u) { return KlavierTyp::TastaturX + 3 + static_cast<int>(u * KlavierTyp::Scale); }
int PianoY(float v) { return KlavierTyp::TastaturY + static_cast<int>(v * KlavierTyp::Scale); }

struct Szene {
  const char* name;
  std::function<void(Lauf&)> play;
};

const Szene kSzenen[] = {
    {"nothing running, the info box fading to a new text",
     [](Lauf& run) {
       run.Frames(5);
       const Text before = InfoText;
       InfoText = "Another text for the box";
       run.Frames(35);
       InfoText = before;
       run.Frames(35);
     }},
    {"single notes: the clock runs, answers change the counters and the buttons",
     [](Lauf& run) {
       Menu(MDI::MENU_SINGLE);
       for (int key : {'C', 'D', 'E', 'F', 'G', 'A'}) {
         run.Frames(10);
         Key(key);
       }
       run.Frames(60);
     }},
    {"scrolling notes: the staff scrolls, a key is held, the hint fades",
     [](Lauf& run) {
       Menu(MDI::MENU_FLOATING);
       run.Frames(40);
       for (int key : {'E', 'F', 'G', 'C'}) {
         Key(key);
         run.Frames(10);
       }
       // The lowest key lies outside every lesson: held, it looks pressed;
       // let go, the keys outside the lesson are shaded and fade back.
       const int x = PianoX(10), y = PianoY(176);
       Press(x, y);
       run.Frames(5);
       Release(x, y);
       run.Frames(10);
       run.Frames(15, 600);
     }},
    {"learn and see: typed notes are written and named",
     [](Lauf& run) {
       Menu(MDI::MENU_FLOATING);
       Menu(MDI::MENU_LEARN);
       for (int key : {'C', 'E', 'G'}) {
         run.Frames(10);
         Key(key);
       }
       // The notes move on frame by frame until they have come to rest.
       run.Frames(100);
     }},
    {"guess words: letters typed",
     [](Lauf& run) {
       Menu(MDI::MENU_WORDS);
       for (int key : {'C', 'A', 'F', 'E'}) {
         run.Frames(10);
         Key(key);
       }
       run.Frames(20);
     }},
    {"examination: the countdown, then the clock runs down",
     [](Lauf& run) {
       Menu(MDI::MENU_FLOATING);
       Menu(MDI::MENU_COMPETITION);
       run.Frames(28, 250);
       Key('C');
       run.Frames(20);
     }},
    {"the staff dragged by its top strip",
     [](Lauf& run) {
       Menu(MDI::MENU_SINGLE);
       run.Frames(10);
       auto& staff = *SpielFenster::Haupt;
       const int staffX = staff.FensterX, staffY = staff.FensterY;
       int x = staff.FensterX + 100, y = staff.FensterY + 20;
       Press(x, y);
       for (int step = 0; step < 8; ++step) {
         x += 15;
         y += 5;
         EmitEvent(CreateEvent(EVENT_MOUSEMOVE, MDI::Canvas, 0, 0, x, y));
         run.Frames(2);
       }
       Release(x, y);
       run.Frames(10);
       staff.FensterX = staffX;
       staff.FensterY = staffY;
     }},
    {"the main window made larger and smaller again",
     [](Lauf& run) {
       Menu(MDI::MENU_FLOATING);
       run.Frames(10);
       const int x = GadgetX(MDI::Window), y = GadgetY(MDI::Window);
       const int w = GadgetWidth(MDI::Window), h = GadgetHeight(MDI::Window);
       SetGadgetShape(MDI::Window, x, y, w + 90, h + 40);
       run.Frames(10);
       SetGadgetShape(MDI::Window, x, y, w, h);
       run.Frames(10);
     }},
    {"the lesson assistant's canvas beside the main one",
     [](Lauf& run) {
       Menu(MDI::MENU_CREATE);
       ASSERT_EQ(AktivesFenster(), LektionenAssistent::Window);
       run.Frames(20);
       Action(LektionenAssistent::Button[LektionenAssistent::BUT_OK]);
       run.Frames(40);
       EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, LektionenAssistent::Window));
       Pump();
       run.Frames(5);
     }},
};

class FrameSkipTest : public OhneLauf {};

TEST_F(FrameSkipTest, EveryCanvasShowsEachFrameAsDrawnAfresh) {
  for (const Szene& szene : kSzenen) {
    SCOPED_TRACE(szene.name);
    Bereit();
    Stopp();
    const long long skippedBefore = Skipped(MDI::Canvas);
    Lauf run{szene.name};
    szene.play(run);
    // Frames were left undrawn, and frames that differ were drawn: both
    // were checked.
    EXPECT_GT(Skipped(MDI::Canvas), skippedBefore);
    EXPECT_GT(run.pictures.size(), 2u);
    Stopp();
  }
}

}  // namespace
