// The normal test build of a fuzz target: replays every file of the
// folders given on the command line, or else of the target's own folders
// (the seeds from data/ and the inputs that once made the target fail),
// each as one fuzz input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::vector<std::string> g_folders;

TEST(FuzzReplay, EverySeedAndKeptInputRunsThrough) {
  int replayed = 0;
  for (const std::string& folder : g_folders) {
    if (!std::filesystem::is_directory(folder)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (!entry.is_regular_file() || entry.path().filename().string().front() == '.') continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      SCOPED_TRACE(entry.path().string());
      EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
      ++replayed;
    }
  }
  EXPECT_GT(replayed, 0) << "no seed found";
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) g_folders.emplace_back(argv[i]);
  if (g_folders.empty()) {
    const std::string own = TV_FUZZ_FOLDERS;
    for (size_t start = 0, bar; start <= own.size(); start = bar + 1) {
      bar = own.find('|', start);
      if (bar == std::string::npos) bar = own.size();
      g_folders.push_back(own.substr(start, bar - start));
    }
  }
  return RUN_ALL_TESTS();
}
