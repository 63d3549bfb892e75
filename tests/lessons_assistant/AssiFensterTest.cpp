// The assistant's window among the program's other windows: help opened
// over it hands the keyboard back to it, and its close gives the main
// window and "Select exercise" back.
#include <QAction>
#include <QImage>
#include <gtest/gtest.h>

#include "AssiTestUtil.h"
#include "app/InfoFenster.h"
#include "lessons/LektionenBrowser.h"

using namespace assitest;

namespace {

// A learner's choice from the main window's menu bar, which the window
// refuses while it is disabled.
void MenuKlick(int item) {
  MDI::Menus[item]->action->trigger();
  harness::Pump();
}

void HilfeSchliessen(bool mitOk) {
  if (mitOk) harness::Action(InfoFenster::Button[InfoFenster::BUT_OK]);
  else EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, InfoFenster::Window));
  harness::Pump();
}

TEST(AssiFenster, HelpOverTheAssistantHandsTheKeyboardBackToIt) {
  for (bool mitOk : {true, false}) {
    SCOPED_TRACE(mitOk ? "help closed by OK" : "help closed by its close box");
    Oeffne();
    Weiter();
    ASSERT_EQ(AssiSchritt, 1);
    harness::Action(LA::Button[LA::BUT_HELP]);
    ASSERT_EQ(AktivesFenster(), InfoFenster::Window);
    EXPECT_FALSE(harness::Enabled(MDI::Window));

    HilfeSchliessen(mitOk);
    EXPECT_FALSE(Sichtbar(InfoFenster::Window));
    EXPECT_TRUE(Sichtbar(LA::Window));
    EXPECT_EQ(AktivesFenster(), LA::Window);
    EXPECT_FALSE(harness::Enabled(MDI::Window)) << "the assistant is still open over it";
    MenuKlick(MDI::MENU_ABOUT);
    EXPECT_FALSE(Sichtbar(InfoFenster::Window)) << "the main window's menu stays shut";
    // The assistant's own buttons reach it again.
    Weiter();
    EXPECT_EQ(AssiSchritt, 2);

    SchliesseFenster();
    EXPECT_TRUE(harness::Enabled(MDI::Window));
    EXPECT_EQ(ActiveGadget(), MDI::Canvas);
  }
}

TEST(AssiFenster, HelpOpenedWhileTheStepTextFadesLeavesItWhole) {
  Oeffne();
  harness::Ticks(40);  // the first step's text stands
  Weiter();            // the next one fades in over it
  harness::Ticks(5);
  ASSERT_TRUE(AssiText->Blendet());
  // Help within the half second: the assistant's canvas, which stands
  // still under it, shows the new text as it ends, not two half faded.
  harness::Action(LA::Button[LA::BUT_HELP]);
  ASSERT_EQ(AktivesFenster(), InfoFenster::Window);
  harness::Tick();
  const QImage unterHilfe = LA::Canvas->back.copy();
  harness::Screenshot("assistant-under-help", LA::Window);
  HilfeSchliessen(true);
  ASSERT_EQ(AktivesFenster(), LA::Window);
  harness::Ticks(40);
  EXPECT_TRUE(LA::Canvas->back == unterHilfe) << "the text under Help was not the step's text as it ends";
  SchliesseFenster();
}

TEST(AssiFenster, TheAssistantClosedUnderItsHelpLeavesTheHelpInCharge) {
  Oeffne();
  harness::Action(LA::Button[LA::BUT_HELP]);
  ASSERT_EQ(AktivesFenster(), InfoFenster::Window);
  // The assistant's own close box, while its help is still shown.
  SchliesseFenster();
  EXPECT_FALSE(Sichtbar(LA::Window));
  EXPECT_EQ(AktivesFenster(), InfoFenster::Window);
  EXPECT_FALSE(harness::Enabled(MDI::Window));
  HilfeSchliessen(true);
  EXPECT_TRUE(harness::Enabled(MDI::Window));
  EXPECT_EQ(ActiveGadget(), MDI::Canvas);
}

TEST(AssiFenster, ClosingTheAssistantEnablesSelectExercise) {
  // Its last page tells the learner to use "Select exercise" next.
  for (bool letzterSchritt : {true, false}) {
    SCOPED_TRACE(letzterSchritt ? "closed by its last step" : "closed by its close box");
    Oeffne();
    ASSERT_FALSE(harness::Enabled(MDI::Menus[MDI::MENU_OPEN]));
    if (letzterSchritt) {
      AssiSchritt = 40;
      ZeigeAssiSchritt();
      Weiter();
    } else {
      Weiter();
      SchliesseFenster();
    }
    EXPECT_FALSE(Sichtbar(LA::Window));
    EXPECT_TRUE(harness::Enabled(MDI::Window));
    EXPECT_EQ(ActiveGadget(), MDI::Canvas);
    EXPECT_TRUE(harness::Enabled(MDI::Menus[MDI::MENU_OPEN]));
    MenuKlick(MDI::MENU_OPEN);
    EXPECT_TRUE(Sichtbar(LektionenBrowser::Window)) << "the lesson browser opens from the menu";
    harness::Bereit();
  }
}

}  // namespace
