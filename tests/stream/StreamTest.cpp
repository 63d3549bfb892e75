#include "platform/stream/Stream.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "LoopbackServer.h"
#include "TempHome.h"

using namespace std::string_literals;

namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Spit(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string Fixture(const char* name) { return std::string(std::getenv("TV_SOURCE_DIR")) + "/tests/fixtures/" + name; }

class ArchiveTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static std::string zip = Slurp(Fixture("sample.zip"));
    RegisterArchive("SAMPLE.ZIP", zip.data(), zip.size());
  }
};

}  // namespace

TEST_F(ArchiveTest, EntriesAreFoundWithoutRegardToCase) {
  struct Case { const char* url; const char* start; } cases[] = {
      {"ZIP::Incbin::SAMPLE.ZIP//Stored.txt", "stored entry"},
      {"ZIP::Incbin::SAMPLE.ZIP//stored.TXT", "stored entry"},
      {"ZIP::Incbin::sample.zip//sub/deflated name60.txt", "deflated deflated"},
      {"ZIP::Incbin::SAMPLE.ZIP//Sub/Deflated Name60.txt", "deflated deflated"},
  };
  for (const auto& c : cases) {
    auto bytes = LoadBytes(c.url);
    ASSERT_TRUE(bytes) << c.url;
    EXPECT_EQ(bytes->rfind(c.start, 0), 0u) << c.url;
  }
  EXPECT_EQ(LoadBytes("ZIP::Incbin::SAMPLE.ZIP//Sub/Deflated Name60.txt")->size(), 1800u);
}

TEST_F(ArchiveTest, MissingEntryOrArchiveOpensNothing) {
  EXPECT_EQ(ReadFile("ZIP::Incbin::SAMPLE.ZIP//nope.txt"), nullptr);
  EXPECT_EQ(ReadFile("ZIP::Incbin::OTHER.ZIP//Stored.txt"), nullptr);
  EXPECT_EQ(WriteFile("ZIP::Incbin::SAMPLE.ZIP//Stored.txt"), nullptr);
}

TEST_F(ArchiveTest, CopyFileFromArchiveAndMissingSourceCopiesNothing) {
  TempHome home;
  EXPECT_TRUE(CopyFile("ZIP::Incbin::SAMPLE.ZIP//STORED.TXT", Text(home.File("copy.txt"))));
  EXPECT_EQ(Slurp(home.File("copy.txt")), "stored entry\nsecond line\n");
  EXPECT_FALSE(CopyFile("ZIP::Incbin::SAMPLE.ZIP//none", Text(home.File("none.txt"))));
  EXPECT_EQ(FileType(Text(home.File("none.txt"))), FileKind::None);
}

TEST_F(ArchiveTest, LinesOfAnArchiveEntry) {
  StreamRef s = ReadFile("utf8::ZIP::Incbin::SAMPLE.ZIP//Stored.txt");
  ASSERT_TRUE(s);
  EXPECT_EQ(ReadLine(s), Text("stored entry"));
  EXPECT_EQ(ReadLine(s), Text("second line"));
  EXPECT_TRUE(Eof(s));
}

TEST(EmbeddedArchive, HoldsTheInstallListUnderAnyCase) {
  RegisterEmbeddedArchive();
  StreamRef s = ReadFile(Text(kArchivePrefix) + "setup.LST");
  ASSERT_TRUE(s);
  EXPECT_EQ(ReadLine(s), Text("anleitung.html.XX"));
}

TEST(TextFiles, LoadTextDetectsTheEncoding) {
  TempHome home;
  struct Case { std::string bytes; Text want; } cases[] = {
      {"\xFE\xFF\x00\xE4\x01\x59"s, Text("äř")},
      {"\xFF\xFE\xE4\x00\x59\x01"s, Text("äř")},
      {"\xEF\xBB\xBF\xC3\xA4", Text("ä")},
      {"\xC3\xA4", Text("ä")},
      {"\xE4", Text("ä")},
      {"a\r\nb", Text("a\r\nb")},
  };
  for (const auto& c : cases) {
    Spit(home.File("t.txt"), c.bytes);
    EXPECT_EQ(LoadText(Text(home.File("t.txt"))), c.want) << c.bytes;
  }
  EXPECT_EQ(LoadText(Text(home.File("missing.txt"))), Text(""));
}

TEST(TextFiles, SaveTextWritesLatin1OrUtf8WithMarkWhenNeeded) {
  TempHome home;
  Text path(home.File("s.ini"));
  ASSERT_TRUE(SaveText("Größe\n", path, TextFormat::Latin1));
  EXPECT_EQ(Slurp(home.File("s.ini")), "Gr\xF6\xDF" "e\n");
  ASSERT_TRUE(SaveText("Dvořák\n", path, TextFormat::Latin1));
  EXPECT_EQ(Slurp(home.File("s.ini")), "\xEF\xBB\xBF" "Dvo\xC5\x99\xC3\xA1k\n");
  EXPECT_EQ(LoadText(path), Text("Dvořák\n"));
  ASSERT_TRUE(SaveText("ä", path, TextFormat::Utf8));
  EXPECT_EQ(Slurp(home.File("s.ini")), "\xC3\xA4");
}

