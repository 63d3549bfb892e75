// A dialog opened over another dialog belongs to it: the window manager
// keeps it above that one, that one takes no input while it is shown, and
// hiding it hands the focus back. Escape in a dialog does what its close
// box does.
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include "GuiTestUtil.h"

namespace {

class DialogChainTest : public GuiTest {
 protected:
  // A dialog made in `parent`, hidden until shown.
  Gadget Dialog(const Gadget& parent, int style = WINDOW_TITLEBAR | WINDOW_TOOL | WINDOW_CLIENTCOORDS) {
    Gadget d = CreateWindow("dialog", 0, 0, 300, 200, parent, style | WINDOW_CENTER | WINDOW_HIDDEN);
    made_.push_back(d);
    return d;
  }
  static QWindow* Above(const Gadget& window) {
    QWindow* handle = GadgetWidget(window)->windowHandle();
    return handle ? handle->transientParent() : nullptr;
  }
  static QWindow* Handle(const Gadget& window) { return GadgetWidget(window)->windowHandle(); }
  // Whether the window's own window activated: the focus lies in it.
  static bool HasFocus(const Gadget& window) {
    Gadget g = ActiveGadget();
    while (g && GadgetClass(g) != GADGET_WINDOW) g = GadgetGroup(g);
    return g == window;
  }
  // Everything a user can do to a window, and what of it arrived.
  std::vector<int> UseIt(const Gadget& window, const Gadget& button) {
    Drain();
    QTest::mouseClick(GadgetWidget(button), Qt::LeftButton);
    QTest::keyClick(GadgetWidget(button), Qt::Key_Space);
    GadgetWidget(window)->close();  // the close box
    std::vector<int> ids;
    for (const Event& e : Input(Drain())) ids.push_back(e.id);
    return ids;
  }
};

TEST_F(DialogChainTest, ADialogOpenedOverADialogBelongsToIt) {
  Gadget main = Window(600, 400);
  ShowGadget(main);
  Gadget browser = Dialog(main), chooser = Dialog(main);
  Gadget browserOk = CreateButton("OK", 10, 10, 80, 24, browser);
  ShowGadget(browser);
  EXPECT_EQ(Above(browser), Handle(main));
  ShowGadget(chooser);
  Drain();
  // Made in the main window, shown over the browser: the browser's.
  EXPECT_EQ(Above(chooser), Handle(browser));
  EXPECT_TRUE(UseIt(browser, browserOk).empty()) << "the browser takes no input while the chooser is open";
  // A click on the browser activates it; the focus goes on to the chooser.
  GadgetWidget(browser)->activateWindow();
  Drain();
  EXPECT_TRUE(HasFocus(chooser));

  HideGadget(chooser);
  Drain();
  EXPECT_TRUE(HasFocus(browser)) << "closing the chooser hands the focus back to the browser";
  EXPECT_EQ(UseIt(browser, browserOk), (std::vector<int>{EVENT_GADGETACTION, EVENT_GADGETACTION, EVENT_WINDOWCLOSE}));

  // Shown again with the browser closed, the chooser lies over the main
  // window once more.
  HideGadget(browser);
  ShowGadget(chooser);
  EXPECT_EQ(Above(chooser), Handle(main));
}

TEST_F(DialogChainTest, ClosingTheDialogBeneathHandsWhatLayOverItDown) {
  // The name input opens the mouse test, then closes itself: the test is
  // left over the main window, which still takes no input until it goes.
  Gadget main = Window(600, 400);
  Gadget mainButton = CreateButton("menu", 10, 10, 80, 24, main);
  ShowGadget(main);
  Gadget name = Dialog(main, 0), test = Dialog(main, 0);
  ShowGadget(name);
  ShowGadget(test);
  EXPECT_EQ(Above(test), Handle(name));
  HideGadget(name);
  Drain();
  EXPECT_EQ(Above(test), Handle(main));
  EXPECT_TRUE(HasFocus(test)) << "the focus stays where it was";
  EXPECT_TRUE(UseIt(main, mainButton).empty());
  HideGadget(test);
  Drain();
  EXPECT_TRUE(HasFocus(main));
  EXPECT_EQ(UseIt(main, mainButton), (std::vector<int>{EVENT_GADGETACTION, EVENT_GADGETACTION, EVENT_WINDOWCLOSE}));
}

TEST_F(DialogChainTest, EscapeDoesWhatTheCloseBoxDoes) {
  Gadget main = Window(600, 400, WINDOW_TITLEBAR | WINDOW_RESIZABLE | WINDOW_MENU | WINDOW_CLIENTCOORDS);
  ShowGadget(main);
  struct Case {
    const char* what;
    Gadget window;
    int closes;  // window-close events for the window
  };
  Gadget over = Dialog(main);
  const std::vector<Case> cases = {
      {"a dialog with a title bar", Dialog(main, WINDOW_TITLEBAR | WINDOW_CLIENTCOORDS), 1},
      {"a tool dialog", Dialog(main), 1},
      {"a dialog without a close box", Dialog(main, 0), 0},
      {"the main window: Escape never ends the program", main, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Gadget field = CreateTextField(10, 10, 100, 24, c.window);
    ShowGadget(c.window);
    ActivateGadget(field);
    Drain();
    QTest::keyClick(GadgetWidget(field), Qt::Key_Escape);
    auto closes = Only(Drain(), {EVENT_WINDOWCLOSE});
    EXPECT_EQ(static_cast<int>(closes.size()), c.closes);
    for (const Event& e : closes) EXPECT_EQ(e.source, c.window);
    if (c.window != main) HideGadget(c.window);
  }

  // With a window over it, a dialog does not close: the key reaches it
  // only if sent to it, and then it is swallowed.
  Gadget beneath = Dialog(main);
  Gadget field = CreateTextField(10, 10, 100, 24, beneath);
  ShowGadget(beneath);
  ShowGadget(over);
  Drain();
  QTest::keyClick(GadgetWidget(field), Qt::Key_Escape);
  EXPECT_TRUE(Only(Drain(), {EVENT_WINDOWCLOSE}).empty());
  HideGadget(over);

  // An open drop-down list takes its own Escape. The key goes where the
  // window system delivers it, to the list's focus widget, and Qt's check
  // for shortcuts comes first, as with a real key.
  Gadget combo = CreateComboBox(10, 50, 100, 24, beneath);
  AddGadgetItem(combo, "one");
  AddGadgetItem(combo, "two");
  auto* box = static_cast<QComboBox*>(GadgetWidget(combo));
  box->showPopup();
  Drain();
  QWidget* list = QApplication::activePopupWidget();
  ASSERT_TRUE(list);
  QTest::keyClick(list->focusWidget() ? list->focusWidget() : list, Qt::Key_Escape);
  EXPECT_TRUE(Only(Drain(), {EVENT_WINDOWCLOSE}).empty()) << "Escape in the list closed the dialog";
  EXPECT_FALSE(QApplication::activePopupWidget());
  EXPECT_TRUE(GadgetWidget(beneath)->isVisible());
  QTest::keyClick(GadgetWidget(field), Qt::Key_Escape);
  EXPECT_EQ(Only(Drain(), {EVENT_WINDOWCLOSE}).size(), 1u) << "closed, the list hands Escape back to the dialog";
}

TEST_F(DialogChainTest, AHeldEscapeClosesOneDialog) {
  // The forms in which the X server reports a held key (as for the
  // canvas's keys): however it repeats, one close; two taps close twice.
  struct Step {
    bool press;
    unsigned long time;
    bool markedRepeat = false;
  };
  struct Case {
    const char* form;
    std::vector<Step> steps;
    size_t closes;
  };
  const std::vector<Case> cases = {
      {"presses alone", {{true, 1000}, {true, 1500}, {true, 1533}, {false, 1600}}, 1},
      {"release-and-press pairs with one time stamp", {{true, 1000}, {false, 1500}, {true, 1500}, {false, 1700}}, 1},
      {"pairs that Qt marked as repeats", {{true, 1000}, {false, 1500, true}, {true, 1500, true}, {false, 1700}}, 1},
      {"two real taps", {{true, 1000}, {false, 1080}, {true, 1200}, {false, 1290}}, 2},
  };
  Gadget main = Window(600, 400);
  ShowGadget(main);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    Gadget dialog = Dialog(main);
    Gadget field = CreateTextField(10, 10, 100, 24, dialog);
    ShowGadget(dialog);
    ActivateGadget(field);
    Drain();
    for (const Step& s : c.steps) {
      QKeyEvent e(s.press ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QString(),
                  s.markedRepeat);
      e.setTimestamp(s.time);
      QApplication::sendEvent(GadgetWidget(field), &e);
    }
    EXPECT_EQ(Only(Drain(), {EVENT_WINDOWCLOSE}).size(), c.closes);
    HideGadget(dialog);
  }
}

}  // namespace
