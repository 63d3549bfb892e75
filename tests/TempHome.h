// A temporary HOME (and XDG_DATA_HOME below it) for one test, removed after.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

class TempHome {
 public:
  TempHome() {
    char pattern[] = "/tmp/tavrino-test-XXXXXX";
    // mkdtemp replaces the XXXXXX in the local array and creates that directory; path_ keeps the
    // name.
    path_ = mkdtemp(pattern);
    old_home_ = Get("HOME");
    old_data_ = Get("XDG_DATA_HOME");
    setenv("HOME", path_.c_str(), 1);
    setenv("XDG_DATA_HOME", (path_ + "/.local/share").c_str(), 1);
  }
  ~TempHome() {
    Restore("HOME", old_home_);
    Restore("XDG_DATA_HOME", old_data_);
    std::error_code ec;
    // Owner rights on the top directory come back first, so removal still works after a test took
    // them away; ec swallows any failure.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  static std::string Get(const char* name) {
    const char* v = std::getenv(name);
    // The control-byte marker stands for unset, so Restore tells it apart from a variable that was
    // set to the empty string.
    return v ? std::string(v) : std::string("\x01");
  }
  static void Restore(const char* name, const std::string& value) {
    if (value == "\x01") unsetenv(name);
    else setenv(name, value.c_str(), 1);
  }
  std::string path_, old_home_, old_data_;
};
