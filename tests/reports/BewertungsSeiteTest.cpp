// The evaluation page from its template: fields, performance, grade and
// pass texts, the result field, the closing figure and the page's bytes;
// and the information page.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "CodeDecoder.h"
#include "ReportsHome.h"
#include "exercise/Lektion.h"
#include "exercise/RunState.h"
#include "midi/SoundTyp.h"
#include "platform/locale/Locale.h"
#include "platform/stream/Stream.h"
#include "reports/BewertungsSeite.h"
#include "reports/Geheim.h"
#include "reports/InfoSeite.h"
#include "settings/IniClass.h"

namespace {

// Drops every dash from the code's UTF-8 text, so a hand code's length can be checked as 14
// characters however its groups are split.
std::string OhneStriche(const Text& code) {
  std::string s;
  for (char ch : code.Utf8())
    if (ch != '-') s += ch;
  return s;
}

// Reads in binary so that CR LF pairs and a byte-order mark reach the exact-byte comparisons
// unchanged; a file that cannot be opened yields an empty string.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A temporary HOME with a data folder of fixture templates and a user
// folder for the pages; the current lesson and the run state as an
// examination leaves them.
class Seiten : public ::testing::Test {
 protected:
  // Each test gets its own fresh folder, and both paths end in a slash because file names are
  // appended to them directly. The lesson's name holds &, < and > to exercise escaping. With
  // SpielZeit 60 and Restzehntel 200, 400 tenths are used, which shows as 40.0 s and gives 60 / 40
  // = 150 %. With MaxFalsch 3 and two lives left, one error is counted. A fixed clock makes the
  // closing figure's scheduled sounds repeatable.
  void SetUp() override {
    dir_ = FreshDir();
    std::filesystem::create_directories(dir_ + "data");
    std::filesystem::create_directories(dir_ + "user");
    DatenPfad = Text(dir_ + "data/");
    BenutzerPfad = Text(dir_ + "user/");
    // Maps the book "EN 2" to the short name "B", which later appears in the sent line and in the
    // decoded hand code.
    Vorlage("Buch.ini", "[EN 2]\r\nKurz=B\r\n");
    IniClass::Schreiben("", "Allgemein", "Buch", "EN 2");
    auto lesson = std::make_shared<Lektion>();
    lesson->Name = "Treble & <C>";
    lesson->SpielZeit = 60;
    lesson->MaxRichtig = 20;
    lesson->MaxFalsch = 3;
    lesson->System = 1;
    lesson->Tonart = 7;
    Lektion::AktLektion = lesson;
    Lektion::AktLektionNr = 3;
    ZaehlerRichtig = 0;
    ZaehlerFalsch = 2;
    Restzehntel = 200;
    SoundTyp::Clock = [] { return 1000; };
    SoundTyp::SoundListe.clear();
    IniClass::Schreiben("", "Allgemein", "User", "Ann");
  }
  // Puts back the archive prefix, the lesson, the sounds and the language, so the next test does
  // not inherit this one's globals.
  void TearDown() override {
    DatenPfad = kArchivePrefix;
    Lektion::AktLektion = nullptr;
    SoundTyp::SoundListe.clear();
    SetLocalizationLanguage(nullptr);
  }
  // Written in binary so that a template's mixed line ends and byte-order mark land on disk
  // exactly as given.
  void Vorlage(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ + "data/" + name, std::ios::binary) << bytes;
  }
  std::string Seite(const std::string& name = "Bewertung.html") { return Slurp(dir_ + "user/" + name); }
  // The notes the closing figure scheduled, in order of pitch.
  static std::vector<int> Schlussfigur() {
    // The sort makes the comparison independent of the order in which the figure scheduled its
    // notes.
    std::vector<int> tones;
    for (const auto& s : SoundTyp::SoundListe) tones.push_back(s->Ton);
    std::sort(tones.begin(), tones.end());
    return tones;
  }
  static void Englisch() {
    // The archive is registered before the language file is loaded from behind kArchivePrefix.
    RegisterEmbeddedArchive();
    SetLocalizationMode(LOCALIZATION_ON);
    SetLocalizationLanguage(LoadLanguage(Text(kArchivePrefix) + "english.ini"));
  }

