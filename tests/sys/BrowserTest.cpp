#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "TempHome.h"
#include "WaitUntil.h"
#include "platform/sys/Browser.h"

namespace {
// A stand-in "xdg-open" first on PATH that writes each argument it got on
// a line of its own, and adds them to a log of every start.
struct FakeBrowser {
  TempHome home;
  std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
  FakeBrowser() {
    std::ofstream script(home.File("xdg-open"));
    script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " << home.File("args.tmp")
           << "\ncat " << home.File("args.tmp") << " >> " << home.File("log")
           << "\nmv " << home.File("args.tmp") << " " << home.File("args") << "\n";
    script.close();
    std::filesystem::permissions(home.File("xdg-open"), std::filesystem::perms::owner_all);
    setenv("PATH", (home.Path() + ":" + old_path).c_str(), 1);
  }
  ~FakeBrowser() { setenv("PATH", old_path.c_str(), 1); }
  std::string Log() {
    std::ifstream in(home.File("log"));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string Args() {
    tests::WaitUntil([&] { return std::filesystem::exists(home.File("args")); });
    std::ifstream in(home.File("args"));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};
}  // namespace

TEST(OpenURL, PassesTheAddressAsOneArgumentWithoutAShell) {
  FakeBrowser browser;
  // Through a shell the address would create this file.
  const std::string injected = browser.home.File("injected");
  const std::string address = "https://example.org/translate?sl=de&tl=en&u=a b;touch " + injected + ";`touch " +
                              injected + "`$(touch " + injected + ")";
  ASSERT_TRUE(OpenURL(Text(address)));
  EXPECT_EQ(browser.Args(), address + "\n");
  EXPECT_FALSE(std::filesystem::exists(injected));
}

TEST(OpenURL, RefusesAnythingButWebAddresses) {
  FakeBrowser browser;
  for (const char* address : {"file:///etc/passwd", "--help", "", "javascript:alert(1)", "/bin/sh"}) {
    EXPECT_FALSE(OpenURL(address)) << address;
  }
  // A web address opened after them is the only one the browser was given.
  ASSERT_TRUE(OpenURL("https://example.org/"));
  EXPECT_EQ(browser.Args(), "https://example.org/\n");
  EXPECT_EQ(browser.Log(), "https://example.org/\n");
}
