/*
 * Counts the processes two levels below the test process by reading /proc. Kinder lists the living
 * children of a pid, and Seitenprozesse sums the children of each of those.
 */
#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AppHarness.h"

namespace harness {

namespace {

// The processes that the process started, by their parent's number.
std::vector<int> Kinder(int parent) {
  std::vector<int> kids;
  DIR* proc = opendir("/proc");
  while (dirent* e = proc ? readdir(proc) : nullptr) {
    const int pid = std::atoi(e->d_name);
    // atoi gives 0 for entries that are not numbers, such as "self", so these are skipped.
    if (pid <= 0) continue;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The name field may contain ')', so parsing starts after the last one.
    const size_t end = line.rfind(')');
    if (end == std::string::npos) continue;
    std::istringstream rest(line.substr(end + 2));
    char state;
    int ppid = 0;
    rest >> state >> ppid;
    // Zombies have exited, so they do not count.
    if (ppid == parent && state != 'Z') kids.push_back(pid);
  }
  if (proc) closedir(proc);
  return kids;
}

}  // namespace

int Seitenprozesse() {
  int n = 0;
  for (int kid : Kinder(getpid())) n += static_cast<int>(Kinder(kid).size());
  return n;
}

}  // namespace harness
