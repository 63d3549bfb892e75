// The lesson browser as a learner meets it: from the menu through a book
// and a lesson, with and without the key chooser, to a run.
#include <sys/stat.h>

#include <filesystem>
#include <set>

#include "AppHarness.h"
#include "BrowserFixture.h"
#include "app/AppState.h"
#include "app/EventLoop.h"
#include "app/MDI.h"
#include "exercise/Lektion.h"
#include "exercise/RunState.h"
#include "exercise/SpielFenster.h"
#include "exercise/Transposer.h"
#include "lessons/LektionenBrowser.h"
#include "platform/html/Html.h"
#include "platform/locale/Locale.h"
#include "platform/stream/Stream.h"
#include "platform/sys/Notify.h"
#include "settings/IniClass.h"

using namespace harness;
using namespace browser;
using LB = LektionenBrowser;

namespace {

// The per-user lessons file as the program names it; tests that need its real name on disk pass it
// through ResolvePath first.
Text LessonsFile() { return BenutzerPfad + "Lektionen.ini"; }

// The book remembered in the settings store under Allgemein/Buch, in the form prefix plus number:
// picking the second English book leaves "EN 2".
Text StoredBook() { return IniClass::Lesen("", "Allgemein", "Buch"); }

// Counts the entries of the user folder whose name, lowered byte by byte, equals lowerName, so
// "LEKTIONEN.INI" and "Lektionen.ini" both count towards "lektionen.ini"; lowerName must already
// be in lower case, or nothing matches.
int DateienNamens(const std::string& lowerName) {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(UserDir())) {
    std::string name = e.path().filename().string();
    // The cast to unsigned char keeps bytes above 127 out of tolower as negative values, which it
    // does not accept.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name == lowerName) ++n;
  }
  return n;
}

// A left click at panel pixels on the key chooser: press and release both go to the panel, and
// Pump lets the handlers run before the caller checks what was chosen.
void KlickeKreis(int x, int y) {
  EmitEvent(CreateEvent(EVENT_MOUSEDOWN, LB::QuintenPanel, MOUSE_LEFT, 0, x, y));
  EmitEvent(CreateEvent(EVENT_MOUSEUP, LB::QuintenPanel, MOUSE_LEFT, 0, x, y));
  Pump();
}

// The notes of the loaded lesson, taken from the first Anzahl entries of Midi; as a set, their
// order and repeats do not count. It needs a loaded lesson.
std::set<int> LessonMidi() {
  const Lektion& l = *Lektion::AktLektion;
  return std::set<int>(l.Midi.begin(), l.Midi.begin() + l.Anzahl);
}

// Adds nothing to Browser; its teardown closes whatever each test leaves open.
class BrowserFlow : public Browser {};

}  // namespace

TEST_F(BrowserFlow, WithoutAStoredBookTheLessonCommandOpensTheBooks) {
  // An empty value, a lesson section's name, a bare number and an unknown prefix all count as no
  // book: the open command then goes to the book list, not to the lessons.
  for (const char* stored : {"", "Lesen 1", "1", "XY 5"}) {
    IniClass::Schreiben("", "Allgemein", "Buch", stored);
    Menu(MDI::MENU_OPEN);
    EXPECT_TRUE(BrowserOffen()) << stored;
    EXPECT_EQ(LB::ShowMode, LB::SHOW_BUECHER) << stored;
    // The main window stays disabled while the browser is open and is enabled again once the
    // browser closes.
    EXPECT_FALSE(Enabled(MDI::Window));
    EXPECT_EQ(GadgetText(LB::UberGadget), LocalizeString("{{EXERCISE BOOKS}}"));
    EXPECT_EQ(GadgetText(LB::Window), LocalizeString("{{Change exercise book}}")) << stored;
    EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, LB::Window));
    Pump();
    EXPECT_TRUE(Enabled(MDI::Window));
  }
}

