// What the fuzz targets share: a scratch folder of their own (also the home
// folder of the process, so that the program's settings file lies there
// and never in the home of whoever runs the fuzzing), a way to put the
// input into a file there, and the check of a rule that must hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A folder made once per process, removed at its end.
const std::string& FuzzDir();
// Writes the bytes to FuzzDir()/name and returns the path.
std::string WriteFuzzFile(const std::string& name, const uint8_t* data, size_t size);
// Ends the process, naming the rule, when it does not hold: libFuzzer
// keeps the input as a crash.
void Require(bool holds, const char* rule);
