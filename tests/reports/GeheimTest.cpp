// The result line, its way to the result server, the hand code with its
// checksum and grouping, and the download of the sent-results list.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "CodeDecoder.h"
#include "LoopbackServer.h"
#include "ReportsHome.h"
#include "platform/gui/Gui.h"
#include "platform/gui/Requests.h"
#include "platform/sys/Date.h"
#include "platform/sys/Random.h"
#include "reports/ErgebnisSenden.h"
#include "reports/Geheim.h"
#include "settings/IniClass.h"

namespace {

// Calling this first makes sure the shared temporary HOME exists before a test reads or writes the
// program's own settings file, which stays cached at that place for the whole process.
const TempHome& Home() { return ReportsHome(); }

// An address on 127.0.0.1 where nothing listens.
std::string ClosedAddress() {
  int port;
  {
    // The probe server lives only inside this block, so by the time the address is built its port
    // has no listener, and a request to it fails at once.
    LoopbackServer probe(HttpReply(200, ""));
    port = probe.Port();
  }
  return "http://127.0.0.1:" + std::to_string(port);
}

// Takes events until every request has its answer (a timer keeps each
// wait short; the deadline is far beyond the requests' own time-outs).
std::map<int, HttpAnswer> Antworten(const std::set<int>& anfragen) {
  std::map<int, HttpAnswer> antworten;
  // The 50 ms timer makes WaitEvent return regularly, so the deadline check below also runs when
  // no answer arrives at all.
  Gadget timer = CreateTimer(50);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // Stops when every asked-for id has an answer or after 60 s; the map may then hold fewer entries
  // than the set, which callers check with count before reading.
  while (antworten.size() < anfragen.size() && std::chrono::steady_clock::now() < deadline) {
    // Answers to ids outside the set are left untaken; a second answer for the same id would
    // replace the first.
    if (WaitEvent() == EVENT_HTTPANSWER && anfragen.count(EventData()))
      antworten[EventData()] = TakeHttpAnswer(EventData());
  }
  FreeGadget(timer);
  return antworten;
}

// Drops every byte equal to c from the UTF-8 text; with '-' this undoes the grouping, and an ASCII
// dash can never match inside a multibyte sequence, whose bytes are all 0x80 or above.
std::string Ohne(const Text& code, char c) {
  std::string s;
  for (char ch : code.Utf8())
    if (ch != c) s += ch;
  return s;
}

}  // namespace

