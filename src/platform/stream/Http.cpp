#include <curl/curl.h>

#include "platform/stream/Stream.h"

namespace {

constexpr size_t kMaxReply = 1 << 20;

struct Transfer {
  Transfer(HttpWant w, const std::atomic<bool>* a) : want(w), abort(a) {}
  HttpWant want;
  const std::atomic<bool>* abort;
  int status = 0;  // the final status once its line has come
  std::string body;
};

bool Success(int status) { return status >= 200 && status <= 299; }

size_t Header(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  const int status = HttpStatusOfLine(std::string_view(data, n));
  if (status == 0 || (status >= 100 && status <= 199)) return n;  // a header, or an interim answer
  t->status = status;
  // Once the status is known nothing more is needed when only the status
  // was asked for, or when it is no success: returning less than was
  // given ends the transfer at once.
  if (t->want == HttpWant::Status || !Success(status)) return 0;
  return n;
}

size_t Collect(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  if (t->body.size() + n > kMaxReply) return 0;  // aborts the transfer
  t->body.append(data, n);
  return n;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* t = static_cast<const Transfer*>(user);
  return t->abort && t->abort->load() ? 1 : 0;
}

}  // namespace

int HttpStatusOfLine(std::string_view line) {
  // "HTTP/" version, one blank, three digits, then a blank or the line end.
  if (line.substr(0, 5) != "HTTP/") return 0;
  const size_t blank = line.find(' ', 5);
  if (blank == std::string_view::npos || blank == 5) return 0;
  const std::string_view rest = line.substr(blank + 1);
  if (rest.size() < 3) return 0;
  int status = 0;
  for (size_t i = 0; i < 3; ++i) {
    if (rest[i] < '0' || rest[i] > '9') return 0;
    status = status * 10 + (rest[i] - '0');
  }
  if (rest.size() > 3 && rest[3] != ' ' && rest[3] != '\r' && rest[3] != '\n') return 0;
  return status >= 100 ? status : 0;
}

bool HttpReady() {
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ready;
}

HttpAnswer HttpTransfer(const std::string& url, HttpWant want, const std::atomic<bool>* abort) {
  HttpAnswer answer;
  if (!HttpReady()) return answer;
  CURL* curl = curl_easy_init();
  if (!curl) return answer;
  Transfer t(want, abort);
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, 3000L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 5000L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  // Through a proxy (https_proxy), the proxy's own "200 Connection
  // established" to CONNECT only opens the tunnel: only the result server's
  // status line may count, so the proxy's answer never reaches Header.
  curl_easy_setopt(curl, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, Header);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &t);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  const CURLcode rc = curl_easy_perform(curl);
  curl_easy_cleanup(curl);
  if (want == HttpWant::Status) {
    // Ended on purpose by the header callback: the status decides.
    answer.ok = Success(t.status);
  } else {
    answer.ok = rc == CURLE_OK && Success(t.status);
    if (answer.ok) answer.body = std::move(t.body);
  }
  return answer;
}

std::optional<std::string> HttpGet(const Text& url) {
  HttpAnswer answer = HttpTransfer(url.Utf8(), HttpWant::Body);
  if (!answer.ok) return std::nullopt;
  return std::move(answer.body);
}
