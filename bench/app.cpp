// Start-up to the first event, one frame of a running exercise, and the
// program's peak memory after start-up.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "app/EventLoop.h"
#include "app/Frame.h"
#include "app/Hauptprogramm.h"
#include "app/MDI.h"
#include "exercise/Lektion.h"
#include "platform/gui/Gui.h"

namespace {

void TempHome() {
  static bool done = false;
  if (done) return;
  done = true;
  char pattern[] = "/tmp/tavrino-bench-XXXXXX";
  const char* home = mkdtemp(pattern);
  setenv("HOME", home, 1);
  setenv("XDG_DATA_HOME", (std::string(home) + "/.local/share").c_str(), 1);
}

struct Messung {
  double seconds;
  long peakKb;
};

// Start-up in a fresh child process each time: everything up to the first
// event, the name input shown and the 66 samples decoded.
Messung StartInKind() {
  int fds[2];
  if (pipe(fds) != 0) std::abort();
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    auto t0 = std::chrono::steady_clock::now();
    Programmstart();
    PollEvent();
    Messung m{std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), 0};
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    m.peakKb = usage.ru_maxrss;
    if (write(fds[1], &m, sizeof m) != sizeof m) _exit(1);
    _exit(0);
  }
  close(fds[1]);
  Messung m{};
  if (read(fds[0], &m, sizeof m) != sizeof m) std::abort();
  close(fds[0]);
  waitpid(pid, nullptr, 0);
  return m;
}

void BM_StartUp(benchmark::State& state) {
  TempHome();
  long peak = 0;
  for (auto _ : state) {
    Messung m = StartInKind();
    state.SetIterationTime(m.seconds);
    peak = std::max(peak, m.peakKb);
  }
  state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
}
BENCHMARK(BM_StartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// One frame of scrolling notes on a grand staff with the piano and the
// counters (runs after the start-up children, in this process).
void BM_Frame(benchmark::State& state) {
  TempHome();
  Programmstart();
  MDI::MenuAction(MDI::MENU_FLOATING);
  LadeLektion(1, 3);
  for (int i = 0; i < 120; ++i) ZeichneAlles();
  for (auto _ : state) ZeichneAlles();
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);

}  // namespace
