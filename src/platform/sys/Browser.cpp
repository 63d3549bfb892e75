/*
 * Hands an http or https address to xdg-open as a detached process; refusals and start failures
 * are reported on the console.
 */
#include "platform/sys/Browser.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include "platform/sys/Console.h"

bool OpenURL(const Text& address) {
  Text lower = address.Lower();
  if (!lower.StartsWith("http://") && !lower.StartsWith("https://")) {
    Print("OpenURL: refused address " + address);
    return false;
  }
  QString url = QString::fromStdU16String(address.Units());
  if (!QProcess::startDetached("xdg-open", QStringList{url})) {
    Print("OpenURL: no browser could be started for " + address);
    return false;
  }
  return true;
}
