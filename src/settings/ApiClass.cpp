#include "settings/ApiClass.h"

#include "platform/stream/Stream.h"
#include "platform/sys/Paths.h"

int ApiClass::FileExists(const Text& path) {
  StreamRef s = ReadFile(path);
  if (!s) return 0;
  CloseFile(s);
  return 1;
}

Text ApiClass::AppPfad() {
  Text dir = GetUserAppDir();
  // No home folder: no per-user folder, rather than one at the root.
  if (dir.Empty()) return Text();
  return dir + Slash + "Vellquist" + Slash + StripAll(AppFile()) + Slash;
}

Text ApiClass::AppIniName() { return StripAll(AppFile()) + ".Ini"; }
