// Part of every test program: sets the environment its CMake folder asks
// for (TV_TEST_ENV, "NAME=value" entries joined by "|") before anything
// else runs, so that the program behaves the same under CTest and when
// started by hand.
#include <cstdlib>
#include <string>

namespace {

const bool kEnvironmentSet = [] {
  const std::string all = TV_TEST_ENV;
  size_t start = 0;
  while (start < all.size()) {
    size_t end = all.find('|', start);
    if (end == std::string::npos) end = all.size();
    const std::string entry = all.substr(start, end - start);
    const size_t eq = entry.find('=');
    if (eq != std::string::npos) setenv(entry.substr(0, eq).c_str(), entry.substr(eq + 1).c_str(), 1);
    start = end + 1;
  }
  return true;
}();

}  // namespace