  std::string dir_;
};

}  // namespace

TEST_F(Seiten, TemplateFilledToExactBytes) {
  // A byte-order mark, {ERGB} on the second line, two fields on a line,
  // an unknown field, braces that are no field, mixed line ends and no
  // line end at the close. Localisation is off, so the grade and pass
  // texts keep their tokens, which are not read again as fields.
  Vorlage("Bewertung.vorl.en",
          "\xEF\xBB\xBF<p>{NAME}</p>\r\n</head>{ERGB}\n<i>{ANZA} von {MAXI}</i> {FALS}\r\n"
          "{XYZW} a{b {ab} {{OK}} {\r\nben\xC3\xB6tigt: {ZEIT}|{MAXZ}|{BILD}|{KOMM}|{BEST}|{RTCO}|{BIAY}|{PUNK}");
  // Language index 0 selects the English template. With false, the page is written in the form
  // used when no server took the line.
  const Bewertung b = ErstelleBewertung(0);
  EXPECT_FALSE(b.sendet) << "no result field, no line";
  ASSERT_TRUE(SchreibeBewertung(b, false));
  // The expected page shows each lone LF turned into CR LF and a CR LF added after the last line.
  // The {ERGB} line keeps only its text, the unknown XYZW becomes a parser-error marker, and
  // braces that do not form a known field pass through untouched.
  EXPECT_EQ(Seite(),
            "\xEF\xBB\xBF<p>Treble &amp; &lt;C&gt;</p>\r\n</head>\r\n<i>21 von 20</i> 1\r\n"
            "!PARSER-ERROR!XYZW! a{b {ab} {{OK}} {\r\n"
            "ben\xC3\xB6tigt: 40.0|60|SmilyLacht|{{Very good}}|{{Phrase48}}.||SmilyWut|150\r\n");
  // Filling the template sets the global Prozent as a side effect.
  EXPECT_EQ(Prozent, 150);
  EXPECT_EQ(Schlussfigur(), (std::vector<int>{48, 60, 64, 67, 72})) << "the major chord";
}

TEST_F(Seiten, InsertedValuesAreNeverFilledAgain) {
  Lektion::AktLektionNr = 58;  // its letter in the hand code is "{"
  struct Case { const char* name; const char* line; const char* filled; } cases[] = {
      {"{NAME}", "[{NAME}]", "[{NAME}]"},
      {"{CODE}{ERGB}", "{NAME}{NAME}", "{CODE}{ERGB}{CODE}{ERGB}"},
      {"a{b", "x{NAME}y{", "xa{by{"},
      {"<script>", "{NAME}", "&lt;script&gt;"},
      {"", "{NAM", "{NAM"},
      {"", "{NAME", "{NAME"},
  };
  // A lesson name is inserted once and never scanned again, so braces inside it stay literal and
  // HTML inside it is escaped. A field that has no closing brace is left as written.
  for (const auto& c : cases) {
    Lektion::AktLektion->Name = c.name;
    // {ERGB} leads each line and fills to nothing here, so the expected text is the rest of the
    // line alone.
    EXPECT_EQ(VorlageFelderFuellen("{ERGB}" + Text(c.line)), Text(c.filled)) << c.line;
  }
  const Text filled = VorlageFelderFuellen("{ERGB}{CODE}");
  // Takes the text after the first ": ", which is the code without its label.
  const std::string code = OhneStriche(filled.Mid(filled.Instr(": ") + 2));
  ASSERT_EQ(code.size(), 14u) << filled;
  EXPECT_EQ(code[1], '{') << "the lesson letter stands as it is: " << filled;
  // The checksum has to hold even with a brace inside the code.
  EXPECT_TRUE(LiesCode(code, 3, true).pruefsummeStimmt) << code;
}

