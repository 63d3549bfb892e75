/*
 * Runs the built trainer as a child process, with the test's environment plus fixed and extra
 * overrides, and sends its console output to a log file. Start kills any earlier child first, so
 * there is at most one at a time. Running, WaitForExit and Kill all reap the child through waitpid
 * and set pid_ to -1 once it is gone. Kill signals the child's whole process group, which the
 * child creates for itself before exec.
 */
#include "Program.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

extern char** environ;

namespace e2e {

Program::Program(const std::string& display, const std::string& home, const std::string& resultServer)
    : display_(display), home_(home), server_(resultServer), wav_(home + "/played.wav"), log_(home + "/console.log") {}

Program::~Program() { Kill(); }

std::string Program::UserDir() const { return home_ + "/.local/share/Vellquist/TavrinoVasto"; }
std::string Program::UserFile(const std::string& name) const { return UserDir() + "/" + name; }

void Program::Start() {
  Kill();
  const std::string conf = home_ + "/alsoft.conf";
  // OpenAL's wave driver writes to the WAV file named here; the config is written anew on each
  // Start.
  std::ofstream(conf) << "[wave]\nfile = " << wav_ << "\n";
  std::map<std::string, std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string kv = *e;
    auto eq = kv.find('=');
    if (eq != std::string::npos) env[kv.substr(0, eq)] = kv.substr(eq + 1);
  }
  // Without XDG_DATA_HOME, the data folder falls back to .local/share below HOME, which is where
  // UserDir looks.
  env.erase("XDG_DATA_HOME");
  env["HOME"] = home_;
  env["DISPLAY"] = display_;
  env["QT_QPA_PLATFORM"] = "xcb";
  env["ALSOFT_DRIVERS"] = "wave";
  env["ALSOFT_CONF"] = conf;
  env["TAVRINO_RESULT_SERVER"] = server_;
  // extraEnv is applied last, so a test can override any value above, such as
  // TAVRINO_RESULT_SERVER.
  for (auto& [k, v] : extraEnv) env[k] = v;
  std::vector<std::string> flat;
  for (auto& [k, v] : env) flat.push_back(k + "=" + v);
  std::vector<char*> envp;
  for (auto& s : flat) envp.push_back(s.data());
  envp.push_back(nullptr);

  const std::string exe = TV_BUILD_ROOT "/TavrinoVasto";
  pid_ = fork();
  if (pid_ == 0) {
    // The log is opened for appending, so a second start adds to the first start's console.
    int fd = open(log_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd >= 0) {
      dup2(fd, 1);
      dup2(fd, 2);
    }
    // A group of its own lets Kill's kill(-pid) reach the child's children too; PDEATHSIG ends the
    // child if the test process dies.
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    char* argv[] = {const_cast<char*>(exe.c_str()), nullptr};
    execve(exe.c_str(), argv, envp.data());
    _exit(127);
  }
  if (pid_ < 0) throw std::runtime_error("fork");
}

bool Program::Running() {
  if (pid_ <= 0) return false;
  int status;
  if (waitpid(pid_, &status, WNOHANG) == pid_) {
    pid_ = -1;
    return false;
  }
  return true;
}

int Program::WaitForExit(std::chrono::milliseconds wait) {
  const auto end = std::chrono::steady_clock::now() + wait;
  while (pid_ > 0 && std::chrono::steady_clock::now() < end) {
    int status;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      // Returns the exit code, or 128 plus the signal number, for example 143 after SIGTERM.
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  Kill();
  return -1;
}

void Program::Kill() {
  if (pid_ <= 0) return;
  kill(-pid_, SIGTERM);
  // Polls up to 100 times at 20 ms each, about two seconds, before sending SIGKILL.
  for (int i = 0; i < 100; ++i) {
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
      pid_ = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(-pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

std::string Program::Console() const {
  std::ifstream in(log_);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace e2e
