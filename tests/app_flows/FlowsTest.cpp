// The exercise as a learner meets it, played through the whole program:
// menu commands, answers of every source and long stretches of fake time.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "AppHarness.h"
#include "app/MDI.h"
#include "exercise/ClockAndDice.h"
#include "exercise/Lektion.h"
#include "exercise/RunState.h"
#include "exercise/SpielFenster.h"
#include "exercise/Transposer.h"
#include "exercise/Uebung.h"
#include "exercise/Worte.h"
#include "midi/MIDI.h"
#include "settings/IniClass.h"

using namespace harness;

namespace {

std::shared_ptr<Note> Offen() { return SpielFenster::Haupt ? SpielFenster::Haupt->ErsteOffene() : nullptr; }

// Ticks until an open note stands on the staff; false when none comes.
bool WarteAufNote(int maxTicks = 200) {
  for (int i = 0; i < maxTicks; ++i) {
    if (Offen()) return true;
    Tick();
  }
  return Offen() != nullptr;
}

// The method a method menu item chooses.
int MethodeVon(int item) { return item - MDI::MENU_SINGLE + 1; }

int ShownSeconds() { return Arbeitsschritt == 2 ? Elapsed(Jetzt, Zeitbasis) / 1000 : Elapsed(Zeitbasis, Jetzt) / 1000; }

class Flows : public OhneLauf {
 protected:
  void SetUp() override {
    OhneLauf::SetUp();
    LadeLektion(1, 0);
  }
  void TearDown() override {
    OhneLauf::TearDown();
    Methode = 0;
    LadeLektion(1, 0);
  }
};

}  // namespace

TEST_F(Flows, LearnAndSeeWritesAndNamesLessonNotes) {
  Menu(MDI::MENU_FLOATING);
  Menu(MDI::MENU_LEARN);
  ASSERT_EQ(Arbeitsschritt, 1);
  const int shown = static_cast<int>(SpielFenster::Haupt->Liste.size());
  EXPECT_EQ(shown, Lektion::AktLektion->Anzahl) << "every lesson note is shown";
  Ticks(30);
  const int midi = Lektion::AktLektion->Midi[0];
  const size_t before = SpielFenster::Haupt->Liste.size();
  SpielFenster::EmpfangeNote(midi, 2);
  ASSERT_EQ(SpielFenster::Haupt->Liste.size(), before + 1);
  EXPECT_EQ(SpielFenster::Haupt->Liste.back()->EchtMidi, midi);
  EXPECT_FALSE(NotenFenster::NameText.Empty());
  EXPECT_EQ(NotenFenster::NameText, SpielFenster::Haupt->Liste.back()->Name);
  SpielFenster::EmpfangeNote(1, 2);
  EXPECT_EQ(SpielFenster::Haupt->Liste.size(), before + 1) << "a note outside the lesson is not written";
  // A letter typed on the computer keyboard is written and named too, in
  // place of the name before it.
  for (int letter : {'E', 'G', 'E'}) {
    const Text previous = NotenFenster::NameText;
    RealKey(letter, true);
    RealKey(letter, false);
    const auto& typed = *SpielFenster::Haupt->Liste.back();
    EXPECT_EQ(typed.ChromaPos % 21, letter == 'E' ? 7 : 13);
    EXPECT_EQ(NotenFenster::NameText, typed.Name);
    EXPECT_NE(NotenFenster::NameText, previous) << static_cast<char>(letter);
  }
  EXPECT_EQ(SpielFenster::Haupt->Liste.size(), before + 4);
  Ticks(40);
  Screenshot("flows-learn-and-see");
  EXPECT_EQ(ZaehlerRichtig + ZaehlerFalsch, 0);
}

TEST_F(Flows, ScrollingPracticeKeepsFeedingForMinutes) {
  Menu(MDI::MENU_FLOATING);
  Menu(MDI::MENU_PRACTICE);
  ASSERT_EQ(Arbeitsschritt, 2);
  int right = 0, wrong = 0;
  const int start = Jetzt;
  // Three minutes of answers, a wrong one now and then.
  while (Elapsed(Jetzt, start) < 180000) {
    ASSERT_TRUE(WarteAufNote()) << "the staff stopped feeding after " << right << " answers";
    auto note = Offen();
    if ((right + wrong) % 7 == 3) {
      SpielFenster::EmpfangeNote(note->EchtMidi + 1, 2);
      ++wrong;
      EXPECT_EQ(note->Aktiv, 1);
    }
    SpielFenster::EmpfangeNote(note->EchtMidi, 2);
    ++right;
    ASSERT_EQ(note->Aktiv, 0);
    Ticks(20, 50);
  }
  EXPECT_EQ(ZaehlerRichtig, right);
  EXPECT_EQ(ZaehlerFalsch, wrong);
  EXPECT_NEAR(ShownSeconds(), Elapsed(Jetzt, start) / 1000, 1);
  Screenshot("flows-scrolling-after-minutes");

  // No answer for a minute: the clock stands 10.25 s after the last one.
  const int before = ShownSeconds();
  Ticks(60000 / 50, 50);
  EXPECT_NEAR(ShownSeconds(), before + 10, 1);
  // And runs on from there after the next answer.
  ASSERT_TRUE(WarteAufNote());
  SpielFenster::EmpfangeNote(Offen()->EchtMidi, 2);
  Ticks(5000 / 50, 50);
  EXPECT_NEAR(ShownSeconds(), before + 15, 1);
}