TEST_F(Seiten, PerformanceNeverDividesByZeroOrGoesBelowZero) {
  struct Case { int spielZeit, maxFalsch, leben, restzehntel, prozent; const char* what; } cases[] = {
      {60, 3, 2, -10, 98, "ended by time"},
      {60, 3, 2, 200, 150, "questions done with 20 s left"},
      {60, 3, 0, 200, 10, "no life left"},
      {60, 3, 2, 600, 0, "ended at its start"},
      {60, 3, 2, 595, 0, "ended within its first second"},
      {60, 3, 2, 640, 0, "mouse credits beyond the time elapsed"},
      {60, 3, 2, 589, 6000, "one whole second used"},
      {0, 3, 2, 0, 0, "a lesson without time"},
      {-5, 3, 2, -100, 0, "a hand-edited negative time"},
      {60, 0, 0, 200, 10, "a lesson without lives"},
      {2000000000, 3, 2, 0, 100, "a hand-edited huge time"},
  };
  // Time used is counted in whole seconds. For 589 tenths left, 11 tenths are used, which is 1 s,
  // so 60 / 1 gives 6000. At 595, 5 tenths is 0 s, and the result is 0 rather than a division by
  // zero. At -10, 61 s are used and 60 / 61 gives 98. A used time that comes out negative (640)
  // and a time allowed of zero or less both give 0. With no life left the result is 10.
  for (const auto& c : cases) EXPECT_EQ(Leistung(c.spielZeit, c.maxFalsch, c.leben, c.restzehntel), c.prozent) << c.what;
  // Unlike the percentage, the shown time keeps tenths, and it is clamped at 0.0 when the credits
  // exceed the time.
  struct Zeit { int restzehntel; const char* shown; } zeiten[] = {{-10, "61.0"}, {200, "40.0"}, {595, "0.5"}, {640, "0.0"}};
  for (const auto& z : zeiten) {
    Restzehntel = z.restzehntel;
    EXPECT_EQ(VorlageFelderFuellen("{ERGB}{ZEIT}"), Text(z.shown)) << z.restzehntel;
    EXPECT_GE(Prozent, 0);
  }
}

// The hand code is for a passed examination only: above 99 percent, never
// at 99 itself. Time used against the time allowed gives the percentage;
// the server is down, so a passed examination shows its code.
TEST_F(Seiten, TheHandCodeShowsOnlyAbove99Percent) {
  // Every case uses 1000 tenths, which is 100 s. So the allowed time alone sets the percentage:
  // for example 99 s allowed gives 99 % and no code, while 100 s gives 100 % and a code.
  struct Case { int spielZeit, restzehntel, prozent; bool code; } cases[] = {
      {98, -20, 98, false}, {99, -10, 99, false}, {100, 0, 100, true}, {101, 10, 101, true},
  };
  for (const auto& c : cases) {
    Lektion::AktLektion->SpielZeit = c.spielZeit;
    Restzehntel = c.restzehntel;
    const Text filled = VorlageFelderFuellen("{ERGB}{CODE}");
    EXPECT_EQ(Prozent, c.prozent);
    // When the percentage is too low, the {CODE} field fills to an empty text.
    EXPECT_EQ(!filled.Empty(), c.code) << c.prozent << " %: " << filled;
    if (c.code) EXPECT_EQ(OhneStriche(filled.Mid(filled.Instr(": ") + 2)).size(), 14u) << filled;
  }
}

