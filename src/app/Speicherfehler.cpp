/*
 * Shows the first failed settings write of a run in one notice: one that fails before
 * SpeicherfehlerZeigen waits in offen until then.
 */
#include "app/Speicherfehler.h"

#include "platform/locale/Locale.h"
#include "platform/sys/Notify.h"
#include "settings/IniClass.h"

namespace {

bool gezeigt = false;
bool bereit = false;
Text offen;  // the file of a failure not shown yet

void Zeige(const Text& file) {
  gezeigt = true;
  offen = Text();
  Notify(LocalizeString("{{SettingsNotSaved}}") + "\n\n" + file);
}

}  // namespace

void VerbindeSpeicherfehler() {
  IniClass::Schreibfehler = [](const Text& file) {
    // Only the first failure is kept; later ones are dropped.
    if (gezeigt || !offen.Empty()) return;
    if (bereit) Zeige(file);
    else offen = file;
  };
}

void SpeicherfehlerZeigen() {
  bereit = true;
  if (!offen.Empty()) Zeige(offen);
}
