// The computer keyboard: arrow modifiers and letter answers.
#include "AppHarness.h"
#include "app/AppState.h"
#include "app/MDI.h"
#include "exercise/Lektion.h"
#include "exercise/RunState.h"
#include "exercise/SpielFenster.h"

using namespace harness;

namespace {

void Down(int key) {
  EmitEvent(CreateEvent(EVENT_KEYDOWN, MDI::Canvas, key));
  Pump();
}

void Up(int key) {
  EmitEvent(CreateEvent(EVENT_KEYUP, MDI::Canvas, key));
  Pump();
}

// Graded answers so far, right and wrong together: a rise means a key counted as an answer.
int Antworten() { return ZaehlerRichtig + ZaehlerFalsch; }

// A letter typed while the given arrows are held, as real key events.
void Tippe(const std::vector<int>& held, int letter) {
  // Arrows go down first and are released in reverse order, so the letter is typed while every
  // listed arrow is held.
  for (int arrow : held) RealKey(arrow, true);
  RealKey(letter, true);
  RealKey(letter, false);
  for (auto arrow = held.rbegin(); arrow != held.rend(); ++arrow) RealKey(*arrow, false);
}

}  // namespace

TEST(Keyboard, ArrowsAreExclusiveModifiersReleasedOneByOne) {
  Bereit();
  Down(KEY_UP);
  EXPECT_EQ(TasteHoch, 1);
  // Pressing the down arrow clears the up arrow's flag, so only the arrow pressed last counts.
  Down(KEY_DOWN);
  EXPECT_EQ(TasteHoch, 0);
  EXPECT_EQ(TasteRunter, 1);
  // Releasing the down arrow sets neither flag back, though the up arrow was never released.
  Up(KEY_DOWN);
  EXPECT_EQ(TasteHoch + TasteRunter, 0);
  EmitEvent(CreateEvent(EVENT_KEYREPEAT, MDI::Canvas, KEY_UP));
  Pump();
  EXPECT_EQ(TasteHoch, 0) << "a repeat is no press";
}

TEST(Keyboard, LettersAnswerOnlyWhileARunIsOn) {
  Bereit();
  Menu(MDI::MENU_FLOATING);
  Ticks(30);
  int before = Antworten();
  // B and H are both taken as note letters here.
  for (int key : {'C', 'D', 'E', 'F', 'G', 'A', 'H', 'B'}) Key(key);
  EXPECT_GT(Antworten(), before);
  int answered = Antworten();
  for (int key : {'I', 'J', 'X', '1'}) Key(key);
  EXPECT_EQ(Antworten(), answered) << "other keys answer nothing";
  Screenshot("03-scrolling-practice-after-letters");
  Menu(MDI::MENU_PAUSE);
  int stopped = Antworten();
  for (int key : {'C', 'D', 'E'}) Key(key);
  EXPECT_EQ(Antworten(), stopped) << "after a stop letters grade nothing";
}

TEST(Keyboard, GuessWordsTypesTheWordInsteadOfAnswering) {
  Bereit();
  Menu(MDI::MENU_WORDS);
  Ticks(5);
  EingabeWort = "";
  int before = Antworten();
  // The arrows and shift add no letter, so the word holds only A, B and C.
  for (int key : std::initializer_list<int>{'A', 'B', KEY_UP, 'C', KEY_LEFT, KEY_SHIFT}) Key(key);
  EXPECT_EQ(EingabeWort, Text("ABC"));
  EXPECT_EQ(Antworten(), before);
  Key(KEY_BACKSPACE);
  EXPECT_EQ(EingabeWort, Text("AB"));
  Key(KEY_ENTER);  // a wrong word changes nothing, and never crashes
  EXPECT_EQ(EingabeWort, Text("AB"));
  Menu(MDI::MENU_PAUSE);
}

TEST(Keyboard, RealKeysAnswerTheirPitch) {
  Bereit();
  // Single notes on a lesson holding every pitch asked below.
  auto lesson = Lektion::CreateLektion();
  // Each pitch is 21 plus a slot asked below: C's slot 1 gives 22, H's slot 19 gives 40.
  lesson->NotenFeldAusString("22|23|25|27|28|31|32|34|36|37|40", 1);
  lesson->System = 1;
  lesson->MaxIntervall = 999;
  Lektion::SetAktLektion(lesson);
  Menu(MDI::MENU_SINGLE);
  Ticks(10);
  struct Case {
    const char* name;
    std::vector<int> held;
    int letter, slot;  // the pitch slot within the octave it answers
  } cases[] = {
      {"C", {}, 'C', 1},
      {"D", {}, 'D', 4},
      {"E", {}, 'E', 7},
      {"F", {}, 'F', 10},
      {"G", {}, 'G', 13},
      {"A", {}, 'A', 16},
      {"H", {}, 'H', 19},
      {"B names H", {}, 'B', 19},
      {"up arrow held: C sharp", {KEY_UP}, 'C', 2},
      {"up arrow held: F sharp", {KEY_UP}, 'F', 11},
      {"down arrow held: E flat", {KEY_DOWN}, 'E', 6},
      {"the arrow pressed last counts: A flat", {KEY_UP, KEY_DOWN}, 'A', 15},
      {"a released arrow leaves the natural", {}, 'C', 1},
  };
  for (const Case& c : cases) {
    auto note = SpielFenster::Haupt->ErsteOffene();
    ASSERT_TRUE(note) << c.name;
    // The pitch is overwritten so the next typed letter is graded against this slot.
    note->ChromaPos = 21 + c.slot;  // the note asked
    const int right = ZaehlerRichtig, wrong = ZaehlerFalsch;
    Tippe(c.held, c.letter);
    EXPECT_EQ(ZaehlerRichtig, right + 1) << c.name;
    EXPECT_EQ(ZaehlerFalsch, wrong) << c.name;
    EXPECT_EQ(LetzteEingabe, Jetzt) << c.name << ": a typed answer restarts the idle pause";
    Ticks(10);
  }
  // The same keys give no other pitch: C with the up arrow is no C.
  auto note = SpielFenster::Haupt->ErsteOffene();
  ASSERT_TRUE(note);
  // 22 is slot 1, the natural C, so the up arrow's C sharp (slot 2) is graded wrong.
  note->ChromaPos = 22;
  const int wrong = ZaehlerFalsch;
  Tippe({KEY_UP}, 'C');
  EXPECT_EQ(ZaehlerFalsch, wrong + 1);
  // The wrongly answered note keeps Aktiv at 1.
  EXPECT_EQ(note->Aktiv, 1);
  Stopp();
  // Loads a stored lesson in place of the one built above.
  LadeLektion(1, 0);
}
