// Runs the real program in a temporary HOME, without a display (Qt's
// offscreen platform), under a time limit, and watches it from outside.
#pragma once

#include <sys/types.h>

#include <ostream>
#include <string>
#include <vector>

class ProgramRun {
 public:
  enum class Outcome { Idle, Exited, TimedOut };

  // A temporary HOME whose per-user folder exists and is empty.
  ProgramRun();
  ~ProgramRun();

  const std::string& Home() const { return home_; }
  // The program's per-user folder, ending in "/".
  std::string UserDir() const { return home_ + "/.local/share/Vellquist/TavrinoVasto/"; }
  std::string SettingsFile() const { return UserDir() + "TavrinoVasto.Ini"; }

  // Starts the program; `asUser` other than -1 runs it under that user
  // and group id (root only), and `withHome` false leaves HOME and
  // XDG_DATA_HOME unset.
  void Start(bool withHome = true, int asUser = -1);
  // Waits until the program sits in its event loop (its start-up has
  // finished: the folder of its samples exists, and for a second its main
  // thread was found asleep at least at every other look and it used
  // little of the processor; a program starved by a busy machine is found
  // ready to run instead), ends, or the time limit passes (generous, for a busy
  // machine). The program still running afterwards is ended by Stop or the
  // destructor.
  Outcome WaitForLoop(int limitSeconds = 120);
  int ExitCode() const { return exitCode_; }
  void Stop();
  // What the program wrote to the console.
  std::string Console() const;

 private:
  // The main thread's state letter ('S' asleep, 'R' running or ready to)
  // and the processor time the process has used, in clock ticks.
  struct Sample {
    char state = '?';
    long ticks = -1;
  };
  Sample Look() const;
  std::string home_;
  std::string console_;
  pid_t pid_ = -1;
  int exitCode_ = -1;
};

inline std::ostream& operator<<(std::ostream& out, ProgramRun::Outcome o) {
  return out << (o == ProgramRun::Outcome::Idle ? "idle in its loop" : o == ProgramRun::Outcome::Exited ? "exited" : "timed out");
}

std::string Slurp(const std::string& path);
void Spit(const std::string& path, const std::string& bytes);