TEST_F(Flows, SingleNotesFollowOneAnother) {
  Menu(MDI::MENU_SINGLE);
  Menu(MDI::MENU_PRACTICE);
  for (int i = 0; i < 60; ++i) {
    ASSERT_TRUE(WarteAufNote()) << "answer " << i;
    SpielFenster::EmpfangeNote(Offen()->EchtMidi, 2);
    Ticks(10);
  }
  EXPECT_EQ(ZaehlerRichtig, 60);
  EXPECT_EQ(ZaehlerFalsch, 0);
}

TEST_F(Flows, GuessWordsTypingTheWordBringsTheNext) {
  Menu(MDI::MENU_WORDS);
  ASSERT_EQ(Methode, 4);
  ASSERT_FALSE(Worte::LektionsListe.empty());
  std::set<std::string> seen;
  for (int round = 0; round < 5; ++round) {
    Ticks(200);
    ASSERT_TRUE(Worte::AktFrageWort) << "round " << round;
    const Text word = Worte::AktFrageWort->EchtWort;
    const size_t notes = SpielFenster::Haupt->Liste.size();
    EXPECT_EQ(notes, Worte::AktFrageWort->WortTeil.size()) << word.Utf8();
    if (round == 0) Screenshot("flows-guess-words");
    Key('Q');
    Key(KEY_ENTER);
    EXPECT_EQ(SpielFenster::Haupt->Liste.size(), notes) << "a wrong word stays";
    Key(KEY_BACKSPACE);
    for (int i = 1; i <= word.Len(); ++i) Key(word.Asc(i));
    Key(KEY_ENTER);
    EXPECT_TRUE(EingabeWort.Empty());
    EXPECT_TRUE(SpielFenster::Haupt->Liste.empty()) << "the solved word leaves the staff";
    seen.insert(word.Utf8());
  }
  EXPECT_GT(seen.size(), 1u) << "the next word is drawn anew";
}

TEST_F(Flows, GuessWordsWithALessonThatSpellsNothing) {
  // Only G sharp: no word of the list is spelled mostly by it.
  SchreibeLektion(90, {{"Name", "Only G sharp"}, {"Noten", "35|35"}, {"Tonart", "0"}, {"System", "1"},
                       {"SpielZeit", "60"}, {"MaxRichtig", "5"}, {"MaxFalsch", "3"}});
  // A word of the last lesson is on the staff when the new one loads.
  Menu(MDI::MENU_WORDS);
  Ticks(100);
  ASSERT_TRUE(Worte::AktFrageWort);
  const Text old = Worte::AktFrageWort->EchtWort;
  LadeLektion(90, 0);
  EXPECT_TRUE(Worte::LektionsListe.empty());
  Ticks(100);
  EXPECT_EQ(Methode, 4);
  EXPECT_TRUE(SpielFenster::Haupt->Liste.empty());
  EXPECT_FALSE(Worte::AktFrageWort) << "the last lesson's word " << old.Utf8() << " is still asked";
  Screenshot("flows-guess-words-none");
  for (int i = 1; i <= old.Len(); ++i) Key(old.Asc(i));
  Key(KEY_ENTER);
  Ticks(10);
  EXPECT_TRUE(SpielFenster::Haupt->Liste.empty());
}

void SchreibeZweiHandLektion() {
  SchreibeLektion(91, {{"Name", "Both hands"}, {"Noten", "22|25|28|31|34|113|116|119|122|125|128"},
                       {"Tonart", "0"}, {"System", "3"}, {"Intervall", "999"}, {"ZweiHand", "1"},
                       {"SpielZeit", "60"}, {"MaxRichtig", "20"}, {"MaxFalsch", "5"}});
}

