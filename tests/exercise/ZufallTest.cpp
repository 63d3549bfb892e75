#include "ExerciseFixture.h"

#include <algorithm>
#include <set>

#include "exercise/NotenLaenge.h"

using ZufallTest = ExerciseTest;

TEST_F(ZufallTest, PoolStartsAsThreeCopiesOfTheLesson) {
  MakeLesson("22|25|28");
  EXPECT_EQ(Lektion::ZufallChroma, (std::vector<int>{22, 25, 28, 22, 25, 28, 22, 25, 28}));
  EXPECT_EQ(Lektion::History, (std::array<int, 3>{0, 0, 0}));
}

TEST_F(ZufallTest, RightAnswersTakeExtraCopiesAway) {
  MakeLesson("22|25|28");
  Lektion::ZufallPoolAnpassen(60, 22, 1);
  EXPECT_EQ(Lektion::ZufallChroma, (std::vector<int>{22, 25, 28, 25, 28, 22, 25, 28}));
  Lektion::ZufallPoolAnpassen(60, 22, 1);
  EXPECT_EQ(Lektion::ZufallChroma, (std::vector<int>{22, 25, 28, 25, 28, 25, 28}));
  Lektion::ZufallPoolAnpassen(60, 22, 1);  // the first copy stays
  EXPECT_EQ(Lektion::ZufallChroma, (std::vector<int>{22, 25, 28, 25, 28, 25, 28}));
  Lektion::ZufallAnpassen(60, 25, 0);      // direction 0: nothing
  EXPECT_EQ(Lektion::ZufallAnzahl(), 7);
}

TEST_F(ZufallTest, MissesAddTheMissedAndThePlayedNote) {
  MakeLesson("22|28|31");
  Lektion::ZufallAnpassen(65, 28, -1);
  std::vector<int> tail(Lektion::ZufallChroma.end() - 4, Lektion::ZufallChroma.end());
  EXPECT_EQ(tail, (std::vector<int>{28, 28, 31, 31}));
  // Typed (MIDI 0), or played on a lesson note more than six letter
  // steps away: only the missed note.
  MakeLesson("22|28|64");
  Lektion::ZufallAnpassen(0, 22, -1);
  EXPECT_EQ(Lektion::ZufallAnzahl(), 9 + 2);
  Lektion::ZufallAnpassen(84, 22, -1);
  EXPECT_EQ(Lektion::ZufallAnzahl(), 9 + 4);
  Lektion::ZufallAnpassen(61, 22, -1);  // played a note the lesson lacks
  EXPECT_EQ(Lektion::ZufallAnzahl(), 9 + 6);
}

// A learner who keeps missing fills the pool up to 1500 codes and no
// further, however long the exercise runs; a right answer makes room for
// the copies of the next miss.
TEST_F(ZufallTest, PoolHoldsAtMost1500Codes) {
  MakeLesson("22|25|28");
  for (int i = 0; i < 1000; ++i) Lektion::ZufallAnpassen(62, 28, -1);
  EXPECT_EQ(Lektion::ZufallAnzahl(), 1500);
  for (int i = 0; i < 50; ++i) Lektion::GetZufallnote(0, 0);
  Lektion::ZufallAnpassen(64, 28, 1);
  EXPECT_EQ(Lektion::ZufallAnzahl(), 1499);
  Lektion::ZufallAnpassen(62, 28, -1);
  EXPECT_EQ(Lektion::ZufallAnzahl(), 1500);
  EXPECT_EQ(Lektion::ZufallChroma.back(), 28) << "the missed note's copy first";
}

