#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/sys/Paths.h"

namespace fs = std::filesystem;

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
  const fs::path copy = dir / "Probe";
  fs::copy_file(fs::read_symlink("/proc/self/exe"), copy, fs::copy_options::overwrite_existing);
  const std::string command =
      "TV_APPFILE_CHILD=1 '" + copy.string() + "' --gtest_filter=AppFile.ChildReportsItsName 2>&1";
  std::string output;
  if (FILE* child = popen(command.c_str(), "r")) {
    std::array<char, 512> line{};
    while (fgets(line.data(), line.size(), child)) output += line.data();
    pclose(child);
  }
  fs::remove_all(dir);
  EXPECT_NE(output.find("APPFILE=" + copy.string() + "\n"), std::string::npos) << output;
}