TEST(TextFiles, FailedSaveReportsFalseAndKeepsTheOldFile) {
  TempHome home;
  EXPECT_FALSE(SaveText("x", Text(home.File("no/such/dir/f.ini")), TextFormat::Latin1));
  Spit(home.File("keep.ini"), "old");
  chmod(home.Path().c_str(), 0500);
  bool saved = SaveText("new", Text(home.File("keep.ini")), TextFormat::Latin1);
  chmod(home.Path().c_str(), 0700);
  if (geteuid() != 0) EXPECT_FALSE(saved);  // root writes anywhere
  if (!saved) EXPECT_EQ(Slurp(home.File("keep.ini")), "old");
  for (auto& e : std::filesystem::directory_iterator(home.Path()))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << "temporary file left behind";
}

TEST(TextFiles, LineReadingAndWriting) {
  TempHome home;
  Spit(home.File("l.txt"), "one\r\ntwo\nthree");
  StreamRef in = ReadFile(Text(home.File("l.txt")));
  EXPECT_EQ(ReadLine(in), Text("one"));
  EXPECT_EQ(ReadLine(in), Text("two"));
  EXPECT_FALSE(Eof(in));
  EXPECT_EQ(ReadLine(in), Text("three"));
  EXPECT_TRUE(Eof(in));
  CloseFile(in);

  StreamRef out = WriteFile(Text("utf8::") + Text(home.File("w.txt")));
  ASSERT_TRUE(out);
  EXPECT_TRUE(WriteLine(out, "ä"));
  CloseFile(out);
  EXPECT_EQ(Slurp(home.File("w.txt")), "\xC3\xA4\r\n");
}

TEST(Files, NamesMatchWithoutRegardToCaseForReadingAndWriting) {
  TempHome home;
  Text dir(home.Path() + "/");
  ASSERT_TRUE(SaveText("[A]\n", dir + "Lektionen.Ini", TextFormat::Latin1));
  EXPECT_EQ(LoadText(dir + "Lektionen.ini"), Text("[A]\n"));
  ASSERT_TRUE(SaveText("[B]\n", dir + "LEKTIONEN.INI", TextFormat::Latin1));
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(home.Path())) {
    ++files;
    EXPECT_EQ(e.path().filename(), "Lektionen.Ini");
  }
  EXPECT_EQ(files, 1);
  EXPECT_EQ(LoadText(dir + "lektionen.ini"), Text("[B]\n"));
  EXPECT_EQ(FileType(dir + "LEKTIONEN.ini"), FileKind::File);
}

TEST(Files, FoldersAndNames) {
  TempHome home;
  Text deep = Text(home.Path()) + "/a/b/c";
  EXPECT_TRUE(CreateDir(deep));
  EXPECT_EQ(FileType(deep), FileKind::Dir);
  EXPECT_EQ(ReadFile(deep), nullptr) << "a folder is not a readable file";
  struct Case { Text got; const char* want; } cases[] = {
      {StripAll("/usr/bin/TavrinoVasto"), "TavrinoVasto"},
      {StripAll("/x/Example.exe"), "Example"},
      {StripExt("/a.b/c"), "/a.b/c"},
      {StripDir("/a/b.ini"), "b.ini"},
      {ExtractDir("/a/b.ini"), "/a"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, Text(c.want)) << c.want;
}

TEST(Http, GetReturnsTheBodyOfASuccessOnly) {
  LoopbackServer ok(HttpReply(200, "CODE|x\n"));
  LoopbackServer missing(HttpReply(404, "nope"));
  LoopbackServer huge(HttpReply(200, std::string((1 << 20) + 10, 'x')));
  EXPECT_EQ(HttpGet(Text(ok.Url("/code/CodeDaten.txt"))), std::optional<std::string>("CODE|x\n"));
  EXPECT_EQ(ok.Requests().at(0), "GET /code/CodeDaten.txt HTTP/1.1");
  EXPECT_FALSE(HttpGet(Text(missing.Url("/x"))));
  EXPECT_FALSE(HttpGet(Text(huge.Url("/x"))));
  EXPECT_EQ(LoadText(Text(ok.Url("/y"))), Text("CODE|x\n"));
}

TEST(Http, NothingListeningOrNoAnswerFailsWithinTheTimeLimit) {
  int closedPort;
  { LoopbackServer gone(HttpReply(200, "")); closedPort = gone.Port(); }
  EXPECT_FALSE(HttpGet(Text("http://127.0.0.1:" + std::to_string(closedPort) + "/")));
  LoopbackServer silent("");
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(HttpGet(Text(silent.Url("/"))));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
}