TEST_F(Flows, TwoHandLessonAnsweredByMidiInBothHands) {
  SchreibeZweiHandLektion();
  Menu(MDI::MENU_SINGLE);
  LadeLektion(91, 0);
  ASSERT_EQ(Methode, 2) << "a two-hand lesson runs as scrolling notes";
  ASSERT_EQ(Lektion::AktLektion->AlsZweiHand, 1);
  ASSERT_EQ(SpielFenster::Haupt->Systeme, 3);
  int treble = 0, bass = 0, chordsBassFirst = 0, answered = 0;
  const int start = Jetzt;
  while (Elapsed(Jetzt, start) < 120000) {
    ASSERT_TRUE(WarteAufNote()) << "the staff stopped feeding after " << answered << " answers";
    auto first = Offen();
    auto next = SpielFenster::Haupt->NaechsteOffene(first);
    if (next && std::abs(next->X - first->X) < 10 && next->EchtMidi != first->EchtMidi) {
      // A chord: the bass first, then the treble.
      SpielFenster::EmpfangeNote(next->EchtMidi, 2);
      EXPECT_EQ(next->Aktiv, 0);
      EXPECT_EQ(first->Aktiv, 1);
      SpielFenster::EmpfangeNote(next->EchtMidi, 2);  // again: now wrong
      ++chordsBassFirst;
      ++answered;
      (next->System == 0 ? treble : bass)++;
    }
    SpielFenster::EmpfangeNote(first->EchtMidi, 2);
    ASSERT_EQ(first->Aktiv, 0);
    (first->System == 0 ? treble : bass)++;
    ++answered;
    if (answered == 20) Screenshot("flows-two-hands");
    Ticks(10, 50);
  }
  EXPECT_GT(treble, 20);
  EXPECT_GT(bass, 20);
  EXPECT_GT(chordsBassFirst, 0);
  EXPECT_EQ(ZaehlerRichtig, answered);
  EXPECT_EQ(ZaehlerFalsch, chordsBassFirst);
}

TEST_F(Flows, KeySignatureLessonAnsweredByLettersAndButtons) {
  for (int n : {10, 11}) {
    LadeLektion(n, 0);
    Menu(MDI::MENU_SINGLE);
    Menu(MDI::MENU_PRACTICE);
    ASSERT_EQ(SpielFenster::Haupt->Tonart, Lektion::AktLektion->Tonart);
    int altered = 0;
    for (int i = 0; i < 40; ++i) {
      ASSERT_TRUE(WarteAufNote());
      auto note = Offen();
      const int slot = note->ChromaPos % 21;
      // F sharp in G major and B flat in F major stand in the key signature.
      if (slot == 11 || slot == 18) {
        ++altered;
        EXPECT_EQ(note->VorZeichen, 0) << "lesson " << n << " code " << note->ChromaPos;
      }
      if (i % 2 == 0) {
        SpielFenster::EmpfangeChroma(slot, 3);
      } else {
        // A note-name button: its MIDI number in the octave of the note.
        SpielFenster::EmpfangeNote(SpielFenster::BestMatch(slot), 1);
      }
      ASSERT_EQ(note->Aktiv, 0) << "lesson " << n << " slot " << slot;
      Ticks(10);
    }
    EXPECT_GT(altered, 0);
    EXPECT_EQ(ZaehlerRichtig, 40);
    EXPECT_EQ(ZaehlerFalsch, 0);
    if (n == 10) Screenshot("flows-g-major-single");
  }
}

class Examination : public Flows {
 protected:
  void Start() {
    Menu(MDI::MENU_FLOATING);
    Menu(MDI::MENU_COMPETITION);
    Ticks(7000 / 250 + 2, 250);
    ASSERT_EQ(Arbeitsschritt, 3);
    ASSERT_EQ(Methode, 2);
  }
};

TEST_F(Examination, EndsByTime) {
  Start();
  const int questions = ZaehlerRichtig;
  const int end = Zeitbasis;
  // An answer every 5 s keeps the clock running.
  while (Methode != 0) {
    ASSERT_LT(Elapsed(Jetzt, end), 5000) << "the examination did not end by time";
    Ticks(5000 / 50, 50);
    if (Methode != 0 && Offen() && ZaehlerRichtig > 1) SpielFenster::EmpfangeNote(Offen()->EchtMidi, 2);
  }
  EXPECT_EQ(Restzehntel, -10);
  EXPECT_LT(ZaehlerRichtig, questions);
  const int right = ZaehlerRichtig, lives = ZaehlerFalsch;
  SpielFenster::EmpfangeNote(60, 2);
  SpielFenster::EmpfangeChroma(1, 3);
  Key('C');
  EXPECT_EQ(ZaehlerRichtig, right);
  EXPECT_EQ(ZaehlerFalsch, lives);
}

