// The result server's list of sent results ("/code/CodeDaten.txt") as the
// program keeps it: whatever the answer holds, the list becomes exactly
// its lines that begin with "CODE|", the last one first, each without its
// line end (LF, or CR LF).
#include <algorithm>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "reports/Geheim.h"

namespace {

// The result lines of the list, read byte by byte, last first (collected
// in order and turned round once, so that a long list costs no more than
// a short one per line).
std::vector<Text> ResultLines(const std::string& list) {
  std::vector<Text> lines;
  for (size_t start = 0; start <= list.size();) {
    size_t end = list.find('\n', start);
    if (end == std::string::npos) end = list.size();
    std::string line = list.substr(start, end - start);
    if (line.ends_with('\r')) line.pop_back();
    if (line.starts_with("CODE|")) lines.emplace_back(line);
    start = end + 1;
  }
  std::reverse(lines.begin(), lines.end());
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string list(reinterpret_cast<const char*>(data), size);
  Geheim::CodeListe = {"CODE|01 Jan 2024|from before|A|1|1|1|0|0|1|0"};
  Geheim::CodeListeErhalten(HttpAnswer{true, list});
  Require(Geheim::CodeListe == ResultLines(list), "the list is the answer's result lines, last first");
  return 0;
}