// The rules of ZufallErlaubt one by one, each from a preset state.
TEST_F(ZufallTest, RuleTable) {
  struct Case {
    const char* name;
    const char* notes;
    int intervall;
    std::array<int, 3> history;
    int achtel, system, zaehler, schritt, elapsed, code, limit;
    int want, wantZaehler;
  };
  const Case cases[] = {
      {"repeat refused, not counted", "22|25|28", 999, {0, 0, 22}, 0, 1, 0, 2, 0, 22, 0, 0, 0},
      {"enharmonic may follow", "22|20|28", 999, {0, 0, 22}, 0, 1, 0, 2, 0, 20, 0, 1, 0},
      {"eighth pair stays in its clef", "22|122", 999, {0, 0, 22}, 1, 1, 0, 2, 0, 122, 0, 0, 0},
      {"eighth pair in its clef", "22|25|122", 999, {0, 0, 22}, 1, 1, 0, 2, 0, 25, 0, 1, 0},
      {"short memory of two", "22|25|28|31|34|37", 5, {0, 25, 28}, 0, 1, 0, 2, 0, 25, 0, 0, 1},
      {"short memory off: few codes", "22|25|28|31|34", 5, {0, 25, 28}, 0, 1, 0, 2, 0, 25, 0, 1, 0},
      {"short memory off: small jumps", "22|25|28|31|34|37", 4, {0, 25, 28}, 0, 1, 0, 2, 0, 25, 0, 1, 0},
      {"third memory off with six codes", "22|25|28|31|34|37", 8, {22, 25, 28}, 0, 1, 0, 2, 0, 22, 0, 1, 0},
      {"memory of three", "22|25|28|31|34|37|40|43|46", 8, {22, 25, 28}, 0, 1, 0, 2, 0, 22, 0, 0, 1},
      {"jump refused before 20 s", "22|32", 4, {0, 0, 22}, 0, 1, 0, 2, 19999, 32, 0, 0, 1},
      {"jump allowed from 20 s", "22|32", 4, {0, 0, 22}, 0, 1, 0, 2, 20000, 32, 0, 1, 0},
      {"no jump limit in examination", "22|32", 4, {0, 0, 22}, 0, 1, 0, 3, 0, 32, 0, 1, 0},
      {"no jump limit in learn and see", "22|32", 4, {0, 0, 22}, 0, 1, 0, 1, 0, 32, 0, 1, 0},
      {"no jump limit after a reset", "22|32", 4, {0, 0, 0}, 0, 1, 0, 2, 0, 32, 0, 1, 0},
      {"two hands: A flat under E", "136|134|122|125", 999, {0, 0, 0}, 0, 1, 0, 2, 0, 136, 64, 1, 0},
      {"two hands: G under E", "136|134|122|125", 999, {0, 0, 0}, 0, 1, 0, 2, 0, 134, 64, 1, 0},
      {"two hands: C under E", "136|134|122|125", 999, {0, 0, 0}, 0, 1, 0, 2, 0, 122, 64, 1, 0},
      {"two hands: D under E refused", "136|134|122|125", 999, {0, 0, 0}, 0, 1, 0, 2, 0, 125, 64, 0, 1},
      {"two hands: above the treble", "176", 999, {0, 0, 0}, 0, 1, 0, 2, 0, 176, 64, 0, 1},
      {"escape after 31 rejections", "22|32", 4, {0, 0, 22}, 0, 1, 31, 2, 0, 32, 0, 1, 0},
      {"no escape at 30", "22|32", 4, {0, 0, 22}, 0, 1, 30, 2, 0, 32, 0, 0, 31},
      {"escape cannot break a repeat", "22|32", 4, {0, 0, 22}, 0, 1, 31, 2, 0, 22, 0, 0, 31},
  };
  for (const Case& c : cases) {
    MakeLesson(c.notes, c.intervall);
    Lektion::History = c.history;
    Lektion::VorherigeWarAchtel = c.achtel;
    Lektion::VorherigeWarSystem = c.system;
    Lektion::NichtErlaubtZahler = c.zaehler;
    Arbeitsschritt = c.schritt;
    Zeitbasis = 1000;
    now_ = 1000 + c.elapsed;
    EXPECT_EQ(Lektion::ZufallErlaubt(c.code, c.limit), c.want) << c.name;
    EXPECT_EQ(Lektion::NichtErlaubtZahler, c.wantZaehler) << c.name;
  }
}

TEST_F(ZufallTest, AcceptanceRemembersTheClefButTheEscapeDoesNot) {
  MakeLesson("22|122", 999);
  Lektion::VorherigeWarSystem = 1;
  EXPECT_EQ(Lektion::ZufallErlaubt(122, 0), 1);
  EXPECT_EQ(Lektion::VorherigeWarSystem, 2);
  Lektion::NichtErlaubtZahler = 31;
  EXPECT_EQ(Lektion::ZufallErlaubt(22, 0), 1);
  EXPECT_EQ(Lektion::VorherigeWarSystem, 2);
}