TEST_F(BrowserFlow, BookOkReplacesTheOneLessonsFileAndStoresTheBook) {
  // The lessons file under another case of its name is still the one file.
  std::filesystem::rename(ResolvePath(LessonsFile()).Utf8(), UserDir() + "LEKTIONEN.INI");
  // Installing the book must write over the file with the upper-case name, not add a second one
  // beside it.
  ASSERT_TRUE(BuchWaehlen(2));
  EXPECT_EQ(DateienNamens("lektionen.ini"), 1);
  EXPECT_EQ(LessonsOnDisk(), ArchiveBytes("Bass.ini.en"));
  EXPECT_EQ(StoredBook(), Text("EN 2"));
  EXPECT_EQ(IniClass::Lesen(LessonsFile(), "Lesen 1", "Name"), IniClass::Lesen(DatenPfad + "Bass.ini.en", "Lesen 1", "Name"))
      << "the store reads the new file";
  EXPECT_TRUE(BrowserOffen()) << "the window stays open on the lessons";
  EXPECT_EQ(GadgetText(LB::Window), LocalizeString("{{Select exercise}}"));
  EXPECT_EQ(GadgetText(LB::UberGadget), IniClass::Lesen(DatenPfad + "Buch.ini", "EN 2", "Name"));
  // Book 2 lists 13 lessons and opens on the first one, with item 0 highlighted and lesson 1
  // remembered.
  EXPECT_EQ(CountGadgetItems(LB::ListBox), 13);
  EXPECT_EQ(SelectedGadgetItem(LB::ListBox), 0);
  EXPECT_EQ(LastLektionauswahl, 1);
}

TEST_F(BrowserFlow, TheOwnBookIsOfferedWithItsFileAndReinstalledAfterASave) {
  const std::string mine = "[Lesen 1]\r\nName=Mine\r\nNoten=22|25|28\r\nSystem=1\r\nLevel=1\r\n";
  EigeneLektionen(mine);
  Menu(MDI::MENU_CHANGE);
  // The own book, with number 99, follows the three shipped English books as the fourth item.
  ASSERT_EQ(CountGadgetItems(LB::ListBox), 4);
  EXPECT_EQ(GadgetItemExtra(LB::ListBox, 3), Text("99"));
  ASSERT_TRUE(BuchWaehlen(99));
  EXPECT_EQ(LessonsOnDisk(), mine);
  EXPECT_EQ(StoredBook(), Text("EN 99"));
  EXPECT_EQ(CountGadgetItems(LB::ListBox), 1);

  // The assistant has saved a second lesson.
  EigeneLektionen(mine + "[Lesen 2]\r\nName=Also mine\r\nNoten=22\r\nSystem=1\r\nLevel=1\r\n");
  // Installing book 99 again copies its file anew, so the lesson saved after the first copy
  // reaches the lessons file.
  ASSERT_TRUE(LB::InstalliereBuch(99));
  EXPECT_EQ(IniClass::Lesen(LessonsFile(), "Lesen 2", "Name"), Text("Also mine"));
  Menu(MDI::MENU_OPEN);
  EXPECT_EQ(CountGadgetItems(LB::ListBox), 2);

  // Without its file the own book is not offered, and the list opens on
  // the first book rather than on one it does not show.
  std::filesystem::remove(UserDir() + "MyLesson.ini");
  Menu(MDI::MENU_CHANGE);
  EXPECT_EQ(CountGadgetItems(LB::ListBox), 3);
  EXPECT_EQ(SelectedGadgetItem(LB::ListBox), 0);
  EXPECT_EQ(LB::LastBookAuswahl, 1);
  EXPECT_FALSE(LB::InstalliereBuch(99));

  // A pipe under the file's name is no lesson file either, and nothing
  // waits on it.
  ASSERT_EQ(mkfifo((UserDir() + "MyLesson.ini").c_str(), 0644), 0);
  Menu(MDI::MENU_CHANGE);
  EXPECT_EQ(CountGadgetItems(LB::ListBox), 3);
  EXPECT_FALSE(LB::InstalliereBuch(99));
  std::filesystem::remove(UserDir() + "MyLesson.ini");
}

