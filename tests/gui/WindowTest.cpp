/*
 * Exercises the window and gadget layer through its public calls. Windows keep the shape set on
 * them, follow user resizes together with their children's layouts, centre on their parent, pass
 * the focus between dialogs and track the last shown one. Menus, tool bars, every gadget kind,
 * window grabs, canvas paint requests, label line breaks, freeing and text field heights are
 * checked too. Each test builds its windows through the GuiTest fixture, which frees them
 * afterwards, and drains the event queue before filtering events with Only.
 */
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include "GuiTestUtil.h"
#include "platform/gui/CanvasBackend.h"

namespace {

using WindowTest = GuiTest;

// Feeding the getters' values back into the setter must change nothing; if the getters and the
// setter measured different things (frame against client), each round would shift the window by
// that difference.
TEST_F(WindowTest, ShapeReadsBackAsSetSoWindowsNeverCreep) {
  struct Case {
    int style;
  } cases[] = {
      {WINDOW_TITLEBAR | WINDOW_RESIZABLE | WINDOW_MENU | WINDOW_STATUS | WINDOW_CLIENTCOORDS},
      {WINDOW_TITLEBAR | WINDOW_TOOL | WINDOW_CLIENTCOORDS},
      {WINDOW_TITLEBAR | WINDOW_RESIZABLE},
      {0},  // borderless: the outer size is the size
  };
  for (const Case& c : cases) {
    Gadget w = Window(300, 200, c.style);
    SetGadgetShape(w, 40, 60, 500, 350);
    // Three round trips, so that a creep of even a few pixels per round would add up and show.
    for (int i = 0; i < 3; ++i) SetGadgetShape(w, GadgetX(w), GadgetY(w), GadgetWidth(w), GadgetHeight(w));
    Drain();
    EXPECT_EQ(GadgetX(w), 40) << c.style;
    EXPECT_EQ(GadgetY(w), 60) << c.style;
    EXPECT_EQ(GadgetWidth(w), 500) << c.style;
    EXPECT_EQ(GadgetHeight(w), 350) << c.style;
    // With WINDOW_CLIENTCOORDS the size set is the client area's size, so it reads back as 500 by
    // 350 even with a menu and a status bar.
    if (c.style & WINDOW_CLIENTCOORDS) {
      EXPECT_EQ(ClientWidth(w), 500);
      EXPECT_EQ(ClientHeight(w), 350);  // menu and status bars lie outside
    }
  }
  // Sizes set by the program raise no size or move event.
  EXPECT_TRUE(Only(Drain(), {EVENT_WINDOWSIZE, EVENT_WINDOWMOVE}).empty());
}

// A resize done on the Qt widget is treated as the user's, unlike SetGadgetShape in the test
// above.
TEST_F(WindowTest, UserResizeIsReportedAndChildrenFollowTheirLayout) {
  Gadget w = Window(400, 300, WINDOW_TITLEBAR | WINDOW_RESIZABLE | WINDOW_MENU | WINDOW_CLIENTCOORDS);
  Gadget canvas = CreateCanvas(0, 0, 400, 300, w);
  SetGadgetLayout(canvas, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED);
  Gadget ok = CreateButton("OK", 300, 260, 80, 24, w);
  SetGadgetLayout(ok, EDGE_CENTERED, EDGE_ALIGNED, EDGE_CENTERED, EDGE_ALIGNED);
  Gadget fixed = CreateButton("fixed", 10, 10, 80, 24, w);
  Drain();
  QWidget* widget = GadgetWidget(w);
  widget->resize(widget->width() + 100, widget->height() + 50);  // as the user drags the frame
  auto sizes = Only(Drain(), {EVENT_WINDOWSIZE});
  // One resize gives one size event, whose x and y carry the new client size of 500 by 350.
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_EQ(sizes[0].x, 500);
  EXPECT_EQ(sizes[0].y, 350);
  // The canvas, bound to all edges, grows by the same 100 by 50.
  EXPECT_EQ(GadgetWidth(canvas), 500);
  EXPECT_EQ(GadgetHeight(canvas), 350);
  // The OK button moves from (300, 260) to (400, 310), the full growth in each direction. The
  // button with no layout set stays at (10, 10).
  EXPECT_EQ(GadgetX(ok), 400);
  EXPECT_EQ(GadgetY(ok), 310);
  EXPECT_EQ(GadgetX(fixed), 10);
  EXPECT_EQ(GadgetY(fixed), 10);
}

TEST_F(WindowTest, CentredWindowSitsInTheMiddleOfItsParent) {
  Gadget main = Window(600, 400, WINDOW_TITLEBAR | WINDOW_CLIENTCOORDS);
  SetGadgetShape(main, 100, 100, 600, 400);
  Gadget dialog = CreateWindow("dialog", 0, 0, 200, 100, main, WINDOW_CENTER | WINDOW_HIDDEN);
  made_.push_back(dialog);
  QRect outer = GadgetWidget(main)->frameGeometry();
  // The centre is taken from the parent's outer frame. For an outer rectangle 600 wide at x 100,
  // the dialog's x is 100 + (600 - 200) / 2 = 300.
  EXPECT_EQ(GadgetX(dialog), outer.x() + (outer.width() - 200) / 2);
  EXPECT_EQ(GadgetY(dialog), outer.y() + (outer.height() - 100) / 2);
  EXPECT_FALSE(GadgetWidget(dialog)->isVisible());
  // A child window's group is the window it was created in.
  EXPECT_EQ(GadgetGroup(dialog), main);
  EXPECT_EQ(GadgetClass(dialog), GADGET_WINDOW);
}

TEST_F(WindowTest, FocusFollowsShowingActivatingAndClicks) {
  Gadget main = Window(400, 300);
  Gadget canvas = CreateCanvas(0, 0, 400, 300, main);
  Gadget dialog = CreateWindow("dialog", 0, 0, 200, 100, main, WINDOW_CENTER | WINDOW_HIDDEN);
  made_.push_back(dialog);
  Gadget button = CreateButton("go", 10, 10, 80, 24, dialog);
  ActivateGadget(canvas);
  Drain();
  EXPECT_EQ(ActiveGadget(), canvas);

  ShowGadget(dialog);  // a dialog shown gets the focus
  Drain();
  Gadget active = ActiveGadget();
  ASSERT_TRUE(active);
  // Either the dialog itself or a gadget inside it may hold the focus; both count as the dialog
  // having it.
  EXPECT_TRUE(active == dialog || GadgetGroup(active) == dialog);

  ActivateGadget(canvas);
  Drain();
  // The click lands on the dialog's button while the main window's canvas holds the focus.
  QTest::mouseClick(GadgetWidget(button), Qt::LeftButton);
  // By the time the action is taken, the clicked gadget's window has the focus.
  auto actions = Only(Drain(), {EVENT_GADGETACTION});
  ASSERT_EQ(actions.size(), 1u);
  active = ActiveGadget();
  ASSERT_TRUE(active);
  EXPECT_TRUE(active == dialog || GadgetGroup(active) == dialog);

  // While the dialog is open the main window is disabled; activating it
  // (a click on it) hands the focus back to the dialog.
  DisableGadget(main);
  // Activating the disabled main window stands in for a user clicking on it.
  GadgetWidget(main)->activateWindow();
  Drain();
  active = ActiveGadget();
  ASSERT_TRUE(active);
  EXPECT_TRUE(active == dialog || GadgetGroup(active) == dialog);
  EnableGadget(main);

  HideGadget(dialog);
  HideGadget(main);
  Drain();
  // With both windows hidden, ActiveGadget returns null.
  EXPECT_FALSE(ActiveGadget());  // no window of the program has the focus
}

// LastShownDialog gives the most recently shown child window of the given window that is still
// shown.
TEST_F(WindowTest, LastShownDialogIsTheTopOfTheDialogsStillShown) {
  Gadget main = Window(400, 300);
  auto dialog = [&] {
    Gadget d = CreateWindow("dialog", 0, 0, 200, 100, main, WINDOW_CENTER | WINDOW_HIDDEN);
    made_.push_back(d);
    return d;
  };
  Gadget unten = dialog(), oben = dialog(), spaeter = dialog();
  EXPECT_FALSE(LastShownDialog(main)) << "none shown yet";
  ShowGadget(unten);
  ShowGadget(oben);
  EXPECT_EQ(LastShownDialog(main), oben);
  // A disabled dialog still counts: it is on the screen.
  DisableGadget(oben);
  EXPECT_EQ(LastShownDialog(main), oben);
  EnableGadget(oben);
  // Hiding the top dialog falls back to the one shown before it.
  HideGadget(oben);
  EXPECT_EQ(LastShownDialog(main), unten);
  // Shown again, a dialog is on top again; a freed one is gone.
  ShowGadget(spaeter);
  // Showing a dialog that is already shown moves it above spaeter, which was shown after it.
  ShowGadget(unten);
  EXPECT_EQ(LastShownDialog(main), unten);
  FreeGadget(unten);
  // The freed dialog drops out of the order, leaving spaeter on top.
  EXPECT_EQ(LastShownDialog(main), spaeter);
  EXPECT_FALSE(LastShownDialog(spaeter)) << "only children of the window count";
  EXPECT_FALSE(LastShownDialog(nullptr));
  Drain();
}

TEST_F(WindowTest, MenusKeepTextsAndChecksAndReportTags) {
  Gadget w = Window(400, 300, WINDOW_TITLEBAR | WINDOW_MENU | WINDOW_CLIENTCOORDS);
  Gadget start = CreateMenu("Start   ", 0, WindowMenu(w));
  Gadget select = CreateMenu("Select & go", 10, start);
  // An empty text makes a separator.
  Gadget separator = CreateMenu("", 0, start);
  Gadget scrolling = CreateMenu("Scrolling", 21, start);
  // A menu that gets a child of its own becomes a submenu.
  Gadget sub = CreateMenu("More", 30, start);
  Gadget deep = CreateMenu("Deep", 31, sub);
  // Called once all entries exist, before their texts are read.
  UpdateWindowMenu(w);
  Drain();
  EXPECT_EQ(start->action->text(), "Start   ");
  EXPECT_EQ(select->action->text(), "Select && go");  // shown with its "&"
  EXPECT_TRUE(separator->action->isSeparator());
  EXPECT_TRUE(sub->action->menu() != nullptr);

  CheckMenu(scrolling);
  EXPECT_EQ(MenuChecked(scrolling), 1);
  scrolling->action->trigger();  // the user chooses it: the mark stays the program's
  EXPECT_EQ(MenuChecked(scrolling), 1);
  EXPECT_TRUE(scrolling->action->isChecked());
  DisableMenu(select);
  EXPECT_FALSE(select->action->isEnabled());
  // EnableGadget works on menu entries as well as DisableMenu.
  EnableGadget(select);
  EXPECT_TRUE(select->action->isEnabled());
  deep->action->trigger();
  auto events = Only(Drain(), {EVENT_MENUACTION});
  // Both triggers are reported in order, and each event carries the tag given at creation: 21,
  // then 31.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].data, 21);
  EXPECT_EQ(events[0].source, scrolling);
  EXPECT_EQ(events[1].data, 31);
  UncheckMenu(scrolling);
  EXPECT_EQ(MenuChecked(scrolling), 0);
}

// The strip is cut into 48-pixel squares: 480 / 48 gives 10 tiles. Four are painted and become
// buttons, and the six left transparent count as separators.
TEST_F(WindowTest, ToolBarFromIconStrip) {
  QImage strip(480, 48, QImage::Format_ARGB32);
  strip.fill(Qt::transparent);
  QPainter p(&strip);
  for (int i = 0; i < 4; ++i) p.fillRect(i * 48 + 8, 8, 32, 32, Qt::darkGreen);
  p.end();
  QString path = TempPath("toolbar.png");
  ASSERT_TRUE(strip.save(path));

  Gadget w = Window(600, 400, WINDOW_TITLEBAR | WINDOW_CLIENTCOORDS);
  Gadget bar = CreateToolBar(FromQ(path), 0, 0, 0, 0, w);
  ASSERT_TRUE(bar);
  EXPECT_EQ(GadgetClass(bar), GADGET_TOOLBAR);
  EXPECT_EQ(ClientWidth(w), 600);  // the client keeps its size below the bar
  EXPECT_EQ(ClientHeight(w), 400);
  std::vector<QAction*> buttons;
  int separators = 0;
  for (QAction* a : static_cast<QToolBar*>(GadgetWidget(bar))->actions()) {
    if (a->isSeparator()) ++separators;
    else buttons.push_back(a);
  }
  EXPECT_EQ(buttons.size(), 4u);
  EXPECT_EQ(separators, 6);
  Drain();
  buttons[2]->trigger();
  auto events = Only(Drain(), {EVENT_GADGETACTION});
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].source, bar);
  // The event names the bar as source and the button's index among the buttons as data, here 2 for
  // the third.
  EXPECT_EQ(events[0].data, 2);
  QFile::remove(path);

  // A strip that cannot be read still yields a tool bar, only an empty one.
  Gadget empty = CreateToolBar("/nonexistent/strip.png", 0, 0, 0, 0, w);
  ASSERT_TRUE(empty);  // a missing strip gives a bar without buttons
  EXPECT_TRUE(static_cast<QToolBar*>(GadgetWidget(empty))->actions().isEmpty());
}

