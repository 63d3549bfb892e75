// Windows freed while Qt still holds events for them: those events reach
// widgets whose gadget is gone and must neither touch it nor raise events.
// Run under valgrind to see that the released cases read no freed memory.
#include <QPointer>
#include <QTest>

#include "GuiTestUtil.h"

namespace {

using FreedWindowTest = GuiTest;

TEST_F(FreedWindowTest, EventsPendingForAFreedWindowReachNothing) {
  struct Case {
    const char* name;
    bool otherWindow;  // another window of the program is open
    bool keepHandle;   // the program still holds the freed window's handle
  };
  const Case cases[] = {
      {"alone, last handle released", false, false},
      {"alone, handle kept", false, true},
      {"beside another window, last handle released", true, false},
      {"beside another window, handle kept", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Gadget other = c.otherWindow ? Window() : nullptr;
    Drain();
    Gadget doomed =
        CreateWindow("doomed", 60, 60, 200, 100, nullptr, WINDOW_TITLEBAR | WINDOW_MENU | WINDOW_CLIENTCOORDS);
    Gadget menu = CreateMenu("Menu", 0, WindowMenu(doomed));
    Gadget canvas = CreateCanvas(0, 0, 100, 100, doomed);
    ActivateGadget(canvas);  // Qt delivers the activation later, in the loop
    QPointer<QWidget> window = GadgetWidget(doomed);
    QPointer<QWidget> canvasWidget = GadgetWidget(canvas);

    FreeGadget(doomed);
    if (!c.keepHandle) {
      doomed.reset();
      menu.reset();
      canvas.reset();
    }
    for (int i = 0; i < 3; ++i) WaitSystem();  // Qt's pending events arrive; no deletion yet
    // Input and a close request for widgets that still exist until the
    // loop deletes them.
    ASSERT_FALSE(window.isNull());
    window->close();
    QTest::keyClick(canvasWidget, Qt::Key_A);
    QTest::mouseClick(canvasWidget, Qt::LeftButton);

    for (const Event& e : Drain()) EXPECT_TRUE(!e.source || e.source == other) << "event " << e.id;
    PollEvent();  // the loop deletes freed widgets before it waits
    EXPECT_TRUE(window.isNull());
    Gadget active = ActiveGadget();
    EXPECT_TRUE(!active || active == other);
    if (other) FreeGadget(other);
    Drain();
  }
}

}  // namespace
