#include "ExerciseFixture.h"

#include <filesystem>

using WorteTest = ExerciseTest;

namespace {

std::vector<Text> Parts(const char* joined) { return Text(joined).Split("|"); }

std::shared_ptr<Worte> Find(const char* word) {
  for (auto& w : Worte::LektionsListe)
    if (w->EchtWort == Text(word)) return w;
  return nullptr;
}

const char* kWhiteKeys = "22|25|28|31|34|37|40";  // C D E F G A H of treble octave 1

}  // namespace

TEST_F(WorteTest, WordListSkipsCommentsBlanksAndUntypeableWords) {
  WriteFile("data/worte_D.Lst",
            "' a comment\r\nAcht\r\n\r\n   \r\nAasgeier\nAb-bau\nAbc1\nStra\xc3\x9f"
            "e\nHugo \nHugo\n'Esel\nEsel");
  std::vector<Text> words = LadeWortListe();
  EXPECT_EQ(words, (std::vector<Text>{"Acht", "Aasgeier", "Hugo", "Esel"}));
}

TEST_F(WorteTest, MissingWordListIsEmpty) { EXPECT_TRUE(LadeWortListe().empty()); }

TEST_F(WorteTest, AuthoredWordListLoadsWhole) {
  std::string path = TV_SOURCE_ROOT "/data/worte_D.Lst";
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "no authored word list yet";
  std::filesystem::copy_file(path, home_.File("data/worte_D.Lst"));
  std::vector<Text> words = LadeWortListe();
  int lines = 0;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] != '\'' && line.find_first_not_of(' ') != std::string::npos) ++lines;
  }
  EXPECT_EQ(static_cast<int>(words.size()), lines) << "a word of the authored list was skipped";
  EXPECT_GT(words.size(), 300u);
  MakeLesson(kWhiteKeys);
  Worte::GesamtListe = words;
  Worte::NurGueltige();
  EXPECT_GT(Worte::LektionsListe.size(), 20u);
}

// A word that no shipped lesson can spell is never shown: each word of the
// list is taken by at least one lesson of the books, in one of the keys
// a learner may choose where a lesson leaves its key open.
TEST_F(WorteTest, EveryWordOfTheListIsSpelledBySomeShippedLesson) {
  const std::string data = TV_SOURCE_ROOT "/data/";
  std::filesystem::copy_file(data + "worte_D.Lst", home_.File("data/worte_D.Lst"));
  std::vector<Text> unspelled = LadeWortListe();
  ASSERT_FALSE(unspelled.empty());
  for (const char* book : {"Lektionen.ini.en", "Bass.ini.en", "Tonarten.ini.en", "Lektionen.ini.de", "Bass.ini.de",
                           "Tonarten.ini.de"}) {
    std::filesystem::copy_file(data + book, home_.File("user/Lektionen.ini"),
                               std::filesystem::copy_options::overwrite_existing);
    const Text file = BenutzerPfad + "Lektionen.ini";
    IniClass::UpdateIniFile(file);
    for (int n = 1; !IniClass::Lesen(file, "Lesen " + Text::FromInt(n), "Name").Empty(); ++n) {
      const Text section = "Lesen " + Text::FromInt(n);
      if (IniClass::Lesen(file, section, "ZweiHand") == "1") continue;  // guess words is off for two hands
      const bool open = IniClass::Lesen(file, section, "Tonart") == "?" || IniClass::Lesen(file, section, "Transpose") == "?";
      for (int key = 0; key <= (open ? 11 : 0); ++key) {
        if (key == 6) continue;  // no key signature, never offered
        Transposer::Transpose = key;
        LadeLektion(n, IniClass::Lesen(file, section, "System") == "?" ? 3 : 0);
        std::erase_if(unspelled, [](const Text& word) {
          Worte::GesamtListe = {word};
          Worte::NurGueltige();
          return !Worte::LektionsListe.empty();
        });
      }
    }
  }
  for (const Text& word : unspelled) ADD_FAILURE() << word.Utf8() << " is spelled by no shipped lesson";
}

