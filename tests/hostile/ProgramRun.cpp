/*
 * Starts the program in a child process with a trimmed environment and its console output in a
 * file beside the temporary HOME, then watches it from outside through waitpid and
 * /proc/<pid>/stat. WaitForLoop waits until the program ends or looks idle; Stop kills the whole
 * process group and reaps the child. The destructor calls Stop before removing the temporary
 * files, so a test that returns early still leaves no program running.
 */
#include "ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Spit(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

ProgramRun::ProgramRun() {
  char pattern[] = "/tmp/tavrino-hostile-XXXXXX";
  // mkdtemp creates the directory and writes the unique name back into pattern itself, so home_
  // takes the filled-in name.
  home_ = mkdtemp(pattern);
  chmod(home_.c_str(), 0755);  // reachable by another user id
  // The console file sits beside HOME rather than inside it, so the destructor removes it on its
  // own after remove_all.
  console_ = home_ + ".console";
  std::filesystem::create_directories(UserDir());
}

ProgramRun::~ProgramRun() {
  Stop();
  std::error_code ec;
  std::filesystem::remove_all(home_, ec);
  std::filesystem::remove(console_, ec);
}

void ProgramRun::Start(bool withHome, int asUser) {
  pid_ = fork();
  // The parent returns here holding the child's pid. If fork fails, pid_ is -1, which Stop and the
  // other methods treat as no program.
  if (pid_ != 0) return;
  int out = open(console_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  // stdout and stderr share the one file, which is truncated at each start, so Console shows only
  // this run.
  dup2(out, 1);
  dup2(out, 2);
  // The child leads a new process group, so Stop can kill the program and every process it started
  // with one kill(-pid).
  setpgid(0, 0);
  // The environment of a desktop start, less the desktop.
  const char* keep[] = {"PATH", "JACK_DEFAULT_SERVER", "JACK_NO_AUDIO_RESERVATION", "QTWEBENGINE_CHROMIUM_FLAGS"};
  std::vector<std::string> env;
  for (const char* name : keep)
    if (const char* v = getenv(name)) env.push_back(std::string(name) + "=" + v);
  env.push_back("QT_QPA_PLATFORM=offscreen");
  env.push_back("ALSOFT_DRIVERS=null");
  env.push_back("JACK_NO_START_SERVER=1");
  if (withHome) env.push_back("HOME=" + home_);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  // The group is set before the user, because once the user id is dropped the group can no longer
  // be changed. 126 marks this failure, as distinct from 127 for a failed execve.
  if (asUser != -1 && (setgid(asUser) != 0 || setuid(asUser) != 0)) _exit(126);
  char program[] = TV_PROGRAM;
  char* argv[] = {program, nullptr};
  execve(program, argv, envp.data());
  _exit(127);
}

ProgramRun::Sample ProgramRun::Look() const {
  std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), {});
  Sample sample;
  // The command name in parentheses may itself hold spaces or ')', so the fields are read after
  // the last ')'. The +2 skips ") ".
  size_t close = stat.rfind(')');
  if (close == std::string::npos) return sample;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  long utime = 0, stime = 0;
  // Fields after the name: state is the 3rd of the line, utime the 14th.
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 3) sample.state = field[0];
    if (i == 14) utime = std::stol(field);
    if (i == 15) stime = std::stol(field);
  }
  sample.ticks = utime + stime;
  return sample;
}

ProgramRun::Outcome ProgramRun::WaitForLoop(int limitSeconds) {
  using namespace std::chrono;
  const auto end = steady_clock::now() + seconds(limitSeconds);
  const long perSecond = sysconf(_SC_CLK_TCK);
  long lastTicks = -1;
  int looks = 0, asleep = 0;  // since lastTime
  auto lastTime = steady_clock::now();
  while (steady_clock::now() < end) {
    int status;
    // WNOHANG makes this a poll that never blocks. A signal death is reported as 128 plus the
    // signal, for example 137 for SIGKILL.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      return Outcome::Exited;
    }
    std::this_thread::sleep_for(milliseconds(100));
    // No sample is taken until the samples folder exists, which marks that start-up has finished.
    if (!std::filesystem::is_directory(UserDir() + "tempSounds")) continue;
    const Sample sample = Look();
    auto now = steady_clock::now();
    // The first sample only sets the baseline ticks and time.
    if (lastTicks < 0) {
      lastTicks = sample.ticks, lastTime = now, looks = asleep = 0;
      continue;
    }
    ++looks;
    asleep += sample.state == 'S';
    if (now - lastTime >= seconds(1)) {
      // used is processor seconds per wall second. For example, 30 ticks at 100 per second over
      // 1.0 s gives 0.3, which is idle if at least half of the roughly ten looks found 'S'.
      double used = double(sample.ticks - lastTicks) / perSecond / duration<double>(now - lastTime).count();
      if (2 * asleep >= looks && used < 0.4) return Outcome::Idle;
      lastTicks = sample.ticks, lastTime = now, looks = asleep = 0;
    }
  }
  return Outcome::TimedOut;
}

void ProgramRun::Stop() {
  if (pid_ <= 0) return;
  // The group is killed first, then the pid itself, in case the child was stopped before its
  // setpgid. waitpid then reaps the child, so no zombie is left.
  kill(-pid_, SIGKILL);
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

std::string ProgramRun::Console() const { return Slurp(console_); }
