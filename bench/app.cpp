// Start-up to the first event, one frame of a running exercise and one at
// rest, and the program's peak memory after start-up.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/EventLoop.h"
#include "app/Frame.h"
#include "app/Hauptprogramm.h"
#include "app/MDI.h"
#include "exercise/Lektion.h"
#include "exercise/SpielFenster.h"
#include "midi/MIDI.h"
#include "platform/gui/Gui.h"

namespace {

// A HOME of the run's own, removed again when the run ends (by the process
// that made it, not by the start-up children that inherit it).
std::string benchHome;
pid_t benchHomeOwner = 0;

void TempHome() {
  if (!benchHome.empty()) return;
  char pattern[] = "/tmp/tavrino-bench-XXXXXX";
  const char* home = mkdtemp(pattern);
  if (!home) std::abort();
  benchHome = home;
  benchHomeOwner = getpid();
  setenv("HOME", home, 1);
  setenv("XDG_DATA_HOME", (benchHome + "/.local/share").c_str(), 1);
  std::atexit([] {
    std::error_code ec;
    if (getpid() == benchHomeOwner) std::filesystem::remove_all(benchHome, ec);
  });
}

struct Messung {
  double ms;
  long peakKb;
};

constexpr const char* kKindVariable = "TAVRINO_BENCH_START_CHILD";

// In the child: start-up up to the first event, then the figures on stdout.
int KindStart() {
  Programmstart();
  PollEvent();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%ld\n", usage.ru_maxrss);
  std::fflush(stdout);
  // Leave the MIDI server no dead clients to clear away before the next run.
  MIDI::Close();
  std::_Exit(0);
}

// The whole start of a fresh process: exec, loading the libraries and
// start-up up to the first event with the name input shown and the 66
// samples decoded.
Messung StartInKind() {
  int fds[2];
  if (pipe(fds) != 0) std::abort();
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 1);
    close(fds[0]);
    setenv(kKindVariable, "1", 1);
    execl("/proc/self/exe", "bench_app", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  char buf[64] = {};
  ssize_t n = read(fds[0], buf, sizeof buf - 1);
  auto t1 = std::chrono::steady_clock::now();
  close(fds[0]);
  waitpid(pid, nullptr, 0);
  if (n <= 0) std::abort();
  return {std::chrono::duration<double, std::milli>(t1 - t0).count(), std::atol(buf)};
}

void BM_StartUp(benchmark::State& state) {
  TempHome();
  long peak = 0;
  for (auto _ : state) {
    Messung m = StartInKind();
    state.SetIterationTime(m.ms / 1000.0);
    peak = std::max(peak, m.peakKb);
  }
  state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
}
BENCHMARK(BM_StartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// One frame of scrolling notes on a grand staff with the piano and the
// counters, the open note answered twice a second (every 30th frame), so
// that the staff scrolls on; the mean over drawn frames and frames left
// undrawn as the exercise brings them (runs after the start-up children,
// in this process).
void BM_Frame(benchmark::State& state) {
  TempHome();
  Programmstart();
  MDI::MenuAction(MDI::MENU_FLOATING);
  LadeLektion(1, 3);
  for (int i = 0; i < 120; ++i) ZeichneAlles();
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 30 == 0)
      if (auto note = SpielFenster::Haupt->ErsteOffene()) SpielFenster::EmpfangeNote(note->EchtMidi, 2);
    ZeichneAlles();
  }
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);

// One frame at rest: no method chosen, the frame the same as the one shown,
// so it is recorded and compared but not drawn.
void BM_FrameAtRest(benchmark::State& state) {
  TempHome();
  Programmstart();
  MDI::MenuAction(MDI::MENU_PAUSE);
  for (int i = 0; i < 120; ++i) ZeichneAlles();
  for (auto _ : state) ZeichneAlles();
}
BENCHMARK(BM_FrameAtRest)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv(kKindVariable)) return KindStart();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
