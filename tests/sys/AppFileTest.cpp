#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sys/Paths.h"
#include "settings/ApiClass.h"
#include "settings/IniClass.h"

namespace fs = std::filesystem;

namespace {

// Runs a copy of this test program named `name` in `dir` as the child
// test `test`, with `env` before it; its output.
std::string RunCopy(const fs::path& dir, const std::string& name, const std::string& test, const std::string& env) {
  const fs::path copy = dir / name;
  fs::copy_file(fs::read_symlink("/proc/self/exe"), copy, fs::copy_options::overwrite_existing);
  const std::string command = env + " '" + copy.string() + "' --gtest_filter=AppFile." + test + " 2>&1";
  std::string output;
  if (FILE* child = popen(command.c_str(), "r")) {
    std::array<char, 512> line{};
    while (fgets(line.data(), line.size(), child)) output += line.data();
    pclose(child);
  }
  return output;
}

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// Run as a child by the test below: the program file is replaced while it
// runs, as an update or a rebuild does, and the child names itself.
TEST(AppFile, ChildReportsItsName) {
  const char* mode = std::getenv("TV_APPFILE_CHILD");
  if (!mode) GTEST_SKIP() << "runs only as the child of ARunningProgramKeepsItsNameWhenItsFileIsReplaced";
  unlink(AppFile().Utf8().c_str());
  std::printf("APPFILE=%s\n", AppFile().Utf8().c_str());
}

TEST(AppFile, ARunningProgramKeepsItsNameWhenItsFileIsReplaced) {
  const fs::path dir = fs::temp_directory_path() / ("tv-appfile-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string output = RunCopy(dir, "Probe", "ChildReportsItsName", "TV_APPFILE_CHILD=1");
  EXPECT_NE(output.find("APPFILE=" + (dir / "Probe").string() + "\n"), std::string::npos) << output;
  fs::remove_all(dir);
}

// Run as a child by the test below: a setting saved at start-up, then the
// program file renamed as an update does (TV_RENAME_TO names the new name;
// with TV_NEW_FILE a new file takes the old name), then a setting saved and
// one read.
TEST(AppFile, ChildSavesAroundARename) {
  const char* renameTo = std::getenv("TV_RENAME_TO");
  if (!renameTo) GTEST_SKIP() << "runs only as the child of ARenamedProgramSavesAndReadsInTheFolderItStartedWith";
  const Text folder = ApiClass::AppPfad();
  ASSERT_TRUE(fs::create_directories(folder.Utf8()));
  IniClass::Schreiben("", "Allgemein", "User", "Ann");
  const fs::path file = AppFile().Utf8();
  fs::rename(file, file.parent_path() / renameTo);
  if (std::getenv("TV_NEW_FILE")) std::ofstream(file) << "the new version";
  IniClass::Schreiben("", "Allgemein", "Buch", "EN 2");
  std::printf("FOLDER=%s\nUSER=%s\n", ApiClass::AppPfad().Utf8().c_str(),
              IniClass::Lesen("", "Allgemein", "User").Utf8().c_str());
}

TEST(AppFile, ARenamedProgramSavesAndReadsInTheFolderItStartedWith) {
  struct Case { const char* what; const char* renameTo; bool newFile; } cases[] = {
      {"kept as a backup beside the new version (install -b, cp --backup)", "Probe~", true},
      {"renamed to a versioned name", "Probe-1.2.3", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path dir = fs::temp_directory_path() / ("tv-rename-" + std::to_string(getpid()));
    fs::create_directories(dir / "bin");
    const std::string env = "XDG_DATA_HOME='" + (dir / "data").string() + "' TV_RENAME_TO='" + c.renameTo + "'" +
                            (c.newFile ? " TV_NEW_FILE=1" : "");
    const std::string output = RunCopy(dir / "bin", "Probe", "ChildSavesAroundARename", env);
    const fs::path folder = dir / "data" / "Vellquist" / "Probe";
    EXPECT_NE(output.find("FOLDER=" + folder.string() + "/\n"), std::string::npos) << output;
    EXPECT_NE(output.find("USER=Ann\n"), std::string::npos) << output;
    const std::string ini = Slurp(folder / "Probe.Ini");
    EXPECT_NE(ini.find("User=Ann"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Buch=EN 2"), std::string::npos) << ini;
    int folders = 0;
    for (const auto& entry : fs::directory_iterator(dir / "data" / "Vellquist")) {
      ++folders;
      EXPECT_EQ(entry.path().filename(), "Probe");
    }
    EXPECT_EQ(folders, 1) << "one per-user folder for the whole run";
    fs::remove_all(dir);
  }
}
