#include "platform/sys/Desktop.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
QSize PrimarySize() {
  if (!qGuiApp) return {};
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().size() : QSize();
}
}  // namespace

int DesktopWidth() { return PrimarySize().width(); }
int DesktopHeight() { return PrimarySize().height(); }
