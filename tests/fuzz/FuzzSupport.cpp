/*
 * Gives the process one scratch folder, made on the first call of FuzzDir and removed at exit; it
 * is also HOME and the XDG data home, so whatever the program writes there stays inside it.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

struct ScratchFolder {
  std::string path;
  ScratchFolder() {
    char pattern[] = "/tmp/tavrino-fuzz-XXXXXX";
    path = mkdtemp(pattern);
    // The 1 overwrites any HOME the runner already set.
    setenv("HOME", path.c_str(), 1);
    setenv("XDG_DATA_HOME", (path + "/.local/share").c_str(), 1);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

const std::string& FuzzDir() {
  static ScratchFolder folder;
  return folder.path;
}

std::string WriteFuzzFile(const std::string& name, const uint8_t* data, size_t size) {
  const std::string path = FuzzDir() + "/" + name;
  // Truncation makes each input replace the one before.
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                static_cast<std::streamsize>(size));
  return path;
}

void Require(bool holds, const char* rule) {
  if (holds) return;
  std::fprintf(stderr, "rule broken: %s\n", rule);
  std::abort();
}
