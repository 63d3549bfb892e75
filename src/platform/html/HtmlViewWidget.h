// The widget behind an HTML view gadget. Platform code only: this header
// includes Qt, the program's code never includes it.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QUrl>
#include <QWidget>
#include <functional>

#include "platform/text/Text.h"

class QWebEngineView;

class HtmlViewWidget : public QWidget {
 public:
  // style HTMLVIEW_NONAVIGATE: a click on a link is handed to onLink (with
  // the link's address) and not followed; otherwise the view follows it.
  HtmlViewWidget(QWidget* parent, int style, std::function<void(const Text&)> onLink);

  // Shows a local path or a URL; the file is read anew every time.
  void Go(const Text& pathOrUrl);
  // Non-zero while a page is loading, at most for the time limit after
  // the navigation began: a page that never finishes does not keep a
  // waiting caller forever.
  int Status() const;
  // The page shown: a local file as its path, written as the caller
  // wrote it when it was reached through Go (the file on disk may differ
  // in case); anything else as its URL.
  Text CurrentUrl() const;
  void Back();
  void Forward();

  // The engine's view; null until the first navigation creates it.
  QWebEngineView* Engine() const { return engine_; }
  static void SetLoadTimeLimit(int ms);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void EnsureEngine();
  void Started();

  int style_;
  std::function<void(const Text&)> on_link_;
  QWebEngineView* engine_ = nullptr;
  QHash<QString, Text> asked_names_;  // file on disk -> name given to Go
  bool loading_ = false;
  QElapsedTimer load_clock_;
};
