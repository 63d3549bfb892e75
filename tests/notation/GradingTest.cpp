#include "NotationFixture.h"

#include <algorithm>
#include <deque>

#include "exercise/TastenFeldTyp.h"
#include "midi/MIDI.h"
#include "platform/locale/Locale.h"

namespace {

struct Placed {
  int code;
  float x;
  int taktPos;
};

}  // namespace

class GradingTest : public NotationTest {
 protected:
  void SetUp() override {
    NotationTest::SetUp();
    TastenFeldTyp::SetError(-1, 0);
    Methode = 1;
    Arbeitsschritt = 2;
  }
  void TearDown() override {
    NaechsteMidiNachricht = nullptr;
    EchoMidiNote = nullptr;
    NotationTest::TearDown();
  }

  // The exercise staff holding these notes, all open except rests.
  NotenFenster& Staff(std::initializer_list<Placed> notes, int systems = 1) {
    SpielFenster::Haupt = NotenFenster::CreateIt(50, 10, 150, 110, 1.5f, systems, 0);
    for (const auto& p : notes) {
      auto n = std::make_shared<Note>();
      n->CreateMe(p.code, 2, 0, SpielFenster::Haupt.get(), p.taktPos);
      n->X = p.x;
      SpielFenster::Haupt->AddMultiChroma(n);
    }
    return *SpielFenster::Haupt;
  }
  Note& At(int i) { return *SpielFenster::Haupt->Liste[i]; }
  static int CountInPool(int code) {
    return static_cast<int>(std::count(Lektion::ZufallChroma.begin(), Lektion::ZufallChroma.end(), code));
  }
};

TEST_F(GradingTest, PracticeCountsOneMissPerExpectedNote) {
  MakeLesson("22|25|28", 1);
  Staff({{22, 10, 0}, {25, 120, 2}, {28, 230, 4}});
  struct Step {
    int midi, richtig, falsch, letzterFehler, firstAktiv, firstMarked, pool22;
  };
  const Step steps[] = {
      {61, 0, 1, 60, 1, 1, 5},  // wrong: counted, 22 twice more in the pool
      {63, 0, 1, 60, 1, 1, 7},  // wrong again for the same note: not counted, marked again
      {60, 1, 1, 0, 0, 1, 6},   // right: one copy leaves the pool
      {60, 1, 2, 62, 0, 1, 8},  // now D4 is expected; the played C4 gains too
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.midi);
    SpielFenster::EmpfangeNote(s.midi, 2);
    EXPECT_EQ(ZaehlerRichtig, s.richtig);
    EXPECT_EQ(ZaehlerFalsch, s.falsch);
    EXPECT_EQ(LetzterFehler, s.letzterFehler);
    EXPECT_EQ(At(0).Aktiv, s.firstAktiv);
    EXPECT_EQ(At(0).ErrorCheck, s.firstMarked);
    EXPECT_EQ(CountInPool(22), s.pool22);
  }
  EXPECT_EQ(LetzteEingabe, now_);
}

TEST_F(GradingTest, ExaminationCostsOneLifePerExpectedNote) {
  MakeLesson("22|25|28", 1);
  Staff({{22, 10, 0}, {25, 120, 2}});
  Arbeitsschritt = 3;
  ZaehlerRichtig = 10;  // questions left
  ZaehlerFalsch = 3;    // lives left
  struct Step {
    int midi, richtig, falsch, letzterFehler;
  };
  const Step steps[] = {{61, 11, 2, 1}, {59, 11, 2, 1}, {64, 11, 2, 1}, {60, 10, 2, 0}, {60, 11, 1, 1}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.midi);
    SpielFenster::EmpfangeNote(s.midi, 2);
    EXPECT_EQ(ZaehlerRichtig, s.richtig);
    EXPECT_EQ(ZaehlerFalsch, s.falsch);
    EXPECT_EQ(LetzterFehler, s.letzterFehler);
  }
}

TEST_F(GradingTest, MouseAnswersEarnTime) {
  MakeLesson("22|25", 1);
  Staff({{22, 10, 0}, {25, 120, 2}});
  Zeitbasis = 5000;
  SpielFenster::EmpfangeNote(60, 2);
  EXPECT_EQ(Zeitbasis, 5000);
  SpielFenster::EmpfangeNote(62, 1);
  EXPECT_EQ(Zeitbasis, 5400);
  SpielFenster::EmpfangeNote(64, 1);  // wrong: no credit
  EXPECT_EQ(Zeitbasis, 5400);
}

