// Any answer of the result server as the program takes it in: the input's
// bytes are served as the raw answer by a server on 127.0.0.1 and fetched
// with HttpTransfer for the status alone (a result line sent) and for the
// whole body (the list of sent results). Whatever comes, an answer is ok
// only after a 2xx status line, a body is kept only when ok and never
// beyond the 1 MiB cap or the bytes sent, and the status alone is known
// without the body: an answer that begins with a plain 2xx status line is
// ok for it, whatever follows.
//
// An input that begins with a byte from 0xE0 up is served with (that byte
// - 0xE0) blocks of 64 KiB of filler after the rest of it, so that a short
// input reaches the cap.
#include <cctype>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "LoopbackServer.h"
#include "platform/stream/Stream.h"

namespace {

constexpr size_t kCap = 1 << 20;
constexpr size_t kFillerBlock = 64 << 10;

// The lines of the answer, each with its line end.
template <typename Visit>
void Lines(std::string_view answer, Visit visit) {
  for (size_t start = 0; start < answer.size();) {
    const size_t end = answer.find('\n', start);
    const size_t next = end == std::string_view::npos ? answer.size() : end + 1;
    visit(answer.substr(start, next - start));
    start = next;
  }
}

// "HTTP/", a version without blanks, one blank, a 2 and two more digits.
bool SuccessLine(std::string_view line) {
  if (!line.starts_with("HTTP/")) return false;
  const size_t blank = line.find(' ', 5);
  if (blank == std::string_view::npos || blank == 5 || blank + 3 >= line.size()) return false;
  return line[blank + 1] == '2' && std::isdigit(static_cast<unsigned char>(line[blank + 2])) &&
         std::isdigit(static_cast<unsigned char>(line[blank + 3]));
}

bool AnySuccessLine(std::string_view answer) {
  bool any = false;
  Lines(answer, [&](std::string_view line) { any = any || SuccessLine(line); });
  return any;
}

// "HTTP/1.1 2xx", a reason of plain text if any, CR LF: a status line
// every HTTP client reads as it stands.
bool BeginsWithPlainSuccess(std::string_view answer) {
  const size_t end = answer.find("\r\n");
  if (end == std::string_view::npos) return false;
  const std::string_view line = answer.substr(0, end);
  if (!(line.starts_with("HTTP/1.1 2") || line.starts_with("HTTP/1.0 2")) || line.size() < 12) return false;
  if (!std::isdigit(static_cast<unsigned char>(line[10])) || !std::isdigit(static_cast<unsigned char>(line[11])))
    return false;
  if (line.size() == 12) return true;
  if (line[12] != ' ') return false;
  for (const char c : line.substr(13))
    if (c < ' ' || c > '~') return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string answer(reinterpret_cast<const char*>(data), size);
  if (!answer.empty() && static_cast<unsigned char>(answer[0]) >= 0xE0) {
    const size_t blocks = static_cast<unsigned char>(answer[0]) - 0xE0;
    answer = answer.substr(1) + std::string(blocks * kFillerBlock, 'x');
  }
  // Each line's status, as the transfer reads status lines.
  Lines(answer, [](std::string_view line) {
    const int status = HttpStatusOfLine(line);
    Require(status == 0 || (status >= 100 && status <= 999 && line.starts_with("HTTP/") &&
                            line.find(" " + std::to_string(status)) != std::string_view::npos),
            "a status is read from a status line only");
  });
  // An empty answer would be a server that never answers: that is the
  // time-out, which the stream tests cover.
  if (answer.empty()) return 0;
  LoopbackServer server(answer);
  const HttpAnswer status = HttpTransfer(server.Url("/code/CodeDaten.txt"), HttpWant::Status);
  const HttpAnswer whole = HttpTransfer(server.Url("/code/CodeDaten.txt"), HttpWant::Body);
  Require(status.body.empty(), "the status alone keeps no body");
  Require(!status.ok || AnySuccessLine(answer), "the status alone is ok only after a 2xx status line");
  Require(!BeginsWithPlainSuccess(answer) || status.ok, "the status alone does not wait for the body");
  Require(whole.ok || whole.body.empty(), "a body is kept only when ok");
  Require(!whole.ok || (status.ok && AnySuccessLine(answer)), "the body is ok only after a 2xx status line");
  Require(whole.body.size() <= kCap && whole.body.size() <= answer.size(),
          "a body is never beyond the cap or the bytes sent");
  return 0;
}
