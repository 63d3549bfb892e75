// What the exercise staff shows: every accidental a single note needs,
// guess words whose letter boxes all fit, and a staff for any clef system
// a hand-edited lesson names.
#include <random>

#include "AppHarness.h"
#include "app/Frame.h"
#include "app/MDI.h"
#include "exercise/ClockAndDice.h"
#include "exercise/Lektion.h"
#include "exercise/RunState.h"
#include "exercise/SpielFenster.h"
#include "exercise/Uebung.h"
#include "exercise/Worte.h"
#include "settings/IniClass.h"

using namespace harness;

namespace {

// Null when the main staff has no open note; the tests wait on that.
std::shared_ptr<Note> Offen() { return SpielFenster::Haupt->ErsteOffene(); }

// Saves the exercise dice so tests can replace them. TearDown puts them back, sets Methode to 0
// and reloads lesson 1, so later tests start paused on the first lesson.
class Notenzeile : public OhneLauf {
 protected:
  void SetUp() override {
    OhneLauf::SetUp();
    dice_ = ExerciseRand;
  }
  void TearDown() override {
    // Restored first, because the replacing lambdas capture locals of the finished test.
    ExerciseRand = dice_;
    OhneLauf::TearDown();
    Methode = 0;
    LadeLektion(1, 0);
  }
  std::function<int(int, int)> dice_;
};

TEST_F(Notenzeile, EverySingleNoteShowsTheAccidentalItNeeds) {
  // E, F sharp and G in C major: an F sharp following one in the same bar
  // once came without its sharp, the sign having left with the note before.
  SchreibeLektion(92, {{"Name", "E F# G"}, {"Noten", "28|32|34"}, {"Tonart", "0"}, {"System", "1"},
                       {"Intervall", "0"}, {"ZweiHand", "0"}});
  // Fixed seed 19 makes the 200 notes the same on every run.
  std::mt19937 gen(19);
  ExerciseRand = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
  LadeLektion(92, 0);
  Menu(MDI::MENU_SINGLE);
  int sharps = 0;
  for (int answered = 0; answered < 200; ++answered) {
    // Gives the staff up to 100 ticks to offer the next note. The ASSERT below stops the loop if
    // none comes.
    for (int i = 0; i < 100 && !Offen(); ++i) Tick();
    auto note = Offen();
    ASSERT_TRUE(note) << "after " << answered << " answers";
    // EchtMidi 66 is the F sharp of this lesson. VorZeichen 1 is its sharp, and 0 means no sign.
    if (note->EchtMidi == 66) {
      ++sharps;
      EXPECT_EQ(note->VorZeichen, 1) << "F sharp number " << sharps << " is shown without its sharp";
    } else {
      EXPECT_EQ(note->VorZeichen, 0) << note->EchtMidi;
    }
    // Answers with the note's own pitch so the exercise moves on to the next note.
    SpielFenster::EmpfangeNote(note->EchtMidi, 2);
    Ticks(3);
  }
  // With three notes, about a third of 200 should be F sharp. More than 20 proves the sharp case
  // was really tested.
  EXPECT_GT(sharps, 20);
}

TEST_F(Notenzeile, ALongGuessWordHasEveryLetterBoxInTheWindow) {
  int wanted = 0;
  // Only the draw over the whole word-list index range returns wanted, forcing that word. Every
  // other draw goes to the saved dice.
  ExerciseRand = [&](int lo, int hi) {
    return lo == 0 && hi == static_cast<int>(Worte::LektionsListe.size()) - 1 ? wanted : dice_(lo, hi);
  };
  int checked = 0;
  for (int width : {1120, 990}) {
    SetGadgetShape(MDI::Window, 50, 50, width, 668);
    FensterAnpassen();
    for (int n = 1; n <= 14; ++n) {
      wanted = 0;
      LadeLektion(n, 0);
      Menu(MDI::MENU_WORDS);
      for (wanted = 0; wanted < static_cast<int>(Worte::LektionsListe.size()); ++wanted) {
        const auto& w = Worte::LektionsListe[wanted];
        const int parts = static_cast<int>(w->WortTeil.size());
        // Only words of 12 or more letters are checked; shorter ones fit anyway.
        if (parts < 12) continue;
        // Reset draws a new question word, which the dice above make the wanted one.
        SpielFenster::Reset();
        Ticks(3);
        ASSERT_EQ(Worte::AktFrageWort, w);
        const auto& staff = *SpielFenster::Haupt;
        const NotenFenster::WortZeile zeile = staff.WortPlatz(parts);
        // Centre of the last letter box: with mitte 40, abstand 30 and 13 letters it is 40 + 30 *
        // 12 = 400, so the box ends at 415.
        const float last = zeile.mitte + zeile.abstand * (parts - 1);
        EXPECT_LE(last + zeile.abstand / 2, GadgetWidth(MDI::Canvas)) << w->EchtWort.Utf8() << " at width " << width;
        EXPECT_LE(last + zeile.abstand / 2, staff.FensterX + staff.EchtFensterB) << w->EchtWort.Utf8();
        if (parts == 13 && width == 1120) Screenshot("learner-guess-word-of-13-letters");
        ++checked;
      }
      wanted = 0;
      Menu(MDI::MENU_PAUSE);
    }
  }
  SetGadgetShape(MDI::Window, 50, 50, 1120, 668);
  FensterAnpassen();
  // Guards against a pass that checked nothing.
  EXPECT_GT(checked, 0) << "no shipped lesson spells a word of 12 or more letters";
}

TEST_F(Notenzeile, AClefSystemOtherThanOneTwoOrThreeIsTheTrebleStaff) {
  // Zero, values past three, a negative and a non-number are all tried.
  for (const char* system : {"0", "4", "7", "-1", "x"}) {
    SCOPED_TRACE(system);
    SchreibeLektion(93, {{"Name", "Odd staves"}, {"Noten", "22|25|28"}, {"Tonart", "0"}, {"System", system}});
    LadeLektion(93, 0);
    // Any such value is loaded as system 1.
    EXPECT_EQ(Lektion::AktLektion->System, 1);
    Menu(MDI::MENU_SINGLE);
    Ticks(5);
    EXPECT_EQ(SpielFenster::Haupt->Systeme, 1);
    EXPECT_EQ(SpielFenster::Haupt->NotenY, 40) << "the treble staff's place in the window";
    Menu(MDI::MENU_PAUSE);
  }
}

}  // namespace

namespace {

TEST_F(Notenzeile, TheHighestAndLowestNotesAStaffKeepsAreInView) {
  // The ends of what each clef system keeps, as the scrolling staff shows
  // them side by side.
  struct Case {
    const char* name;
    const char* notes;
    const char* system;
  } cases[] = {
      {"treble", "77|0", "1"},
      {"bass", "183|106", "2"},
      {"grand", "68|109", "3"},
  };
  for (const Case& c : cases) {
    SchreibeLektion(94, {{"Name", c.name}, {"Noten", c.notes}, {"Tonart", "0"}, {"System", c.system}});
    LadeLektion(94, 0);
    // Anzahl 2 shows the lesson kept both extreme codes. The pictures themselves are left to be
    // looked at.
    ASSERT_EQ(Lektion::AktLektion->Anzahl, 2) << c.name << ": both ends are kept";
    Menu(MDI::MENU_FLOATING);
    // 120 ticks let the scrolling staff bring both notes into view before the screenshot.
    Ticks(120);
    Screenshot(std::string("learner-ends-of-the-") + c.name + "-staff");
    Menu(MDI::MENU_PAUSE);
  }
}

}  // namespace