TEST_F(Seiten, GradeAndPassBands) {
  struct Case { int prozent; const char* note; const char* pass; } cases[] = {
      {151, "First class performance", "Phrase48"}, {150, "Very good", "Phrase48"}, {126, "Very good", "Phrase48"},
      {125, "Good", "Phrase48"}, {100, "Good", "Phrase48"}, {99, "NearlyGood", "Phrase55"},
      {93, "NearlyGood", "Phrase55"}, {92, "NearlyGood", "Phrase56"}, {88, "NearlyGood", "Phrase56"},
      {87, "Respectable", "Phrase56"}, {86, "Respectable", "Phrase56"}, {85, "Respectable", "Phrase57"},
      {79, "Respectable", "Phrase57"}, {78, "Respectable", "Phrase49"}, {76, "Respectable", "Phrase49"},
      {75, "NearlyRespectable", "Phrase49"}, {68, "NearlyRespectable", "Phrase49"}, {67, "Satisfactory", "Phrase49"},
      {51, "Satisfactory", "Phrase49"}, {50, "NearlySatisfactory", "Phrase49"}, {38, "NearlySatisfactory", "Phrase49"},
      {37, "Unsatisfactory", "Phrase49"}, {26, "Unsatisfactory", "Phrase49"}, {25, "Very poor/fail", "Phrase49"},
      {0, "Very poor/fail", "Phrase49"},
  };
  // The grade bands traced by the cases are: above 150, 126 to 150, 100 to 125, 88 to 99, 76 to
  // 87, 68 to 75, 51 to 67, 38 to 50, 26 to 37, and 25 or less. The pass texts change at 100, 93,
  // 86 and 79, with Phrase49 at 78 and below.
  for (const auto& c : cases) {
    EXPECT_EQ(NotenToken(c.prozent), "{{" + Text(c.note) + "}}") << c.prozent;
    EXPECT_EQ(BestandenToken(c.prozent), "{{" + Text(c.pass) + "}}") << c.prozent;
  }
}

// The shipped English template in the three examinations a learner meets,
// the page as it reads once the server took the line.
TEST_F(Seiten, ShippedPageForEachWayAnExaminationEnds) {
  Englisch();
  // Reads the shipped template from the archive instead of the fixture folder.
  DatenPfad = kArchivePrefix;
  struct Case { int leben, restzehntel, prozent; const char* face; const char* note; const char* pass; bool code;
                std::vector<int> figure; } cases[] = {
      {2, -10, 98, "SmilyLacht", "Nearly good", "You just failed the test.", false, {48, 60, 64, 67, 72}},
      {0, -10, 10, "SmilyTraurig", "Very poor, failed", "The test is considered failed.", false,
       {32, 41, 42, 43, 44, 45, 46, 47, 48, 60}},
      {2, 200, 150, "SmilyLacht", "Very good", "You passed the test!", true, {48, 60, 64, 67, 72}},
  };
  for (const auto& c : cases) {
    // ZaehlerFalsch holds the lives left; 0 of them gives 10 % and the falling figure.
    ZaehlerFalsch = c.leben;
    Restzehntel = c.restzehntel;
    // The sound list is cleared for each case, because the figures would otherwise pile up across
    // cases.
    SoundTyp::SoundListe.clear();
    const Bewertung b = ErstelleBewertung(0);
    ASSERT_TRUE(SchreibeBewertung(b, true));
    const std::string page = Seite();
    EXPECT_EQ(Prozent, c.prozent);
    EXPECT_NE(page.find(std::string("src=\"") + c.face + ".png\""), std::string::npos) << c.prozent;
    EXPECT_NE(page.find(std::string("\"") + c.note + "!\""), std::string::npos) << c.prozent;
    EXPECT_NE(page.find(std::string("<b>") + c.pass + "</b>"), std::string::npos) << c.prozent;
    EXPECT_NE(page.find("\"Treble &amp; &lt;C&gt;\""), std::string::npos);
    EXPECT_EQ(page.find("{"), std::string::npos) << "every field filled";
    EXPECT_EQ(page.find("von"), std::string::npos) << "the English page reads \"of\"";
    const bool shown =
        page.find("Secret Code for teacher: Your result has been sent to your teacher.") != std::string::npos;
    EXPECT_EQ(shown, c.code) << c.prozent;
    EXPECT_TRUE(b.sendet) << "every page sends its line";
    EXPECT_TRUE(b.zeile.StartsWith("CODE|")) << b.zeile;
    EXPECT_TRUE(b.zeile.Contains("|Ann|B|3|")) << b.zeile;
    EXPECT_TRUE(b.zeile.Contains("|" + Text::FromInt(c.prozent) + "|")) << b.zeile;
    // The page without the line differs in its result field alone: the
    // hand code stands where the confirmation stood.
    const std::string sentText = "Your result has been sent to your teacher.";
    // Outside the result field, the sent page and the unsent page must match byte for byte. Where
    // a code is shown, putting it in place of the confirmation sentence turns the sent page into
    // the unsent one. Without a code, the two pages are simply equal.
    std::string ohne = b.gesendet;
    if (c.code) {
      const size_t at = b.nichtGesendet.find("Secret Code for teacher: ");
      ASSERT_NE(at, std::string::npos) << c.prozent;
      // The 25 characters skipped are the label itself; the code ends at the next tag or line end.
      const size_t from = at + 25, to = b.nichtGesendet.find_first_of("<\r", from);
      const std::string code = b.nichtGesendet.substr(from, to - from);
      EXPECT_TRUE(LiesCode(code, 3, true).pruefsummeStimmt) << code;
      ohne.replace(ohne.find(sentText), sentText.size(), code);
    }
    EXPECT_EQ(ohne, b.nichtGesendet) << c.prozent;
    EXPECT_EQ(Schlussfigur(), c.figure) << c.prozent;
  }
  // After the loop, the page on disk is the one from the last case, the 150 % examination.
  EXPECT_NE(Seite().find("right notes: <b>21</b> of 20"), std::string::npos);
  EXPECT_NE(Seite().find("time needed: <b>40.0 sec.</b> of 60 sec."), std::string::npos);
}

