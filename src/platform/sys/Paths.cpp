#include "platform/sys/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

// Only an absolute folder can be the user's: a relative or empty one would
// put the per-user folder wherever the program happens to be started.
Text AbsoluteFolder(const char* value) {
  if (!value || value[0] != '/') return Text();
  Text dir(value);
  while (dir.Len() > 1 && dir.EndsWith("/")) dir = dir.Left(dir.Len() - 1);
  return dir;
}

}  // namespace

Text GetHomeDir() {
  Text home = AbsoluteFolder(std::getenv("HOME"));
  if (!home.Empty()) return home;
  const passwd* entry = getpwuid(getuid());
  return AbsoluteFolder(entry ? entry->pw_dir : nullptr);
}

Text GetUserAppDir() {
  Text dir = AbsoluteFolder(std::getenv("XDG_DATA_HOME"));
  if (!dir.Empty()) return dir;
  Text home = GetHomeDir();
  if (home.Empty()) return Text();
  return (home == "/" ? Text() : home) + "/.local/share";
}

namespace {

Text ReadAppFile() {
  std::string buf(4096, '\0');
  ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return Text("TavrinoVasto");
  buf.resize(static_cast<size_t>(n));
  // A program file replaced while it runs (an update, a rebuild) reads back
  // with this mark.
  const std::string deleted = " (deleted)";
  if (buf.size() > deleted.size() && buf.compare(buf.size() - deleted.size(), deleted.size(), deleted) == 0)
    buf.resize(buf.size() - deleted.size());
  return Text(buf);
}

}  // namespace

Text AppFile() {
  // Read once, at the first call (start-up): an update may rename the
  // running file (keeping it as "TavrinoVasto~" or "TavrinoVasto-1.2.3"),
  // and the settings must not move to another folder halfway through a run.
  static const Text file = ReadAppFile();
  return file;
}
