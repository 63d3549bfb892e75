/*
 * Checks that, with localization on in override mode, a text written as "{{key}}" binds its gadget
 * to that key. Such a gadget shows the current language's string and is relabelled on every
 * language switch, whether it is a hidden dialog, a menu title or item, a button, a label, a group
 * title or a combo item. Before each test the fixture writes two small language files, loads them
 * and turns localization on with English. It undoes both before the base fixture frees the
 * gadgets.
 */
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "GuiTestUtil.h"
#include "platform/locale/Locale.h"

namespace {

class LocalizeGadgetTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    // The "~r" in Phrase58 comes out as a line break in the label, as the German check further
    // down shows.
    english_ = Load("english", "LanguageId=English\nSettings=Settings\nOK=OK\nStart=Start\n"
                               "Instrument=Instrument\nPhrase58=Please enter~ryour name\nAll=All\n");
    german_ = Load("deutsch", "LanguageId=Deutsch\nSettings=Einstellungen\nOK=Fertig\nStart=Beginn\n"
                              "Instrument=Instrument (de)\nPhrase58=Bitte Namen~reingeben\nAll=Alle\n");
    SetLocalizationMode(LOCALIZATION_ON | LOCALIZATION_OVERRIDE);
    SetLocalizationLanguage(english_);
  }
  void TearDown() override {
    SetLocalizationLanguage(nullptr);
    SetLocalizationMode(LOCALIZATION_OFF);
    GuiTest::TearDown();
  }
  // Each file is removed as soon as it is loaded, so later switches within a test rely only on the
  // returned Language.
  Language Load(const char* name, const char* body) {
    QString path = TempPath(QString("%1.ini").arg(name));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("[LanguageDefinition]\n");
    f.write(body);
    f.close();
    Language l = LoadLanguage(FromQ(path));
    QFile::remove(path);
    return l;
  }
  Language english_, german_;
};

TEST_F(LocalizeGadgetTest, SwitchRelabelsHiddenWindowsMenusAndItems) {
  Gadget main = Window(400, 300, WINDOW_TITLEBAR | WINDOW_MENU | WINDOW_CLIENTCOORDS);
  // Only the bracketed key is replaced and the trailing spaces stay, giving "Start   " and later
  // "Beginn   ".
  Gadget start = CreateMenu("{{Start}}   ", 0, WindowMenu(main));
  Gadget item = CreateMenu("{{Settings}}", 54, start);
  Gadget plain = CreateMenu("Homepage", 50, start);
  // Made outside the fixture's Window(), so it is added to made_ by hand and freed after the test.
  Gadget dialog = CreateWindow("{{Settings}}", 0, 0, 300, 200, main,
                               WINDOW_TITLEBAR | WINDOW_CLIENTCOORDS | WINDOW_HIDDEN);
  made_.push_back(dialog);
  Gadget ok = CreateButton("{{OK}}", 10, 10, 80, 24, dialog, BUTTON_OK);
  Gadget label = CreateLabel("{{Phrase58}}", 10, 40, 200, 40, dialog);
  Gadget group = CreatePanel(10, 90, 200, 80, dialog, PANEL_GROUP, "{{Instrument}}");
  Gadget combo = CreateComboBox(220, 10, 70, 24, dialog);
  AddGadgetItem(combo, "{{All}}");
  // A plain item beside a bound one keeps its text in every language.
  AddGadgetItem(combo, "English");
  Gadget fixed = CreateButton("{{OK}}", 10, 180, 80, 24, dialog);
  SetGadgetText(fixed, "A");  // ends the binding

  EXPECT_EQ(GadgetText(ok), "OK");
  EXPECT_EQ(GadgetWidget(dialog)->windowTitle(), "Settings");
  EXPECT_EQ(item->action->text(), "Settings");
  EXPECT_EQ(start->action->text(), "Start   ");

  // The switch relabels the hidden dialog without showing it.
  SetLocalizationLanguage(german_);
  EXPECT_FALSE(GadgetWidget(dialog)->isVisible());
  EXPECT_EQ(GadgetWidget(dialog)->windowTitle(), "Einstellungen");
  EXPECT_EQ(static_cast<QPushButton*>(GadgetWidget(ok))->text(), "Fertig");
  EXPECT_EQ(static_cast<QLabel*>(GadgetWidget(label))->text(), "Bitte Namen\neingeben");
  EXPECT_EQ(static_cast<QGroupBox*>(GadgetWidget(group))->title(), "Instrument (de)");
  EXPECT_EQ(static_cast<QComboBox*>(GadgetWidget(combo))->itemText(0), "Alle");
  EXPECT_EQ(GadgetItemText(combo, 1), "English");
  EXPECT_EQ(start->action->text(), "Beginn   ");
  EXPECT_EQ(item->action->text(), "Einstellungen");
  EXPECT_EQ(plain->action->text(), "Homepage");
  // The text set by hand survives the switch.
  EXPECT_EQ(GadgetText(fixed), "A");

  LocalizeGadget(fixed, "{{Settings}}");  // bound again
  EXPECT_EQ(GadgetText(fixed), "Einstellungen");
  SetLocalizationLanguage(english_);
  EXPECT_EQ(GadgetText(fixed), "Settings");
  EXPECT_EQ(GadgetText(ok), "OK");
  // Relabelling is the program's doing, never a user's action.
  EXPECT_TRUE(Input(Drain()).empty());
}

// With LOCALIZATION_ON alone, "{{OK}}" is shown as written and ignores language switches; only an
// explicit LocalizeGadget call binds it.
TEST_F(LocalizeGadgetTest, WithoutOverrideModeTextsStayUnbound) {
  SetLocalizationMode(LOCALIZATION_ON);
  Gadget w = Window();
  Gadget button = CreateButton("{{OK}}", 10, 10, 80, 24, w);
  EXPECT_EQ(GadgetText(button), "{{OK}}");
  SetLocalizationLanguage(german_);
  EXPECT_EQ(GadgetText(button), "{{OK}}");
  LocalizeGadget(button, "{{OK}}");
  EXPECT_EQ(GadgetText(button), "Fertig");
}

}  // namespace
