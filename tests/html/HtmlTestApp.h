// One offscreen QApplication for the HTML tests, set up as the engine
// wants it, plus a wait that processes Qt's events.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <functional>

inline QApplication& HtmlTestApp() {
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return new QApplication(argc, argv);
  }();
  return *app;
}

// Processes Qt's events until done() holds or the time is up.
inline bool WaitFor(const std::function<bool()>& done, int ms = 15000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// The engine's view behind an HTML view widget; null while it has none.
inline QWebEngineView* WebView(const QWidget* engine) { return qobject_cast<QWebEngineView*>(const_cast<QWidget*>(engine)); }

// Runs JavaScript in the page and waits for its result: in a world of the
// test's own, which runs while the pages' own script is off.
inline QVariant RunJs(QWebEngineView* view, const QString& script) {
  QVariant result;
  bool done = false;
  view->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant& v) {
    result = v;
    done = true;
  });
  WaitFor([&] { return done; });
  return result;
}

// Clicks the element with the given id as the user would, with the mouse.
inline void ClickElement(QWebEngineView* view, const QString& id) {
  QVariantList box = RunJs(view, "(function(){var r=document.getElementById('" + id +
                                     "').getBoundingClientRect();return [r.left+r.width/2,r.top+r.height/2];})()")
                         .toList();
  QPoint at(qRound(box.value(0).toDouble()), qRound(box.value(1).toDouble()));
  QWidget* target = view->focusProxy() ? view->focusProxy() : view;
  QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
}
