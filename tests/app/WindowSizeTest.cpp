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

TEST(WindowSize, TheRuleReachesAFixedPointOnTallAndShortDesktops) {
  struct Case { int desk; Fensterform set, want; } cases[] = {
      {1080, {100, 60, 800, 500}, {100, 60, 990, 700}},
      {1080, {100, 60, 1200, 750}, {100, 60, 1200, 750}},
      {1080, {100, 60, 1000, 1080}, {50, 50, 1000, 980}},
      {1080, {100, 60, 900, 990}, {50, 50, 990, 980}},
      {1080, {100, 60, 1000, 981}, {50, 50, 1000, 980}},  // height + 99 is the desktop: too tall
      {1080, {100, 60, 1000, 980}, {100, 60, 1000, 980}},
      // Under 800 pixels the floor is the desktop less 100, so the window
      // made short to fit is not stretched back by the size event it raises.
      {768, {100, 100, 1120, 700}, {50, 50, 1120, 668}},
      {768, {100, 100, 1120, 600}, {100, 100, 1120, 668}},
      {600, {100, 100, 1120, 700}, {50, 50, 1120, 500}},
  };
  for (const auto& c : cases) {
    Fensterform once = FensterRegel(c.set, c.desk);
    EXPECT_EQ(once, c.want) << c.desk << " " << c.set.h << " -> " << once.x << "," << once.y << " " << once.w << "x" << once.h;
    EXPECT_EQ(FensterRegel(once, c.desk), once) << c.desk << " " << c.set.h << ": the next size event changes it again";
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
  // The piano's anchor is kept 10 pixels inside, and then the whole
  // keyboard inside the window: one wider than the window starts at its
  // left edge.
  const float width = KlavierTyp::TastaturB * KlavierTyp::Scale;
  if (width > GadgetWidth(MDI::Window)) EXPECT_EQ(KlavierTyp::TastaturX, static_cast<int>(106 * KlavierTyp::Scale));
  else EXPECT_EQ(KlavierTyp::TastaturX - 106 * KlavierTyp::Scale + width, GadgetWidth(MDI::Window));
  EXPECT_EQ(KlavierTyp::TastaturY, 10);
  SpielFenster::Haupt->FensterX = SpielFenster::Haupt->FensterY = 10;
  KlavierTyp::TastaturX = 120;
  KlavierTyp::TastaturY = 500;
}