TEST_F(WindowTest, GrabbedWindowShowsItsGadgetsAndCanvas) {
  Gadget w = Window(200, 150, WINDOW_TITLEBAR | WINDOW_CLIENTCOORDS);
  SetGadgetColor(w, 200, 0, 0);
  Gadget canvas = CreateCanvas(20, 30, 60, 40, w);
  // The back buffer has the canvas's own size, 60 by 40. It is filled blue and then presented.
  QImage* back = CanvasBackBuffer(canvas);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->size(), QSize(60, 40));
  back->fill(QColor(0, 0, 255));
  CanvasPresent(canvas);
  Gadget panel = CreatePanel(100, 20, 80, 60, w);
  QImage dot(20, 20, QImage::Format_ARGB32);
  dot.fill(QColor(0, 255, 255));
  SetGadgetPixmap(panel, PixmapFromImage(dot), PANELPIXMAP_CENTER);
  Gadget field = CreateTextField(20, 120, 60, 24, w);
  Gadget bar = CreateProgBar(20, 100, 100, 12, w);
  SetGadgetColor(bar, 0, 255, 0);
  UpdateProgBar(bar, 1.0);
  Drain();

  QString path = TempPath("grab.png");
  ASSERT_TRUE(SaveGadgetImage(w, FromQ(path)));
  QImage shot(path);
  ASSERT_EQ(shot.size(), QSize(200, 150));
  // The canvas spans (20, 30) to (80, 70), so (50, 50) lies inside it. (150, 140) lies outside
  // every gadget and shows the window colour.
  EXPECT_EQ(QColor(shot.pixel(50, 50)), QColor(0, 0, 255));   // the canvas
  EXPECT_EQ(QColor(shot.pixel(5, 5)), QColor(200, 0, 0));     // the background
  EXPECT_EQ(QColor(shot.pixel(150, 140)), QColor(200, 0, 0));
  // The field spans y 120 to 144, so (50, 135) shows its base colour.
  EXPECT_EQ(QColor(shot.pixel(50, 135)), QColor(GadgetWidget(field)->palette().color(QPalette::Base)));
  EXPECT_NE(GadgetWidget(field)->palette().color(QPalette::Base), QColor(200, 0, 0));  // no spill into fields
  // The bar spans (20, 100) to (120, 112), so (60, 106) lies within the full bar.
  QColor progress(shot.pixel(60, 106));  // the full progress bar, in its colour (the style may shade it)
  EXPECT_GT(progress.green(), 200);
  EXPECT_LT(progress.red(), 80);
  EXPECT_LT(progress.blue(), 80);
  // The panel runs from x 100 to 180, so a 20-pixel dot centred in it covers x 130 to 149. The
  // checks at 129, 130, 149 and 150 pin both of its edges.
  EXPECT_EQ(QColor(shot.pixel(140, 50)), QColor(0, 255, 255));  // the pixmap, centred in its panel
  EXPECT_EQ(QColor(shot.pixel(129, 50)), QColor(200, 0, 0));
  EXPECT_EQ(QColor(shot.pixel(130, 50)), QColor(0, 255, 255));
  EXPECT_EQ(QColor(shot.pixel(149, 50)), QColor(0, 255, 255));
  EXPECT_EQ(QColor(shot.pixel(150, 50)), QColor(200, 0, 0));
  QFile::remove(path);
  // The grab did not ask the program to paint again.
  EXPECT_TRUE(Only(Drain(), {EVENT_GADGETPAINT}).empty());

  // Gadgets of other kinds have no back buffer, and a null window saves nothing.
  EXPECT_FALSE(CanvasBackBuffer(bar));  // not a canvas
  EXPECT_FALSE(SaveGadgetImage(nullptr, FromQ(path)));
}

