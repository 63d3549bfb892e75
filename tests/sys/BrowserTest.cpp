#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "TempHome.h"
#include "platform/sys/Browser.h"

namespace {
// A stand-in "xdg-open" first on PATH that writes each argument it got on
// a line of its own.
struct FakeBrowser {
  TempHome home;
  std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
  FakeBrowser() {
    std::ofstream script(home.File("xdg-open"));
    script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " << home.File("args.tmp")
           << "\nmv " << home.File("args.tmp") << " " << home.File("args") << "\n";
    script.close();
    std::filesystem::permissions(home.File("xdg-open"), std::filesystem::perms::owner_all);
    setenv("PATH", (home.Path() + ":" + old_path).c_str(), 1);
  }
  ~FakeBrowser() { setenv("PATH", old_path.c_str(), 1); }
  std::string Args() {
    for (int i = 0; i < 200 && !std::filesystem::exists(home.File("args")); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(home.File("args"));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};
}  // namespace

TEST(OpenURL, PassesTheAddressAsOneArgumentWithoutAShell) {
  FakeBrowser browser;
  const char* address = "https://example.org/translate?sl=de&tl=en&u=a b;touch $(pwned)`x`";
  ASSERT_TRUE(OpenURL(address));
  EXPECT_EQ(browser.Args(), std::string(address) + "\n");
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(OpenURL, RefusesAnythingButWebAddresses) {
  FakeBrowser browser;
  for (const char* address : {"file:///etc/passwd", "--help", "", "javascript:alert(1)", "/bin/sh"}) {
    EXPECT_FALSE(OpenURL(address)) << address;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(std::filesystem::exists(browser.home.File("args")));
}
