/*
 * Shows texts in a Qt information box titled with the stored program name, or prints them when no
 * QApplication exists; under the test flag each text is recorded and a zero-delay timer presses OK
 * inside the box's own event loop.
 */
#include "platform/sys/Notify.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/sys/Console.h"

namespace {
Text app_title;
bool answered_at_once = false;
std::vector<Text> notified;

QString ToQ(const Text& t) { return QString::fromStdU16String(t.Units()); }
}  // namespace

void SetAppTitle(const Text& title) { app_title = title; }

void SetNotifyAnsweredAtOnce(bool on) {
  answered_at_once = on;
  // Switching the hook either way starts a fresh record.
  notified.clear();
}

const std::vector<Text>& NotifiedTexts() { return notified; }

void Notify(const Text& text) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    Print("Notify: " + text);
    return;
  }
  QMessageBox box(QMessageBox::Information, ToQ(app_title), ToQ(text), QMessageBox::Ok);
  if (answered_at_once) {
    notified.push_back(text);
    // Accepted from inside the box's own loop, as a click on OK would be.
    QTimer::singleShot(0, &box, [&box] { box.button(QMessageBox::Ok)->click(); });
  }
  box.exec();
}
