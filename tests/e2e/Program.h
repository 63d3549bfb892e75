// The built trainer as a separate process on the test's X display, in a
// home folder of its own, with OpenAL writing what it plays to a WAV file
// and the result server pointed at the test's own.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <string>

namespace e2e {

class Program {
 public:
  // home: an existing folder used as HOME; the per-user folder lies below.
  Program(const std::string& display, const std::string& home, const std::string& resultServer);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Starts (again) the executable; a second start finds the first's files.
  void Start();
  // Whether the process still runs.
  bool Running();
  // Waits up to `wait` for the process to end by itself; its exit code,
  // or -1 while it still runs (it is then killed).
  int WaitForExit(std::chrono::milliseconds wait);
  void Kill();

  // The per-user folder and a file in it.
  std::string UserDir() const;
  std::string UserFile(const std::string& name) const;
  const std::string& WavPath() const { return wav_; }
  // What the program printed to its console (stdout and stderr).
  std::string Console() const;

  std::map<std::string, std::string> extraEnv;

 private:
  std::string display_, home_, server_, wav_, log_;
  pid_t pid_ = -1;
};

}  // namespace e2e
