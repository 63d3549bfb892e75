#include "settings/IniClass.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "TempHome.h"
#include "platform/stream/Stream.h"
#include "settings/ApiClass.h"

using namespace std::string_literals;

namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Spit(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Every test starts with an empty cache and its own folder.
class IniTest : public ::testing::Test {
 protected:
  void SetUp() override { IniClass::Liste.clear(); }
  Text File(const std::string& name, const std::string& bytes) {
    Spit(home.File(name), bytes);
    return Text(home.File(name));
  }
  TempHome home;
};

}  // namespace

TEST_F(IniTest, ParsesKeyLinesAndHeadersAsTheyStand) {
  Text f = File("r.ini",
                "v=0\n[A]\nKey = Value\na=b=c\n=x\ny=\n  [MIDI]  \nk=1\n[MIDI] ; comment\nk=2\n"
                "[L]\nNoten=[1]\nafter=3\n[D]\nd=first\nd=second\n; comment\nplain text\n");
  struct Case { const char* section; const char* key; const char* want; } cases[] = {
      {"", "v", "0"},          {"A", "Key", ""},       {"A", "Key ", " Value"}, {"A", "a", "b"},
      {"A", "", "x"},          {"A", "y", ""},         {"MIDI", "k", "1"},      {"MIDI ; comment", "k", "2"},
      {"Noten=1", "after", "3"}, {"L", "after", ""},   {"D", "d", "first"},     {"X", "none", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(IniClass::Lesen(f, c.section, c.key), Text(c.want)) << c.section << "/" << c.key;
}

TEST_F(IniTest, WriteRegroupsSectionsAndRewritesTheWholeFile) {
  struct Case { const char* before; const char* section; const char* key; const char* value; const char* after; } cases[] = {
      {"[A]\nx=1\n[B]\ny=2\n[A]\nz=3\n", "B", "y", "5", "[A]\nx=1\nz=3\n[B]\ny=5\n"},
      {"v=1\n[A]\nx=1\n", "A", "x", "2", "[]\nv=1\n[A]\nx=2\n"},
      {"[A]\nx=1\n", "New", "k", "v", "[A]\nx=1\n[New]\nk=v\n"},
      {"[A]\r\nd=1\r\nd=2\r\n; gone\r\n\r\n", "A", "d", "9", "[A]\nd=9\nd=2\n"},
      {"", "S", "k", "v", "[S]\nk=v\n"},
  };
  for (const auto& c : cases) {
    IniClass::Liste.clear();
    Text f = File("w.ini", c.before);
    IniClass::Schreiben(f, c.section, c.key, c.value);
    EXPECT_EQ(Slurp(home.File("w.ini")), c.after) << c.before;
  }
}

TEST_F(IniTest, EncodingsReadAndWriteBack) {
  struct Case { std::string bytes; } cases[] = {
      {"\xEF\xBB\xBF[S]\nk=\xC3\xA4\n"}, {"\xFF\xFE[\0S\0]\0\n\0k\0=\0\xE4\0\n\0"s}, {"\xFE\xFF\0[\0S\0]\0\n\0k\0=\0\xE4\0\n"s},
      {"[S]\nk=\xC3\xA4\n"}, {"[S]\nk=\xE4\n"},
  };
  for (const auto& c : cases) {
    IniClass::Liste.clear();
    Text f = File("e.ini", c.bytes);
    EXPECT_EQ(IniClass::Lesen(f, "S", "k"), Text("ä"));
    IniClass::Schreiben(f, "S", "other", "1");
    EXPECT_EQ(Slurp(home.File("e.ini")), "[S]\nk=\xE4\nother=1\n");
  }
}

// A UTF-16 surrogate without its partner is no character: the value reads
// as U+FFFD and, written and read again, stays so; a whole pair stays the
// one character it is.
TEST_F(IniTest, AValueReadsBackAsItWasReadWhateverItsBytes) {
  const Text ersatz = Text::Chr(0xFFFD);
  struct Case { const char* what; std::string bytes; Text key, value; } cases[] = {
      {"lone low surrogate", "\xFF\xFE=\0\xFF\xDF"s, "", ersatz},
      {"lone high surrogate at the end", "\xFF\xFEk\0=\0a\0\x00\xD8"s, "k", Text("a") + ersatz},
      {"high surrogate before a letter", "\xFF\xFEk\0=\0\x00\xD8" "b\0"s, "k", ersatz + Text("b")},
      {"pair in the wrong order", "\xFF\xFEk\0=\0\x00\xDC\x00\xD8"s, "k", ersatz + ersatz},
      {"big-endian lone low surrogate", "\xFE\xFF\0k\0=\xDC\x01"s, "k", ersatz},
      {"whole pair", "\xFF\xFEk\0=\0\x34\xD8\x1E\xDD"s, "k", Text("\xF0\x9D\x84\x9E")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    IniClass::Liste.clear();
    const Text read = IniClass::Lesen(File("u16.ini", c.bytes), "", c.key);
    EXPECT_EQ(read, c.value);
    Text out(home.File("out.ini"));
    std::filesystem::remove(home.File("out.ini"));
    IniClass::Schreiben(out, "", c.key, read);
    IniClass::UpdateIniFile(out);
    EXPECT_EQ(IniClass::Lesen(out, "", c.key), c.value);
    // What the store wrote is valid text of its encoding.
    EXPECT_EQ(LoadText(out), Text("[]\n") + c.key + "=" + c.value + "\n");
  }
}

TEST_F(IniTest, CharactersBeyondLatin1SurviveAWrite) {
  Text f = File("p.ini", "");
  IniClass::Schreiben(f, "Dvořák", "MausZeit", "120");
  IniClass::Liste.clear();
  EXPECT_EQ(IniClass::Lesen(f, "Dvořák", "MausZeit"), Text("120"));
}

TEST_F(IniTest, TextsTheFormatCannotHoldAreWrittenHarmlessly) {
  Text f = File("h.ini", "");
  IniClass::Schreiben(f, "Lesen 1", "Name", "My [first] = lesson\nline");
  IniClass::Schreiben(f, "Lesen 1", "Level", "2");
  IniClass::Liste.clear();
  EXPECT_EQ(IniClass::Lesen(f, "Lesen 1", "Name"), Text("My (first) - lesson line"));
  EXPECT_EQ(IniClass::Lesen(f, "Lesen 1", "Level"), Text("2"));
}

// Section and key names the format cannot hold are written mapped; asked
// for under the same names they read back, from memory and from the file.
TEST_F(IniTest, NamesWrittenMappedReadBackUnderTheirOwnNames) {
  struct Case { const char* section; const char* key; const char* value; } cases[] = {
      {"Ann [2]", "MausZeit", "120"}, {"Ann", "a=b", "1"}, {"[x]=y", "[k]", "2"}, {"two\nlines", "key\r", "3"},
  };
  Text f = File("n.ini", "");
  for (const auto& c : cases) IniClass::Schreiben(f, c.section, c.key, c.value);
  for (bool fromDisk : {false, true}) {
    if (fromDisk) IniClass::Liste.clear();
    for (const auto& c : cases)
      EXPECT_EQ(IniClass::Lesen(f, c.section, c.key), Text(c.value)) << c.section << " " << c.key << fromDisk;
  }
  EXPECT_EQ(IniClass::Lesen(f, "Ann (2)", "MausZeit"), Text("120")) << "the mapped name is the stored one";
}

// The save groups the sections in one pass over the lines: many sections,
// repeated and interleaved, keep the order of their first appearance.
TEST_F(IniTest, ManySectionsKeepTheirOrderAndLines) {
  std::string before, after;
  for (int i = 0; i < 3000; ++i) before += "[P" + std::to_string(i) + "]\nk=" + std::to_string(i) + "\n";
  for (int i = 0; i < 3000; i += 2) before += "[P" + std::to_string(i) + "]\nextra=" + std::to_string(i) + "\n";
  for (int i = 0; i < 3000; ++i) {
    after += "[P" + std::to_string(i) + "]\nk=" + std::to_string(i) + "\n";
    if (i % 2 == 0) after += "extra=" + std::to_string(i) + "\n";
  }
  after += "[New]\nx=1\n";
  Text f = File("many.ini", before);
  IniClass::Schreiben(f, "New", "x", "1");
  EXPECT_EQ(Slurp(home.File("many.ini")), after);
}

TEST_F(IniTest, CacheIgnoresTheDiskUntilUpdated) {
  Text f = File("c.ini", "[S]\nk=1\n");
  EXPECT_EQ(IniClass::Lesen(f, "S", "k"), Text("1"));
  Spit(home.File("c.ini"), "[S]\nk=2\n");
  EXPECT_EQ(IniClass::Lesen(f, "S", "k"), Text("1"));
  IniClass::UpdateIniFile("");
  EXPECT_EQ(IniClass::Lesen(f, "S", "k"), Text("1"));
  IniClass::UpdateIniFile(f);
  EXPECT_EQ(IniClass::Lesen(f, "S", "k"), Text("2"));
  EXPECT_EQ(IniClass::Liste.size(), 1u);
}

TEST_F(IniTest, SettingsFileAtFirstStart) {
  EXPECT_EQ(IniClass::Lesen("", "Allgemein", "Sprache"), Text(""));
  EXPECT_EQ(IniClass::Value("", "Allgemein", "Sprache"), 0);
  ASSERT_TRUE(CreateDir(ApiClass::AppPfad()));
  IniClass::Schreiben("", "Allgemein", "Sprache", "1");
  EXPECT_EQ(Slurp((ApiClass::AppPfad() + ApiClass::AppIniName()).Utf8()), "[Allgemein]\nSprache=1\n");
  EXPECT_EQ(IniClass::Liste.front()->Name, ApiClass::AppPfad() + ApiClass::AppIniName());
}

TEST_F(IniTest, ValueParsesLeniently) {
  Text f = File("v.ini", "[S]\na= 12abc\nb=-3\nc=$1F\nd=abc\n");
  EXPECT_EQ(IniClass::Value(f, "S", "a"), 12);
  EXPECT_EQ(IniClass::Value(f, "S", "b"), -3);
  EXPECT_EQ(IniClass::Value(f, "S", "c"), 31);
  EXPECT_EQ(IniClass::Value(f, "S", "d"), 0);
  EXPECT_EQ(IniClass::Value(f, "S", "missing"), 0);
}

// Writes that cannot be saved, also when the tests run as root: the value
// stays in memory, the store's hook hears of it, and what is on disk stays
// as it was.
TEST_F(IniTest, AFailedWriteKeepsTheValueInMemoryAndCallsTheHook) {
  struct Case { const char* name; const char* file; std::function<void(const std::string&)> arrange; } cases[] = {
      {"missing folder", "missing/dir/x.ini", [](const std::string&) {}},
      {"read-only file", "ro.ini", [](const std::string& p) { Spit(p, "[S]\na=1\n"), chmod(p.c_str(), 0444); }},
      {"folder in place of the file", "folder.ini", [](const std::string& p) { CreateDir(Text(p)); }},
      {"pipe in place of the file", "pipe.ini", [](const std::string& p) { mkfifo(p.c_str(), 0600); }},
  };
  for (const auto& c : cases) {
    IniClass::Liste.clear();
    std::string path = home.File(c.file);
    c.arrange(path);
    std::string before = std::filesystem::is_regular_file(path) ? Slurp(path) : "";
    std::vector<Text> reported;
    IniClass::Schreibfehler = [&](const Text& file) { reported.push_back(file); };
    IniClass::Schreiben(Text(path), "S", "k", "v");
    IniClass::Schreibfehler = nullptr;
    EXPECT_EQ(reported, std::vector<Text>{Text(path)}) << c.name;
    EXPECT_EQ(IniClass::Lesen(Text(path), "S", "k"), Text("v")) << c.name;
    if (!before.empty()) EXPECT_EQ(Slurp(path), before) << c.name;
  }
  EXPECT_EQ(FileType(Text(home.File("folder.ini"))), FileKind::Dir);
}

// A value that could not be saved stays in effect, but only what the file
// held and what was written since is ever saved: a later write that can be
// saved never brings along the value the learner was told was not saved.
TEST_F(IniTest, AValueThatWasNotSavedIsNeverSavedByALaterWrite) {
  const std::string path = home.File("later.ini");
  Text f = File("later.ini", "[S]\na=1\n");
  chmod(path.c_str(), 0444);
  IniClass::Schreiben(f, "S", "a", "2");
  IniClass::Schreiben(f, "S", "new", "x");
  chmod(path.c_str(), 0644);
  EXPECT_EQ(IniClass::Lesen(f, "S", "a"), Text("2")) << "in effect until the program ends";
  EXPECT_EQ(IniClass::Lesen(f, "S", "new"), Text("x"));

  IniClass::Schreiben(f, "S", "b", "3");
  EXPECT_EQ(Slurp(path), "[S]\na=1\nb=3\n");
  EXPECT_EQ(IniClass::Lesen(f, "S", "a"), Text("2"));

  // Written again and saved, the value is the file's.
  IniClass::Schreiben(f, "S", "a", "4");
  EXPECT_EQ(Slurp(path), "[S]\na=4\nb=3\n");
  EXPECT_EQ(IniClass::Lesen(f, "S", "a"), Text("4"));
  IniClass::Liste.clear();
  EXPECT_EQ(IniClass::Lesen(f, "S", "new"), Text());
}

// A file that exists but cannot be read is never replaced by what the
// store made of it (nothing). Root reads every file, so the write runs as
// another user in a child process.
TEST_F(IniTest, AnUnreadableFileIsNeverOverwritten) {
  const std::string path = home.File("locked.ini");
  const std::string before = "[S]\na=1\nb=2\n";
  Text f = File("locked.ini", before);
  auto write = [&] {
    IniClass::Liste.clear();
    IniClass::Schreiben(f, "S", "c", "3");
  };
  chmod(path.c_str(), 0200);
  if (geteuid() == 0) {
    const uid_t other = 54321;
    ASSERT_EQ(chown(path.c_str(), other, other), 0);
    // The folder is the other user's to write in, so that only the store
    // keeps the file from being replaced.
    ASSERT_EQ(chmod(home.Path().c_str(), 0777), 0);
    EXPECT_EXIT(
        {
          if (setgid(other) != 0 || setuid(other) != 0) std::_Exit(2);
          write();
          std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
  } else {
    write();
  }
  chmod(path.c_str(), 0600);
  EXPECT_EQ(Slurp(path), before);
}

TEST(ApiClass, PerUserFolderAndFileProbe) {
  TempHome home;
  Text path = ApiClass::AppPfad();
  EXPECT_TRUE(path.EndsWith("/"));
  EXPECT_EQ(path, Text(home.Path() + "/.local/share/Vellquist/test_settings/"));
  EXPECT_EQ(ApiClass::AppIniName(), Text("test_settings.Ini"));
  Spit(home.File("f.txt"), "x");
  EXPECT_EQ(ApiClass::FileExists(Text(home.File("f.txt"))), 1);
  EXPECT_EQ(ApiClass::FileExists(Text(home.File("F.TXT"))), 1);
  EXPECT_EQ(ApiClass::FileExists(Text(home.File("g.txt"))), 0);
  EXPECT_EQ(ApiClass::FileExists(Text(home.Path())), 0);
  RegisterEmbeddedArchive();
  EXPECT_EQ(ApiClass::FileExists("ZIP::Incbin::DATEN.ZIP//SETUP.lst"), 1);
  EXPECT_EQ(ApiClass::FileExists("ZIP::Incbin::DATEN.ZIP//nothing.ini"), 0);
}

// The per-user folder comes from XDG_DATA_HOME, else HOME, else the user
// database; only absolute folders count. A user with none of these has no
// per-user folder at all, and the settings are neither read nor written
// (never at the root of the file system).
TEST(ApiClass, PerUserFolderFollowsTheHomeFolder) {
  TempHome home;
  const passwd* me = getpwuid(getuid());
  ASSERT_TRUE(me);
  const std::string fromDatabase = std::string(me->pw_dir) + "/.local/share/Vellquist/test_settings/";
  struct Case { const char* home; const char* data; std::string want; } cases[] = {
      {"/h/ann", nullptr, "/h/ann/.local/share/Vellquist/test_settings/"},
      {"/h/ann/", "/d/x/", "/d/x/Vellquist/test_settings/"},
      {"/h/ann", "relative", "/h/ann/.local/share/Vellquist/test_settings/"},
      {nullptr, nullptr, fromDatabase},
      {"", "", fromDatabase},
      {".", nullptr, fromDatabase},
  };
  for (const auto& c : cases) {
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    c.data ? setenv("XDG_DATA_HOME", c.data, 1) : unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(ApiClass::AppPfad(), Text(c.want)) << (c.home ? c.home : "(no HOME)");
  }
  if (geteuid() != 0) return;  // only root can become a user the database lacks
  EXPECT_EXIT(
      {
        unsetenv("HOME");
        unsetenv("XDG_DATA_HOME");
        if (setgid(54321) != 0 || setuid(54321) != 0 || getpwuid(54321)) std::_Exit(2);
        IniClass::Liste.clear();
        bool ok = ApiClass::AppPfad().Empty() && IniClass::Lesen("", "Allgemein", "Sprache").Empty();
        IniClass::Schreiben("", "Allgemein", "Sprache", "1");
        ok = ok && FileType("/Vellquist") == FileKind::None && FileType("/.local/share/Vellquist") == FileKind::None;
        std::_Exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}
