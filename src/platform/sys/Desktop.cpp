/*
 * Reads the primary screen's geometry through Qt, giving 0 for both sides when no GUI application
 * or screen exists.
 */
#include "platform/sys/Desktop.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>

namespace {
QSize PrimarySize() {
  if (!qGuiApp) return {};
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().size() : QSize();
}
}  // namespace

int DesktopWidth() { return std::max(0, PrimarySize().width()); }
int DesktopHeight() { return std::max(0, PrimarySize().height()); }
