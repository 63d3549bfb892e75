// One temporary HOME for the whole test program: the settings file is
// cached by the program for the process, so it must stay where it is.
#pragma once

#include <cstdlib>
#include <string>

#include "TempHome.h"

inline const TempHome& ReportsHome() {
  static TempHome home;
  return home;
}

// A new empty folder inside that HOME, ending in "/".
inline std::string FreshDir() {
  std::string pattern = ReportsHome().File("dirXXXXXX");
  return std::string(mkdtemp(pattern.data())) + "/";
}
