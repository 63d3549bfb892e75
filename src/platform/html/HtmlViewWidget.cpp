#include "platform/html/HtmlViewWidget.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHideEvent>
#include <QLibrary>
#include <QShowEvent>
#include <QTimer>

#include "platform/html/HtmlEngine.h"
#include "platform/stream/Stream.h"
#include "platform/sys/Console.h"

namespace {
int load_time_limit_ms = 10000;
QString write_folder;

QString ToQ(const Text& t) { return QString::fromStdU16String(t.Units()); }
Text FromQ(const QString& s) { return Text(s.toStdU16String()); }

// A local path names its file without regard to case, as every file of
// the per-user folder does.
QUrl ToUrl(const Text& pathOrUrl) {
  QUrl url(ToQ(pathOrUrl));
  if (!pathOrUrl.StartsWith("/") && url.scheme().size() > 1) return url;
  return QUrl::fromLocalFile(QFileInfo(ToQ(ResolvePath(pathOrUrl))).absoluteFilePath());
}

// The engine's libraries, loaded after the application was made, warn
// that it was not set up for them; the module sets it up before its first
// view, so the warning says nothing.
QtMessageHandler g_outerHandler = nullptr;
void QuietLateLoad(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith("Qt WebEngine seems to be initialized from a plugin")) return;
  if (g_outerHandler) g_outerHandler(type, context, message);
}

// The engine module, loaded once and kept: beside the program, or where
// the build made it. Null when it cannot be loaded (pages then stay blank).
CreateHtmlEngineFunction EngineFactory() {
  static const CreateHtmlEngineFunction create = []() -> CreateHtmlEngineFunction {
    for (const QString& file : {QCoreApplication::applicationDirPath() + "/" TV_HTML_ENGINE_NAME,
                                QString(TV_HTML_ENGINE_FILE)}) {
      if (!QFileInfo::exists(file)) continue;
      auto* module = new QLibrary(file);
      g_outerHandler = qInstallMessageHandler(QuietLateLoad);
      const bool loaded = module->load();
      qInstallMessageHandler(g_outerHandler);
      auto f = loaded ? reinterpret_cast<CreateHtmlEngineFunction>(module->resolve(kCreateHtmlEngine)) : nullptr;
      if (f) return f;
      Print("HTML view: " + FromQ(module->errorString()));
    }
    Print("HTML view: the browser engine module " TV_HTML_ENGINE_NAME " cannot be loaded; pages stay blank");
    return nullptr;
  }();
  return create;
}
}  // namespace

void HtmlViewWidget::SetLoadTimeLimit(int ms) { load_time_limit_ms = ms; }

void HtmlViewWidget::SetWriteFolder(const Text& folder) { write_folder = ToQ(folder); }

HtmlViewWidget::HtmlViewWidget(QWidget* parent, int style, std::function<void(const Text&)> onLink)
    : QWidget(parent), style_(style), on_link_(std::move(onLink)) {}

HtmlViewWidget::~HtmlViewWidget() = default;

bool HtmlViewWidget::EnsureEngine() {
  if (engine_) return true;
  CreateHtmlEngineFunction create = EngineFactory();
  if (!create) return false;
  HtmlEngine::Hooks hooks;
  hooks.loadStarted = [this] { Started(); };
  hooks.loadFinished = [this] { loading_ = false; };
  hooks.linkClicked = [this](const QUrl& url) {
    if (on_link_) on_link_(FromQ(url.toString()));
  };
  engine_.reset(create(this, style_, write_folder, std::move(hooks)));
  engine_->Widget()->setGeometry(rect());
  engine_->Widget()->show();
  return true;
}

void HtmlViewWidget::Started() {
  loading_ = true;
  load_clock_.start();
}

void HtmlViewWidget::Go(const Text& pathOrUrl) {
  restore_ = false;
  QUrl url = ToUrl(pathOrUrl);
  if (url.isLocalFile()) asked_names_.insert(url.toLocalFile(), pathOrUrl);
  // A view whose window is not shown starts no engine: the page is kept
  // and loads when the window is shown.
  if (!window()->isVisible() || !EnsureEngine()) {
    shown_ = url;
    return;
  }
  Started();  // loading from now on, before the engine reports its start
  engine_->Load(url);
}

int HtmlViewWidget::Status() const {
  return loading_ && load_clock_.elapsed() < load_time_limit_ms ? 1 : 0;
}

Text HtmlViewWidget::CurrentUrl() const {
  QUrl url = engine_ ? engine_->Url() : shown_;
  if (url.isEmpty()) return Text();
  if (!url.isLocalFile()) return FromQ(url.toString());
  return asked_names_.value(url.toLocalFile(), FromQ(url.toLocalFile()));
}

void HtmlViewWidget::Back() {
  if (engine_ && engine_->Back()) Started();
}

void HtmlViewWidget::Forward() {
  if (engine_ && engine_->Forward()) Started();
}

QWidget* HtmlViewWidget::Engine() const { return engine_ ? engine_->Widget() : nullptr; }

void HtmlViewWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (engine_) engine_->Widget()->setGeometry(rect());
}

void HtmlViewWidget::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Only when the program hides it: a minimised window keeps its page.
  if (event->spontaneous() || !engine_) return;
  shown_ = engine_->Url();
  engine_.reset();
  loading_ = false;
  restore_ = false;
}

void HtmlViewWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous() || engine_ || shown_.isEmpty()) return;
  // The program mostly shows a page of its own right after showing the
  // view; only when it does not does the last page come back.
  restore_ = true;
  QTimer::singleShot(0, this, [this] {
    if (!restore_ || !isVisible()) return;
    restore_ = false;
    if (!EnsureEngine()) return;
    Started();
    engine_->Load(shown_);
  });
}