// Each page reads in its language alone, as a teacher reads it: its labels,
// the sentence that the result was sent, one mark after the pass text, and
// the decimal mark of the time.
TEST_F(Seiten, EachPageReadsInItsLanguage) {
  DatenPfad = kArchivePrefix;
  RegisterEmbeddedArchive();
  SetLocalizationMode(LOCALIZATION_ON);
  // Restzehntel 575 means 25 tenths were used. That shows as 2.5 with each language's decimal
  // mark.
  Restzehntel = 575;  // 2.5 s used: passed
  struct Case { int sprache; const char* datei; std::vector<std::string> liest, nie; } cases[] = {
      {0, "english.ini",
       {"Name of the exercise:<br>", "right notes: <b>21</b> of 20", "time needed: <b>2.5 sec.</b> of 60 sec.",
        "<b>You passed the test!</b>", "Secret Code for teacher: Your result has been sent to your teacher."},
       {"Lesson", "played", "!.", "wurde", "gesendet", "2,5"}},
      {1, "deutsch.ini",
       {"Name der Übung:<br>", "richtige Noten: <b>21</b> von 20",
        "benötigte Zeit: <b>2,5 Sek.</b> von 60 Sek.", "<b>Sie haben die Prüfung bestanden.</b>",
        "Geheimcode für den Lehrer: Ihr Ergebnis wurde an Ihren Lehrer gesendet."},
       {"gespielte", "dein", "!.", "2.5", "sent"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.datei);
    SetLocalizationLanguage(LoadLanguage(Text(kArchivePrefix) + c.datei));
    const Bewertung b = ErstelleBewertung(c.sprache);
    // In the cases here every examination passes, so each one holds its page until the server
    // answers.
    ASSERT_TRUE(b.wartet) << "a passed examination waits for the server's answer";
    ASSERT_TRUE(SchreibeBewertung(b, true));
    const std::string page = Seite();
    // Each text in liest must appear on the page, and no text in nie may appear.
    for (const std::string& text : c.liest) EXPECT_NE(page.find(text), std::string::npos) << text << "\n" << page;
    for (const std::string& text : c.nie) EXPECT_EQ(page.find(text), std::string::npos) << text << "\n" << page;
  }
  // The sentence while the line is on its way speaks to the learner as
  // the rest of the German texts do.
  EXPECT_EQ(LocalizeString("{{Sending result}}"), Text("Das Ergebnis wird an Ihren Lehrer gesendet ..."));
}

TEST_F(Seiten, HandCodeOnThePageWhenNoServerAnswers) {
  Englisch();
  DatenPfad = kArchivePrefix;
  // With false, the page carries the hand code, which is then decoded back into the examination's
  // data.
  ASSERT_TRUE(SchreibeBewertung(ErstelleBewertung(0), false));
  const Text page = LoadText(BenutzerPfad + "Bewertung.html");
  const int at = page.Instr("Secret Code for teacher: ");
  ASSERT_GT(at, 0) << page;
  const Text line = page.Mid(at + 25).Split("\r\n")[0];
  GelesenerCode g = LiesCode(line.Utf8(), 3, true);
  EXPECT_TRUE(g.pruefsummeStimmt) << line;
  // 15 is 150 % in tens. The name comes back in capitals. The error count is 3 allowed minus 2
  // lives left, and the key and system are the lesson's own.
  EXPECT_EQ(g.leistungZehner, 15);
  EXPECT_EQ(g.lektion, 3);
  EXPECT_EQ(g.name, "ANN");
  EXPECT_EQ(g.sekunden, 40);
  EXPECT_EQ(g.buch, "B");
  EXPECT_EQ(g.fehler, 1);
  EXPECT_EQ(g.tonart, 7);
  EXPECT_EQ(g.system, 1);
}

TEST_F(Seiten, TheHandCodeCarriesTheTimeOfEveryExaminationALessonCanSet) {
  Englisch();
  DatenPfad = kArchivePrefix;
  // Passed at the very end of the time (every question answered), at the
  // shortest times and at the longest a lesson can set.
  for (int zeit : {1, 60, 180, kMaxSpielZeit - 1, kMaxSpielZeit}) {
    SCOPED_TRACE(zeit);
    Lektion::AktLektion->SpielZeit = zeit;
    // Leaving no tenths uses the whole time, which gives exactly 100 %, the lowest value that
    // shows a code.
    ZaehlerRichtig = 0;
    Restzehntel = 0;
    ASSERT_TRUE(SchreibeBewertung(ErstelleBewertung(0), false));
    ASSERT_EQ(Prozent, 100);
    const Text page = LoadText(BenutzerPfad + "Bewertung.html");
    const int at = page.Instr("Secret Code for teacher: ");
    ASSERT_GT(at, 0);
    const Text line = page.Mid(at + 25).Split("\r\n")[0];
    GelesenerCode g = LiesCode(line.Utf8(), 3, true);
    EXPECT_TRUE(g.pruefsummeStimmt) << line;
    // The decoded seconds must match the allowed time all the way up to kMaxSpielZeit.
    EXPECT_EQ(g.sekunden, zeit) << line;
    EXPECT_NE(page.Instr("of " + Text::FromInt(zeit) + " sec."), 0);
  }
}

TEST_F(Seiten, UserLanguagePageShowsThePointsAndSendsNothing) {
  Englisch();
  DatenPfad = kArchivePrefix;
  // Language index 3 is the user-language page. It shows the points, has no code and no sent line.
  const Bewertung b = ErstelleBewertung(3);
  ASSERT_TRUE(SchreibeBewertung(b, false));
  const std::string page = Seite();
  EXPECT_NE(page.find("150 %"), std::string::npos) << page;
  EXPECT_EQ(page.find("PARSER-ERROR"), std::string::npos) << page;
  EXPECT_EQ(page.find("Secret"), std::string::npos);
  EXPECT_FALSE(b.sendet);
  EXPECT_TRUE(b.zeile.Empty());
}

TEST_F(Seiten, NoTemplateOrNoWritablePageLeavesNoPageAndSaysSo) {
  // An earlier page is placed first, so the test can check that a failed write leaves it
  // untouched.
  std::ofstream(dir_ + "user/Bewertung.html") << "the last examination";
  testing::internal::CaptureStderr();
  EXPECT_FALSE(SchreibeBewertung(ErstelleBewertung(0), false)) << "no template at all";
  // The error output names the template file that was looked for.
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Bewertung.vorl.en"), std::string::npos);
  EXPECT_EQ(Seite(), "the last examination");
  EXPECT_FALSE(Schlussfigur().empty()) << "the examination still closes with its figure";
  // Czech has no template of its own: the English page stands in.
  Vorlage("Bewertung.vorl.en", "<p>{NAME}</p>\r\n");
  testing::internal::CaptureStderr();
  // Index 2 looks for the Czech template, reports it missing and then uses the English one.
  EXPECT_TRUE(SchreibeBewertung(ErstelleBewertung(2), false));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Bewertung.vorl.cz"), std::string::npos);
  EXPECT_EQ(Seite(), "<p>Treble &amp; &lt;C&gt;</p>\r\n");
  // The per-user folder is a file: the page cannot be written.
  BenutzerPfad = Text(dir_ + "user/Bewertung.html/");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(SchreibeBewertung(ErstelleBewertung(0), false));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("page not written"), std::string::npos);
  EXPECT_FALSE(ErstelleInfoHtml("9.7.1"));
}