TEST_F(Examination, EndsByQuestionsWithTimeLeft) {
  Start();
  const int questions = ZaehlerRichtig;
  for (int i = 0; i < questions; ++i) {
    ASSERT_TRUE(WarteAufNote());
    SpielFenster::EmpfangeNote(Offen()->EchtMidi, 2);
    Ticks(5);
  }
  Ticks(2);
  EXPECT_EQ(Methode, 0);
  EXPECT_GT(Restzehntel, 0);
}

TEST_F(Examination, EndsByLivesAndMissesCostOncePerNote) {
  Start();
  const int lives = ZaehlerFalsch, questions = ZaehlerRichtig;
  auto note = Offen();
  ASSERT_TRUE(WarteAufNote());
  note = Offen();
  for (int i = 0; i < 3; ++i) SpielFenster::EmpfangeNote(note->EchtMidi + 1, 2);
  EXPECT_EQ(ZaehlerFalsch, lives - 1);
  EXPECT_EQ(ZaehlerRichtig, questions + 1);
  for (int i = 1; i < lives && Methode != 0; ++i) {
    SpielFenster::EmpfangeNote(Offen()->EchtMidi, 2);
    Ticks(3);
    ASSERT_TRUE(WarteAufNote());
    SpielFenster::EmpfangeNote(Offen()->EchtMidi + 1, 2);
    Ticks(3);
  }
  Ticks(2);
  EXPECT_EQ(Methode, 0);
  EXPECT_EQ(ZaehlerFalsch, 0);
  Screenshot("flows-examination-over");
}

TEST_F(Examination, MouseAnswersEarnTime) {
  SpielFenster::MausZeit = 400;
  Start();
  ASSERT_TRUE(WarteAufNote());
  const int before = Zeitbasis;
  SpielFenster::EmpfangeNote(Offen()->EchtMidi, 1);
  EXPECT_EQ(Zeitbasis, before + 400);
  Ticks(3);
  ASSERT_TRUE(WarteAufNote());
  SpielFenster::EmpfangeNote(Offen()->EchtMidi, 2);
  EXPECT_EQ(Zeitbasis, before + 400) << "the MIDI keyboard earns nothing";
  SpielFenster::EmpfangeNote(Offen()->EchtMidi + 1, 1);
  EXPECT_EQ(Zeitbasis, before + 400) << "a wrong mouse answer earns nothing";
}

TEST_F(Flows, GuessWordsShowsEveryNoteOfEveryWord) {
  const auto dice = ExerciseRand;
  int wanted = 0;
  ExerciseRand = [&](int lo, int hi) {
    return lo == 0 && hi == static_cast<int>(Worte::LektionsListe.size()) - 1 ? wanted : dice(lo, hi);
  };
  int checked = 0;
  size_t longest = 0;
  for (int n = 1; n <= 14; ++n) {
    wanted = 0;
    LadeLektion(n, 0);
    Menu(MDI::MENU_WORDS);
    for (wanted = 0; wanted < static_cast<int>(Worte::LektionsListe.size()); ++wanted) {
      const auto& w = Worte::LektionsListe[wanted];
      if (w->WortTeil.size() < 10) continue;
      SpielFenster::Reset();
      Ticks(40);
      ASSERT_EQ(Worte::AktFrageWort, w);
      EXPECT_EQ(SpielFenster::Haupt->Liste.size(), w->WortTeil.size())
          << "lesson " << n << " word " << w->EchtWort.Utf8();
      // Once the first note rests at the left edge, the last one is in view.
      const auto& list = SpielFenster::Haupt->Liste;
      EXPECT_LT(list.back()->X - list.front()->X + 10, SpielFenster::Haupt->FensterB - 40)
          << "lesson " << n << " word " << w->EchtWort.Utf8();
      if (w->WortTeil.size() > longest) {
        longest = w->WortTeil.size();
        Screenshot("flows-guess-words-long");
      }
      ++checked;
    }
  }
  ExerciseRand = dice;
  EXPECT_GT(checked, 0);
}

TEST_F(Flows, TwoHandLessonInEveryOtherMethodAndStep) {
  SchreibeZweiHandLektion();
  LadeLektion(91, 0);
  for (int method : {MDI::MENU_SINGLE, MDI::MENU_FLOATING}) {
    Menu(method);
    Menu(MDI::MENU_PRACTICE);
    for (int i = 0; i < 40; ++i) {
      ASSERT_TRUE(WarteAufNote()) << "method " << Methode << " answer " << i;
      auto note = Offen();
      if (i % 2 == 0) SpielFenster::EmpfangeChroma(note->ChromaPos % 21, 3);
      else SpielFenster::EmpfangeNote(note->EchtMidi, 2);
      ASSERT_EQ(note->Aktiv, 0) << "method " << Methode << " answer " << i;
      Ticks(10);
    }
    if (method == MDI::MENU_SINGLE) Screenshot("flows-two-hands-single");
    Menu(MDI::MENU_LEARN);
    Ticks(20);
    SpielFenster::EmpfangeNote(Lektion::AktLektion->Midi[0], 2);
    SpielFenster::EmpfangeNote(Lektion::AktLektion->Midi[Lektion::AktLektion->Anzahl - 1], 2);
    Ticks(20);
  }
}

