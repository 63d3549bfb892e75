/*
 * Writes each line to standard error as UTF-8, ending it with a newline.
 */
#include "platform/sys/Console.h"

#include <cstdio>

void Print(const Text& line) {
  std::string s = line.Utf8();
  std::fprintf(stderr, "%s\n", s.c_str());
}
