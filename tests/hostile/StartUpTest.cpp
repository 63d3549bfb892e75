// Start-up of the real program on per-user folders that were edited by
// hand or by another program: language files chained deep or doubling at
// each level, a settings file of thousands of players, links, modes, a
// pipe, stale temporary files and no home folder. Each start must reach
// its event loop as any other start does, and lose nothing on disk.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "ProgramRun.h"

namespace {

using Outcome = ProgramRun::Outcome;

std::string Mode(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return "none";
  char text[8];
  std::snprintf(text, sizeof text, "%o", st.st_mode & 07777);
  return text;
}

bool IsLink(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// A user language file chosen in the settings (Sprache=3): the English
// file with the main menu's "Settings" token pointing at `chain`.
void UserLanguage(const ProgramRun& run, const std::string& chain) {
  Spit(run.SettingsFile(), "[Allgemein]\nSprache=3\n");
  Spit(run.UserDir() + "english.ini",
       Slurp(TV_SOURCE_ROOT "/data/english.ini") + "\nSettings={{c0}}\n" + chain);
}

}  // namespace

TEST(HostileStart, LanguageFilesChainedDeepOrDoublingStartAsUsual) {
  std::string deep, doubling;
  for (int i = 0; i < 100000; ++i) deep += "c" + std::to_string(i) + "={{c" + std::to_string(i + 1) + "}}\n";
  doubling = "c0={{t1}}\n";
  for (int i = 1; i <= 26; ++i)
    doubling += "t" + std::to_string(i) + "={{t" + std::to_string(i + 1) + "}}{{t" + std::to_string(i + 1) + "}}\n";
  struct Case { const char* name; std::string chain; const char* said; } cases[] = {
      {"100,000 levels", deep, "is nested too deep"},
      {"doubling at 26 levels", doubling, "grows too long"},
  };
  for (const auto& c : cases) {
    ProgramRun run;
    UserLanguage(run, c.chain);
    run.Start();
    EXPECT_EQ(run.WaitForLoop(), Outcome::Idle) << c.name << "\n" << run.Console().substr(0, 2000);
    EXPECT_NE(run.Console().find(c.said), std::string::npos) << c.name;
    EXPECT_NE(Slurp(run.SettingsFile()).find("MidiKanal=1"), std::string::npos) << c.name;
  }
}

// Start-up repairs and writes the MIDI keys into a settings file of 16,000
// players: every player keeps every value.
TEST(HostileStart, SixteenThousandPlayersKeepTheirSettings) {
  ProgramRun run;
  std::string players, expected = "[MIDI]\nMidiKanal=9\nMidiInKanal=1\n";
  for (int i = 0; i < 16000; ++i) {
    std::string section = "[Player" + std::to_string(i) + "]\nMausZeit=" + std::to_string(100 + i % 300) + "\n";
    players += section;
    expected += section;
  }
  Spit(run.SettingsFile(), "[MIDI]\nMidiKanal=12\nMidiInKanal=0\n" + players);
  run.Start();
  ASSERT_EQ(run.WaitForLoop(), Outcome::Idle) << run.Console();
  EXPECT_EQ(Slurp(run.SettingsFile()), expected);
}

// Links and permissions of the settings file as the user left them: a
// link is written through to its target, a mode is kept, a file without
// write permission is left alone (and the learner told), a temporary file
// of a killed earlier run is cleared; and a pipe in place of the settings
// file or a language file never blocks the start.
TEST(HostileStart, LinksModesAndPipesInThePerUserFolder) {
  const std::string stale = ".tmp999999999";  // no process has this id
  struct Case {
    const char* name;
    std::function<void(const ProgramRun&)> arrange;
    std::function<void(const ProgramRun&)> check;
  } cases[] = {
      {"a link to a private file elsewhere",
       [](const ProgramRun& r) {
         std::filesystem::create_directories(r.Home() + "/private");
         Spit(r.Home() + "/private/settings.ini", "[Allgemein]\nUser=Ann\n");
         chmod((r.Home() + "/private/settings.ini").c_str(), 0600);
         symlink((r.Home() + "/private/settings.ini").c_str(), r.SettingsFile().c_str());
       },
       [](const ProgramRun& r) {
         EXPECT_TRUE(IsLink(r.SettingsFile()));
         EXPECT_EQ(Slurp(r.Home() + "/private/settings.ini"),
                   "[Allgemein]\nUser=Ann\n[MIDI]\nMidiKanal=1\nMidiInKanal=1\n");
         EXPECT_EQ(Mode(r.Home() + "/private/settings.ini"), "600");
       }},
      {"a private file",
       [](const ProgramRun& r) {
         Spit(r.SettingsFile(), "[Allgemein]\nUser=Ann\n");
         chmod(r.SettingsFile().c_str(), 0600);
       },
       [](const ProgramRun& r) {
         EXPECT_EQ(Slurp(r.SettingsFile()), "[Allgemein]\nUser=Ann\n[MIDI]\nMidiKanal=1\nMidiInKanal=1\n");
         EXPECT_EQ(Mode(r.SettingsFile()), "600");
       }},
      {"a read-only file",
       [](const ProgramRun& r) {
         Spit(r.SettingsFile(), "[Allgemein]\nUser=Ann\n");
         chmod(r.SettingsFile().c_str(), 0444);
       },
       [](const ProgramRun& r) {
         EXPECT_EQ(Slurp(r.SettingsFile()), "[Allgemein]\nUser=Ann\n");
         EXPECT_EQ(Mode(r.SettingsFile()), "444");
       }},
      {"a stale temporary file",
       [stale](const ProgramRun& r) { Spit(r.SettingsFile() + stale, "[MIDI]\nMidiKa"); },
       [stale](const ProgramRun& r) {
         EXPECT_FALSE(std::filesystem::exists(r.SettingsFile() + stale));
         EXPECT_EQ(Slurp(r.SettingsFile()), "[MIDI]\nMidiKanal=1\nMidiInKanal=1\n");
       }},
      {"a pipe as the settings file", [](const ProgramRun& r) { mkfifo(r.SettingsFile().c_str(), 0600); },
       [](const ProgramRun& r) {
         EXPECT_TRUE(std::filesystem::is_fifo(r.SettingsFile()));
         EXPECT_TRUE(std::filesystem::is_regular_file(r.UserDir() + "Lektionen.ini"));
       }},
      {"a pipe as the user language file", [](const ProgramRun& r) { mkfifo((r.UserDir() + "deutsch.ini").c_str(), 0600); },
       [](const ProgramRun& r) { EXPECT_TRUE(std::filesystem::is_fifo(r.UserDir() + "deutsch.ini")); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRun run;
    c.arrange(run);
    run.Start();
    ASSERT_EQ(run.WaitForLoop(), Outcome::Idle) << run.Console();
    c.check(run);
    for (const auto& e : std::filesystem::directory_iterator(run.UserDir()))
      EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
  }
}

// A user with no home folder (HOME unset and none in the user database):
// the program says so and ends, writing nothing anywhere.
TEST(HostileStart, NoHomeFolderIsSaidAndTheProgramEnds) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can become a user the database lacks";
  const int nobodyKnown = 54321;
  ASSERT_EQ(getpwuid(nobodyKnown), nullptr);
  const bool before = std::filesystem::exists("/Vellquist") || std::filesystem::exists("/.local/share/Vellquist");
  ProgramRun run;
  run.Start(false, nobodyKnown);
  ASSERT_EQ(run.WaitForLoop(), Outcome::Exited) << run.Console();
  EXPECT_EQ(run.ExitCode(), 1) << run.Console();
  EXPECT_NE(run.Console().find("no home folder"), std::string::npos) << run.Console();
  EXPECT_EQ(std::filesystem::exists("/Vellquist") || std::filesystem::exists("/.local/share/Vellquist"), before);
}
