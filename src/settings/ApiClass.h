// The per-user folder, the settings file's name and a file-exists probe.
#pragma once

#include "platform/text/Text.h"

// The path separator every path of the program is built with.
inline const Text Slash = "/";

struct ApiClass {
  // 1 when the path or stream URL can be opened for reading, else 0.
  static int FileExists(const Text& path);
  // The user's data folder + "Vellquist/" + program name + "/"; empty
  // when the user has no home folder.
  static Text AppPfad();
  // The program file's name without folder and extension, plus ".Ini".
  static Text AppIniName();
};