TEST_F(BrowserFlow, AFailedCopyKeepsTheOldBookAndTellsTheLearner) {
  ASSERT_TRUE(BuchWaehlen(1));
  // The bytes of book 1, to compare with once installing works again.
  const std::string before = LessonsOnDisk();
  // A folder where the lessons file should be: nothing can be written.
  std::filesystem::remove(ResolvePath(LessonsFile()).Utf8());
  std::filesystem::create_directory(UserDir() + "Lektionen.ini");
  Menu(MDI::MENU_CHANGE);
  ASSERT_TRUE(WaehleEintrag(2));
  // The number of notices so far, so that exactly one new notice is expected for the failed copy.
  const size_t told = NotifiedTexts().size();
  Klicke(LB::Button[LB::BUT_OK]);
  ASSERT_EQ(NotifiedTexts().size(), told + 1);
  EXPECT_EQ(NotifiedTexts().back(), LocalizeString("{{Book not installed}}"));
  // The notice is the translated text, not the raw token.
  EXPECT_NE(NotifiedTexts().back(), Text("{{Book not installed}}"));
  EXPECT_EQ(StoredBook(), Text("EN 1"));
  EXPECT_EQ(LB::ShowMode, LB::SHOW_BUECHER) << "the book list stays for another choice";
  std::filesystem::remove(UserDir() + "Lektionen.ini");
  IniClass::UpdateIniFile(LessonsFile());
  ASSERT_TRUE(BuchWaehlen(1));
  // Installing book 1 again gives the same bytes as before, so the failed copy left nothing
  // behind.
  EXPECT_EQ(LessonsOnDisk(), before);
}

TEST_F(BrowserFlow, CzechAndTheUsersLanguageChooseAmongTheEnglishBooks) {
  // Languages 2 and 3 get the English prefix, so item 3 is the third English book and installs the
  // English keys file.
  for (int sprache : {2, 3}) {
    SpracheNr = sprache;
    Menu(MDI::MENU_CHANGE);
    EXPECT_GE(CountGadgetItems(LB::ListBox), 3) << sprache;
    ASSERT_TRUE(WaehleEintrag(3));
    Klicke(LB::Button[LB::BUT_OK]);
    EXPECT_EQ(StoredBook(), Text("EN 3")) << sprache;
    EXPECT_EQ(LessonsOnDisk(), ArchiveBytes("Tonarten.ini.en"));
    EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, LB::Window));
    Pump();
  }
}

TEST_F(BrowserFlow, OkOnALessonTheListDoesNotShowStartsNothing) {
  ASSERT_TRUE(BuchWaehlen(1));
  ASSERT_EQ(IniClass::Lesen(LessonsFile(), "Lesen 1", "Level"), Text("1"));
  const auto loaded = Lektion::AktLektion;
  // The experts' filter hides lesson 1, the one still remembered.
  Klicke(LB::Button[LB::BUT_EXP]);
  // The experts' filter keeps levels 4 to 6, so the level 1 lesson is not listed and nothing is
  // highlighted.
  EXPECT_EQ(LB::SuchLevel, 5);
  EXPECT_EQ(SelectedGadgetItem(LB::ListBox), -1);
  Klicke(LB::Button[LB::BUT_OK]);
  EXPECT_EQ(Lektion::AktLektion, loaded) << "nothing loaded";
  EXPECT_EQ(Methode, 0);
  EXPECT_TRUE(BrowserOffen());

  // A lesson number of a longer book is forgotten with the book change.
  Klicke(LB::Button[LB::BUT_ALL]);
  ASSERT_TRUE(WaehleEintrag(14));
  ASSERT_TRUE(BuchWaehlen(3));
  EXPECT_EQ(LastLektionauswahl, 1);
  EXPECT_EQ(SelectedGadgetItem(LB::ListBox), 0);

  // A book without lessons: OK has nothing to start.
  EigeneLektionen("");
  ASSERT_TRUE(BuchWaehlen(99));
  EXPECT_EQ(CountGadgetItems(LB::ListBox), 0);
  Klicke(LB::Button[LB::BUT_OK]);
  EXPECT_EQ(Lektion::AktLektion, loaded);
  EXPECT_EQ(Methode, 0);
}