TEST_F(GradingTest, ChordsInEitherOrderButNotNotesInARow) {
  MakeLesson("22|122", 3);
  // A two-hand chord: C4 over C2 at one place.
  Staff({{22, 100, 0}, {122, 100, 0}, {28, 200, 2}}, 3);
  SpielFenster::EmpfangeNote(36, 2);
  EXPECT_EQ(At(1).Aktiv, 0);
  EXPECT_EQ(At(0).Aktiv, 1);
  SpielFenster::EmpfangeNote(36, 2);  // answered already: wrong now
  EXPECT_EQ(ZaehlerFalsch, 1);
  SpielFenster::EmpfangeNote(60, 2);
  EXPECT_EQ(At(0).Aktiv, 0);
  EXPECT_EQ(ZaehlerRichtig, 2);

  // Two whole notes of two bars, both at bar position 0: in order only.
  Staff({{22, 100, 0}, {28, 300, 0}});
  ZaehlerRichtig = ZaehlerFalsch = 0;
  LetzterFehler = 0;
  SpielFenster::EmpfangeNote(64, 2);
  EXPECT_EQ(At(1).Aktiv, 1);
  EXPECT_EQ(ZaehlerFalsch, 1);
  SpielFenster::EmpfangeNote(60, 2);
  SpielFenster::EmpfangeNote(64, 2);
  EXPECT_EQ(At(0).Aktiv, 0);
  EXPECT_EQ(At(1).Aktiv, 0);
  EXPECT_EQ(ZaehlerRichtig, 2);

  // A chord is two notes less than ten units apart: the second one's pitch
  // answers it at nine units, and is a wrong answer at ten.
  const std::pair<float, bool> distances[] = {{109, true}, {110, false}};
  for (const auto& [secondX, chord] : distances) {
    MakeLesson("22|28|34", 1);
    Staff({{22, 100, 0}, {28, secondX, 0}});
    ZaehlerRichtig = ZaehlerFalsch = 0;
    LetzterFehler = 0;
    SpielFenster::EmpfangeNote(64, 2);
    EXPECT_EQ(At(1).Aktiv, chord ? 0 : 1) << secondX;
    EXPECT_EQ(ZaehlerRichtig, chord ? 1 : 0) << secondX;
    EXPECT_EQ(ZaehlerFalsch, chord ? 0 : 1) << secondX;
  }
}

TEST_F(GradingTest, WrongNotesMarkTheNearerChordNote) {
  struct Case {
    float secondX;
    int secondCode, played;
    bool secondMarked;
  };
  const Case cases[] = {
      {105, 34, 66, true},   // nearer the partner G4
      {105, 28, 62, true},   // a tie goes to the partner
      {105, 34, 61, false},  // nearer the first
      {110, 34, 66, false},  // ten units apart: no chord
      {109, 34, 66, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.secondX << " " << c.played);
    MakeLesson("22|28|34", 1);
    Staff({{22, 100, 0}, {c.secondCode, c.secondX, 0}});
    SpielFenster::EmpfangeNote(c.played, 2);
    EXPECT_EQ(At(1).ErrorCheck, c.secondMarked ? 1 : 0);
    EXPECT_EQ(At(0).ErrorCheck, c.secondMarked ? 0 : 1);
    EXPECT_EQ(CountInPool(c.secondMarked ? c.secondCode : 22), 5);
    EXPECT_EQ(At(0).Aktiv + At(1).Aktiv, 2);  // marked notes stay open
  }
}

TEST_F(GradingTest, NothingIsGradedWithoutAnOpenNoteOrAMethod) {
  MakeLesson("22|25", 1);
  Staff({{22, 10, 0}});
  At(0).Aktiv = 0;
  const auto pool = Lektion::ZufallChroma;
  SpielFenster::EmpfangeNote(62, 2);
  SpielFenster::EmpfangeChroma(4, 3);
  EXPECT_EQ(ZaehlerFalsch, 0);
  EXPECT_EQ(Lektion::ZufallChroma, pool);

  // After a stop or an examination's end: letters, piano and buttons
  // leave the hidden staff and the pool alone.
  Staff({{22, 10, 0}});
  Methode = 0;
  now_ = 7777;
  SpielFenster::EmpfangeNote(62, 1);
  SpielFenster::EmpfangeNote(60, 2);
  SpielFenster::EmpfangeChroma(4, 3);
  EXPECT_EQ(At(0).Aktiv, 1);
  EXPECT_EQ(ZaehlerRichtig + ZaehlerFalsch, 0);
  EXPECT_EQ(Lektion::ZufallChroma, pool);
  EXPECT_NE(LetzteEingabe, 7777);
  EXPECT_EQ(TastenFeldTyp::WieOftFalsch, 0);
}

