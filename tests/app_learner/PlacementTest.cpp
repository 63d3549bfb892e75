// On a desktop 768 pixels high the main window is 668 high: the piano and
// the note-name buttons lie wholly inside it at every zoom, wherever the
// window's size leaves them.
#include "AppHarness.h"
#include "app/Frame.h"
#include "app/MDI.h"
#include "exercise/KlavierTyp.h"
#include "exercise/Lektion.h"
#include "exercise/RunState.h"
#include "exercise/TastenFeldTyp.h"

using namespace harness;

namespace {

// Builds the piano's box from TastaturX/TastaturY and the zoom: left is 106 units before
// TastaturX, top one pixel above TastaturY, and width TastaturB and height 198 units are scaled.
// At zoom 1.5 the bottom lies 297 pixels under the top, and that must not pass the window's
// height.
void KlavierDrinnen(const char* what) {
  const float s = KlavierTyp::Scale;
  const float left = KlavierTyp::TastaturX - 106 * s, top = KlavierTyp::TastaturY - 1;
  const float width = KlavierTyp::TastaturB * s, bottom = top + 198 * s;
  EXPECT_GE(top, 0) << what;
  EXPECT_LE(bottom, GadgetHeight(MDI::Window)) << what << " at zoom " << s;
  EXPECT_GE(left, 0) << what;
  // A piano wider than the window cannot fit on the right, so the rule changes: truncated to int,
  // its left edge must then be exactly 0.
  if (width <= GadgetWidth(MDI::Window)) EXPECT_LE(left + width, GadgetWidth(MDI::Window)) << what;
  else EXPECT_EQ(static_cast<int>(left), 0) << what << ": wider than the window, it starts at the left edge";
}

// The field's width must always fit. Its height may exceed the window, and then only Y == 0 is
// required.
void FeldDrinnen(const char* what) {
  const float s = TastenFeldTyp::Scale;
  EXPECT_GE(TastenFeldTyp::X, 0) << what;
  EXPECT_GE(TastenFeldTyp::Y, 0) << what;
  EXPECT_LE(TastenFeldTyp::X + TastenFeldTyp::B * s, GadgetWidth(MDI::Window)) << what << " at zoom " << s;
  if (TastenFeldTyp::H * s <= GadgetHeight(MDI::Window))
    EXPECT_LE(TastenFeldTyp::Y + TastenFeldTyp::H * s, GadgetHeight(MDI::Window)) << what << " at zoom " << s;
  else
    EXPECT_EQ(TastenFeldTyp::Y, 0) << what << ": taller than the window, it starts at the top";
}

class Platz : public OhneLauf {};

TEST_F(Platz, StartUpOnAShortDesktopPutsBothInside) {
  // Every check below assumes this height. The desktop less 100 gives 668.
  ASSERT_EQ(GadgetHeight(MDI::Window), 668) << "the 768-pixel desktop of this test";
  KlavierDrinnen("piano after start-up");
  FeldDrinnen("button field after start-up");
  // Too short for the field's usual place: it stands left of the score
  // panel and above the info box instead.
  const int w = GadgetWidth(MDI::Window), h = GadgetHeight(MDI::Window);
  // The 300 and 220 pixels are the room the messages give to the score panel and the info box at
  // the right and the bottom.
  EXPECT_LE(TastenFeldTyp::X + TastenFeldTyp::B * TastenFeldTyp::Scale, w - 300) << "clear of the score panel";
  EXPECT_LE(TastenFeldTyp::Y + TastenFeldTyp::H * TastenFeldTyp::Scale, h - 220) << "clear of the info box";
}

TEST_F(Platz, EveryZoomStepKeepsTheZoomButtonUnderReach) {
  // Piano zoom is stepped in the scrolling method. Each click is computed from the scale read
  // before it, so it follows the button as the previous step moved it.
  Menu(MDI::MENU_FLOATING);
  for (int step = 0; step < 3; ++step) {
    const float s = KlavierTyp::Scale;
    Click(KlavierTyp::TastaturX - static_cast<int>(60 * s), KlavierTyp::TastaturY + static_cast<int>(165 * s));
    // ASSERT rather than EXPECT: after a missed click, the next steps would click where no button
    // is.
    ASSERT_NE(KlavierTyp::Scale, s) << "the zoom button answered at step " << step;
    KlavierDrinnen("piano after a zoom step");
    if (KlavierTyp::Scale == 2.0f) Screenshot("learner-piano-zoom-2-on-768-desktop");
  }
  // The field's zoom button, 54 by 60 field units from its corner scaled by its own zoom, is
  // stepped in the single-note method.
  Menu(MDI::MENU_SINGLE);
  for (int step = 0; step < 3; ++step) {
    const float s = TastenFeldTyp::Scale;
    Click(TastenFeldTyp::X + static_cast<int>(54 * s), TastenFeldTyp::Y + static_cast<int>(60 * s));
    ASSERT_NE(TastenFeldTyp::Scale, s) << "the zoom button answered at step " << step;
    FeldDrinnen("button field after a zoom step");
    if (TastenFeldTyp::Scale == 0.7f) Screenshot("learner-button-field-on-768-desktop");
  }
}

TEST_F(Platz, AWindowMadeSmallerBringsBothBackInside) {
  // Each case pairs a window size with a piano zoom and a field zoom. Equal sizes appear with
  // different zooms.
  struct Case { int w, h; float piano, field; } cases[] = {
      {1120, 668, 1.0f, 0.7f}, {990, 668, 1.5f, 1.0f}, {1300, 668, 2.0f, 0.5f}, {990, 668, 2.0f, 1.0f},
  };
  for (const Case& c : cases) {
    KlavierTyp::Scale = c.piano;
    TastenFeldTyp::Scale = c.field;
    // Both are placed far outside any case's window, so the checks pass only if FensterAnpassen
    // moves them back.
    KlavierTyp::TastaturX = 900;
    KlavierTyp::TastaturY = 600;
    TastenFeldTyp::X = 1000;
    TastenFeldTyp::Y = 500;
    SetGadgetShape(MDI::Window, 50, 50, c.w, c.h);
    FensterAnpassen();
    KlavierDrinnen("piano after a size change");
    FeldDrinnen("button field after a size change");
  }
  // Restores the defaults this file starts from (zoom 1.0 and 0.7 at 1120 x 668), so later tests
  // see the usual layout.
  KlavierTyp::Scale = 1.0f;
  TastenFeldTyp::Scale = 0.7f;
  SetGadgetShape(MDI::Window, 50, 50, 1120, 668);
  FensterAnpassen();
}

TEST_F(Platz, NothingCoversTheInfoTextOnAShortDesktop) {
  // The smallest heights the program allows are the desktop's less 100;
  // the piano at the place every lesson gives it, and dragged up close
  // under the staff.
  ASSERT_TRUE(Lektion::AktLektion);
  // Places the piano as the current lesson's range gives it. The first anchorY below reads
  // TastaturY after this call.
  KlavierTyp::PassendeTastatur(Lektion::AktLektion->MinimumMidi, Lektion::AktLektion->MaximumMidi);
  // The list is built once, before the loop body changes TastaturY. 330 is the place close under
  // the staff.
  for (int anchorY : {KlavierTyp::TastaturY, 330}) {
    for (int w : {990, 1120, 1366}) {
      // Set again for every width, since FensterAnpassen may have moved the piano.
      KlavierTyp::TastaturY = anchorY;
      SetGadgetShape(MDI::Window, 0, 0, w, 668);
      FensterAnpassen();
      ASSERT_EQ(GadgetHeight(MDI::Window), 668);
      for (int method : {MDI::MENU_FLOATING, MDI::MENU_LEARN}) {
        Menu(method);
        // 40 ticks let the method lay out and draw before the info box is checked.
        Ticks(40);
        EXPECT_TRUE(KlavierTyp::Gezeigt());
        // InfoBoxVerdeckt yields an empty text when nothing covers the info text; any other text
        // names what does.
        EXPECT_EQ(InfoBoxVerdeckt(), "") << "method " << method << " at " << w << " x 668, piano at " << anchorY;
      }
    }
  }
  Screenshot("learner-piano-and-info-box-on-768-desktop");
  SetGadgetShape(MDI::Window, 50, 50, 1120, 668);
  FensterAnpassen();
}

}  // namespace
