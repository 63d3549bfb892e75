#include "platform/html/HtmlViewWidget.h"

#include <unistd.h>

#include <QApplication>
#include <QFileInfo>
#include <QQuickWindow>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "platform/html/Html.h"
#include "platform/stream/Stream.h"

namespace {
int load_time_limit_ms = 10000;

QString ToQ(const Text& t) { return QString::fromStdU16String(t.Units()); }
Text FromQ(const QString& s) { return Text(s.toStdU16String()); }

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
  Page(QWebEngineProfile* profile, QObject* parent, int style, std::function<void(const Text&)>* onLink)
      : QWebEnginePage(profile, parent), style_(style), on_link_(onLink) {}

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
    if (type == NavigationTypeLinkClicked && (style_ & HTMLVIEW_NONAVIGATE)) {
      if (*on_link_) (*on_link_)(FromQ(url.toString()));
      return false;
    }
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
  }
  // A link that asks for a new window opens in this view.
  QWebEnginePage* createWindow(WebWindowType) override { return this; }

 private:
  int style_;
  std::function<void(const Text&)>* on_link_;
};

// A local path names its file without regard to case, as every file of
// the per-user folder does.
QUrl ToUrl(const Text& pathOrUrl) {
  QUrl url(ToQ(pathOrUrl));
  if (!pathOrUrl.StartsWith("/") && url.scheme().size() > 1) return url;
  return QUrl::fromLocalFile(QFileInfo(ToQ(ResolvePath(pathOrUrl))).absoluteFilePath());
}

QWebEngineProfile* Profile() {
  // One profile for every view, kept in memory: no cache, so a rewritten
  // file is always read again.
  static QWebEngineProfile* profile = [] {
    auto* p = new QWebEngineProfile(qApp);
    p->setHttpCacheType(QWebEngineProfile::NoCache);
    p->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    // No page of the program needs script, and the pages are written from
    // files a user may have edited: none runs.
    p->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    return p;
  }();
  return profile;
}
}  // namespace

void HtmlViewWidget::SetLoadTimeLimit(int ms) { load_time_limit_ms = ms; }

HtmlViewWidget::HtmlViewWidget(QWidget* parent, int style, std::function<void(const Text&)> onLink)
    : QWidget(parent), style_(style), on_link_(std::move(onLink)) {}

void HtmlViewWidget::EnsureEngine() {
  if (engine_) return;
  AllowRunningAsRoot();
  // The view composes its pages in software, as the canvas is drawn: no
  // GL is loaded for it (the engine then renders without its GPU process).
  // This holds from the first view on; later ones find it set.
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  engine_ = new QWebEngineView(this);
  engine_->setPage(new Page(Profile(), engine_, style_, &on_link_));
  engine_->setGeometry(rect());
  engine_->show();
  connect(engine_, &QWebEngineView::loadStarted, this, [this] { Started(); });
  connect(engine_, &QWebEngineView::loadFinished, this, [this](bool) { loading_ = false; });
}

void HtmlViewWidget::Started() {
  loading_ = true;
  load_clock_.start();
}

void HtmlViewWidget::Go(const Text& pathOrUrl) {
  EnsureEngine();
  Started();  // loading from now on, before the engine reports its start
  QUrl url = ToUrl(pathOrUrl);
  if (url.isLocalFile()) asked_names_.insert(url.toLocalFile(), pathOrUrl);
  engine_->load(url);
}

int HtmlViewWidget::Status() const {
  return loading_ && load_clock_.elapsed() < load_time_limit_ms ? 1 : 0;
}

Text HtmlViewWidget::CurrentUrl() const {
  if (!engine_) return Text();
  QUrl url = engine_->url();
  if (!url.isLocalFile()) return FromQ(url.toString());
  return asked_names_.value(url.toLocalFile(), FromQ(url.toLocalFile()));
}

void HtmlViewWidget::Back() {
  if (!engine_ || !engine_->history()->canGoBack()) return;
  Started();
  engine_->back();
}

void HtmlViewWidget::Forward() {
  if (!engine_ || !engine_->history()->canGoForward()) return;
  Started();
  engine_->forward();
}

void HtmlViewWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (engine_) engine_->setGeometry(rect());
}