// Answers the next count open notes in turn by the MIDI keyboard, a typed
// letter and a note-name button; each answer must take its note.
void BeantworteReihum(int count, const std::string& wo) {
  for (int i = 0; i < count; ++i) {
    ASSERT_TRUE(WarteAufNote()) << wo << " method " << Methode << " answer " << i;
    auto note = Offen();
    const int slot = note->ChromaPos % 21;
    switch (i % 3) {
      case 0: SpielFenster::EmpfangeNote(note->EchtMidi, 2); break;
      case 1: SpielFenster::EmpfangeChroma(slot, 3); break;
      default: SpielFenster::EmpfangeNote(SpielFenster::BestMatch(slot), 1); break;
    }
    ASSERT_EQ(note->Aktiv, 0) << wo << " method " << Methode << " answer " << i << " code " << note->ChromaEcht
                              << " midi " << note->EchtMidi;
    Ticks(4);
  }
}

// Every lesson of the book in single and scrolling notes, each note answered
// in turn by the MIDI keyboard, a typed letter and a note-name button.
TEST_F(Flows, EveryLessonAnsweredByEverySource) {
  for (int n = 1; n <= 14; ++n) {
    LadeLektion(n, 0);
    for (int method : {MDI::MENU_SINGLE, MDI::MENU_FLOATING}) {
      Menu(method);
      Menu(MDI::MENU_PRACTICE);
      ASSERT_NO_FATAL_FAILURE(BeantworteReihum(15, "lesson " + std::to_string(n)));
      EXPECT_EQ(ZaehlerFalsch, 0) << "lesson " << n;
    }
  }
}

// Copies the lessons of a book of the source tree into the player's lesson
// file as lessons first, first + 1, ...; returns how many.
int KopiereBuch(const char* name, int first) {
  std::ifstream in(std::filesystem::path(TV_SOURCE_ROOT) / "data" / name);
  std::string line;
  int n = first - 1;
  std::vector<std::pair<std::string, std::string>> keys;
  auto flush = [&] {
    for (const auto& [k, v] : keys)
      IniClass::Schreiben(BenutzerPfad + "Lektionen.ini", "Lesen " + Text::FromInt(n), Text(k), Text(v));
    keys.clear();
  };
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("[Lesen", 0) == 0) {
      flush();
      ++n;
    } else if (auto eq = line.find('='); eq != std::string::npos && n >= first) {
      keys.emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
  }
  flush();
  return n - first + 1;
}

// The bass and key books, in every key a lesson may be asked in.
TEST_F(Flows, BassAndKeyBooksAnsweredInEveryKey) {
  const int bass = KopiereBuch("Bass.ini.en", 200);
  const int keys = KopiereBuch("Tonarten.ini.en", 300);
  ASSERT_GT(bass, 10);
  ASSERT_GT(keys, 10);
  std::vector<int> lessons;
  for (int i = 0; i < bass; ++i) lessons.push_back(200 + i);
  for (int i = 0; i < keys; ++i) lessons.push_back(300 + i);
  for (int key : {0, 4, 11}) {
    Transposer::Transpose = key;
    for (int n : lessons) {
      for (int method : {MDI::MENU_SINGLE, MDI::MENU_FLOATING}) {
        if (key != 0 && method == MDI::MENU_SINGLE) continue;
        LadeLektion(n, 0);
        Menu(method);
        Menu(MDI::MENU_PRACTICE);
        ASSERT_NO_FATAL_FAILURE(BeantworteReihum(9, "lesson " + std::to_string(n) + " key " + std::to_string(key)));
        EXPECT_EQ(ZaehlerFalsch, 0) << "lesson " << n << " key " << key;
      }
    }
  }
  Transposer::Transpose = 0;
}