// Each gadget belongs to the window and is visible at once, with no ShowGadget call.
TEST_F(WindowTest, EveryKindBuildsShowsAndGrabs) {
  Gadget w = Window(600, 400, WINDOW_DEFAULT | WINDOW_CLIENTCOORDS);
  Gadget menu = CreateMenu("Menu", 0, WindowMenu(w));
  CreateMenu("Item", 1, menu);
  Gadget bar = CreateToolBar("/nonexistent.png", 0, 0, 0, 0, w);
  std::vector<std::pair<Gadget, int>> made = {
      {CreateCanvas(0, 0, 100, 100, w), GADGET_CANVAS},
      {CreateButton("push", 110, 0, 80, 24, w), GADGET_BUTTON},
      {CreateButton("ok", 110, 30, 80, 24, w, BUTTON_OK), GADGET_BUTTON},
      {CreateButton("check", 110, 60, 80, 24, w, BUTTON_CHECKBOX), GADGET_BUTTON},
      {CreateButton("radio", 110, 90, 80, 24, w, BUTTON_RADIO), GADGET_BUTTON},
      {CreateLabel("left", 200, 0, 80, 24, w), GADGET_LABEL},
      {CreateLabel("right", 200, 30, 80, 24, w, LABEL_RIGHT), GADGET_LABEL},
      {CreateLabel("centre", 200, 60, 80, 24, w, LABEL_CENTER | LABEL_SUNKENFRAME), GADGET_LABEL},
      {CreateTextField(290, 0, 100, 24, w), GADGET_TEXTFIELD},
      {CreateTextArea(290, 30, 100, 60, w, TEXTAREA_WORDWRAP), GADGET_TEXTAREA},
      {CreateComboBox(400, 0, 100, 24, w), GADGET_COMBOBOX},
      {CreateListBox(400, 30, 100, 60, w), GADGET_LISTBOX},
      {CreateSlider(0, 110, 100, 20, w, SLIDER_HORIZONTAL | SLIDER_TRACKBAR), GADGET_SLIDER},
      {CreateSlider(0, 140, 100, 20, w, SLIDER_HORIZONTAL | SLIDER_SCROLLBAR), GADGET_SLIDER},
      {CreateSlider(0, 170, 32, 26, w, SLIDER_HORIZONTAL | SLIDER_STEPPER), GADGET_SLIDER},
      {CreateProgBar(0, 200, 100, 12, w), GADGET_PROGBAR},
      {CreatePanel(110, 120, 100, 60, w), GADGET_PANEL},
      {CreatePanel(220, 120, 100, 60, w, PANEL_SUNKEN), GADGET_PANEL},
      {CreatePanel(330, 120, 100, 60, w, PANEL_GROUP, "group"), GADGET_PANEL},
  };
  for (auto& [g, cls] : made) {
    ASSERT_TRUE(g);
    EXPECT_EQ(GadgetClass(g), cls);
    EXPECT_EQ(GadgetGroup(g), w);
    EXPECT_TRUE(GadgetWidget(g)->isVisible());
  }
  EXPECT_EQ(GadgetClass(bar), GADGET_TOOLBAR);
  QImage shot = GrabGadget(w);
  EXPECT_EQ(shot.width(), 600);
  // The grab covers the whole window: its width matches the client's, while its height adds the
  // bars to the client's 400.
  EXPECT_GT(shot.height(), 400);  // the client area plus menu, tool and status bars
  EXPECT_EQ(ClientHeight(w), 400);
}

