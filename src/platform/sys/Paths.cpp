#include "platform/sys/Paths.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {
Text Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? Text(v) : Text();
}
}  // namespace

Text GetUserAppDir() {
  Text dir = Env("XDG_DATA_HOME");
  if (dir.Empty()) dir = Env("HOME") + "/.local/share";
  while (dir.Len() > 1 && dir.EndsWith("/")) dir = dir.Left(dir.Len() - 1);
  return dir;
}

Text AppFile() {
  std::string buf(4096, '\0');
  ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return Text("TavrinoVasto");
  buf.resize(static_cast<size_t>(n));
  return Text(buf);
}