TEST_F(ZufallTest, DrawsNeverRepeatAndFollowTheClef) {
  MakeLesson("22|25|28|122|125");
  int last = 0;
  for (int i = 0; i < 300; ++i) {
    int c = Lektion::GetZufallnote(0, 0);
    EXPECT_NE(c, last);
    EXPECT_EQ(Lektion::History[2], c);
    last = c;
  }
  for (int i = 0; i < 50; ++i) EXPECT_LE(Lektion::GetZufallnote(1, 0), 89);
  for (int i = 0; i < 50; ++i) EXPECT_GE(Lektion::GetZufallnote(2, 0), 100);
}

TEST_F(ZufallTest, HighTrebleNotesClearTheHeadline) {
  MakeLesson("70|72");
  NotenFenster::HeadLine = "Practice";
  Lektion::GetZufallnote(0, 0);
  EXPECT_EQ(NotenFenster::HeadLine, Text(""));
  MakeLesson("22|25|90");
  NotenFenster::HeadLine = "Practice";
  for (int i = 0; i < 30; ++i) Lektion::GetZufallnote(0, 0);
  EXPECT_EQ(NotenFenster::HeadLine, Text("Practice"));
}

TEST_F(ZufallTest, ShortMemoryKeepsTheLastTwoOrThreeAway) {
  MakeLesson("22|25|28|31|34|37", 5);
  std::vector<int> seen;
  for (int i = 0; i < 300; ++i) {
    int c = Lektion::GetZufallnote(0, 0);
    if (Lektion::NichtErlaubtZahler == 0 && seen.size() >= 2) {
      EXPECT_NE(c, seen[seen.size() - 1]);
      EXPECT_NE(c, seen[seen.size() - 2]);
    }
    seen.push_back(c);
  }
}

// Choices that could never end before: each must end, with a sensible note.
TEST_F(ZufallTest, ImpossibleChoicesEnd) {
  MakeLesson("22");  // one code: it repeats
  EXPECT_EQ(Lektion::GetZufallnote(0, 0), 22);
  EXPECT_EQ(Lektion::GetZufallnote(0, 0), 22);

  MakeLesson("22|25");  // no bass code: a bass rest
  EXPECT_EQ(Lektion::GetZufallnote(2, 0), 195);
  MakeLesson("90|122");  // no treble code up to 89: a treble rest
  EXPECT_EQ(Lektion::GetZufallnote(1, 0), 95);
  MakeLesson("");  // empty lesson
  EXPECT_EQ(Lektion::GetZufallnote(0, 0), 95);

  // An eighth pair in a clef whose only note was just played.
  MakeLesson("22|122|125");
  Lektion::History = {0, 0, 22};
  Lektion::VorherigeWarSystem = 1;
  Lektion::VorherigeWarAchtel = 1;
  int c = Lektion::GetZufallnote(0, 0);
  EXPECT_TRUE(c == 122 || c == 125);

  // Two hands with no bass note a third or sixth under the treble: the
  // rejection counter lets one through.
  MakeLesson("122|125");
  c = Lektion::GetZufallnote(2, 64);
  EXPECT_TRUE(c == 122 || c == 125);
}

TEST_F(ZufallTest, AnswersMapBackToLessonNotes) {
  auto l = MakeLesson("22|20|43|122");
  std::set<int> seen;
  for (int i = 0; i < 100; ++i) seen.insert(l->ChromaAusLektion(60));
  EXPECT_EQ(seen, (std::set<int>{22, 20}));
  seen.clear();
  for (int i = 0; i < 200; ++i) seen.insert(l->ChromaAusModulo(1));
  EXPECT_EQ(seen, (std::set<int>{22, 43, 122}));
  EXPECT_EQ(seen.count(l->ChromaAusModulo(22)), 1u);  // slots count modulo 21
}

// Where the answer cannot be mapped, the program carries on with the
// nearest lesson note.
TEST_F(ZufallTest, UnmappedAnswersTakeTheNearestNote) {
  auto l = MakeLesson("22|28|122");  // MIDI 60, 64, 36
  EXPECT_EQ(l->ChromaAusLektion(63), 28);
  EXPECT_EQ(l->ChromaAusLektion(40), 122);
  EXPECT_EQ(l->ChromaAusModulo(4), 22);   // D: C is nearer than E (first wins a tie)
  EXPECT_EQ(l->ChromaAusModulo(10), 28);  // F: E
  EXPECT_EQ(MakeLesson("")->ChromaAusLektion(60), 95);
  auto zero = MakeLesson("0");  // C flat, code 0, is a real note
  EXPECT_EQ(zero->ChromaAusLektion(47), 0);
  EXPECT_EQ(zero->ChromaAusModulo(0), 0);
}

