// The browser engine behind the HTML views. It lives in a module of its own
// that is loaded when the first page is shown: its libraries are large, and
// most runs of the program never show a page. Platform code only: this
// header includes Qt, the program's code never includes it.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

// One engine view with its page.
class HtmlEngine {
 public:
  // What the engine reports to the view that holds it.
  struct Hooks {
    std::function<void()> loadStarted;
    std::function<void()> loadFinished;
    // A click on a link that the view does not follow (HTMLVIEW_NONAVIGATE).
    std::function<void(const QUrl&)> linkClicked;
  };

  virtual ~HtmlEngine() = default;
  // The engine's widget, a child of the parent it was made with.
  virtual QWidget* Widget() = 0;
  virtual void Load(const QUrl& url) = 0;
  virtual QUrl Url() const = 0;
  // Both do nothing at the end of the history.
  virtual bool Back() = 0;
  virtual bool Forward() = 0;
};

// The module's one entry point, found under this name: a new engine view
// in the parent, with the HTML view's style; writeFolder is the one folder
// the engine may name for a download (empty: the engine's own choice).
using CreateHtmlEngineFunction = HtmlEngine* (*)(QWidget* parent, int style, const QString& writeFolder,
                                                 HtmlEngine::Hooks hooks);
inline constexpr char kCreateHtmlEngine[] = "CreateHtmlEngine";
