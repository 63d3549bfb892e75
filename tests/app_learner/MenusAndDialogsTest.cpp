// The run-state work of the lesson commands, and the dialogs over the main
// window: kept over it, closed by their own rules, the focus given back.
#include <QWidget>
#include <QWindow>

#include "AppHarness.h"
#include "app/EventLoop.h"
#include "app/InputFenster.h"
#include "app/MDI.h"
#include "app/QuestionFenster.h"
#include "exercise/RunState.h"
#include "midi/SoundTyp.h"
#include "platform/gui/GuiBackend.h"
#include "settings/IniClass.h"

using namespace harness;

namespace {

// A window counts as shown only when its widget exists and is visible, so a window never built
// reads as hidden instead of failing.
bool Sichtbar(const Gadget& window) { return GadgetWidget(window) && GadgetWidget(window)->isVisible(); }

// Closes a dialog the way a learner does, through its window.
void Schliessen(const Gadget& window) {
  // The close goes through the GUI layer's own event path, and the Pump lets it be handled before
  // the caller checks the result.
  EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, window));
  Pump();
}

class Befehle : public OhneLauf {};

// Each command starts from a freshly started scrolling run, so every one of them has a run to
// stop.
TEST_F(Befehle, LessonCommandsStopTheRunFirst) {
  // Their windows are empty for now; the run state is what they change.
  for (int command : {MDI::MENU_CREATE, MDI::MENU_OPEN, MDI::MENU_CHANGE}) {
    SCOPED_TRACE(command);
    Menu(MDI::MENU_FLOATING);
    Ticks(5);
    ASSERT_EQ(Methode, 2);
    ASSERT_EQ(Eingabe, ScrollEingabe);
    // Tone 99 marks a note start still pending five seconds ahead; the check below finds it by
    // that tone.
    SoundTyp::AddSound(Jetzt + 5000, 99, 1, 80, 500, 0, nullptr, 1.0f);
    Menu(command);
    EXPECT_EQ(Methode, 0);
    EXPECT_EQ(Eingabe, 0);
    for (const auto& e : SoundTyp::SoundListe) EXPECT_NE(e->Ton, 99) << "the pending note start is dropped";
    // Create also greys out the open command and clears the time base; the other two clear the
    // countdown end.
    if (command == MDI::MENU_CREATE) {
      EXPECT_FALSE(Enabled(MDI::Menus[MDI::MENU_OPEN])) << "select exercise is greyed out";
      EXPECT_EQ(Zeitbasis, 0);
    } else {
      EXPECT_EQ(CountdownEnde, 0);
    }
    // Further ticks show that nothing restarts the stopped run.
    Ticks(5);
    EXPECT_EQ(Methode, 0) << "no run starts again by itself";
  }
  // The greying left by create stays until a method command lifts it.
  Menu(MDI::MENU_SINGLE);
  EXPECT_TRUE(Enabled(MDI::Menus[MDI::MENU_OPEN])) << "a method command enables it again";
}

TEST_F(Befehle, DialogsStayOverTheWindowTheyWereOpenedOver) {
  Menu(MDI::MENU_NAME);
  Menu(MDI::MENU_MAUSTEST);  // modal, so only from code; both are shown
  const struct {
    const Gadget* window;
    const Gadget* over;
  } chain[] = {{&InputFenster::Window, &MDI::Window}, {&QuestionFenster::Window, &InputFenster::Window}};
  for (const auto& link : chain) {
    QWindow* handle = GadgetWidget(*link.window)->windowHandle();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->transientParent(), GadgetWidget(*link.over)->windowHandle());
  }
  // The question is closed first, then a name closes the input, and the focus returns to the
  // canvas so the next test starts from the main window.
  Schliessen(QuestionFenster::Window);
  SetGadgetText(InputFenster::TextFeld, "Ann");
  Action(InputFenster::Button[InputFenster::BUT_OK]);
  Focus(MDI::Canvas);
}

TEST_F(Befehle, TheNameInputsCloseBoxClosesItOnlyWithAName) {
  IniClass::Schreiben("", "Ann", "MausZeit", "150");
  Menu(MDI::MENU_NAME);
  SetGadgetText(InputFenster::TextFeld, "Al");
  // With "Al" the close box is refused: the input stays and the main window stays disabled.
  GadgetWidget(InputFenster::Window)->close();  // the window manager's close box
  Pump();
  EXPECT_TRUE(Sichtbar(InputFenster::Window)) << "no learner goes on without a name";
  EXPECT_FALSE(Enabled(MDI::Window));
  SetGadgetText(InputFenster::TextFeld, "Ann");
  GadgetWidget(InputFenster::Window)->close();
  Pump();
  EXPECT_FALSE(Sichtbar(InputFenster::Window));
  // Only the accepted name is stored as the general user.
  EXPECT_EQ(IniClass::Lesen("", "Allgemein", "User"), Text("Ann"));
  EXPECT_TRUE(Enabled(MDI::Window));
  EXPECT_EQ(AktivesFenster(), MDI::Window) << "the focus is back on the main canvas";
  EXPECT_EQ(ActiveGadget(), MDI::Canvas);
}

TEST_F(Befehle, TheMouseTestsCloseBoxGivesTheFocusBack) {
  Menu(MDI::MENU_MAUSTEST);
  ASSERT_TRUE(Sichtbar(QuestionFenster::Window));
  GadgetWidget(QuestionFenster::Window)->close();
  Pump();
  EXPECT_FALSE(Sichtbar(QuestionFenster::Window));
  EXPECT_TRUE(Enabled(MDI::Window));
  EXPECT_EQ(ActiveGadget(), MDI::Canvas);
}

}  // namespace