TEST_F(Seiten, InformationPageInTheCurrentLanguage) {
  Englisch();
  DatenPfad = kArchivePrefix;
  // InfoZeile localises the {{...}} phrases and puts the given version in place of {VERSION}.
  EXPECT_EQ(InfoZeile("{{Sight Read training}} Version {VERSION}", "9.7.1"), Text("Sight Reading Training Version 9.7.1"));
  for (const char* sprache : {"english.ini", "deutsch.ini"}) {
    SetLocalizationLanguage(LoadLanguage(Text(kArchivePrefix) + sprache));
    ASSERT_TRUE(ErstelleInfoHtml("9.7.1"));
    const std::string page = Seite("info.html");
    EXPECT_EQ(page.find("{"), std::string::npos) << sprache;
    EXPECT_NE(page.find(" Version 9.7.1<"), std::string::npos) << sprache;
    EXPECT_EQ(page.find("V 9.7.1"), std::string::npos) << sprache;
    EXPECT_NE(page.find("\r\n"), std::string::npos);
    // Unlike the evaluation template, the information page is written with CR LF line ends and no
    // byte-order mark.
    EXPECT_EQ(page.rfind("\xEF\xBB\xBF", 0), std::string::npos) << "no byte-order mark";
  }
}

TEST_F(Seiten, TheInformationPageTakesALanguageFileAsText) {
  Englisch();
  DatenPfad = kArchivePrefix;
  Vorlage("own.ini",
          "[LanguageDefinition]\nLanguageId=Own\nPhrase21=<script>document.title='ran'</script>A & B {VERSION}\n"
          "Informations=Info\nSight Read training=\"Sight\" {{Informations}}\n");
  SetLocalizationLanguage(LoadLanguage(Text(dir_ + "data/own.ini")));
  // A phrase's text is escaped as HTML, including the apostrophe and the opening brace. This keeps
  // a {VERSION} inside a phrase from being filled.
  EXPECT_EQ(InfoZeile("<div>{{Phrase21}}</div>", "9.7.1"),
            Text("<div>&lt;script&gt;document.title=&#39;ran&#39;&lt;/script&gt;A &amp; B &#123;VERSION}</div>"));
  // A {{...}} reference inside a phrase is still localised, and the phrase's quotes become &quot;.
  EXPECT_EQ(InfoZeile("<b>{{Sight Read training}}</b> {VERSION}", "9.7.1"),
            Text("<b>&quot;Sight&quot; Info</b> 9.7.1"));
  ASSERT_TRUE(ErstelleInfoHtml("9.7.1"));
  const std::string page = Seite("info.html");
  EXPECT_EQ(page.find("<script"), std::string::npos) << page;
  EXPECT_NE(page.find("&lt;script&gt;"), std::string::npos) << page;
}
