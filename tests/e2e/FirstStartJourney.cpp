// A new pupil's first start on an empty home folder, and the next start.
#include <filesystem>

#include "Trainer.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

class FirstStart : public Journey {};

TEST_F(FirstStart, NameAndMouseTestThenASecondStartRemembersThePlayer) {
  Start();
  Ready(kNameTitle);
  X().Screenshot("first-start-name");
  EnterName("Annabel");
  Ready(kMouseTitle);
  X().Screenshot("first-start-mouse-test");
  PassMouseTest();
  X().Screenshot("first-start-ready");

  // The per-user folder holds the installed pages and pictures.
  for (const char* installed : {"styles.css", "logo.png"})
    EXPECT_TRUE(fs::exists(Trainer().UserFile(installed))) << installed;
  const std::string settings = ReadUserFile("TavrinoVasto.Ini");
  EXPECT_NE(settings.find("User=Annabel"), std::string::npos) << settings;
  EXPECT_NE(settings.find("[Annabel]"), std::string::npos) << settings;
  EXPECT_NE(settings.find("MausZeit="), std::string::npos) << settings;
  // The line "MAUS||Annabel|<time>", percent-encoded in the query, goes
  // beside the program.
  EXPECT_TRUE(WaitUntil([&] {
    for (const std::string& r : Requests())
      if (r.find("MAUS%7C%7CAnnabel%7C") != std::string::npos) return true;
    return false;
  })) << "the mouse time never reached the result server";

  // Start > Exit ends the program.
  MenuCommand(0, -1);
  EXPECT_EQ(Trainer().WaitForExit(kPatience), 0);

  // The second start offers the same player and asks for no mouse test:
  // the keyboard goes back to the main window, where a mouse test would
  // have taken it.
  Start();
  EnterName("");
  EXPECT_TRUE(WaitUntil([&] { return X().HasFocus(kMainTitle); })) << "the main window did not take the keyboard";
  EXPECT_FALSE(X().HasWindow(kMouseTitle));
  EXPECT_NE(ReadUserFile("TavrinoVasto.Ini").find("User=Annabel"), std::string::npos);
}

}  // namespace
}  // namespace e2e