TEST_F(GradingTest, NoteNumberZeroIsNeverGraded) {
  // A lesson holding code 0 (C flat): learn and see must not look it up.
  MakeLesson("0|22", 1);
  Staff({});
  Arbeitsschritt = 1;
  SpielFenster::EmpfangeNote(0, 2);
  SpielFenster::EmpfangeNote(-5, 2);
  EXPECT_TRUE(SpielFenster::Haupt->Liste.empty());
  Arbeitsschritt = 2;
  Staff({{22, 10, 0}});
  SpielFenster::EmpfangeNote(0, 2);
  EXPECT_EQ(ZaehlerFalsch, 0);
}

TEST_F(GradingTest, RestsNeverBlockAndNeverEnterThePool) {
  MakeLesson("22|25", 1);
  Staff({{95, 10, 0}, {22, 100, 2}});
  EXPECT_EQ(At(0).Aktiv, 0);
  SpielFenster::EmpfangeNote(61, 2);  // wrong for C4, not for the rest
  EXPECT_EQ(At(1).ErrorCheck, 1);
  EXPECT_EQ(CountInPool(95), 0);
  SpielFenster::EmpfangeNote(60, 2);
  EXPECT_EQ(At(1).Aktiv, 0);
  EXPECT_EQ(ZaehlerRichtig, 1);
}

TEST_F(GradingTest, LearnAndSeeWritesAndNamesTheNote) {
  MakeLesson("22|25|64", 1);
  Methode = 2;
  Arbeitsschritt = 1;
  Staff({});
  TaktPosition = 2;
  SpielFenster::EmpfangeNote(61, 2);  // not in the lesson
  EXPECT_TRUE(SpielFenster::Haupt->Liste.empty());
  SpielFenster::EmpfangeNote(60, 2);
  ASSERT_EQ(SpielFenster::Haupt->Liste.size(), 1u);
  const auto& n = *SpielFenster::Haupt->Liste.back();
  EXPECT_EQ(n.ChromaEcht, 22);
  EXPECT_EQ(n.Lang, 2);
  EXPECT_EQ(n.TaktPos, 2);
  EXPECT_EQ(TaktPosition, 4);
  EXPECT_EQ(NotenFenster::NameLine, LocalizeString("{{This note is named}}") + ": ");
  EXPECT_EQ(NotenFenster::NameText, ChromaTyp::Name(22));
  EXPECT_EQ(NotenFenster::NameUnten, 0);
  SpielFenster::EmpfangeNote(ChromaTyp::Midi(64), 2);  // high: names go below
  EXPECT_EQ(NotenFenster::NameUnten, 1);
  EXPECT_EQ(ZaehlerRichtig + ZaehlerFalsch, 0);
}

