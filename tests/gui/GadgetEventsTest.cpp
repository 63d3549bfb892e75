/*
 * Checks what the gadgets report as events: values set from code raise none, each user action
 * raises one, lists select on a click and act on a double click, a stepper stops at the end of its
 * range, text gadgets keep their keys while a canvas reports them, a filter can swallow keys,
 * Enter presses the OK button, a disabled window takes no input, and a pressed mouse button always
 * gets its release. Each test makes a window, drains what making the gadgets raised, drives the
 * widgets through QTest, and then looks at what Drain returns, narrowed by Only or Input.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include "GuiTestUtil.h"

namespace {

using GadgetEventsTest = GuiTest;

// Every kind of value a gadget holds is set here from code, and none of it may come back as input.
TEST_F(GadgetEventsTest, ValuesSetFromCodeRaiseNothing) {
  Gadget w = Window();
  Gadget check = CreateButton("check", 10, 10, 100, 20, w, BUTTON_CHECKBOX);
  Gadget group = CreatePanel(10, 40, 200, 80, w);
  Gadget radioA = CreateButton("A", 0, 0, 80, 20, group, BUTTON_RADIO);
  Gadget radioB = CreateButton("B", 0, 30, 80, 20, group, BUTTON_RADIO);
  Gadget track = CreateSlider(10, 130, 100, 20, w, SLIDER_HORIZONTAL | SLIDER_TRACKBAR);
  Gadget stepper = CreateSlider(120, 130, 32, 26, w, SLIDER_HORIZONTAL | SLIDER_STEPPER);
  Gadget combo = CreateComboBox(10, 160, 100, 24, w);
  Gadget list = CreateListBox(120, 160, 100, 80, w);
  Gadget field = CreateTextField(10, 250, 100, 20, w);
  Gadget area = CreateTextArea(120, 250, 100, 40, w);
  Gadget bar = CreateProgBar(230, 10, 100, 12, w);
  // Drained first, so that what making the gadgets raised is not counted against the settings
  // below.
  Drain();

  SetButtonState(check, 1);
  SetButtonState(radioA, 1);
  // B ticked and then unticked from code, so at the end neither radio button of the group is
  // ticked.
  SetButtonState(radioB, 1);
  SetButtonState(radioB, 0);
  SetSliderRange(track, 0, 10);
  SetSliderValue(track, 7);
  SetSliderRange(stepper, 1, 16);
  SetSliderValue(stepper, 5);
  // Both item gadgets get two items and select index 1, but only the combo's selection is checked,
  // because the list is cleared afterwards.
  for (const Gadget& g : {combo, list}) {
    AddGadgetItem(g, "one", "1");
    AddGadgetItem(g, "two", "2");
    SelectGadgetItem(g, 1);
  }
  SetGadgetText(field, "typed by code");
  SetGadgetText(area, "written by code");
  UpdateProgBar(bar, 0.5);
  // Clearing the items after a selection must raise nothing either.
  ClearGadgetItems(list);
  EXPECT_TRUE(Input(Drain()).empty());

  EXPECT_EQ(ButtonState(check), 1);
  EXPECT_EQ(ButtonState(radioA), 0);  // ticking B unticked A
  EXPECT_EQ(ButtonState(radioB), 0);  // and B can be unticked from code
  EXPECT_EQ(SliderValue(track), 7);
  EXPECT_EQ(SliderValue(stepper), 5);
  EXPECT_EQ(SelectedGadgetItem(combo), 1);
  EXPECT_EQ(GadgetText(field), "typed by code");
  EXPECT_EQ(GadgetText(area), "written by code");
}

TEST_F(GadgetEventsTest, UserActionsRaiseOneEventEach) {
  Gadget w = Window();
  Gadget push = CreateButton("push", 10, 10, 80, 24, w);
  Gadget check = CreateButton("check", 100, 10, 100, 24, w, BUTTON_CHECKBOX);
  Gadget group = CreatePanel(10, 40, 200, 80, w);
  Gadget radioA = CreateButton("A", 0, 0, 80, 20, group, BUTTON_RADIO);
  Gadget radioB = CreateButton("B", 0, 30, 80, 20, group, BUTTON_RADIO);
  SetButtonState(radioA, 1);
  Drain();

  QTest::mouseClick(GadgetWidget(push), Qt::LeftButton);
  QTest::mouseClick(GadgetWidget(check), Qt::LeftButton);
  QTest::mouseClick(GadgetWidget(radioB), Qt::LeftButton, {}, QPoint(8, 10));  // on the indicator
  // Exactly three events for three clicks; events[1].data is the check box's new state, 1 after
  // one click from unticked.
  auto events = Only(Drain(), {EVENT_GADGETACTION, EVENT_GADGETSELECT});
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].source, push);
  EXPECT_EQ(events[1].source, check);
  EXPECT_EQ(events[1].data, 1);
  EXPECT_EQ(events[2].source, radioB);  // the untick of A reports nothing
  EXPECT_EQ(ButtonState(radioA), 0);
}

TEST_F(GadgetEventsTest, ListClickSelectsDoubleClickActsComboReportsIndex) {
  Gadget w = Window();
  Gadget list = CreateListBox(10, 10, 200, 120, w);
  Gadget combo = CreateComboBox(10, 140, 200, 24, w);
  for (const char* t : {"zero", "one", "two"}) {
    AddGadgetItem(list, t, Text("x-") + t);
    AddGadgetItem(combo, t);
  }
  Drain();
  auto* lw = static_cast<QListWidget*>(GadgetWidget(list));
  // The centre of the second row in viewport coordinates, which is what a click sent to the
  // viewport needs.
  QPoint second = lw->visualItemRect(lw->item(1)).center();
  QTest::mouseClick(lw->viewport(), Qt::LeftButton, {}, second);
  QTest::mouseDClick(lw->viewport(), Qt::LeftButton, {}, second);
  auto events = Only(Drain(), {EVENT_GADGETACTION, EVENT_GADGETSELECT});
  // Only at least two events, because a double click also brings its own presses, which may add
  // selections; only the first (a select of index 1) and the last (an action on index 1) are
  // fixed.
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events.front().id, EVENT_GADGETSELECT);
  EXPECT_EQ(events.front().data, 1);
  EXPECT_EQ(events.back().id, EVENT_GADGETACTION);
  EXPECT_EQ(events.back().data, 1);
  // The extra text given with AddGadgetItem; index 3 lies past the last of the three items and -1
  // before the first, and both give "".
  EXPECT_EQ(GadgetItemExtra(list, 1), "x-one");
  EXPECT_EQ(GadgetItemExtra(list, 3), "");
  EXPECT_EQ(GadgetItemExtra(list, -1), "");
  // An index of -1 leaves nothing selected.
  SelectGadgetItem(list, -1);
  EXPECT_EQ(SelectedGadgetItem(list), -1);

  auto* cw = static_cast<QComboBox*>(GadgetWidget(combo));
  DisableGadgetItem(combo, 1);
  cw->setFocus();
  // Qt's combo box starts on index 0 once items are added, so Down from there passes the disabled
  // item 1 and lands on 2, which the event carries as its data.
  QTest::keyClick(cw, Qt::Key_Down);  // skips the disabled item
  auto chosen = Only(Drain(), {EVENT_GADGETACTION});
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0].source, combo);
  EXPECT_EQ(chosen[0].data, 2);
}

TEST_F(GadgetEventsTest, StepperStepsWithinItsRange) {
  Gadget w = Window();
  Gadget stepper = CreateSlider(10, 10, 32, 26, w, SLIDER_HORIZONTAL | SLIDER_STEPPER);
  SetSliderRange(stepper, 1, 16);
  // At 15 of the range 1 to 16, one step up reaches 16, and the second click finds the top and
  // must raise nothing.
  SetSliderValue(stepper, 15);
  Drain();
  auto buttons = GadgetWidget(stepper)->findChildren<QToolButton*>();
  ASSERT_EQ(buttons.size(), 2);
  // The two tool buttons are not found in a fixed order, so the up one is picked by its arrow.
  QToolButton* up = buttons[0]->arrowType() == Qt::UpArrow ? buttons[0] : buttons[1];
  QTest::mouseClick(up, Qt::LeftButton);
  QTest::mouseClick(up, Qt::LeftButton);  // already at the top: nothing
  auto events = Only(Drain(), {EVENT_GADGETACTION});
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].data, 16);
  EXPECT_EQ(SliderValue(stepper), 16);
}

TEST_F(GadgetEventsTest, TextFieldsKeepTheirKeysCanvasReportsThem) {
  Gadget w = Window();
  Gadget field = CreateTextField(10, 10, 200, 24, w);
  Gadget area = CreateTextArea(10, 40, 200, 60, w, TEXTAREA_WORDWRAP);
  Gadget canvas = CreateCanvas(10, 110, 100, 100, w);
  Drain();
  QTest::keyClicks(GadgetWidget(field), "Ann");
  QTest::keyClicks(GadgetWidget(area), "cde");
  QTest::keyClick(GadgetWidget(area), Qt::Key_Return);
  auto fromText = Drain();
  // Typing into the field and the area, Enter included, raises no key events: the text gadgets
  // keep their keys.
  EXPECT_TRUE(Only(fromText, {EVENT_KEYDOWN, EVENT_KEYUP, EVENT_KEYCHAR, EVENT_KEYREPEAT}).empty());
  EXPECT_EQ(GadgetText(field), "Ann");
  EXPECT_EQ(GadgetText(area), "cde\n");

  QWidget* c = GadgetWidget(canvas);
  QTest::keyClick(c, Qt::Key_A);
  // A shifted A reports Shift down before the A and Shift up after it, and the A itself still
  // reports 65.
  QTest::keyClick(c, Qt::Key_A, Qt::ShiftModifier);
  QTest::keyClick(c, Qt::Key_Up);
  QTest::keyClick(c, Qt::Key_Return);
  // A press marked as autorepeat must come as EVENT_KEYREPEAT with 67 ('C'), not as a further key
  // down.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, "c", true);
  QApplication::sendEvent(c, &repeat);
  auto keys = Only(Drain(), {EVENT_KEYDOWN, EVENT_KEYUP, EVENT_KEYREPEAT});
  std::vector<std::pair<int, int>> got;
  for (const Event& e : keys) got.push_back({e.id, e.data});
  std::vector<std::pair<int, int>> want = {
      {EVENT_KEYDOWN, 65}, {EVENT_KEYUP, 65},
      {EVENT_KEYDOWN, KEY_SHIFT}, {EVENT_KEYDOWN, 65}, {EVENT_KEYUP, 65}, {EVENT_KEYUP, KEY_SHIFT},
      {EVENT_KEYDOWN, KEY_UP}, {EVENT_KEYUP, KEY_UP}, {EVENT_KEYDOWN, KEY_ENTER}, {EVENT_KEYUP, KEY_ENTER},
      {EVENT_KEYREPEAT, 67}};
  EXPECT_EQ(got, want);
  for (const Event& e : keys) EXPECT_EQ(e.source, canvas);
}

TEST_F(GadgetEventsTest, FilterSwallowsKeys) {
  Gadget w = Window();
  Gadget area = CreateTextArea(10, 10, 200, 60, w, TEXTAREA_WORDWRAP);
  Gadget canvas = CreateCanvas(10, 80, 100, 100, w);
  std::vector<int> seen;
  // Enter and "=" stay out of the description, as in a one-line INI value.
  auto filter = [&](const Event& e, void*) {
    seen.push_back(e.id);
    if (e.id == EVENT_KEYDOWN && e.data == KEY_ENTER) return 0;
    if (e.id == EVENT_KEYCHAR && e.data == '=') return 0;
    return 1;
  };
  SetGadgetFilter(area, filter);
  SetGadgetFilter(canvas, filter);
  Drain();
  // "=" is swallowed as a character and Enter as a key down, so the area ends up holding "ab".
  QTest::keyClicks(GadgetWidget(area), "a=b");
  QTest::keyClick(GadgetWidget(area), Qt::Key_Return);
  EXPECT_EQ(GadgetText(area), "ab");
  // The filter sees the key down before the character of the same key.
  EXPECT_EQ(seen.front(), EVENT_KEYDOWN);

  // On the canvas the same filter drops Enter, so only the key down of B is left.
  QTest::keyClick(GadgetWidget(canvas), Qt::Key_Return);
  QTest::keyClick(GadgetWidget(canvas), Qt::Key_B);
  auto downs = Only(Drain(), {EVENT_KEYDOWN});
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].data, 'B');
}

TEST_F(GadgetEventsTest, EnterPressesTheOkButton) {
  Gadget w = Window();
  Gadget field = CreateTextField(10, 10, 200, 24, w);
  Gadget ok = CreateButton("OK", 10, 40, 80, 24, w, BUTTON_OK);
  Drain();
  // Enter in the text field reaches the window's BUTTON_OK button and reports it as the source.
  QTest::keyClick(GadgetWidget(field), Qt::Key_Return);
  auto events = Only(Drain(), {EVENT_GADGETACTION});
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].source, ok);
}

TEST_F(GadgetEventsTest, DisabledWindowTakesNoInput) {
  Gadget w = Window(400, 300, WINDOW_TITLEBAR | WINDOW_MENU | WINDOW_CLIENTCOORDS);
  Gadget canvas = CreateCanvas(0, 0, 200, 200, w);
  Gadget button = CreateButton("b", 210, 10, 80, 24, w);
  Gadget top = CreateMenu("File", 0, WindowMenu(w));
  Gadget item = CreateMenu("Exit", 15, top);
  Drain();
  // While the window is disabled, clicks, keys, the close box and a menu item all raise nothing.
  DisableGadget(w);
  QTest::mouseClick(GadgetWidget(canvas), Qt::LeftButton, {}, QPoint(20, 20));
  QTest::keyClick(GadgetWidget(canvas), Qt::Key_C);
  QTest::mouseClick(GadgetWidget(button), Qt::LeftButton);
  GadgetWidget(w)->close();  // the close box
  item->action->trigger();
  EXPECT_TRUE(Input(Drain()).empty());

  // Once enabled again, the same five inputs arrive in the order they were made; a key click gives
  // down, char and up.
  EnableGadget(w);
  QTest::mouseClick(GadgetWidget(canvas), Qt::LeftButton, {}, QPoint(20, 20));
  QTest::keyClick(GadgetWidget(canvas), Qt::Key_C);
  QTest::mouseClick(GadgetWidget(button), Qt::LeftButton);
  GadgetWidget(w)->close();
  item->action->trigger();
  std::vector<int> ids;
  for (const Event& e : Input(Drain())) ids.push_back(e.id);
  EXPECT_EQ(ids, (std::vector<int>{EVENT_MOUSEDOWN, EVENT_MOUSEUP, EVENT_KEYDOWN, EVENT_KEYCHAR, EVENT_KEYUP,
                                   EVENT_GADGETACTION, EVENT_WINDOWCLOSE, EVENT_MENUACTION}));
}

TEST_F(GadgetEventsTest, MouseUpAlwaysArrives) {
  Gadget w = Window();
  Gadget canvas = CreateCanvas(0, 0, 200, 200, w);
  Gadget other = CreateButton("other", 250, 10, 80, 24, w);
  Drain();
  QWidget* c = GadgetWidget(canvas);

  // Released over another gadget.
  QTest::mousePress(c, Qt::LeftButton, {}, QPoint(10, 10));
  // Released over the other button, the up still comes from the canvas that took the press.
  QTest::mouseRelease(GadgetWidget(other), Qt::LeftButton, {}, QPoint(5, 5));
  auto first = Only(Drain(), {EVENT_MOUSEDOWN, EVENT_MOUSEUP});
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[1].id, EVENT_MOUSEUP);
  EXPECT_EQ(first[1].source, canvas);

  // A dialog opened in between (the window is disabled): the release is
  // reported at once and the late real one is not reported twice.
  QTest::mousePress(c, Qt::RightButton, {}, QPoint(10, 10));
  // Disabling and enabling stand for a dialog opened and closed between the press and the release.
  DisableGadget(w);
  EnableGadget(w);
  // The late real release must not bring a second mouse up.
  QTest::mouseRelease(c, Qt::RightButton, {}, QPoint(10, 10));
  auto second = Only(Drain(), {EVENT_MOUSEDOWN, EVENT_MOUSEUP});
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[1].id, EVENT_MOUSEUP);
  EXPECT_EQ(second[1].data, MOUSE_RIGHT);

  // The window hidden while the button is down.
  QTest::mousePress(c, Qt::LeftButton, {}, QPoint(10, 10));
  // No release is ever sent here; hiding the window alone has to produce the mouse up.
  HideGadget(w);
  auto third = Only(Drain(), {EVENT_MOUSEDOWN, EVENT_MOUSEUP});
  ASSERT_EQ(third.size(), 2u);
  EXPECT_EQ(third[1].id, EVENT_MOUSEUP);
}

TEST_F(GadgetEventsTest, SensitivePanelReportsPanelRelativePresses) {
  Gadget w = Window();
  Gadget panel = CreatePanel(20, 30, 200, 100, w);
  Gadget plain = CreatePanel(20, 150, 100, 50, w);
  SetGadgetSensitivity(panel, SENSITIZE_MOUSE);
  Drain();
  // The panel lies at (20,30) in the window, so the press at (43,21) is reported in the panel's
  // own coordinates, not as (63,51).
  QTest::mouseClick(GadgetWidget(panel), Qt::LeftButton, {}, QPoint(43, 21));
  // A panel without mouse sensitivity reports no press.
  QTest::mouseClick(GadgetWidget(plain), Qt::LeftButton, {}, QPoint(5, 5));
  auto downs = Only(Drain(), {EVENT_MOUSEDOWN});
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].source, panel);
  EXPECT_EQ(downs[0].x, 43);
  EXPECT_EQ(downs[0].y, 21);
}

}  // namespace