TEST_F(Flows, CountdownUnderGuessWordsStartsPracticeAndStopCancelsIt) {
  // The examination command is greyed out under guess words; a countdown
  // still comes, as the evaluation page's OK button asks for one.
  Menu(MDI::MENU_WORDS);
  Arbeitsschritt = 3;
  CountdownAnfordern();
  Ticks(7000 / 250 + 2, 250);
  EXPECT_EQ(Methode, 4);
  EXPECT_EQ(Arbeitsschritt, 2);
  Ticks(100);
  EXPECT_TRUE(Worte::AktFrageWort);

  Menu(MDI::MENU_FLOATING);
  Menu(MDI::MENU_COMPETITION);
  Ticks(3);
  Menu(MDI::MENU_PAUSE);
  Ticks(8000 / 250, 250);
  EXPECT_NE(Arbeitsschritt, 3) << "a stopped countdown starts no examination";
  EXPECT_EQ(Methode, 0);
}

// Lessons a user may write by hand: none of them may hang or end the run.
TEST_F(Flows, OddUserLessonsNeverHang) {
  const std::vector<std::pair<const char*, const char*>> odd = {
      {"empty", ""}, {"one note", "22"}, {"not numbers", "x|y"}, {"treble only", "22|25|28"},
      {"bass only", "122|125"}, {"gaps only", "95|195"}};
  for (int zweiHand : {0, 1}) {
    for (const auto& [name, noten] : odd) {
      SchreibeLektion(92, {{"Name", name}, {"Noten", noten}, {"Tonart", "0"}, {"System", "3"},
                           {"Intervall", "999"}, {"ZweiHand", zweiHand ? "1" : "0"}, {"SpielZeit", "60"},
                           {"MaxRichtig", "5"}, {"MaxFalsch", "3"}});
      for (int method : {MDI::MENU_SINGLE, MDI::MENU_FLOATING, MDI::MENU_WORDS}) {
        for (int step : {MDI::MENU_LEARN, MDI::MENU_PRACTICE}) {
          SCOPED_TRACE(std::string(name) + " two-hand " + std::to_string(zweiHand) + " method " +
                       std::to_string(method) + " step " + std::to_string(step));
          Menu(method);
          LadeLektion(92, 0);
          Menu(step);
          Ticks(30);
          const int graded = ZaehlerRichtig + ZaehlerFalsch;
          for (int i = 0; i < 5; ++i) {
            if (auto note = Offen()) SpielFenster::EmpfangeNote(note->EchtMidi, 2);
            SpielFenster::EmpfangeNote(60, 1);
            SpielFenster::EmpfangeChroma(1, 3);
            SpielFenster::EmpfangeNote(SpielFenster::BestMatch(4), 1);
            Key('D');
            Ticks(10);
          }
          // The run goes on: notes come and answers count wherever the
          // lesson has a pitch to ask.
          EXPECT_NE(Methode, 0);
          const bool pitches = Lektion::AktLektion->Anzahl > 0 && std::string(name) != "gaps only";
          if (pitches && Methode != 4) {
            EXPECT_FALSE(SpielFenster::Haupt->Liste.empty());
            if (step == MDI::MENU_PRACTICE) EXPECT_GT(ZaehlerRichtig + ZaehlerFalsch, graded);
          }
        }
      }
    }
  }
}

// A user's two-hand lesson with notes in one clef only: the other hand's
// bars are rests, which wait for no answer and must not hold the staff.
TEST_F(Flows, TwoHandLessonWithOneClefScrollsPastItsRests) {
  SchreibeLektion(94, {{"Name", "treble only"}, {"Noten", "22|25|28|31"}, {"Tonart", "0"}, {"System", "3"},
                       {"ZweiHand", "1"}, {"Intervall", "999"}});
  Menu(MDI::MENU_FLOATING);
  LadeLektion(94, 0);
  Menu(MDI::MENU_PRACTICE);
  for (int i = 0; i < 30; ++i) {
    ASSERT_TRUE(WarteAufNote());
    Ticks(200);
    auto note = Offen();
    ASSERT_LT(note->X, SpielFenster::Haupt->FensterB / SpielFenster::Haupt->Scale) << "answer " << i;
    SpielFenster::EmpfangeNote(note->EchtMidi, 2);
  }
  EXPECT_LT(SpielFenster::Haupt->Liste.size(), 40u);
  Screenshot("flows-two-hands-one-clef");
}

// A lesson without a single note asks nothing, for as long as it runs.
TEST_F(Flows, LessonWithoutNotesFeedsNothing) {
  SchreibeLektion(93, {{"Name", "empty"}, {"Noten", "x"}, {"Tonart", "0"}, {"System", "1"}});
  LadeLektion(93, 0);
  for (int zweiHand : {0, 1}) {
    IniClass::Schreiben(BenutzerPfad + "Lektionen.ini", "Lesen 93", "ZweiHand", Text::FromInt(zweiHand));
    for (int method : {MDI::MENU_SINGLE, MDI::MENU_FLOATING}) {
      Menu(method);
      LadeLektion(93, 0);
      Menu(MDI::MENU_PRACTICE);
      Ticks(300);
      EXPECT_TRUE(SpielFenster::Haupt->Liste.empty()) << SpielFenster::Haupt->Liste.size() << " notes";
    }
  }
}