TEST_F(GradingTest, NameUntenByClefSystem) {
  struct Case {
    int systems;
    const char* lesson;
    int code, unten;
  };
  const Case cases[] = {
      {3, "53|134", 53, 1}, {3, "53|134", 134, 0}, {2, "161|129", 161, 1},
      {2, "161|129", 129, 0}, {1, "50|23", 50, 1}, {1, "50|23", 23, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    MakeLesson(c.lesson, c.systems);
    Methode = 2;
    Arbeitsschritt = 1;
    Staff({}, c.systems);
    NotenFenster::NameUnten = 1 - c.unten;
    SpielFenster::EmpfangeNote(ChromaTyp::Midi(c.code), 2);
    EXPECT_EQ(NotenFenster::NameUnten, c.unten);
  }
}

TEST_F(GradingTest, TypedLettersAnswerBySpelledSlot) {
  MakeLesson("22|23|24", 1);  // C, C sharp, D flat
  Staff({{24, 10, 0}, {23, 120, 2}});
  SpielFenster::EmpfangeChroma(2, 3);  // C sharp is not D flat
  EXPECT_EQ(At(0).Aktiv, 1);
  EXPECT_EQ(ZaehlerFalsch, 1);
  EXPECT_EQ(TastenFeldTyp::IstFalsch[2], 1);
  EXPECT_EQ(TastenFeldTyp::ShowAsRichtig, -1);
  SpielFenster::EmpfangeChroma(1, 3);  // a second miss shows the right name
  EXPECT_EQ(TastenFeldTyp::ShowAsRichtig, 3);
  SpielFenster::EmpfangeChroma(3 + 42, 3);  // D flat in any octave
  EXPECT_EQ(At(0).Aktiv, 0);
  EXPECT_EQ(TastenFeldTyp::WieOftFalsch, 0);
  EXPECT_EQ(TastenFeldTyp::ShowAsRichtig, -1);
  SpielFenster::EmpfangeChroma(2, 3);
  EXPECT_EQ(At(1).Aktiv, 0);
  EXPECT_EQ(ZaehlerRichtig, 2);
  // A letter the lesson does not hold is not passed on.
  Staff({{22, 10, 0}});
  SpielFenster::EmpfangeChroma(7, 3);
  EXPECT_EQ(ZaehlerFalsch, 1);
}

TEST_F(GradingTest, LearnAndSeeWritesTypedLetters) {
  MakeLesson("22|25", 1);
  Methode = 2;
  Arbeitsschritt = 1;
  Staff({});
  SpielFenster::EmpfangeChroma(4, 3);
  ASSERT_EQ(SpielFenster::Haupt->Liste.size(), 1u);
  EXPECT_EQ(SpielFenster::Haupt->Liste[0]->ChromaEcht, 25);
  EXPECT_FLOAT_EQ(SpielFenster::Haupt->SchreibX, 900 + 30 + 110 * 0.75f);
}

TEST_F(GradingTest, BestMatch) {
  MakeLesson("49|22|122|125", 3);
  struct Case {
    std::vector<Placed> staff;
    int zweiHand, slot, midi;
  };
  const std::vector<Case> cases = {
      {{{49, 10, 0}}, 0, 1, 72},     // E5: C in its octave
      {{{49, 10, 0}}, 0, 7, 76},     // E: the note itself
      {{{49, 10, 0}}, 0, 0, 83},     // C flat: H of that octave
      {{{49, 10, 0}}, 0, 20, 72},    // H sharp: C of that octave
      {{{49, 10, 0}}, 0, 101, 72},   // bass slots lose their clef
      {{{22, 100, 0}, {125, 100, 0}}, 1, 4, 38},  // two-hand: the lower note
      {{{22, 100, 0}, {125, 100, 0}}, 0, 4, 62},
      {{{22, 100, 0}, {125, 110, 0}}, 1, 4, 62},
      {{}, 0, 4, 50},                // empty staff: the button's own note
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.slot);
    Lektion::AktLektion->AlsZweiHand = c.zweiHand;
    SpielFenster::Haupt = NotenFenster::CreateIt(50, 10, 150, 110, 1.5f, 3, 0);
    for (const auto& p : c.staff) {
      auto n = std::make_shared<Note>();
      n->CreateMe(p.code, 2, 0, SpielFenster::Haupt.get(), p.taktPos);
      n->X = p.x;
      SpielFenster::Haupt->AddMultiChroma(n);
    }
    EXPECT_EQ(SpielFenster::BestMatch(c.slot), c.midi);
  }
  // The button answers the open note, not one answered and still shown.
  Lektion::AktLektion->AlsZweiHand = 0;
  Staff({{49, 5, 0}, {22, 100, 2}});
  At(0).Aktiv = 0;
  EXPECT_EQ(SpielFenster::BestMatch(1), 60);
  Arbeitsschritt = 1;
  EXPECT_EQ(SpielFenster::BestMatch(1), 48);
}

TEST_F(GradingTest, MidiInputVelocityAndEcho) {
  MakeLesson("22|25", 1);
  Staff({{22, 10, 0}, {25, 120, 2}, {22, 230, 4}});
  std::deque<std::shared_ptr<MidiMessageTyp>> queue;
  auto push = [&](int typ, int note, int velocity) {
    auto m = std::make_shared<MidiMessageTyp>();
    m->Typ = typ;
    m->Note = note;
    m->Volume = velocity;
    queue.push_back(m);
  };
  NaechsteMidiNachricht = [&](int kind) -> std::shared_ptr<MidiMessageTyp> {
    EXPECT_EQ(kind, 9);
    if (queue.empty()) return nullptr;
    auto m = queue.front();
    queue.pop_front();
    return m;
  };
  std::vector<int> echoed;
  EchoMidiNote = [&](int midi) { echoed.push_back(midi); };

  push(9, 60, 1);   // velocity 1: ignored
  push(11, 60, 90); // a control change: ignored
  push(9, 60, 2);   // graded
  push(9, 61, 80);  // wrong and outside the lesson: graded, silent
  push(9, 62, 80);
  for (int i = 0; i < 6; ++i) MidiNoteEmpfangen();
  EXPECT_EQ(ZaehlerRichtig, 2);
  EXPECT_EQ(ZaehlerFalsch, 1);
  EXPECT_EQ(echoed, (std::vector<int>{60, 62}));
  // In an examination every note sounds.
  Arbeitsschritt = 3;
  push(9, 61, 80);
  MidiNoteEmpfangen();
  EXPECT_EQ(echoed.back(), 61);
}