TEST_F(WindowTest, CanvasAsksForPaintOnlyWhenTheProgramDidNotCauseIt) {
  Gadget w = Window();
  Gadget canvas = CreateCanvas(0, 0, 100, 100, w);
  Drain();
  // A redraw the program asks for gives exactly one paint event, from the canvas.
  RedrawGadget(canvas);
  auto paints = Only(Drain(), {EVENT_GADGETPAINT});
  ASSERT_EQ(paints.size(), 1u);
  EXPECT_EQ(paints[0].source, canvas);
  // The program's answer (a frame presented) raises no further paint event.
  CanvasBackBuffer(canvas)->fill(Qt::white);
  CanvasPresent(canvas);
  EXPECT_TRUE(Only(Drain(), {EVENT_GADGETPAINT}).empty());
}

// A lone "\r" or a "\r\n" becomes "\n" in the shown text, while GadgetText returns the text as it
// was set.
TEST_F(WindowTest, LabelsTurnLineBreaksIntoNewLines) {
  Gadget w = Window();
  Gadget label = CreateLabel("Mouse Test\rAlways click", 10, 10, 200, 40, w, LABEL_CENTER);
  Gadget other = CreateLabel("a\r\nb\nc", 10, 60, 200, 60, w, LABEL_SUNKENFRAME);
  EXPECT_EQ(static_cast<QLabel*>(GadgetWidget(label))->text(), "Mouse Test\nAlways click");
  EXPECT_EQ(static_cast<QLabel*>(GadgetWidget(other))->text(), "a\nb\nc");
  EXPECT_EQ(GadgetText(label), "Mouse Test\rAlways click");
}