// Eleven fields in this order: CODE, date, name, book, lesson, time, performance, wrong answers,
// key, system, teacher. An empty book still leaves its empty field, as in "Ann Lee||26".
TEST(ResultLine, FieldsInOrderJoinedByBars) {
  struct Case { const char* date; const char* name; const char* book; int lesson, time, perf, wrong, key, system, teacher; const char* line; } cases[] = {
      {"05 Mar 2024", "Ann", "B", 3, 40, 150, 1, 7, 1, 12, "CODE|05 Mar 2024|Ann|B|3|40|150|1|7|1|12"},
      {"31 Dec 2025", "Ann Lee", "", 26, 0, 10, 3, 0, 3, 0, "CODE|31 Dec 2025|Ann Lee||26|0|10|3|0|3|0"},
      // A time below zero (mouse credits beyond the time elapsed) is none.
      {"01 Jan 2026", "Bo", "K", 1, -3, 0, 0, 11, 2, 4, "CODE|01 Jan 2026|Bo|K|1|0|0|0|11|2|4"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Geheim::ErgebnisZeile(c.date, c.name, c.book, c.lesson, c.time, c.perf, c.wrong, c.key, c.system, c.teacher),
              Text(c.line));
}

// Only A–Z, a–z, 0–9 and - _ . ~ pass unchanged; every other byte becomes %XX, so ë is sent as its
// two UTF-8 bytes %C3%AB and a blank as %20, never as +.
TEST(ResultLine, QueryIsFullyPercentEncoded) {
  struct Case { const char* query; const char* sent; } cases[] = {
      {"CODE|05 Mar 2024|Ann Lee", "CODE%7C05%20Mar%202024%7CAnn%20Lee"},
      {"a&b=c#d?e/f+g%h", "a%26b%3Dc%23d%3Fe%2Ff%2Bg%25h"},
      {"Zoë\r\n", "Zo%C3%AB%0D%0A"},
      {"keep-_.~AZaz09", "keep-_.~AZaz09"},
  };
  for (const auto& c : cases) EXPECT_EQ(QueryKodiert(c.query), Text(c.sent)) << c.query;
}

TEST(ResultLine, ServerAddressFromEnvironmentSettingOrDefault) {
  struct Case { const char* env; const char* setting; const char* chosen; } cases[] = {
      {"http://127.0.0.1:8080", "http://school.example", "http://127.0.0.1:8080"},
      {nullptr, "https://school.example/results/", "https://school.example/results"},
      {"", "", kStandardErgebnisServer},
      {"file:///etc/passwd", "ftp://x", kStandardErgebnisServer},
      {"/tmp/x", "http://school.example", "http://school.example"},
      {"http://", nullptr, kStandardErgebnisServer},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WaehleErgebnisServer(c.env, c.setting ? Text(c.setting) : Text()), Text(c.chosen))
        << (c.env ? c.env : "(unset)");
}

TEST(ResultLine, OnTheWireWithTheTeacherNumber) {
  Home();
  LoopbackServer server(HttpReply(200, "OK"));
  // Built from repeats of "1234567890" and cut to 507 digits, far past the nine digits a teacher
  // number may have.
  std::string lang;  // 507 digits
  while (lang.size() < 507) lang += "1234567890";
  lang.resize(507);
  // A teacher number has at most nine digits and no minus sign; any other
  // stored text is sent as 0 (unset), never as some other number.
  struct Case { std::string lehrer; const char* sent; } cases[] = {
      {"12a", "12"}, {"", "0"}, {"x", "0"}, {"7", "7"}, {"123456789", "123456789"}, {"4294967297", "0"},
      {lang, "0"}, {"+42", "42"}, {"-42", "0"}, {"-4294967297", "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lehrer);
    // The empty file name stands for the program's own settings file, which lies in the shared
    // HOME.
    IniClass::Schreiben("", "Allgemein", "Lehrer", c.lehrer);
    // The line carries today's date, so it is read before and after the line is made; if midnight
    // passes in between, either date is accepted below.
    const Text before = CurrentDate("%d %b %Y");
    const Geheim::Ergebnis ergebnis = Geheim::CryptCode("Ann Lee", "B", 3, 40, 150, 1, 7, 1);
    const Text after = CurrentDate("%d %b %Y");
    // SendeZeile only starts the request and returns its id; the answer comes later as an event,
    // taken by Antworten.
    const int anfrage = SendeZeile(Text(server.Url("")), "/code/code.php?code=", ergebnis.zeile);
    EXPECT_TRUE(Antworten({anfrage})[anfrage].ok);
    ASSERT_FALSE(server.Requests().empty());
    const std::string got = server.Requests().back();
    std::set<std::string> expected;
    for (const Text& date : {before, after})
      expected.insert("GET /code/code.php?code=" +
                      QueryKodiert("CODE|" + date + "|Ann Lee|B|3|40|150|1|7|1|").Utf8() + c.sent + " HTTP/1.1");
    EXPECT_TRUE(expected.count(got)) << got;
    EXPECT_NE(got.find("%20Lee"), std::string::npos) << "the blank of the name";
    // The hand code that stands in for the line holds the same result.
    EXPECT_EQ(Ohne(ergebnis.handCode, '-').size(), 14u) << ergebnis.handCode;
    // Three name letters and a book letter: the decoder must be told both, since the code itself
    // does not mark them.
    GelesenerCode g = LiesCode(ergebnis.handCode.Utf8(), 3, true);
    EXPECT_TRUE(g.pruefsummeStimmt) << ergebnis.handCode;
    EXPECT_EQ(g.name, "ANN");
    EXPECT_EQ(g.sekunden, 40);
  }
}

TEST(ResultLine, SentOnlyWhenTheServerTookItInTime) {
  Home();
  using Pace = LoopbackServer::Pace;
  // 40 bytes at 400 ms: a body, or a status line, still coming after the
  // 5 s time-out.
  const std::string langsam(40, 'x');
  // With 400 ms a byte, 40 bytes take 16 s, well past the 5 s time-out. headFirst sends its status
  // line at once and still counts as sent, so success is decided by the status, not by a complete
  // body. A 301 is not followed, and 204 counts as sent like 200.
  LoopbackServer ok(HttpReply(200, "")), created(HttpReply(204, "")), missing(HttpReply(404, "no")),
      failing(HttpReply(500, "")), silent(""), dripping(HttpReply(200, ""), Pace::Drip),
      headFirst(HttpReply(200, langsam), Pace::HeadThenDrip),
      moved("HTTP/1.1 301 Moved\r\nLocation: /code/code.php\r\nContent-Length: 0\r\n\r\n");
  struct Case { std::string address; bool sent; const char* what; } cases[] = {
      {ok.Url(""), true, "200"},
      {created.Url(""), true, "204"},
      {headFirst.Url(""), true, "200 at once, its body dripping past the time-out"},
      {missing.Url(""), false, "404"},
      {failing.Url(""), false, "500"},
      {moved.Url(""), false, "a redirect"},
      {ClosedAddress(), false, "none listening"},
      {silent.Url(""), false, "never answering"},
      {dripping.Url(""), false, "the status line dripping past the time-out"},
  };
  // Side by side, as requests run beside the program.
  std::map<int, const Case*> anfragen;
  // Every request is started before any waiting, so the slow servers run at the same time and the
  // whole test takes about one time-out, not nine.
  for (const auto& c : cases) anfragen[SendeZeile(Text(c.address), "/code/code.php?code=", "CODE|x")] = &c;
  std::set<int> offen;
  for (const auto& [anfrage, c] : anfragen) offen.insert(anfrage);
  auto antworten = Antworten(offen);
  for (const auto& [anfrage, c] : anfragen) {
    // A request that never ended within Antworten's 60 s fails here, before its ok flag is read.
    ASSERT_TRUE(antworten.count(anfrage)) << c->what;
    EXPECT_EQ(antworten[anfrage].ok, c->sent) << c->what;
  }
}

// The expected tens are the performance divided by 10, held at 25: 150 gives 15, 101 gives 10, and
// 259 and 300 both give 25. The two-letter name "Bo" makes the code one letter shorter, 13, and
// "zoe" decodes as "ZOE".
TEST(HandCode, ATeacherDecodesEveryField) {
  struct Case { const char* date; const char* name; const char* book; int lesson, time, perf, wrong, key, system;
                int tens; int day, month; const char* letters; int seconds; int length; } cases[] = {
      {"05 Mar 2024", "Ann", "B", 3, 40, 150, 1, 7, 1, 15, 5, 3, "ANN", 40, 14},
      {"31 Dec 2025", "zoe", "K", 25, 675, 100, 25, 11, 3, 10, 31, 12, "ZOE", 675, 14},
      {"01 Jan 2026", "Bo", "T", 1, 12, 259, 0, 0, 2, 25, 1, 1, "BO", 12, 13},
      {"09 Jul 2026", "Eve", "B", 2, 30, 300, 2, 5, 1, 25, 9, 7, "EVE", 30, 14},
      {"15 Sep 2026", "Uwe", "B", 4, 99, 101, 0, 6, 2, 10, 15, 9, "UWE", 99, 14},
  };
  for (const auto& c : cases) {
    Text code = Geheim::HandCode(c.date, c.name, c.book, c.lesson, c.time, c.perf, c.wrong, c.key, c.system);
    ASSERT_EQ(code.Len(), c.length) << code;
    // The decoder is told the name length, here the length of the expected letters.
    GelesenerCode g = LiesCode(code.Utf8(), static_cast<int>(std::string(c.letters).size()), true);
    EXPECT_TRUE(g.pruefsummeStimmt) << code;
    EXPECT_EQ(g.leistungZehner, c.tens) << code;
    EXPECT_EQ(g.lektion, c.lesson);
    EXPECT_EQ(g.tag, c.day);
    EXPECT_EQ(g.monat, c.month);
    EXPECT_EQ(g.tonart, c.key);
    EXPECT_EQ(g.name, c.letters);
    EXPECT_EQ(g.sekunden, c.seconds);
    EXPECT_EQ(g.system, c.system);
    EXPECT_EQ(g.buch, c.book);
    EXPECT_EQ(g.fehler, c.wrong);
  }
}

// Key 0 and system 2 give the README's fixed code; none of its letters is random, only the
// grouping is.
TEST(HandCode, TheReadmeExample) {
  // Lesson 3 of the bass book: C major on the bass staff.
  EXPECT_EQ(Geheim::HandCode("05 Mar 2024", "Ann", "B", 3, 40, 150, 1, 0, 2), Text("PDDXAHUUBOCBBT"));
  // The README's grouped example is one the program makes of that code:
  // its group sizes are draws the grouping can take, and give it back.
  std::ifstream in(std::string(TV_SOURCE_ROOT) + "/README.md");
  const std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The example is the first "for example" line followed by a backtick after the teachers'
  // heading. If that heading is missing, the search starts at npos and also fails, which the
  // assert catches.
  const std::string vor = "for example\n`";
  const size_t at = readme.find(vor, readme.find("## For teachers"));
  ASSERT_NE(at, std::string::npos);
  const Text beispiel(readme.substr(at + vor.size(), readme.find('`', at + vor.size()) - at - vor.size()));
  EXPECT_EQ(Ohne(beispiel, '-'), "PDDXAHUUBOCBBT");
  std::vector<int> draws;
  // Each group's length becomes one scripted draw, held to 2–4, because the last group may be
  // shorter than any draw.
  for (const Text& group : beispiel.Split("-")) draws.push_back(std::clamp(group.Len(), 2, 4));
  size_t next = 0;
  // Once the recorded draws run out, the last one is repeated.
  EXPECT_EQ(Geheim::Gruppieren("PDDXAHUUBOCBBT", [&] { return draws.at(std::min(next++, draws.size() - 1)); }),
            beispiel);
}

// A learner's own book holds up to 99 lessons, and a lesson up to 99 lives:
// every such code can be read and copied by hand, and a teacher decodes it
// by the README's table. The letters that were printable already stay.
TEST(HandCode, LessonsAndWrongAnswersUpTo99ArePrintableAndDecode) {
  // Printable: visible ASCII or Latin-1, never a dash (which the reader
  // drops), a blank, a control character or the invisible soft hyphen.
  auto lesbar = [](char32_t c) { return (c > ' ' && c < 0x7F && c != '-') || (c > 0xA0 && c <= 0xFF && c != 0xAD); };
  // Collects the lesson character of each n, to prove that no two lessons share one.
  std::set<char32_t> lektionsZeichen;
  for (int n = 0; n <= 99; ++n) {
    SCOPED_TRACE(n);
    const Text code = Geheim::HandCode("05 Mar 2024", "Ann", "B", n, 40, 150, n, 7, 1);
    const std::u32string zeichen = Zeichen(code.Utf8());
    // Counted in characters, not bytes: the accented letters used from value 62 on take two UTF-8
    // bytes each.
    ASSERT_EQ(zeichen.size(), 14u) << code;
    for (char32_t c : zeichen) EXPECT_TRUE(lesbar(c)) << code << ": U+" << std::hex << static_cast<int>(c);
    // Up to 61 a value is just 'A' plus n, the decoder's ASCII range. With a book and three name
    // letters, the lesson is character 1 and the wrong answers are character 12, just before the
    // checksum.
    if (n <= 61) {
      EXPECT_EQ(zeichen[1], static_cast<char32_t>('A' + n)) << code;
      EXPECT_EQ(zeichen[12], static_cast<char32_t>('A' + n)) << code;
    }
    lektionsZeichen.insert(zeichen[1]);
    const GelesenerCode g = LiesCode(code.Utf8(), 3, true);
    EXPECT_TRUE(g.pruefsummeStimmt) << code;
    EXPECT_EQ(g.lektion, n) << code;
    EXPECT_EQ(g.fehler, n) << code;
    EXPECT_EQ(g.name, "ANN") << code;
    EXPECT_EQ(g.sekunden, 40) << code;
  }
  EXPECT_EQ(lektionsZeichen.size(), 100u) << "each lesson a character of its own";
}

TEST(HandCode, FirstLetterByPerformance) {
  // 99 gives 9, so J; 260 would give 26 but is held at 25, so Z, like 259.
  struct Case { int perf; char letter; } cases[] = {{0, 'A'}, {99, 'J'}, {100, 'K'}, {259, 'Z'}, {260, 'Z'}, {300, 'Z'}};
  for (const auto& c : cases)
    EXPECT_EQ(Geheim::HandCode("05 Mar 2024", "Ann", "B", 3, 40, c.perf, 1, 7, 1).Asc(1), c.letter) << c.perf;
}

TEST(HandCode, ValuesBeyondTheAlphabetStayCoveredByTheChecksum) {
  // Lesson 26 gives the character after Z, lesson 58 a "{"; the checksum
  // still covers them, and a time past the code's range is held at its top.
  for (int lesson : {26, 58}) {
    // 'A' + 26 is '[' and 'A' + 58 is '{'. Both are still summed into the checksum, which the
    // decoder checks.
    Text code = Geheim::HandCode("05 Mar 2024", "Ann", "B", lesson, 40, 150, 30, 7, 1);
    ASSERT_EQ(code.Len(), 14);
    EXPECT_EQ(code.Asc(2), 'A' + lesson);
    GelesenerCode g = LiesCode(code.Utf8(), 3, true);
    EXPECT_TRUE(g.pruefsummeStimmt) << code;
    EXPECT_EQ(g.lektion, lesson);
    EXPECT_EQ(g.fehler, 30);
  }
  // A time of 5000 s is held at the code's top value, and a negative time reads as 0.
  EXPECT_EQ(LiesCode(Geheim::HandCode("05 Mar 2024", "Ann", "B", 3, 5000, 150, 1, 7, 1).Utf8(), 3, true).sekunden,
            Geheim::MAX_CODE_SECONDS);
  EXPECT_EQ(LiesCode(Geheim::HandCode("05 Mar 2024", "Ann", "B", 3, -4, 150, 1, 7, 1).Utf8(), 3, true).sekunden, 0);
  // Without a book the code is one letter shorter.
  Text ohneBuch = Geheim::HandCode("05 Mar 2024", "Ann", "", 3, 40, 150, 1, 7, 1);
  EXPECT_EQ(ohneBuch.Len(), 13);
  // Without a book, the decoder must skip the book letter, or the wrong answers and checksum would
  // be read one place off.
  EXPECT_TRUE(LiesCode(ohneBuch.Utf8(), 3, false).pruefsummeStimmt);
}

TEST(HandCode, MonthOfTheDateText) {
  struct Case { const char* date; int month; } cases[] = {
      {"05 Jan 2024", 1}, {"05 Mar 2024", 3}, {"05 may 2024", 5}, {"05 Dec 2024", 12}, {"05 Xyz 2024", 1}, {"05", 1}};
  for (const auto& c : cases) EXPECT_EQ(Geheim::MonatAusDatum(c.date), c.month) << c.date;
}

TEST(HandCode, GroupsOfScriptedDraws) {
  const Text code = "ABCDEFGHIJKLMN";
  struct Case { std::vector<int> draws; const char* grouped; } cases[] = {
      {{3, 4, 3, 3}, "ABC-DEFG-HIJ-KLM-N"},
      {{4, 4, 2, 4}, "ABCD-EFGH-IJ-KLMN"},
      {{4, 4, 4}, "ABCD-EFGH-IJKL-MN"},
      {{2, 2, 2, 2, 2, 2}, "AB-CD-EF-GH-IJ-KL-MN"},
  };
  for (const auto& c : cases) {
    size_t next = 0;
    // As these cases show, a draw is made only while three or more letters remain. A rest of one
    // or two letters becomes the last group without a draw, and a rest of four can still be split
    // by a draw of 3. The .at call fails the test if more draws are asked for than were scripted.
    EXPECT_EQ(Geheim::Gruppieren(code, [&] { return c.draws.at(next++); }), Text(c.grouped));
    EXPECT_EQ(next, c.draws.size()) << c.grouped;
  }
}

TEST(HandCode, GroupingKeepsTheCodeAndGroupSizes) {
  // A fixed seed makes the 300 random groupings the same on every run.
  SeedRnd(4711);
  for (const Text code : {Text("ABCDEFGHIJKLMN"), Text("ABCDEFGHIJKLM")}) {
    for (int run = 0; run < 300; ++run) {
      Text grouped = Geheim::Gruppieren(code, [] { return Rand(2, 4); });
      EXPECT_EQ(Ohne(grouped, '-'), code.Utf8());
      std::vector<Text> groups = grouped.Split("-");
      for (size_t i = 0; i < groups.size(); ++i) {
        int n = groups[i].Len();
        // Only the last group may have a single letter, the rest that no draw covers.
        if (i + 1 < groups.size()) EXPECT_TRUE(n >= 2 && n <= 4) << grouped;
        else EXPECT_TRUE(n >= 1 && n <= 4) << grouped;
      }
    }
  }
}

TEST(ResultList, KeepsTheCodeLinesLastFirst) {
  // Only lines starting with "CODE|" in upper case are kept, so "noise CODE|x" and "code|lower"
  // are dropped, and they come back last first. Lines end at \n with one \r before it removed, so
  // "CODE|a\r\r\n" keeps one \r, and even a bare "CODE|" is kept.
  struct Case { std::string liste; std::vector<Text> kept; } cases[] = {
      {"# sent results\r\nCODE|05 Mar 2024|Ann|B|3|40|150|1|7|1|12\r\nnoise CODE|x\nMAUS||Ann|150\n"
       "CODE|06 Mar 2024|Bo|B|4|50|120|0|7|1|12\ncode|lower\nCODE|",
       {"CODE|", "CODE|06 Mar 2024|Bo|B|4|50|120|0|7|1|12", "CODE|05 Mar 2024|Ann|B|3|40|150|1|7|1|12"}},
      {"", {}},
      {"\r\n\r\n", {}},
      {"CODE|a\r\r\nCODE|b", {"CODE|b", "CODE|a\r"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Geheim::CodeZeilen(c.liste), c.kept) << c.liste;
}

TEST(ResultList, FromTheServerPrintingNoneOfItsLines) {
  LoopbackServer server(HttpReply(200, "# sent results\r\nCODE|05 Mar 2024|Ann|B|3|40|150|1|7|1|12\r\n"
                                       "MAUS||Ann|150\nCODE|06 Mar 2024|Bo|B|4|50|120|0|7|1|12\n"));
  // Filled beforehand, to show the download replaces the list rather than adding to it.
  Geheim::CodeListe = {"old"};
  Geheim::LadeCodeServerListe(Text(server.Url("")));
  // While the download runs, its request id is held here; it is 0 when none runs.
  const int anfrage = Geheim::ListenAnfrage;
  ASSERT_NE(anfrage, 0);
  auto antworten = Antworten({anfrage});
  // Stderr is captured so the test can show that no result line, and with it no learner's name,
  // reaches the console.
  testing::internal::CaptureStderr();
  Geheim::CodeListeErhalten(antworten[anfrage]);
  std::string console = testing::internal::GetCapturedStderr();
  // Handling the answer clears the pending id.
  EXPECT_EQ(Geheim::ListenAnfrage, 0);
  EXPECT_EQ(Geheim::CodeListe, (std::vector<Text>{"CODE|06 Mar 2024|Bo|B|4|50|120|0|7|1|12",
                                                  "CODE|05 Mar 2024|Ann|B|3|40|150|1|7|1|12"}));
  EXPECT_EQ(server.Requests(), std::vector<std::string>{"GET /code/CodeDaten.txt HTTP/1.1"});
  EXPECT_EQ(console.find("Ann"), std::string::npos) << console;
  EXPECT_EQ(console.find("Bo|"), std::string::npos) << console;
}

TEST(ResultList, AFailedDownloadLeavesTheListAsItWas) {
  using Pace = LoopbackServer::Pace;
  LoopbackServer missing(HttpReply(404, "CODE|x")), silent(""),
      dripping(HttpReply(200, "CODE|late\n" + std::string(40, 'x')), Pace::HeadThenDrip),
      huge(HttpReply(200, "CODE|big\n" + std::string(1 << 20, 'x')));
  std::set<int> anfragen;
  for (const std::string& address : {missing.Url(""), ClosedAddress(), silent.Url(""), dripping.Url(""), huge.Url("")}) {
    Geheim::LadeCodeServerListe(Text(address));
    // Each start overwrites ListenAnfrage, so its id is saved at once; all five requests are
    // pending together.
    anfragen.insert(Geheim::ListenAnfrage);
  }
  const std::vector<Text> before = {"CODE|kept"};
  for (auto& [anfrage, antwort] : Antworten(anfragen)) {
    // The list is reset before each answer, so each failure is checked alone.
    Geheim::CodeListe = before;
    Geheim::CodeListeErhalten(antwort);
    EXPECT_EQ(Geheim::CodeListe, before) << anfrage;
  }
}