TEST_F(WorteTest, WordsMoreThanHalfCoveredByTheLessonsNames) {
  MakeLesson(kWhiteKeys);
  Worte::GesamtListe = {"Acht", "Aasgeier", "Hugo", "Cafx", "Baum"};
  Worte::NurGueltige();
  ASSERT_EQ(Worte::LektionsListe.size(), 3u);
  auto acht = Find("ACHT");
  ASSERT_TRUE(acht);
  EXPECT_EQ(acht->WortTeil, Parts("16|1|19|T"));
  EXPECT_EQ(acht->IstMitVorzeichen, 0);
  auto geier = Find("AASGEIER");
  ASSERT_TRUE(geier);
  EXPECT_EQ(geier->WortTeil, Parts("16|16|S|13|7|I|7|R"));
  EXPECT_TRUE(Find("CAFX"));   // one of four uncovered
  EXPECT_FALSE(Find("HUGO"));  // two of four uncovered
  EXPECT_FALSE(Find("BAUM"));  // B (B flat) is not in the lesson
}

TEST_F(WorteTest, NamesWithAccidentalsGoFirstAndSetTheFlag) {
  MakeLesson("22|25|27|28|34|36");  // C D ES E G AS
  Worte::GesamtListe = {"Gasse", "Des", "Gaga"};
  Worte::NurGueltige();
  auto gasse = Find("GASSE");
  ASSERT_TRUE(gasse);
  EXPECT_EQ(gasse->WortTeil, Parts("13|15|S|7"));
  EXPECT_EQ(gasse->IstMitVorzeichen, 1);
  auto des = Find("DES");
  ASSERT_TRUE(des);
  EXPECT_EQ(des->WortTeil, Parts("4|6"));
  EXPECT_EQ(des->IstMitVorzeichen, 1);
  EXPECT_EQ(Find("GAGA"), nullptr);  // A alone is not a name of this lesson
  // B spells with one letter and sets no flag.
  MakeLesson("22|39");
  Worte::GesamtListe = {"Cbb"};
  Worte::NurGueltige();
  ASSERT_EQ(Worte::LektionsListe.size(), 1u);
  EXPECT_EQ(Worte::LektionsListe[0]->WortTeil, Parts("1|18|18"));
  EXPECT_EQ(Worte::LektionsListe[0]->IstMitVorzeichen, 0);
}

TEST_F(WorteTest, LongListsAreThinnedToShortPlainWordsLast) {
  MakeLesson("22|25|27|28|31|34|37|40");  // C D ES E F G A H
  struct Case {
    int flagged, plain2, plain3, plain4, plain9;
    size_t want;
  };
  const Case cases[] = {
      {50, 20, 20, 10, 0, 100},   // exactly 100: nothing removed
      {50, 20, 20, 11, 0, 81},    // 101: the two-letter plain words go
      {50, 0, 30, 21, 0, 71},     // then the three-letter ones
      {150, 0, 0, 0, 0, 150},     // all with accidentals: the thinning ends
      {120, 5, 0, 0, 10, 120},    // plain words of any length go before
  };
  for (const Case& c : cases) {
    Worte::GesamtListe.clear();
    for (int i = 0; i < c.flagged; ++i) Worte::GesamtListe.push_back("Des");
    for (int i = 0; i < c.plain2; ++i) Worte::GesamtListe.push_back("Ca");
    for (int i = 0; i < c.plain3; ++i) Worte::GesamtListe.push_back("Cad");
    for (int i = 0; i < c.plain4; ++i) Worte::GesamtListe.push_back("Cafe");
    for (int i = 0; i < c.plain9; ++i) Worte::GesamtListe.push_back("Cafehagda");
    Worte::NurGueltige();
    EXPECT_EQ(Worte::LektionsListe.size(), c.want) << c.flagged << " flagged";
    int flagged = 0;
    for (auto& w : Worte::LektionsListe) flagged += w->IstMitVorzeichen;
    EXPECT_EQ(flagged, c.flagged);
  }
}

// A letter that names a note is a note of the lesson, never a grey letter
// over a rest: a word is taken only when the lesson holds every note its
// letters name, whatever longer names of the lesson hold that letter too.
TEST_F(WorteTest, EveryNoteLetterOfAWordIsANoteOfTheLesson) {
  const char* chromatic = "22|23|24|25|26|27|28|31|32|33|34|35|36|37|38|39|40|43";  // C to C in half steps
  const char* fiveFromC = "22|25|28|31|34";                                       // C D E F G
  struct Case {
    const char* notes;
    const char* word;
    const char* parts;  // nullptr: the word is not taken
  } cases[] = {
      {chromatic, "Abbruch", "16|18|18|R|U|1|19"},
      {chromatic, "Esel", "6|7|L"},
      {chromatic, "Dach", "4|16|1|19"},
      {chromatic, "Fischer", "11|1|19|7|R"},
      {kWhiteKeys, "Acht", "16|1|19|T"},
      {kWhiteKeys, "Gabel", nullptr},  // no B flat
      {fiveFromC, "Decke", "4|7|1|K|7"},
      {fiveFromC, "Cafe", nullptr},  // no A
      {"23|22|27|28", "Ecke", "7|1|K|7"},  // C sharp and E flat listed before C and E
      {"23|22|27|28", "Esche", nullptr},   // no H
  };
  for (const Case& c : cases) {
    MakeLesson(c.notes);
    Worte::GesamtListe = {c.word};
    Worte::NurGueltige();
    auto w = Find(Text(c.word).Upper().Utf8().c_str());
    if (!c.parts) {
      EXPECT_FALSE(w) << c.word << " in " << c.notes;
      continue;
    }
    ASSERT_TRUE(w) << c.word << " in " << c.notes;
    EXPECT_EQ(w->WortTeil, Parts(c.parts)) << c.word << " in " << c.notes;
  }
}

