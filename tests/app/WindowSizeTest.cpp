// The main window's size rules and the margin that keeps staff and piano
// reachable.
#include "AppHarness.h"
#include "app/Frame.h"
#include "app/MDI.h"
#include "exercise/KlavierTyp.h"
#include "exercise/SpielFenster.h"
#include "platform/sys/Desktop.h"

using namespace harness;

namespace {

struct Form { int x, y, w, h; };

Form Jetzig() { return {GadgetX(MDI::Window), GadgetY(MDI::Window), GadgetWidth(MDI::Window), GadgetHeight(MDI::Window)}; }

}  // namespace

TEST(WindowSize, SmallWindowsSpringBackAndTheRuleSettles) {
  Bereit();
  int desk = DesktopHeight();
  ASSERT_GT(desk, 0);
  int floor = std::min(700, desk - 100);
  struct Case { Form set; int w, h; } cases[] = {
      {{100, 60, 800, 500}, 990, floor},
      {{100, 60, 1200, std::min(750, desk - 100)}, 1200, std::min(750, desk - 100)},
      {{100, 60, 1000, desk}, 1000, desk - 100},
  };
  for (const auto& c : cases) {
    SetGadgetShape(MDI::Window, c.set.x, c.set.y, c.set.w, c.set.h);
    FensterAnpassen();
    Form once = Jetzig();
    EXPECT_EQ(once.w, c.w);
    EXPECT_EQ(once.h, c.h);
    // Applied again, as the size event the change raises does: nothing moves.
    for (int i = 0; i < 3; ++i) FensterAnpassen();
    Form settled = Jetzig();
    EXPECT_EQ(settled.w, once.w);
    EXPECT_EQ(settled.h, once.h);
    EXPECT_EQ(settled.x, once.x);
    EXPECT_EQ(settled.y, once.y);
  }
}

TEST(WindowSize, StaffAndPianoStayTenPixelsInside) {
  Bereit();
  SetGadgetShape(MDI::Window, 50, 50, 1000, 700);
  FensterAnpassen();
  SpielFenster::Haupt->FensterX = 5;
  SpielFenster::Haupt->FensterY = 2000;
  KlavierTyp::TastaturX = 991;
  KlavierTyp::TastaturY = 9;
  FensterAnpassen();
  EXPECT_EQ(SpielFenster::Haupt->FensterX, 10);
  EXPECT_EQ(SpielFenster::Haupt->FensterY, GadgetHeight(MDI::Window) - 10);
  EXPECT_EQ(KlavierTyp::TastaturX, GadgetWidth(MDI::Window) - 10);
  EXPECT_EQ(KlavierTyp::TastaturY, 10);
  SpielFenster::Haupt->FensterX = SpielFenster::Haupt->FensterY = 10;
  KlavierTyp::TastaturX = 120;
  KlavierTyp::TastaturY = 500;
}