// G major with F and F sharp: the key's sharp needs no sign, an F needs a
// natural, and an F sharp after it in the same bar its sharp again (on the
// scrolling staff, where the F before it is still in view).
TEST_F(Flows, AccidentalsFollowTheKeyAndTheBar) {
  SchreibeLektion(95, {{"Name", "F and F sharp"}, {"Noten", "31|32"}, {"Tonart", "7"}, {"System", "1"},
                       {"Intervall", "999"}});
  LadeLektion(95, 0);
  for (int method : {MDI::MENU_FLOATING, MDI::MENU_SINGLE}) {
    Menu(method);
    Menu(MDI::MENU_PRACTICE);
    int inForce = 1, notes = 0, naturals = 0;
    for (int i = 0; i < 80; ++i) {
      ASSERT_TRUE(WarteAufNote());
      auto note = Offen();
      // Single notes shows one note at a time: each shows what it needs
      // against the key, whatever the note before it printed.
      if (note->TaktPos == 0 || method == MDI::MENU_SINGLE) inForce = 1;
      const bool sharp = note->ChromaPos % 21 == 11;
      const int expected = sharp ? (inForce == 1 ? 0 : 1) : (inForce == 1 ? 3 : 0);
      EXPECT_EQ(note->VorZeichen, expected) << "note " << i << " bar position " << note->TaktPos;
      inForce = sharp ? 1 : 3;
      naturals += sharp ? 0 : 1;
      ++notes;
      // Answered by the buttons of F and F sharp.
      SpielFenster::EmpfangeNote(SpielFenster::BestMatch(note->ChromaPos % 21), 1);
      ASSERT_EQ(note->Aktiv, 0);
      Ticks(6);
    }
    EXPECT_GT(naturals, 0);
    EXPECT_LT(naturals, notes);
    Screenshot("flows-g-major-naturals");
  }
}

// Guess words on a bass-only staff: the word's gaps stand in the bass staff.
TEST_F(Flows, GuessWordsOnTheBassStaff) {
  const int bass = KopiereBuch("Bass.ini.en", 200);
  int played = 0;
  for (int n = 200; n < 200 + bass; ++n) {
    LadeLektion(n, 0);
    ASSERT_EQ(Lektion::AktLektion->System, 2);
    Menu(MDI::MENU_WORDS);
    if (Worte::LektionsListe.empty()) continue;
    Ticks(60);
    ASSERT_TRUE(Worte::AktFrageWort);
    const auto& list = SpielFenster::Haupt->Liste;
    EXPECT_EQ(list.size(), Worte::AktFrageWort->WortTeil.size()) << "lesson " << n;
    for (const auto& note : list) EXPECT_EQ(note->System, 1) << "lesson " << n << " code " << note->ChromaEcht;
    if (played++ == 0) Screenshot("flows-guess-words-bass");
  }
  EXPECT_GT(played, 0);
}

// Typing the word is the learner's answer in guess words: the clock runs
// while the learner types and stands only when nothing comes.
TEST_F(Flows, GuessWordsClockRunsWhileTheLearnerTypes) {
  Menu(MDI::MENU_WORDS);
  Ticks(60);
  const int start = ShownSeconds();
  for (int i = 0; i < 12; ++i) {
    Key('E');
    Ticks(5000 / 50, 50);
  }
  EXPECT_NEAR(ShownSeconds(), start + 60, 1);
  // The last key came 5 s ago: the clock stands 10 s after it.
  Ticks(30000 / 50, 50);
  EXPECT_NEAR(ShownSeconds(), start + 60 + 5, 1) << "no key for 30 s";
}

