/*
 * Tests for the stream layer: ZIP archives registered from memory and read through "ZIP::Incbin::"
 * paths, loading text with encoding detection, saving text, case-blind file names, and HTTP
 * fetches with their status parsing, time-outs, proxies and aborts. Slurp and Spit read and write
 * raw bytes through the standard library, so each expectation is checked apart from the code under
 * test. OneEntryZip builds archives whose headers can declare sizes their data does not match. The
 * HTTP tests start every transfer at once against its own loopback server before collecting any
 * answer, so the time-outs they wait for overlap instead of adding up.
 */
#include "platform/stream/Stream.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include <zlib.h>

#include "LoopbackServer.h"
#include "ScopedEnv.h"
#include "platform/stream/Archive.h"
#include "TempHome.h"

using namespace std::string_literals;

namespace {

// Returns the whole file as bytes. A missing file opens no stream, so the iterator range is empty
// and the result is "".
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary ofstream is flushed and closed at the end of this statement, so the bytes are on
// disk before the caller's next line reads them.
void Spit(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// TV_SOURCE_ROOT must expand to a string literal, because it is joined to the next literal at
// compile time.
std::string Fixture(const char* name) { return std::string(TV_SOURCE_ROOT "/tests/fixtures/") + name; }

class ArchiveTest : public ::testing::Test {
 protected:
  // Runs once before the suite's first test. RegisterArchive gets only a pointer and a size, so
  // the bytes are kept in a function-local static that lasts until the process ends.
  static void SetUpTestSuite() {
    static std::string zip = Slurp(Fixture("sample.zip"));
    RegisterArchive("SAMPLE.ZIP", zip.data(), zip.size());
  }
};

}  // namespace

// The archive name and the entry path after "//" both match whatever their case. rfind(start, 0)
// == 0 is a starts-with check.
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
  // The deflated entry must expand to exactly 1800 bytes, not merely begin with the right text.
  EXPECT_EQ(LoadBytes("ZIP::Incbin::SAMPLE.ZIP//Sub/Deflated Name60.txt")->size(), 1800u);
}

// An unknown entry and an unregistered archive both yield null. Archive entries are read-only, so
// WriteFile refuses them as well.
TEST_F(ArchiveTest, MissingEntryOrArchiveOpensNothing) {
  EXPECT_EQ(ReadFile("ZIP::Incbin::SAMPLE.ZIP//nope.txt"), nullptr);
  EXPECT_EQ(ReadFile("ZIP::Incbin::OTHER.ZIP//Stored.txt"), nullptr);
  EXPECT_EQ(WriteFile("ZIP::Incbin::SAMPLE.ZIP//Stored.txt"), nullptr);
}

TEST_F(ArchiveTest, CopyFileFromArchiveAndMissingSourceCopiesNothing) {
  TempHome home;
  EXPECT_TRUE(CopyFile("ZIP::Incbin::SAMPLE.ZIP//STORED.TXT", Text(home.File("copy.txt"))));
  EXPECT_EQ(Slurp(home.File("copy.txt")), "stored entry\nsecond line\n");
  // A failed copy must not leave an empty destination behind; FileType reporting None proves that
  // nothing was created.
  EXPECT_FALSE(CopyFile("ZIP::Incbin::SAMPLE.ZIP//none", Text(home.File("none.txt"))));
  EXPECT_EQ(FileType(Text(home.File("none.txt"))), FileKind::None);
}

TEST_F(ArchiveTest, LinesOfAnArchiveEntry) {
  // The "utf8::" prefix in front of the archive path picks the encoding for the lines. ReadLine
  // drops each line's ending, and Eof turns true only after the last line.
  StreamRef s = ReadFile("utf8::ZIP::Incbin::SAMPLE.ZIP//Stored.txt");
  ASSERT_TRUE(s);
  EXPECT_EQ(ReadLine(s), Text("stored entry"));
  EXPECT_EQ(ReadLine(s), Text("second line"));
  EXPECT_TRUE(Eof(s));
}