TEST_F(ZufallTest, NoteLengths) {
  struct Case {
    const char* setting;
    int position, methode, schritt;
    std::vector<int> dice;
    int want, wantPosition, wantAchtel;
  };
  const Case cases[] = {
      {"4|2", 6, 2, 2, {0}, 2, 0, 0},         // 4 does not fit at 6: drawn again
      {"8", 0, 2, 2, {0}, 8, 0, 0},
      // A length that exactly fills the bar is taken at the first draw.
      {"8|4|4", 0, 2, 2, {0}, 8, 0, 0},
      {"4|2", 4, 2, 2, {0}, 4, 0, 0},
      {"1|2", 0, 2, 2, {0}, 1, 1, 1},         // scrolling notes: an eighth pair starts
      {"1|2", 0, 1, 2, {0}, 2, 2, 0},         // single notes: 1 becomes 2
      {"1|2", 0, 4, 2, {0}, 2, 2, 0},         // guess words
      {"1|2", 0, 2, 1, {0}, 2, 2, 0},         // learn and see
      {"8", 6, 2, 2, {}, 2, 0, 0},            // nothing fits: the longest that does
      {"8", 2, 2, 2, {}, 4, 6, 0},
      {"4|4", 6, 4, 2, {}, 2, 0, 0},
      {"8|4|4", 2, 4, 2, {}, 4, 6, 0},
      {"abc|3", 0, 2, 2, {0}, 4, 4, 0},       // no valid length: the default list
  };
  for (const Case& c : cases) {
    IniClass::Schreiben("", "Allgemein", "NoteLang", c.setting);
    TaktPosition = c.position;
    Methode = c.methode;
    Arbeitsschritt = c.schritt;
    dice_.assign(c.dice.begin(), c.dice.end());
    Lektion::VorherigeWarAchtel = 7;
    EXPECT_EQ(ZufallNotenLaenge(22), c.want) << c.setting << " at " << c.position;
    EXPECT_EQ(TaktPosition, c.wantPosition) << c.setting << " at " << c.position;
    EXPECT_EQ(Lektion::VorherigeWarAchtel, c.wantAchtel) << c.setting << " at " << c.position;
  }
}

// Each allowed length that fits is drawn as often as the list names it,
// also the one that ends the bar: over many draws from one seed, "8|4|4"
// starts a bar with a whole note about a third of the time, and "4|2"
// fills the second half of a bar with a half note about half the time.
TEST_F(ZufallTest, NoteLengthsThatEndTheBarAreDrawnAsOftenAsTheOthers) {
  struct Case { const char* setting; int position, length; double share; } cases[] = {
      {"8|4|4", 0, 8, 1.0 / 3}, {"8|4|4", 0, 4, 2.0 / 3}, {"4|2", 4, 4, 0.5}, {"4|2", 4, 2, 0.5},
      {"4|2", 0, 4, 0.5},       {"4|2|1", 6, 1, 0.5},
  };
  Methode = 2;
  Arbeitsschritt = 2;
  for (const Case& c : cases) {
    IniClass::Schreiben("", "Allgemein", "NoteLang", c.setting);
    constexpr int kDraws = 3000;
    int hits = 0;
    for (int i = 0; i < kDraws; ++i) {
      TaktPosition = c.position;
      hits += ZufallNotenLaenge(22) == c.length;
    }
    EXPECT_NEAR(static_cast<double>(hits) / kDraws, c.share, 0.05) << c.setting << " at " << c.position << ": "
                                                                    << c.length;
  }
}

TEST_F(ZufallTest, NoteLengthDefaultIsWrittenAndGapsTakeAQuarter) {
  EXPECT_EQ(IniClass::Lesen("", "Allgemein", "NoteLang"), Text(""));
  TaktPosition = 0;
  int r = ZufallNotenLaenge(22);
  EXPECT_TRUE(r == 4 || r == 2);
  EXPECT_EQ(IniClass::Lesen("", "Allgemein", "NoteLang"), Text("4|2"));

  IniClass::Schreiben("", "Allgemein", "NoteLang", "8");
  TaktPosition = 0;
  EXPECT_EQ(ZufallNotenLaenge(95), 2);
  EXPECT_EQ(TaktPosition, 2);
  EXPECT_EQ(ZufallNotenLaenge(28), 4);  // "8" after a gap: the rest of the bar ends
  EXPECT_EQ(ZufallNotenLaenge(95), 2);
  EXPECT_EQ(TaktPosition, 0);
}