TEST_F(BrowserFlow, TheClefChoiceAppliesOnlyToALessonThatLeavesItOpen) {
  EigeneLektionen(
      "[Lesen 1]\r\nName=Open clef\r\nNoten=22|25|28|31\r\nSystem=?\r\n"
      "[Lesen 2]\r\nName=Treble only\r\nNoten=22|25|28|31\r\nSystem=1\r\n");
  ASSERT_TRUE(BuchWaehlen(99));
  // The clef choice becomes 1 when a lesson with System=? is shown, and the bass button sets it to
  // 2, which the loaded lesson takes over.
  EXPECT_EQ(LB::HtmlSystemWahl, 1) << "an open clef starts on the treble";
  Klicke(LB::Button[LB::BUT_BASS]);
  EXPECT_EQ(LB::HtmlSystemWahl, 2);
  Klicke(LB::Button[LB::BUT_OK]);
  EXPECT_EQ(Lektion::AktLektion->System, 2);
  EXPECT_EQ(Lektion::AktLektionNr, 1);
  EXPECT_NE(Methode, 0);
  // Ends the run, so the next choice starts from no run.
  Stopp();

  // A choice left over from earlier never converts a lesson of its own clef.
  Menu(MDI::MENU_OPEN);
  ASSERT_TRUE(WaehleEintrag(2));
  // Set directly, as if chosen earlier; lesson 2 has System=1 and keeps it.
  LB::HtmlSystemWahl = 3;
  Klicke(LB::Button[LB::BUT_OK]);
  EXPECT_EQ(Lektion::AktLektionNr, 2);
  EXPECT_EQ(Lektion::AktLektion->System, 1);

  // The book change forgets the choice.
  LB::HtmlSystemWahl = 2;
  ASSERT_TRUE(BuchWaehlen(1));
  EXPECT_EQ(LB::HtmlSystemWahl, 0);
}

TEST_F(BrowserFlow, TheLessonStartsWithTheCheckedMethod) {
  // Each row gives a method menu item and the method and input the run then has; with no item
  // checked, lesson 2 is still loaded and the browser closes, but Methode stays 0.
  const struct {
    int item;  // 0: no method checked
    int methode, eingabe;
  } cases[] = {
      {MDI::MENU_SINGLE, 1, 5},
      {MDI::MENU_FLOATING, 2, ScrollEingabe},
      {MDI::MENU_WORDS, 4, 0},
      {0, 0, 0},
  };
  for (const auto& c : cases) {
    // Each case starts without the run of the case before.
    Stopp();
    MDI::CheckMethode(c.item);
    ASSERT_TRUE(BuchWaehlen(1));
    ASSERT_TRUE(WaehleEintrag(2));
    Klicke(LB::Button[LB::BUT_OK]);
    EXPECT_EQ(Lektion::AktLektionNr, 2) << c.item;
    EXPECT_EQ(Methode, c.methode) << c.item;
    EXPECT_EQ(Eingabe, c.eingabe) << c.item;
    EXPECT_FALSE(BrowserOffen());
    EXPECT_TRUE(Enabled(MDI::Window));
    EXPECT_EQ(AktivesFenster(), MDI::Window);
  }
}

TEST_F(BrowserFlow, ATwoHandLessonRunsAsScrollingNotes) {
  MDI::CheckMethode(MDI::MENU_SINGLE);
  ASSERT_TRUE(BuchWaehlen(3));
  // Lesson 5 of book 3 is a two-hand lesson: although single notes are checked, the run switches
  // to method 2 and checks the floating menu item.
  ASSERT_EQ(IniClass::Lesen(LessonsFile(), "Lesen 5", "ZweiHand"), Text("1"));
  ASSERT_TRUE(WaehleEintrag(5));
  Klicke(LB::Button[LB::BUT_OK]);
  EXPECT_EQ(Lektion::AktLektion->AlsZweiHand, 1);
  EXPECT_EQ(Methode, 2);
  EXPECT_TRUE(MenuChecked(MDI::Menus[MDI::MENU_FLOATING]));
  // Sixty ticks give the run time to put a note on the play window.
  Ticks(60);
  EXPECT_NE(SpielFenster::Haupt->ErsteOffene(), nullptr) << "the run feeds notes";
}