// A hand-edited clef system or key outside what the menus offer.
TEST_F(Flows, OddSystemsAndKeysNeverBreakARun) {
  for (const char* system : {"0", "4", "-1", "x"}) {
    for (const char* key : {"0", "6", "12", "-2"}) {
      SCOPED_TRACE(std::string("system ") + system + " key " + key);
      SchreibeLektion(96, {{"Name", "odd"}, {"Noten", "22|25|122|125"}, {"Tonart", key}, {"System", system},
                           {"Intervall", "999"}});
      for (int method : {MDI::MENU_SINGLE, MDI::MENU_FLOATING, MDI::MENU_WORDS}) {
        Menu(method);
        LadeLektion(96, 0);
        Menu(MDI::MENU_PRACTICE);
        Ticks(20);
        const int right = ZaehlerRichtig;
        for (int i = 0; i < 4; ++i) {
          if (auto note = Offen()) SpielFenster::EmpfangeNote(note->EchtMidi, 2);
          Key('C');
          Ticks(10);
        }
        EXPECT_EQ(Methode, MethodeVon(method)) << "the run goes on";
        if (method != MDI::MENU_WORDS) EXPECT_GT(ZaehlerRichtig, right) << "its notes are fed and answered";
      }
      Menu(MDI::MENU_FLOATING);
      Menu(MDI::MENU_LEARN);
      Ticks(20);
      SpielFenster::EmpfangeNote(Lektion::AktLektion->Midi[0], 2);
      Ticks(5);
    }
  }
}

// The last answer of the practice before it lies 8 s back when the
// examination starts: its clock still runs the full 10 s.
TEST_F(Examination, TimeStandsWhileNoAnswerComes) {
  Menu(MDI::MENU_FLOATING);
  Menu(MDI::MENU_PRACTICE);
  ASSERT_TRUE(WarteAufNote());
  SpielFenster::EmpfangeNote(Offen()->EchtMidi, 2);
  Ticks(1000 / 50, 50);
  Start();
  const int left = ShownSeconds();
  Ticks(40000 / 50, 50);
  EXPECT_EQ(Methode, 2) << "no answer for 40 s ends no examination";
  EXPECT_NEAR(ShownSeconds(), left - 10, 1);
  ASSERT_TRUE(WarteAufNote());
  SpielFenster::EmpfangeNote(Offen()->EchtMidi, 2);
  Ticks(5000 / 50, 50);
  EXPECT_NEAR(ShownSeconds(), left - 15, 1);
}

// Every note-length setting the settings window can store keeps the feed
// going, eighth pairs included, and in guess words the word complete.
TEST_F(Flows, EveryNoteLengthSettingKeepsFeeding) {
  for (const char* lengths : {"1", "8", "1|8", "8|4|4", "2"}) {
    IniClass::Schreiben("", "Allgemein", "NoteLang", lengths);
    LadeLektion(9, 0);
    Menu(MDI::MENU_FLOATING);
    Menu(MDI::MENU_PRACTICE);
    for (int i = 0; i < 60; ++i) {
      ASSERT_TRUE(WarteAufNote()) << lengths << " answer " << i;
      auto note = Offen();
      EXPECT_LT(note->TaktPos + note->Lang, 9) << lengths << ": a note crosses the bar line";
      SpielFenster::EmpfangeNote(note->EchtMidi, 2);
      Ticks(3);
    }
    EXPECT_EQ(ZaehlerRichtig, 60);
    Menu(MDI::MENU_WORDS);
    for (int round = 0; round < 3; ++round) {
      Ticks(60);
      ASSERT_TRUE(Worte::AktFrageWort);
      EXPECT_EQ(SpielFenster::Haupt->Liste.size(), Worte::AktFrageWort->WortTeil.size()) << lengths;
      const Text word = Worte::AktFrageWort->EchtWort;
      for (int i = 1; i <= word.Len(); ++i) Key(word.Asc(i));
      Key(KEY_ENTER);
    }
  }
  IniClass::Schreiben("", "Allgemein", "NoteLang", "4|2");
}

// A two-hand chord played on a MIDI keyboard: both note-ons wait in the
// queue and each is graded on a later tick.
TEST_F(Flows, TwoHandChordFromTheMidiQueue) {
  SchreibeZweiHandLektion();
  Menu(MDI::MENU_FLOATING);
  LadeLektion(91, 0);
  Menu(MDI::MENU_PRACTICE);
  int chords = 0;
  for (int i = 0; i < 40 && chords < 5; ++i) {
    ASSERT_TRUE(WarteAufNote());
    auto first = Offen();
    auto next = SpielFenster::Haupt->NaechsteOffene(first);
    const bool chord = next && std::abs(next->X - first->X) < 10;
    for (const auto& n : chord ? std::vector{next, first} : std::vector{first}) {
      auto m = std::make_shared<MidiMessageTyp>();
      m->Typ = 9;
      m->Note = n->EchtMidi;
      m->Volume = 90;
      MIDI::InMessages.push_back(m);
    }
    Ticks(4);
    EXPECT_EQ(first->Aktiv, 0) << "answer " << i;
    if (chord) {
      EXPECT_EQ(next->Aktiv, 0) << "answer " << i;
      ++chords;
    }
    Ticks(6);
  }
  EXPECT_GT(chords, 0);
  EXPECT_EQ(ZaehlerFalsch, 0);
}