TEST_F(WindowTest, FreedGadgetsAreGone) {
  Gadget w = Window();
  Gadget panel = CreatePanel(0, 0, 100, 100, w);
  Gadget inner = CreateButton("x", 0, 0, 50, 20, panel);
  QPointer<QWidget> innerWidget = GadgetWidget(inner);
  // Freeing the panel frees the button inside it as well: its handle loses its widget and the
  // QWidget itself is destroyed.
  FreeGadget(panel);
  Drain();
  EXPECT_FALSE(GadgetWidget(inner));
  EXPECT_TRUE(innerWidget.isNull());
  // A freed gadget's handle still reports its group, even though the window no longer lists any
  // children.
  EXPECT_EQ(GadgetGroup(panel), w);
  EXPECT_TRUE(w->kids.empty());
  SetGadgetText(inner, "still safe");  // calls on freed gadgets do nothing
  ShowGadget(inner);

  // A click that reaches a freed button before its widget is gone is lost,
  // whether or not the program still holds the handle.
  Gadget button = CreateButton("late", 0, 0, 50, 20, w);
  // The QPointer shows whether the widget still exists after its gadget has been freed.
  QPointer<QPushButton> late = static_cast<QPushButton*>(GadgetWidget(button));
  FreeGadget(button);
  button.reset();
  // The widget outlives both FreeGadget and the dropped handle, so the click below reaches a live
  // widget whose gadget is gone.
  ASSERT_FALSE(late.isNull());
  late->click();
  EXPECT_TRUE(Only(Drain(), {EVENT_GADGETACTION}).empty());

  // Without a parent no gadget is made.
  EXPECT_FALSE(CreateButton("no group", 0, 0, 50, 20, nullptr));
  EXPECT_FALSE(CreateCanvas(0, 0, 50, 20, nullptr));
}

