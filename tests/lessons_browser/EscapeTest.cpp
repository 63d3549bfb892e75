// Escape in each dialog does what its close box does, and closes only that
// dialog; Return still presses OK where a dialog has one.
#include <QApplication>
#include <QKeyEvent>
#include <functional>

#include "BrowserFixture.h"
#include "app/EventLoop.h"
#include "app/InfoFenster.h"
#include "app/MDI.h"
#include "app/Parameter.h"
#include "exercise/RunState.h"
#include "exercise/Transposer.h"
#include "lessons/LektionenAssistent.h"
#include "lessons/LektionenBrowser.h"
#include "platform/gui/GadgetData.h"
#include "platform/gui/GuiBackend.h"

using namespace harness;
using namespace browser;

namespace {

using LB = LektionenBrowser;
using LA = LektionenAssistent;

bool Shown(const Gadget& window) { return window && window->widget && window->widget->isVisible(); }

// A key pressed and released where the window has its keyboard focus, as
// the window system delivers it.
void Press(const Gadget& window, int key) {
  QWidget* target = GadgetWidget(window)->focusWidget();
  if (!target) target = GadgetWidget(window);
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent e(type, key, Qt::NoModifier, key == Qt::Key_Return ? QString("\r") : QString());
    QApplication::sendEvent(target, &e);
  }
  Pump();
}

// The lesson of the keys book whose key is left open.
void OpenChooser() {
  ASSERT_TRUE(BuchWaehlen(3));
  ASSERT_TRUE(WaehleEintrag(2));
  Klicke(LB::Button[LB::BUT_OK]);
  ASSERT_TRUE(QuintenOffen());
}

using EscapeTest = Browser;

TEST_F(EscapeTest, EscapeClosesTheDialogAsItsCloseBoxDoes) {
  struct Case {
    const char* what;
    std::function<void()> open;
    const Gadget* window;
    const Gadget* then;  // the window that has the focus afterwards
  } cases[] = {
      {"settings", [] { Menu(MDI::MENU_PARA); }, &Parameter::Window, &MDI::Window},
      {"information viewer", [] { Menu(MDI::MENU_ABOUT); }, &InfoFenster::Window, &MDI::Window},
      {"lesson assistant", [] { Menu(MDI::MENU_CREATE); }, &LA::Window, &MDI::Window},
      {"lesson browser", [] { Menu(MDI::MENU_OPEN); }, &LB::Window, &MDI::Window},
      {"key chooser", OpenChooser, &LB::QuintenWindow, &LB::Window},
      {"help over the assistant",
       [] {
         Menu(MDI::MENU_CREATE);
         Action(LA::Button[LA::BUT_HELP]);
       },
       &InfoFenster::Window, &LA::Window},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bereit();
    c.open();
    ASSERT_TRUE(Shown(*c.window));
    ASSERT_EQ(AktivesFenster(), *c.window);
    Press(*c.window, Qt::Key_Escape);
    EXPECT_FALSE(Shown(*c.window));
    EXPECT_EQ(AktivesFenster(), *c.then);
    if (*c.then != MDI::Window) EXPECT_TRUE(Shown(*c.then)) << "only the dialog on top closes";
  }
  // The chooser closed by Escape loaded nothing: the learner may choose
  // again.
  Bereit();
  OpenChooser();
  Press(LB::QuintenWindow, Qt::Key_Escape);
  EXPECT_EQ(Transposer::Transpose, 0);
  EXPECT_TRUE(BrowserOffen());
  Klicke(LB::Button[LB::BUT_OK]);
  EXPECT_TRUE(QuintenOffen()) << "OK opens the chooser again";
}

TEST_F(EscapeTest, ReturnStillPressesOk) {
  struct Case {
    const char* what;
    std::function<void()> open;
    const Gadget* window;
  } cases[] = {
      {"settings", [] { Menu(MDI::MENU_PARA); }, &Parameter::Window},
      {"information viewer", [] { Menu(MDI::MENU_ABOUT); }, &InfoFenster::Window},
      // In the list, as after a click on a lesson.
      {"lesson browser",
       [] {
         ASSERT_TRUE(BuchWaehlen(1));
         Focus(LB::ListBox);
       },
       &LB::Window},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bereit();
    c.open();
    ASSERT_TRUE(Shown(*c.window));
    Press(*c.window, Qt::Key_Return);
    EXPECT_FALSE(Shown(*c.window));
  }
  EXPECT_NE(Methode, 0) << "the browser's OK started the lesson";
}

}  // namespace