namespace {

// Writes little-endian, as ZIP requires: Put16(out, 0x1234) appends 0x34 and then 0x12. Put32
// writes the low half first.
void Put16(std::string& out, unsigned v) { out += char(v & 0xFF), out += char(v >> 8 & 0xFF); }
void Put32(std::string& out, uint32_t v) { Put16(out, v & 0xFFFF), Put16(out, v >> 16); }

// A one-entry ZIP whose headers declare `declared` bytes for data that is
// stored (method 0) or raw-deflated (method 8) as given.
std::string OneEntryZip(const std::string& data, int method, uint32_t declared) {
  // A stored entry (method 0) keeps the data unchanged; only method 8 replaces it with the
  // compressed bytes.
  std::string packed = data;
  if (method == 8) {
    z_stream z{};
    // A window of -15 asks zlib for a raw deflate stream with no zlib header or trailer, which is
    // the form ZIP method 8 expects.
    deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives an upper limit on the output size, so a single deflate call with Z_FINISH
    // can complete. The buffer is then cut to total_out.
    packed.assign(deflateBound(&z, data.size()), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = data.size();
    z.next_out = reinterpret_cast<Bytef*>(packed.data());
    z.avail_out = packed.size();
    deflate(&z, Z_FINISH);
    packed.resize(z.total_out);
    deflateEnd(&z);
  }
  const std::string name = "entry.txt";
  // The CRC is taken over the uncompressed data, as ZIP specifies.
  uint32_t crc = crc32(0, reinterpret_cast<const Bytef*>(data.data()), data.size());
  // These fields are shared by the local header and the central record: flags, method, time and
  // date, CRC, the real compressed size, the declared uncompressed size (the value under test),
  // the name length, and an extra length of 0.
  auto fields = [&](std::string& out) {
    Put16(out, 0), Put16(out, method), Put32(out, 0), Put32(out, crc);
    Put32(out, packed.size()), Put32(out, declared), Put16(out, name.size()), Put16(out, 0);
  };
  std::string zip;
  // The three 32-bit signatures begin, in order, the local header, the central directory entry and
  // the end-of-central-directory record.
  Put32(zip, 0x04034b50), Put16(zip, 20), fields(zip);
  zip += name + packed;
  // The central directory starts right after the one local entry; its offset and size go into the
  // end record.
  uint32_t central = zip.size();
  Put32(zip, 0x02014b50), Put16(zip, 20), Put16(zip, 20), fields(zip);
  // Comment length, disk number and internal attributes, then external attributes and the local
  // header's offset, which is 0 because that header starts the file.
  Put16(zip, 0), Put16(zip, 0), Put16(zip, 0), Put32(zip, 0), Put32(zip, 0);
  zip += name;
  uint32_t centralSize = zip.size() - central;
  // The end record says: disk 0, one entry on this disk, one entry in total, then the directory's
  // size and offset, and no comment.
  Put32(zip, 0x06054b50), Put16(zip, 0), Put16(zip, 0), Put16(zip, 1), Put16(zip, 1);
  Put32(zip, centralSize), Put32(zip, central), Put16(zip, 0);
  return zip;
}

}  // namespace

// An entry is read only when its bytes are what its header declares; a
// header declaring far more than its data can give is refused before
// anything of that size is allocated (checked under a memory limit).
TEST(ArchiveSizesDeathTest, EntriesDeclaringOtherSizesThanTheirDataAreRefused) {
  // 100000 zeros deflate to a few hundred bytes. A declared size that disagrees with them can
  // therefore be caught only by actually inflating the data.
  const std::string text(700, 'a'), zeros(100000, '\0');
  struct Case { const char* name; std::string data; int method; uint32_t declared; bool reads; } cases[] = {
      {"stored", text, 0, 700, true},
      {"stored, 4 GiB declared", text, 0, 0xFFFFFFFFu, false},
      {"stored, one byte more declared", text, 0, 701, false},
      {"deflated", zeros, 8, 100000, true},
      {"deflated, 4 GiB declared", zeros, 8, 0xFFFFFFFFu, false},
      {"deflated, more declared than it gives", zeros, 8, 100010, false},
      {"deflated, less declared than it gives", zeros, 8, 99990, false},
  };
  // Runs inside the death test's child process, so the memory limit and the registered archives
  // never reach the rest of the test run.
  auto readAll = [&] {
#ifndef __SANITIZE_ADDRESS__
    // (AddressSanitizer reserves more address space than the limit allows;
    // its own allocator stops an allocation of the declared size there.)
    rlimit memory{};
    // A 1 GiB address-space cap. If the code allocated 0xFFFFFFFF bytes, the allocation would fail
    // and the child would not exit with 0.
    memory.rlim_cur = memory.rlim_max = rlim_t{1} << 30;
    setrlimit(RLIMIT_AS, &memory);
#endif
    bool right = true;
    int i = 0;
    for (const auto& c : cases) {
      static std::vector<std::string> zips;  // registered memory outlives the read
      zips.push_back(OneEntryZip(c.data, c.method, c.declared));
      // Each case gets its own name, LYING0.ZIP, LYING1.ZIP and so on, so no registration replaces
      // another.
      Text archive = "LYING" + Text::FromInt(i++) + ".ZIP";
      RegisterArchive(archive, zips.back().data(), zips.back().size());
      auto bytes = ReadArchiveEntry(archive, "entry.txt");
      // A case that should read must return exactly its data; any other case must return an empty
      // optional.
      bool ok = c.reads ? bytes == c.data : !bytes;
      if (!ok) std::fprintf(stderr, "wrong: %s\n", c.name);
      right = right && ok;
    }
    return right;
  };
  // In the "threadsafe" style, gtest re-runs the test binary for the child process instead of
  // forking the current, possibly threaded, process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // _Exit skips destructors and atexit handlers. The exit code is 0 only when every case came out
  // right, and "" accepts any stderr output.
  EXPECT_EXIT(std::_Exit(readAll() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST(EmbeddedArchive, HoldsTheInstallListUnderAnyCase) {
  // This must run before the embedded archive can be reached under kArchivePrefix. The name is
  // then looked up in mixed case.
  RegisterEmbeddedArchive();
  StreamRef s = ReadFile(Text(kArchivePrefix) + "setup.LST");
  ASSERT_TRUE(s);
  EXPECT_EQ(ReadLine(s), Text("anleitung.html.XX"));
}

TEST(TextFiles, LoadTextDetectsTheEncoding) {
  TempHome home;
  // The cases cover, in order: the UTF-16 big-endian and little-endian marks, the UTF-8 mark,
  // UTF-8 without a mark, a lone byte that is not valid UTF-8 and so is read as Latin-1, and CRLF
  // line endings kept as they are.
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
  // A file that does not exist loads as empty text, not as an error.
  EXPECT_EQ(LoadText(Text(home.File("missing.txt"))), Text(""));
}

TEST(TextFiles, SaveTextWritesLatin1OrUtf8WithMarkWhenNeeded) {
  TempHome home;
  Text path(home.File("s.ini"));
  ASSERT_TRUE(SaveText("Größe\n", path, TextFormat::Latin1));
  EXPECT_EQ(Slurp(home.File("s.ini")), "Gr\xF6\xDF" "e\n");
  // "ř" is outside Latin-1, so a Latin1 save falls back to UTF-8 with a byte-order mark, and
  // LoadText reads it back unchanged.
  ASSERT_TRUE(SaveText("Dvořák\n", path, TextFormat::Latin1));
  EXPECT_EQ(Slurp(home.File("s.ini")), "\xEF\xBB\xBF" "Dvo\xC5\x99\xC3\xA1k\n");
  EXPECT_EQ(LoadText(path), Text("Dvořák\n"));
  // The Utf8 format writes no mark.
  ASSERT_TRUE(SaveText("ä", path, TextFormat::Utf8));
  EXPECT_EQ(Slurp(home.File("s.ini")), "\xC3\xA4");
}

// Latin-1 text whose bytes another reading would take for UTF-8 or for a
// byte-order mark is written so that it reads back unchanged.
TEST(TextFiles, Latin1TextAlwaysReadsBackAsItWasSaved) {
  // latin1 says whether the bytes on disk equal plain Latin-1. When they do not, the saver picked
  // another form because plain bytes would be read back as something else.
  TempHome home;
  const Text path(home.File("r.ini"));
  const struct {
    Text text;
    bool latin1;
  } cases[] = {
      {Text::FromLatin1("k=\xC3\x9C\n"), false},  // "Ã" and a C1 control: the UTF-8 of "Ü"
      {Text::FromLatin1("\xFF\xFEk=1\n"), false},  // "ÿþ": the UTF-16 mark
      {Text::FromLatin1("\xEF\xBB\xBFk=1\n"), false},  // "ï»¿": the UTF-8 mark
      {Text::FromLatin1("k=\xDC\n"), true},          // "Ü" alone is no UTF-8
      {"k=plain\n", true},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(SaveText(c.text, path, TextFormat::Latin1));
    EXPECT_EQ(LoadText(path), c.text) << c.text;
    EXPECT_EQ(Slurp(home.File("r.ini")) == c.text.Latin1(), c.latin1) << c.text;
  }
}

// Names in the folder that a save left behind (its temporary files).
std::vector<std::string> Leftovers(const std::string& dir) {
  // Every name in the folder that contains ".tmp" counts as a leftover.
  std::vector<std::string> found;
  for (auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().filename().string().find(".tmp") != std::string::npos) found.push_back(e.path().filename());
  return found;
}

// Each way a save can fail, made to happen also when the tests run as
// root: the old file stays whole and no temporary file is left.
TEST(TextFiles, FailedSaveReportsFalseKeepsTheOldFileAndLeavesNoTemporaryFile) {
  // arrange damages the folder after keep.ini has been written. rootToo is false only where root
  // would get past the obstacle.
  struct Case {
    const char* name;
    std::function<void(const std::string& dir)> arrange;
    const char* target;  // below the folder
    bool rootToo;
  } cases[] = {
      {"missing folder", [](const std::string&) {}, "no/such/dir/f.ini", true},
      {"a folder in place of the file",
       [](const std::string& dir) { std::filesystem::create_directories(dir + "/f.ini/inner"); }, "f.ini", true},
      {"a file in place of the folder", [](const std::string& dir) { Spit(dir + "/plain", "x"); }, "plain/f.ini", true},
      {"a read-only file", [](const std::string& dir) { chmod((dir + "/keep.ini").c_str(), 0444); }, "keep.ini", true},
      {"a full disk",
       [](const std::string&) {
         // The file-size limit fails the write the way a full disk does.
         signal(SIGXFSZ, SIG_IGN);
         rlimit small{4, RLIM_INFINITY};
         setrlimit(RLIMIT_FSIZE, &small);
       },
       "keep.ini", true},
      {"a folder without write permission", [](const std::string& dir) { chmod(dir.c_str(), 0500); }, "keep.ini",
       false},
  };
  for (const auto& c : cases) {
    if (!c.rootToo && geteuid() == 0) continue;  // root writes in any folder
    TempHome home;
    Spit(home.File("keep.ini"), "old contents");
    rlimit before;
    getrlimit(RLIMIT_FSIZE, &before);
    c.arrange(home.Path());
    // The new text is longer than the old, so a write cut short would show up as changed contents.
    bool saved = SaveText("new contents, longer than the old", Text(home.File(c.target)), TextFormat::Latin1);
    // The limit and the folder permissions are put back before checking, so Slurp, TempHome's
    // cleanup and later cases run without them.
    setrlimit(RLIMIT_FSIZE, &before);
    chmod(home.Path().c_str(), 0700);
    EXPECT_FALSE(saved) << c.name;
    EXPECT_EQ(Slurp(home.File("keep.ini")), "old contents") << c.name;
    EXPECT_TRUE(Leftovers(home.Path()).empty()) << c.name;
  }
}

// A save goes through a link to the file it names, keeps the file's
// permissions and owner, and clears temporary files that a killed run left.
TEST(TextFiles, SaveWritesThroughLinksAndKeepsPermissions) {
  // private.ini is reached through a relative link and through a two-link chain, and dangling.ini
  // points to a file that does not exist yet. A mode of -1 in the cases means the mode is not
  // checked.
  TempHome home;
  std::filesystem::create_directories(home.File("real"));
  Spit(home.File("real/private.ini"), "old");
  chmod(home.File("real/private.ini").c_str(), 0600);
  symlink("real/private.ini", home.File("link.ini").c_str());
  symlink("link.ini", home.File("chain.ini").c_str());
  Spit(home.File("wide.ini"), "old");
  chmod(home.File("wide.ini").c_str(), 0640);
  symlink("real/later.ini", home.File("dangling.ini").c_str());
  // Files of other users, as root finds them in a learner's folder: the
  // save must hand the new file to the same owner and group.
  const bool root = geteuid() == 0;
  // Only root may give files to other owners; the ids need no matching user.
  if (root) {
    ASSERT_EQ(chown(home.File("real/private.ini").c_str(), 1234, 2345), 0);
    ASSERT_EQ(chown(home.File("wide.ini").c_str(), 4321, 5432), 0);
  }

  struct Case { const char* path; const char* written; int mode; int uid, gid; } cases[] = {
      {"link.ini", "real/private.ini", 0600, 1234, 2345},
      {"chain.ini", "real/private.ini", 0600, 1234, 2345},
      {"wide.ini", "wide.ini", 0640, 4321, 5432},
      {"dangling.ini", "real/later.ini", -1, -1, -1},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(SaveText(Text("via ") + c.path, Text(home.File(c.path)), TextFormat::Latin1)) << c.path;
    EXPECT_EQ(Slurp(home.File(c.written)), std::string("via ") + c.path);
    struct stat st;
    ASSERT_EQ(lstat(home.File(c.written).c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode)) << c.path;
    if (c.mode >= 0) EXPECT_EQ(st.st_mode & 07777, static_cast<unsigned>(c.mode)) << c.path;
    if (root && c.uid >= 0) {
      EXPECT_EQ(st.st_uid, static_cast<uid_t>(c.uid)) << c.path << ": the owner is kept";
      EXPECT_EQ(st.st_gid, static_cast<gid_t>(c.gid)) << c.path << ": the group is kept";
    }
    // When the save went through a link, the link itself must stay a link: the target was
    // replaced, not the link.
    if (std::string(c.path) != c.written) {
      ASSERT_EQ(lstat(home.File(c.path).c_str(), &st), 0);
      EXPECT_TRUE(S_ISLNK(st.st_mode)) << c.path << " stays a link";
    }
  }

  // A process id that no longer runs: the temporary file of a killed save.
  pid_t gone = fork();
  // The child exits at once and waitpid reaps it, so its id names no running process. That makes
  // "wide.ini.tmp<pid>" look like the leftover of a killed save.
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  std::string stale = "wide.ini.tmp" + std::to_string(gone);
  Spit(home.File(stale), "half");
  // Process 1 runs as long as the system does, so this temporary file belongs to a live save and
  // must survive.
  Spit(home.File("wide.ini.tmp1"), "a running process's save in progress");
  ASSERT_TRUE(SaveText("again", Text(home.File("wide.ini")), TextFormat::Latin1));
  EXPECT_FALSE(std::filesystem::exists(home.File(stale)));
  EXPECT_TRUE(std::filesystem::exists(home.File("wide.ini.tmp1")));
}

// Anything but a regular file in place of a file reads as a file that
// cannot be opened: a pipe never blocks, a folder is no file.
TEST(Files, OnlyRegularFilesOpen) {
  // A pipe, a folder, a regular file and a missing name are tried. A read of the pipe would block
  // if it were opened, so null here also shows that nothing waited.
  TempHome home;
  ASSERT_EQ(mkfifo(home.File("pipe.ini").c_str(), 0600), 0);
  std::filesystem::create_directories(home.File("dir.ini"));
  Spit(home.File("file.ini"), "x");
  struct Case { const char* name; bool opens; } cases[] = {
      {"pipe.ini", false}, {"dir.ini", false}, {"file.ini", true}, {"none.ini", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadFile(Text(home.File(c.name))) != nullptr, c.opens) << c.name;
    EXPECT_EQ(LoadBytes(Text(home.File(c.name))).has_value(), c.opens) << c.name;
  }
  // Writing, saving and copying refuse the pipe as well.
  EXPECT_EQ(WriteFile(Text(home.File("pipe.ini"))), nullptr);
  EXPECT_FALSE(SaveText("x", Text(home.File("pipe.ini")), TextFormat::Latin1));
  EXPECT_FALSE(CopyFile(Text(home.File("pipe.ini")), Text(home.File("copy.ini"))));
}

TEST(TextFiles, LineReadingAndWriting) {
  TempHome home;
  // A CRLF line, an LF line and a last line with no ending. Eof stays false until "three" has been
  // read.
  Spit(home.File("l.txt"), "one\r\ntwo\nthree");
  StreamRef in = ReadFile(Text(home.File("l.txt")));
  EXPECT_EQ(ReadLine(in), Text("one"));
  EXPECT_EQ(ReadLine(in), Text("two"));
  EXPECT_FALSE(Eof(in));
  EXPECT_EQ(ReadLine(in), Text("three"));
  EXPECT_TRUE(Eof(in));
  CloseFile(in);

  // WriteLine ends each line with CRLF, and the "utf8::" prefix makes it write "ä" as two bytes.
  StreamRef out = WriteFile(Text("utf8::") + Text(home.File("w.txt")));
  ASSERT_TRUE(out);
  EXPECT_TRUE(WriteLine(out, "ä"));
  CloseFile(out);
  EXPECT_EQ(Slurp(home.File("w.txt")), "\xC3\xA4\r\n");
}

TEST(Files, NamesMatchWithoutRegardToCaseForReadingAndWriting) {
  TempHome home;
  Text dir(home.Path() + "/");
  // The second save uses a differently cased name but must overwrite the existing file and keep
  // its first spelling, so exactly one file remains.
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
  // Missing intermediate folders are created too.
  EXPECT_TRUE(CreateDir(deep));
  EXPECT_EQ(FileType(deep), FileKind::Dir);
  EXPECT_EQ(ReadFile(deep), nullptr) << "a folder is not a readable file";
  // StripAll drops both folder and extension. StripExt leaves "/a.b/c" alone because the dot
  // belongs to a folder name. ExtractDir returns the folder without its trailing slash.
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
  // A body just over 1 MiB makes HttpGet fail even with status 200.
  LoopbackServer huge(HttpReply(200, std::string((1 << 20) + 10, 'x')));
  EXPECT_EQ(HttpGet(Text(ok.Url("/code/CodeDaten.txt"))), std::optional<std::string>("CODE|x\n"));
  // Requests() records the request line the server received, so the path is checked as sent.
  EXPECT_EQ(ok.Requests().at(0), "GET /code/CodeDaten.txt HTTP/1.1");
  EXPECT_FALSE(HttpGet(Text(missing.Url("/x"))));
  EXPECT_FALSE(HttpGet(Text(huge.Url("/x"))));
  // LoadText also accepts an http address and returns the body as text.
  EXPECT_EQ(LoadText(Text(ok.Url("/y"))), Text("CODE|x\n"));
}

TEST(Http, NothingListeningOrNoAnswerFailsWithinTheTimeLimit) {
  // The server is destroyed at the end of the block, so its port no longer accepts connections.
  int closedPort;
  { LoopbackServer gone(HttpReply(200, "")); closedPort = gone.Port(); }
  EXPECT_FALSE(HttpGet(Text("http://127.0.0.1:" + std::to_string(closedPort) + "/")));
  // This server accepts the connection but never answers, so only the client's time-out can end
  // the wait.
  LoopbackServer silent("");
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(HttpGet(Text(silent.Url("/"))));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
}

TEST(Http, StatusLines) {
  // Accepted lines start with uppercase "HTTP/", a non-empty version, one space and exactly three
  // digits; the line ending is optional. Every other line gives 0.
  struct Case { const char* line; int status; } cases[] = {
      {"HTTP/1.1 200 OK\r\n", 200}, {"HTTP/1.0 404 Not Found\r\n", 404}, {"HTTP/2 204 \r\n", 204},
      {"HTTP/1.1 302\r\n", 302}, {"HTTP/1.1 200", 200}, {"HTTP/1.1 100 Continue\r\n", 100},
      {"Content-Length: 200\r\n", 0}, {"HTTP/1.1 20 OK\r\n", 0}, {"HTTP/1.1 2000 OK\r\n", 0},
      {"HTTP/1.1  200 OK\r\n", 0}, {"HTTP/ 200 OK\r\n", 0}, {"HTTP/1.1 099 x\r\n", 0}, {"http/1.1 200 OK\r\n", 0},
      {"", 0}, {"HTTP/1.1 2x0 OK\r\n", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(HttpStatusOfLine(c.line), c.status) << c.line;
}

// Each answer a result server may give, asked for its status alone (a line
// sent) and for its whole body (the list of sent results).
TEST(Http, StatusAloneOrTheWholeBody) {
  using Pace = LoopbackServer::Pace;
  const std::string slowBody(40, 'x');  // 40 bytes at 400 ms: longer than the 5 s time-out
  struct Case {
    const char* what;
    std::string reply;
    Pace pace;
    bool statusOk, bodyOk;
  } cases[] = {
      {"200 at once", HttpReply(200, "CODE|x\n"), Pace::AtOnce, true, true},
      {"204 without a body", HttpReply(204, ""), Pace::AtOnce, true, true},
      {"404", HttpReply(404, "nope"), Pace::AtOnce, false, false},
      {"500", HttpReply(500, ""), Pace::AtOnce, false, false},
      {"a redirect is not followed", "HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\nContent-Length: 0\r\n\r\n",
       Pace::AtOnce, false, false},
      {"a body over the cap", HttpReply(200, std::string((1 << 20) + 10, 'x')), Pace::AtOnce, true, false},
      {"200, then a body dripping past the time-out", HttpReply(200, slowBody), Pace::HeadThenDrip, true, false},
      {"the status line dripping past the time-out", HttpReply(200, ""), Pace::Drip, false, false},
      {"no answer at all", "", Pace::AtOnce, false, false},
      {"no HTTP at all", "SSH-2.0-OpenSSH\r\n", Pace::AtOnce, false, false},
  };
  // Side by side: several of them run into the time-out.
  struct Run {
    // Each run owns its server, so the server stays alive until its future has been collected.
    const Case* c;
    HttpWant want;
    std::unique_ptr<LoopbackServer> server;
    std::future<HttpAnswer> answer;
  };
  std::vector<Run> runs;
  for (const auto& c : cases) {
    for (HttpWant want : {HttpWant::Status, HttpWant::Body}) {
      auto server = std::make_unique<LoopbackServer>(c.reply, c.pace);
      // The third argument is the abort flag; null means the transfer cannot be given up.
      auto answer = std::async(std::launch::async, HttpTransfer, server->Url("/code/CodeDaten.txt"), want, nullptr);
      runs.push_back({&c, want, std::move(server), std::move(answer)});
    }
  }
  for (Run& run : runs) {
    const HttpAnswer answer = run.answer.get();
    const bool status = run.want == HttpWant::Status;
    const std::string what = std::string(run.c->what) + (status ? ", status alone" : ", whole body");
    EXPECT_EQ(answer.ok, status ? run.c->statusOk : run.c->bodyOk) << what;
    // The expected body is everything after the blank line that ends the headers.
    if (answer.ok && !status) EXPECT_EQ(answer.body, run.c->reply.substr(run.c->reply.find("\r\n\r\n") + 4)) << what;
    if (status) EXPECT_TRUE(answer.body.empty()) << what;
    // The status alone is there with the status line: the client hangs up
    // while the body still drips, long before the time-out would end the
    // wait (it lets 5000 / kDripMs bytes through).
    if (status && run.c->pace == Pace::HeadThenDrip)
      EXPECT_LT(run.server->BodyBytesSent(), 5000 / LoopbackServer::kDripMs / 2) << what;
    // Exactly one request per run: no redirect is followed and no retry is made.
    EXPECT_EQ(run.server->Requests(), std::vector<std::string>{"GET /code/CodeDaten.txt HTTP/1.1"}) << what;
  }
}

// Schools often reach the web through a proxy. Only the result server's
// own status line counts: the proxy's "200 Connection established" only
// opens a tunnel to an https server, while for a plain http server the
// proxy's answer is the server's answer passed on.
TEST(Http, BehindAProxyOnlyTheServersOwnStatusCounts) {
  using Pace = LoopbackServer::Pace;
  struct Case {
    const char* what;
    const char* url;
    std::string proxyReply;
    Pace pace;
    const char* request;
    bool ok;
  } cases[] = {
      {"https: the tunnel opens, then carries nothing", "https://results.example/code/code.php?code=x",
       "HTTP/1.1 200 Connection established\r\n\r\n", Pace::ThenSilent, "CONNECT results.example:443 HTTP/1.1",
       false},
      {"https: the tunnel opens, then closes", "https://results.example/code/code.php?code=x",
       "HTTP/1.1 200 Connection established\r\n\r\n", Pace::AtOnce, "CONNECT results.example:443 HTTP/1.1", false},
      {"https: the proxy refuses the tunnel", "https://results.example/code/code.php?code=x",
       HttpReply(403, "no"), Pace::AtOnce, "CONNECT results.example:443 HTTP/1.1", false},
      {"http: the server's 200 passed on", "http://results.example/code/code.php?code=x", HttpReply(200, "OK"),
       Pace::AtOnce, "GET http://results.example/code/code.php?code=x HTTP/1.1", true},
      {"http: the proxy cannot reach the server", "http://results.example/code/code.php?code=x",
       HttpReply(502, "Bad Gateway"), Pace::AtOnce, "GET http://results.example/code/code.php?code=x HTTP/1.1", false},
  };
  struct Run {
    const Case* c;
    HttpWant want;
    std::unique_ptr<LoopbackServer> proxy;
    std::future<HttpAnswer> answer;
  };
  std::vector<Run> runs;
  for (const auto& c : cases) {
    for (HttpWant want : {HttpWant::Status, HttpWant::Body}) {
      auto proxy = std::make_unique<LoopbackServer>(c.proxyReply, c.pace);
      // nullptr unsets a variable. Uppercase HTTPS_PROXY and both no_proxy forms are cleared, so
      // only the lowercase proxy settings are in effect.
      ScopedEnv env({{"http_proxy", proxy->Url("").c_str()}, {"https_proxy", proxy->Url("").c_str()},
                     {"HTTPS_PROXY", nullptr}, {"no_proxy", nullptr}, {"NO_PROXY", nullptr}});
      auto answer = std::async(std::launch::async, HttpTransfer, std::string(c.url), want, nullptr);
      // The transfer has read its proxy from the environment once the
      // proxy has its request; only then does the environment go back.
      for (int i = 0; i < 6000 && proxy->Requests().empty(); ++i) usleep(10000);
      runs.push_back({&c, want, std::move(proxy), std::move(answer)});
    }
  }
  for (Run& run : runs) {
    const HttpAnswer answer = run.answer.get();
    const std::string what = std::string(run.c->what) + (run.want == HttpWant::Status ? ", status alone" : ", whole body");
    EXPECT_EQ(answer.ok, run.c->ok) << what;
    // https goes through the proxy with CONNECT to host:443, while http sends a GET with the full
    // address. In both cases the proxy must receive exactly one request.
    EXPECT_EQ(run.proxy->Requests(), std::vector<std::string>{run.c->request}) << what;
  }
}

TEST(Http, OnlyWebAddressesAreOpened) {
  TempHome home;
  const std::string file = std::string(home.Path()) + "/secret.txt";
  Spit(file, "CODE|secret\n");
  // A file address, other schemes and an empty string are all refused, and the body stays empty,
  // so the local file's contents never come back.
  for (const std::string& url : {"file://" + file, "ftp://127.0.0.1/x"s, "gopher://127.0.0.1/x"s, ""s}) {
    for (HttpWant want : {HttpWant::Status, HttpWant::Body}) {
      const HttpAnswer answer = HttpTransfer(url, want);
      EXPECT_FALSE(answer.ok) << url;
      EXPECT_TRUE(answer.body.empty()) << url;
    }
  }
}

TEST(Http, AGivenUpTransferEndsWithoutAnAnswer) {
  LoopbackServer silent("");
  // The flag is already set before the transfers start, so both modes must return well before the
  // 5 s time-out.
  const std::atomic<bool> abort{true};
  const auto start = std::chrono::steady_clock::now();
  for (HttpWant want : {HttpWant::Status, HttpWant::Body}) EXPECT_FALSE(HttpTransfer(silent.Url("/"), want, &abort).ok);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "before the time-out";
}