TEST_F(BrowserFlow, AKeyChosenOnTheCircleStartsTheLessonInThatKey) {
  Menu(MDI::MENU_CHANGE);
  // In the book list item 3 is book 3, whose lessons include one with an open key.
  ASSERT_TRUE(WaehleEintrag(3));
  WarteAufVorschau();
  Screenshot("lessons-browser-books", LB::Window);
  Klicke(LB::Button[LB::BUT_OK]);
  ASSERT_EQ(LB::ShowMode, LB::SHOW_LEKTIONEN);
  ASSERT_EQ(IniClass::Lesen(LessonsFile(), "Lesen 3", "Tonart"), Text("?"));
  // A lesson that leaves its clef open shows the clef choice.
  ASSERT_TRUE(WaehleEintrag(2));
  EXPECT_EQ(IniClass::Lesen(LessonsFile(), "Lesen 2", "System"), Text("?"));
  WarteAufVorschau();
  Screenshot("lessons-browser-lessons", LB::Window);
  ASSERT_TRUE(WaehleEintrag(3));
  // The preview shows the page written to the user folder, and that page carries the highlighted
  // lesson's name.
  EXPECT_EQ(HtmlViewCurrentURL(LB::HtmlView), BenutzerPfad + "Lektion.html");
  EXPECT_NE(Slurp(UserDir() + "Lektion.html").find(IniClass::Lesen(LessonsFile(), "Lesen 3", "Name").Utf8()),
            std::string::npos);

  const auto before = Lektion::AktLektion;
  Klicke(LB::Button[LB::BUT_OK]);
  ASSERT_TRUE(QuintenOffen());
  EXPECT_EQ(AktivesFenster(), LB::QuintenWindow);
  EXPECT_FALSE(Enabled(LB::Window));
  EXPECT_EQ(Lektion::AktLektion, before) << "nothing is loaded before a key is chosen";
  // A few rounds of the window system let the chooser draw before the picture is taken.
  for (int i = 0; i < 5; ++i) WaitSystem();
  Screenshot("lessons-browser-key-chooser", LB::QuintenWindow);

  KlickeKreis(243, 186);  // the middle of the circle is no key
  EXPECT_TRUE(QuintenOffen());
  EXPECT_EQ(Lektion::AktLektion, before);

  // D lies two semitones above C: the notes 60 62 64 65 67 become 62 64 66 67 69, and the lesson's
  // key and its shift both become 2.
  KlickeKreis(394, 99);  // D
  EXPECT_EQ(Transposer::Transpose, 2);
  EXPECT_EQ(Lektion::AktLektionNr, 3);
  EXPECT_EQ(Lektion::AktLektion->Tonart, 2);
  EXPECT_EQ(Lektion::AktLektion->Transpose, 2);
  EXPECT_EQ(LessonMidi(), (std::set<int>{62, 64, 66, 67, 69})) << "C D E F G become D E F# G A";
  EXPECT_EQ(Methode, 2);
  EXPECT_FALSE(QuintenOffen());
  EXPECT_FALSE(BrowserOffen());
  EXPECT_TRUE(Enabled(MDI::Window));
  EXPECT_EQ(AktivesFenster(), MDI::Window);
  Ticks(60);
  ASSERT_NE(SpielFenster::Haupt->ErsteOffene(), nullptr);
}

TEST_F(BrowserFlow, TheChoosersCloseBoxReturnsToTheBrowserWithNothingLoaded) {
  ASSERT_TRUE(BuchWaehlen(3));
  ASSERT_TRUE(WaehleEintrag(3));
  const auto before = Lektion::AktLektion;
  Klicke(LB::Button[LB::BUT_OK]);
  ASSERT_TRUE(QuintenOffen());
  EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, LB::QuintenWindow));
  Pump();
  EXPECT_FALSE(QuintenOffen());
  EXPECT_TRUE(BrowserOffen());
  EXPECT_TRUE(Enabled(LB::Window));
  EXPECT_EQ(AktivesFenster(), LB::Window);
  // Closing the chooser leaves no shift behind and loads nothing.
  EXPECT_EQ(Transposer::Transpose, 0);
  EXPECT_EQ(Lektion::AktLektion, before);
  EXPECT_EQ(Methode, 0);
}

TEST_F(BrowserFlow, ALessonChosenDuringTheExaminationCountdownStartsInPractice) {
  ASSERT_TRUE(BuchWaehlen(1));
  EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, LB::Window));
  Pump();
  Menu(MDI::MENU_FLOATING);
  // Competition after floating notes leaves the work step at 0, the countdown step.
  Menu(MDI::MENU_COMPETITION);
  ASSERT_EQ(Arbeitsschritt, 0);
  Menu(MDI::MENU_OPEN);
  ASSERT_TRUE(WaehleEintrag(2));
  Klicke(LB::Button[LB::BUT_OK]);
  // Choosing a lesson then moves to step 2, practice: the countdown ends and the practice menu
  // item is checked.
  EXPECT_EQ(Arbeitsschritt, 2);
  EXPECT_EQ(Methode, 2);
  EXPECT_EQ(Countdown, CountdownPhase::None);
  EXPECT_TRUE(MenuChecked(MDI::Menus[MDI::MENU_PRACTICE]));
}
