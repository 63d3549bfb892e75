#include "settings/ApiClass.h"

#include "platform/stream/Stream.h"
#include "platform/sys/Paths.h"

int ApiClass::FileExists(const Text& path) {
  StreamRef s = ReadFile(path);
  if (!s) return 0;
  CloseFile(s);
  return 1;
}

Text ApiClass::AppPfad() { return GetUserAppDir() + Slash + "Vellquist" + Slash + StripAll(AppFile()) + Slash; }

Text ApiClass::AppIniName() { return StripAll(AppFile()) + ".Ini"; }
