// The computer keyboard: arrow modifiers and letter answers.
#include "AppHarness.h"
#include "app/AppState.h"
#include "app/MDI.h"
#include "exercise/RunState.h"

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

int Antworten() { return ZaehlerRichtig + ZaehlerFalsch; }

}  // namespace

TEST(Keyboard, ArrowsAreExclusiveModifiersReleasedOneByOne) {
  Bereit();
  Down(KEY_UP);
  EXPECT_EQ(TasteHoch, 1);
  Down(KEY_DOWN);
  EXPECT_EQ(TasteHoch, 0);
  EXPECT_EQ(TasteRunter, 1);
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
  for (int key : std::initializer_list<int>{'A', 'B', KEY_UP, 'C', KEY_LEFT, KEY_SHIFT}) Key(key);
  EXPECT_EQ(EingabeWort, Text("ABC"));
  EXPECT_EQ(Antworten(), before);
  Key(KEY_BACKSPACE);
  EXPECT_EQ(EingabeWort, Text("AB"));
  Key(KEY_ENTER);  // a wrong word changes nothing, and never crashes
  EXPECT_EQ(EingabeWort, Text("AB"));
  Menu(MDI::MENU_PAUSE);
}
