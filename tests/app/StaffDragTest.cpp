// Dragging the staff window by its top strip with the mouse, as the timer
// tick does it from the mouse state the main loop keeps.
#include "AppHarness.h"
#include "app/MDI.h"
#include "exercise/RunState.h"
#include "exercise/SpielFenster.h"

using namespace harness;

namespace {

// Sends one mouse event to the main canvas and pumps it, so the main loop's mouse state is updated
// before the next tick reads it.
void Maus(int id, int button, int x, int y) {
  EmitEvent(CreateEvent(id, MDI::Canvas, button, 0, x, y));
  Pump();
}

}  // namespace

TEST(StaffDrag, OnlyTheTopStripOfARunningStaffDrags) {
  Bereit();
  // Offsets 1 to 49 below the staff's top edge drag it; 0 and 50 fall outside the strip, and a
  // stopped staff never drags.
  struct Case { int command, dy; bool drags; } cases[] = {
      {MDI::MENU_FLOATING, 0, false}, {MDI::MENU_FLOATING, 1, true}, {MDI::MENU_FLOATING, 49, true},
      {MDI::MENU_FLOATING, 50, false}, {MDI::MENU_PAUSE, 1, false},
  };
  for (const auto& c : cases) {
    // Scrolling notes is chosen first so that each case starts from a running staff.
    Menu(MDI::MENU_FLOATING);
    Menu(c.command);
    auto& staff = *SpielFenster::Haupt;
    // The staff's position before the drag, to compare with afterwards.
    const int x0 = staff.FensterX, y0 = staff.FensterY;
    const int x = x0 + 100, y = y0 + c.dy;
    Maus(EVENT_MOUSEMOVE, 0, x, y);
    Maus(EVENT_MOUSEDOWN, MOUSE_LEFT, x, y);
    Tick();
    // Moves the pointer by 30 and 20 pixels, which is the shift a drag must produce.
    Maus(EVENT_MOUSEMOVE, 0, x + 30, y + 20);
    Tick();
    Maus(EVENT_MOUSEUP, MOUSE_LEFT, x + 30, y + 20);
    Tick();
    EXPECT_EQ(SpielFenster::Haupt->FensterX, x0 + (c.drags ? 30 : 0)) << c.command << " dy " << c.dy;
    EXPECT_EQ(SpielFenster::Haupt->FensterY, y0 + (c.drags ? 20 : 0)) << c.command << " dy " << c.dy;
  }
  Menu(MDI::MENU_PAUSE);
}

TEST(StaffDrag, ARightButtonReleaseEndsALeftButtonDrag) {
  Bereit();
  Menu(MDI::MENU_FLOATING);
  const int x = SpielFenster::Haupt->FensterX + 100, y = SpielFenster::Haupt->FensterY + 10;
  Maus(EVENT_MOUSEMOVE, 0, x, y);
  Maus(EVENT_MOUSEDOWN, MOUSE_LEFT, x, y);
  Tick();
  // The tick has seen the left press inside the strip and started a drag.
  ASSERT_EQ(ZiehModus, 6);
  Maus(EVENT_MOUSEDOWN, MOUSE_RIGHT, x, y);
  Maus(EVENT_MOUSEUP, MOUSE_RIGHT, x, y);
  Tick();  // a press is held until a tick has seen it
  EXPECT_EQ(ZiehModus, 0);
  EXPECT_EQ(MausLinks, 1) << "the left button is still held";
  EXPECT_EQ(MausRechts, 0);
  Maus(EVENT_MOUSEUP, MOUSE_LEFT, x, y);
  EXPECT_EQ(MausLinks, 0);
  Menu(MDI::MENU_PAUSE);
}
