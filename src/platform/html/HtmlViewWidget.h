// The widget behind an HTML view gadget. Platform code only: this header
// includes Qt, the program's code never includes it.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/text/Text.h"

class HtmlEngine;

class HtmlViewWidget : public QWidget {
 public:
  // style HTMLVIEW_NONAVIGATE: a click on a link is handed to onLink (with
  // the link's address) and not followed; otherwise the view follows it.
  HtmlViewWidget(QWidget* parent, int style, std::function<void(const Text&)> onLink);
  ~HtmlViewWidget() override;

  // Shows a local path or a URL; the file is read anew every time. While
  // its window is not shown the view only keeps the address, and shows
  // that page once the window is shown.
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

  // The engine's view (a QWebEngineView); null until the first navigation
  // makes it and again while the view is hidden.
  QWidget* Engine() const;
  static void SetLoadTimeLimit(int ms);
  // The one folder the engine may name for a download (see Html.h).
  static void SetWriteFolder(const Text& folder);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // A hidden view lets its engine view go, and with it the engine's
  // process for the page; shown again, it shows the page it showed.
  void hideEvent(QHideEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool EnsureEngine();
  void Started();

  int style_;
  std::function<void(const Text&)> on_link_;
  std::unique_ptr<HtmlEngine> engine_;
  QUrl shown_;     // the page of an engine view let go while hidden
  bool restore_ = false;  // shown again: the page comes back unless another is asked for
  QHash<QString, Text> asked_names_;  // file on disk -> name given to Go
  bool loading_ = false;
  QElapsedTimer load_clock_;
};
