// The engine module: Qt WebEngine views behind the HTML views. Loaded with
// the first page; see HtmlEngine.h.
#include <unistd.h>

#include <QApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "platform/html/Html.h"
#include "platform/html/HtmlEngine.h"

// Sets the engine up for an application that exists already: what it does
// by itself when its libraries are loaded before the application is made
// (and what QtWebEngineQuick::initialize does when called late). Exported
// by the engine's core library.
namespace QtWebEngineCore {
Q_DECL_IMPORT void initialize();
}

namespace {

// Chromium refuses to start its sandbox as root; the engine reads its
// flags once, when the first view is made.
void AllowRunningAsRoot() {
  if (geteuid() != 0) return;
  QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  if (flags.contains("--no-sandbox")) return;
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --no-sandbox").trimmed());
}

class Page : public QWebEnginePage {
 public:
  Page(QWebEngineProfile* profile, QObject* parent, int style, const HtmlEngine::Hooks* hooks)
      : QWebEnginePage(profile, parent), style_(style), hooks_(hooks) {}

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
    if (type == NavigationTypeLinkClicked && (style_ & HTMLVIEW_NONAVIGATE)) {
      if (hooks_->linkClicked) hooks_->linkClicked(url);
      return false;
    }
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
  }
  // A link that asks for a new window opens in this view.
  QWebEnginePage* createWindow(WebWindowType) override { return this; }

 private:
  int style_;
  const HtmlEngine::Hooks* hooks_;
};

QWebEngineProfile* Profile(const QString& writeFolder) {
  // One profile for every view, kept in memory: no cache, so a rewritten
  // file is always read again.
  static QWebEngineProfile* profile = [] {
    auto* p = new QWebEngineProfile(qApp);
    p->setHttpCacheType(QWebEngineProfile::NoCache);
    p->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    // No page of the program needs script, and the pages are written from
    // files a user may have edited: none runs.
    p->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    // Nothing is ever downloaded: the program writes only into its
    // per-user folder, and no page of it offers a file to save.
    QObject::connect(p, &QWebEngineProfile::downloadRequested, p,
                     [](QWebEngineDownloadRequest* download) { download->cancel(); });
    return p;
  }();
  // A download, even one refused, makes its folder first: it may only be
  // the program's own folder.
  if (!writeFolder.isEmpty()) profile->setDownloadPath(writeFolder);
  return profile;
}

class EngineView : public HtmlEngine {
 public:
  EngineView(QWidget* parent, int style, const QString& writeFolder, Hooks hooks) : hooks_(std::move(hooks)) {
    static const bool ready = [] {
      QtWebEngineCore::initialize();
      return true;
    }();
    (void)ready;
    AllowRunningAsRoot();
    // The view composes its pages in software, as the canvas is drawn: no
    // GL is loaded for it (the engine then renders without its GPU
    // process). This holds from the first view on; later ones find it set.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    view_ = new QWebEngineView(parent);
    // The engine's own menu (view source, save page, in English whatever
    // the interface language) has no place here: Back and Forward are the
    // viewer's buttons.
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    view_->setPage(new Page(Profile(writeFolder), view_, style, &hooks_));
    QObject::connect(view_, &QWebEngineView::loadStarted, view_, [this] {
      if (hooks_.loadStarted) hooks_.loadStarted();
    });
    QObject::connect(view_, &QWebEngineView::loadFinished, view_, [this](bool) {
      if (hooks_.loadFinished) hooks_.loadFinished();
    });
  }
  // The page goes with its view, and the engine's process for the page
  // with them.
  ~EngineView() override { delete view_.data(); }

  QWidget* Widget() override { return view_; }
  void Load(const QUrl& url) override { view_->load(url); }
  QUrl Url() const override { return view_->url(); }
  bool Back() override {
    if (!view_->history()->canGoBack()) return false;
    view_->back();
    return true;
  }
  bool Forward() override {
    if (!view_->history()->canGoForward()) return false;
    view_->forward();
    return true;
  }

 private:
  Hooks hooks_;
  QPointer<QWebEngineView> view_;
};

}  // namespace

extern "C" Q_DECL_EXPORT HtmlEngine* CreateHtmlEngine(QWidget* parent, int style, const QString& writeFolder,
                                                      HtmlEngine::Hooks hooks) {
  return new EngineView(parent, style, writeFolder, std::move(hooks));
}
