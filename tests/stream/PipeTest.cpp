// A pipe left under a file's name is no file: opening it neither waits
// for a writer nor reads without end.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "TempHome.h"
#include "platform/stream/Stream.h"

namespace {

TEST(Files, APipeUnderAFilesNameOpensNothingAndIsNeverWrittenOver) {
  TempHome home;
  const std::string pipe = home.Path() + "/MyLesson.ini";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  const Text path(pipe);
  EXPECT_EQ(ReadFile(path), nullptr);
  EXPECT_EQ(ReadFile(Text(home.Path() + "/MYLESSON.INI")), nullptr);
  EXPECT_EQ(WriteFile(path), nullptr);
  EXPECT_FALSE(LoadBytes(path));
  EXPECT_FALSE(CopyFile(path, Text(home.Path() + "/copy.ini")));
  // What another program put there is left alone; the save reports failure.
  EXPECT_FALSE(SaveText("[A]\n", path, TextFormat::Latin1));
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

}  // namespace
