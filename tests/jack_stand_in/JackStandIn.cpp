// Preloaded into the program (LD_PRELOAD) in place of two calls of the JACK
// library: jack_client_open waits for ever while TV_JACK_OPEN_WAITS is set,
// and jack_client_close waits for ever for a client whose name begins with
// TV_JACK_CLOSE_WAITS. Every other call goes to the real library.
#include <dlfcn.h>
#include <jack/jack.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void WaitForEver() {
  for (;;) pause();
}

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" jack_client_t* jack_client_open(const char* name, jack_options_t options, jack_status_t* status, ...) {
  if (std::getenv("TV_JACK_OPEN_WAITS")) WaitForEver();
  using Open = jack_client_t* (*)(const char*, jack_options_t, jack_status_t*, ...);
  static const Open real = Real<Open>("jack_client_open");
  if (!(options & JackServerName)) return real(name, options, status);
  va_list more;
  va_start(more, status);
  const char* server = va_arg(more, const char*);
  va_end(more);
  return real(name, options, status, server);
}

extern "C" int jack_client_close(jack_client_t* client) {
  const char* waits = std::getenv("TV_JACK_CLOSE_WAITS");
  if (waits && *waits && std::strncmp(jack_get_client_name(client), waits, std::strlen(waits)) == 0) WaitForEver();
  using Close = int (*)(jack_client_t*);
  static const Close real = Real<Close>("jack_client_close");
  return real(client);
}