TEST_F(WorteTest, WordNotesAreHandedOutOneByOne) {
  MakeLesson(kWhiteKeys);
  Worte::GesamtListe = {"Acht"};
  Worte::NurGueltige();
  TaktPosition = 5;
  EingabeWort = "XY";
  EXPECT_EQ(Lektion::GetWortNote(), -1);
  EXPECT_EQ(TaktPosition, 0);
  EXPECT_EQ(EingabeWort, Text(""));
  EXPECT_EQ(Lektion::AktWort, Text("37|22|40|95"));
  ASSERT_TRUE(Worte::AktFrageWort);
  EXPECT_EQ(Worte::AktFrageWort->EchtWort, Text("ACHT"));
  for (int want : {37, 22, 40, 95, -1, -1, -1}) EXPECT_EQ(Lektion::GetWortNote(), want);
  EXPECT_EQ(Lektion::WordDone, 99);
}

TEST_F(WorteTest, NoWordToSpellEndsQuietly) {
  MakeLesson("22");
  Worte::GesamtListe = {"Hugo"};
  Worte::NurGueltige();
  ASSERT_TRUE(Worte::LektionsListe.empty());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Lektion::GetWortNote(), -1);
  EXPECT_FALSE(Worte::AktFrageWort);
}

TEST_F(WorteTest, TheRightWordBringsTheNextOne) {
  Methode = 4;
  MakeLesson(kWhiteKeys);
  SpielFenster::Haupt = NotenFenster::CreateIt(10, 10, 1000, 90, 1.0f, 1, 0);
  Worte::GesamtListe = {"Acht"};
  Worte::NurGueltige();
  for (int i = 0; i < 6; ++i) Lektion::GetWortNote();
  ASSERT_EQ(Lektion::WordDone, 99);
  for (int key : {65, 67, 72, 13}) WortEingabe(key);  // "ACH": wrong
  EXPECT_EQ(Lektion::WordDone, 99);
  EXPECT_EQ(EingabeWort, Text("ACH"));
  for (int key : {84, 13}) WortEingabe(key);
  EXPECT_EQ(Lektion::WordDone, 0);
  EXPECT_EQ(EingabeWort, Text(""));
  EXPECT_EQ(Lektion::AktWort, Text(""));
  EXPECT_EQ(Lektion::GetWortNote(), -1);
  EXPECT_EQ(Lektion::GetWortNote(), 37);
}

TEST_F(WorteTest, TypingTheWord) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    const char* want;
    bool answered;  // the clock's idle pause starts again
  };
  const Case cases[] = {
      {"letters", {65, 67, 72, 84}, "ACHT", true},
      // Each key that types or edits the word, alone.
      {"A alone", {65}, "A", true},
      {"Z alone", {90}, "Z", true},
      {"backspace alone", {8}, "", true},
      {"enter alone", {13}, "", true},
      {"backspace", {65, 67, 8, 72}, "AH", true},
      {"backspace on empty", {8, 8, 65}, "A", true},
      {"shift, ctrl, arrows, space add nothing", {16, 65, 17, 0x25, 0x26, 0x28, 32, 67, 97, 186, 0}, "AC", true},
      {"keys that type nothing", {16, 17, 0x26, 32, 0}, "", false},
      {"enter on a wrong word keeps it", {65, 66, 13}, "AB", true},
      {"enter before any word", {13, 65}, "A", true},
  };
  for (const Case& c : cases) {
    EingabeWort = Text();
    now_ += 5000;
    LetzteEingabe = 0;
    for (int key : c.keys) WortEingabe(key);
    EXPECT_EQ(EingabeWort, Text(c.want)) << c.name;
    EXPECT_EQ(LetzteEingabe, c.answered ? now_ : 0) << c.name;
  }
}