TEST_F(WindowTest, TextFieldsAreTallEnoughForTheirFont) {
  // The letters of a field asked for too low are drawn whole: as many dark
  // pixels as in a field with room to spare.
  Gadget w = Window(400, 300);
  // Counts the pixels darker than mid-grey in the field's own rendering, that is, the ink of its
  // letters.
  auto ink = [](const Gadget& field) {
    const QImage shot = GadgetWidget(field)->grab().toImage();
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) n += qGray(shot.pixel(x, y)) < 128;
    return n;
  };
  // Each font size is tried in fields asked for at 16 and 20 pixels high, against a roomy one 80
  // pixels high.
  for (double size : {9.0, 13.0, 20.0}) {
    for (int asked : {16, 20}) {
      SCOPED_TRACE(std::to_string(size) + " pt in " + std::to_string(asked) + " px");
      Gadget low = CreateTextField(10, 10, 250, asked, w);
      Gadget roomy = CreateTextField(10, 100, 250, 80, w);
      for (const Gadget& field : {low, roomy}) {
        SetGadgetFont(field, LookupGuiFont(GUIFONT_SANSSERIF, size));
        // The capital with its dots and the letters g, j, p, q and y reach above and below the
        // usual letter height, so clipping at either edge would lose ink.
        SetGadgetText(field, "Ägjpqy Lektion");
      }
      EXPECT_GT(ink(roomy), 0);
      EXPECT_EQ(ink(low), ink(roomy));
      // The field may grow taller than asked, but never shorter.
      EXPECT_GE(GadgetHeight(low), asked);
      // Both fields are freed each round, so the next round's fields do not lie on top of them.
      FreeGadget(low);
      FreeGadget(roomy);
    }
  }
}

}  // namespace
