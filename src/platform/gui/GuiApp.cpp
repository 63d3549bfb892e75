// The application object, the registry of gadgets, focus bookkeeping and
// the one application-wide filter that enforces disabled windows.
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSessionManager>
#include <QVariant>
#include <optional>

#include "platform/gui/GadgetData.h"
#include "platform/gui/GuiBackend.h"
#include "platform/locale/Locale.h"

int g_codeChange = 0;
bool g_grabbing = false;

namespace {

QtMessageHandler g_previousHandler = nullptr;

// The offscreen platform warns about every window feature it lacks
// (raising, size hints); those lines tell nothing about the program.
void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith("This plugin does not support")) return;
  if (g_previousHandler) g_previousHandler(type, context, message);
}

const char* const kGadgetProperty = "tvGadget";

std::weak_ptr<GadgetData> g_focus;
bool g_appActive = false;

// An open drop-down list closes on Escape while Qt checks the key for
// shortcuts, before the key press itself is delivered: the press then
// finds no list open. The check's time stamp, which the press shares,
// marks the press as the list's.
std::optional<unsigned long> g_escapeOfAList;

bool IsInputEvent(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

// Sees every event of the application before its receiver.
class Hub : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    QEvent::Type type = event->type();
    if (type == QEvent::FocusIn) {
      if (Gadget g = GadgetOf(watched); g && watched->isWidgetType()) NoteFocus(g.get());
      return false;
    }
    if (!IsInputEvent(type) || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    Gadget window = WindowOf(widget);
    if (type == QEvent::MouseButtonRelease) ReleaseForeignHolds(widget, static_cast<QMouseEvent*>(event));
    // A disabled window, or one with a window shown over it, takes no input.
    if (window && !TakesInput(window.get())) return true;
    if (type == QEvent::ShortcutOverride && QApplication::activePopupWidget()) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Escape) g_escapeOfAList = key->timestamp();
    }
    if (type == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      const bool ofAList = g_escapeOfAList == key->timestamp();
      g_escapeOfAList.reset();
      if (window && EscapeCloses(window.get()) && key->key() == Qt::Key_Escape) {
        // An open drop-down list takes its Escape, and closes alone.
        if (QApplication::activePopupWidget()) return false;
        if (ofAList) return true;
        // Escape does what the dialog's close box does; a key held down
        // closes one window, not the ones below it in turn.
        if (FirstPress(key)) QueueEvent(MakeEvent(EVENT_WINDOWCLOSE, window.get()));
        return true;
      }
    }
    if (type == QEvent::MouseButtonPress && window) {
      // The click moves the focus into its window before any action of
      // the clicked gadget is routed.
      Gadget g = GadgetOf(widget);
      NoteFocus(g ? g.get() : window.get());
      if (window->widget && !window->widget->isActiveWindow()) window->widget->activateWindow();
    }
    return false;
  }

 private:
  // A button released over another widget than the one that saw it go
  // down still ends the hold there.
  static void ReleaseForeignHolds(QWidget* receiver, QMouseEvent* event);
};

Hub* g_hub = nullptr;

void ForEachGadget(const Gadget& g, const std::function<void(GadgetData*)>& f) {
  if (!g) return;
  f(g.get());
  for (const Gadget& kid : std::vector<Gadget>(g->kids)) ForEachGadget(kid, f);
  if (g->menuRoot) ForEachGadget(g->menuRoot, f);
}

}  // namespace

void Hub::ReleaseForeignHolds(QWidget* receiver, QMouseEvent* event) {
  int button = event->button() == Qt::LeftButton    ? MOUSE_LEFT
               : event->button() == Qt::RightButton ? MOUSE_RIGHT
               : event->button() == Qt::MiddleButton ? MOUSE_MIDDLE
                                                     : 0;
  if (button == 0) return;
  for (const Gadget& top : std::vector<Gadget>(TopGadgets())) {
    ForEachGadget(top, [&](GadgetData* g) {
      if (!(g->heldButtons & (1 << button)) || !g->widget || g->widget == receiver) return;
      g->heldButtons &= ~(1 << button);
      QPoint p = g->widget->mapFromGlobal(event->globalPosition().toPoint());
      QueueEvent(MakeEvent(EVENT_MOUSEUP, g, button, Modifiers(event->modifiers()), p.x(), p.y()));
    });
  }
}

QString ToQ(const Text& text) { return QString::fromStdU16String(text.Units()); }
Text FromQ(const QString& text) { return Text(text.toStdU16String()); }

void EnsureGuiApplication() {
  if (!QCoreApplication::instance()) {
    static int argc = 1;
    static char name[] = "TavrinoVasto";
    static char* argv[] = {name, nullptr};
    // Nothing of the program draws with GL, and the HTML view composes its
    // pages in software: so the window system's GL, with its driver and
    // shader compiler (tens of MB), stays out of the process. The setting
    // is read once, here; programs started later (the web browser) do not
    // inherit it. A user who sets it keeps what they set.
    const bool noGl = !qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION");
    if (noGl) qputenv("QT_XCB_GL_INTEGRATION", "none");
    new QApplication(argc, argv);
    if (noGl) qunsetenv("QT_XCB_GL_INTEGRATION");
  }
  if (!g_hub) {
    if (QGuiApplication::platformName() == "offscreen") g_previousHandler = qInstallMessageHandler(QuietOffscreen);
    g_hub = new Hub;
    qApp->installEventFilter(g_hub);
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, g_hub, [](Qt::ApplicationState state) {
      g_appActive = state == Qt::ApplicationActive;
      if (!g_appActive) ReleaseAllHeldButtons();
    });
    g_appActive = QGuiApplication::applicationState() == Qt::ApplicationActive;
    // The session is ending: the program hears it as application terminate.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, g_hub,
                     [](QSessionManager&) { QueueEvent(MakeEvent(EVENT_APPTERMINATE, nullptr)); });
    AddLanguageListener(RelabelAll);
  }
}

std::vector<Gadget>& TopGadgets() {
  static std::vector<Gadget> tops;
  return tops;
}

void Attach(GadgetData* gadget, QWidget* widget) {
  widget->setProperty(kGadgetProperty, QVariant::fromValue(gadget->weak_from_this()));
}

void Detach(QWidget* widget) {
  if (widget) widget->setProperty(kGadgetProperty, QVariant());
}

GadgetData::~GadgetData() {
  Detach(widget);
  Detach(client);
}

Gadget GadgetOf(const QObject* object) {
  for (; object; object = object->parent()) {
    QVariant v = object->property(kGadgetProperty);
    if (v.isValid()) return v.value<std::weak_ptr<GadgetData>>().lock();
  }
  return nullptr;
}

Gadget WindowOf(const QWidget* widget) {
  for (const QObject* o = widget; o; o = o->parent()) {
    Gadget g = GadgetOf(o);
    if (!g) return nullptr;
    if (g->cls == GADGET_WINDOW) return g;
    if (!g->widget) return nullptr;
    o = g->widget;  // continue above the gadget's own widget
  }
  return nullptr;
}

Gadget WindowOf(GadgetData* gadget) {
  Gadget g = gadget ? gadget->Self() : nullptr;
  while (g && g->cls != GADGET_WINDOW) g = g->group.lock();
  return g;
}

QWidget* ClientOf(const Gadget& group) {
  if (!group) return nullptr;
  return group->client ? group->client.data() : group->widget.data();
}

Gadget NewChild(int cls, int style, const Gadget& group, QWidget* widget, int x, int y, int w, int h) {
  if (!group || !ClientOf(group)) {
    delete widget;
    return nullptr;
  }
  auto g = std::make_shared<GadgetData>();
  g->cls = cls;
  g->style = style;
  g->widget = widget;
  g->group = group;
  Attach(g.get(), widget);
  if (widget->parentWidget() != ClientOf(group)) widget->setParent(ClientOf(group));
  group->kids.push_back(g);
  PlaceChild(g.get(), x, y, w, h);
  widget->show();
  return g;
}

void NoteFocus(GadgetData* gadget) {
  if (!gadget) return;
  g_focus = gadget->weak_from_this();
}

void NoteWindowActivated(GadgetData* window) {
  g_appActive = true;
  QWidget* fw = window->widget ? window->widget->focusWidget() : nullptr;
  Gadget g = fw ? GadgetOf(fw) : nullptr;
  NoteFocus(g && WindowOf(g.get()).get() == window ? g.get() : window);
}

Gadget ActiveGadget() {
  if (!g_appActive) return nullptr;
  Gadget g = g_focus.lock();
  if (!g || !g->widget) return nullptr;
  Gadget window = WindowOf(g.get());
  if (!window || !window->widget || !window->widget->isVisible()) return nullptr;
  return g;
}

void ActivateGadget(const Gadget& gadget) {
  if (!gadget || !gadget->widget) return;
  Gadget window = WindowOf(gadget.get());
  if (window && window->widget) {
    window->widget->raise();
    window->widget->activateWindow();
  }
  if (gadget->cls != GADGET_WINDOW) gadget->widget->setFocus(Qt::OtherFocusReason);
  g_appActive = true;
  NoteFocus(gadget.get());
}

bool FocusIn(GadgetData* window) {
  Gadget g = g_focus.lock();
  return g && WindowOf(g.get()).get() == window;
}

void ForgetFocusIn(GadgetData* window) {
  Gadget g = g_focus.lock();
  if (g && WindowOf(g.get()).get() == window) g_focus.reset();
}

void ReleaseAllHeldButtons() {
  for (const Gadget& top : std::vector<Gadget>(TopGadgets()))
    ForEachGadget(top, [](GadgetData* g) { ReleaseHeldButtons(g); });
}

void RelabelAll() {
  for (const Gadget& top : std::vector<Gadget>(TopGadgets())) {
    ForEachGadget(top, [](GadgetData* g) {
      if (g->bound) ApplyText(g);
      for (size_t i = 0; i < g->items.size(); ++i)
        if (g->items[i].bound) ApplyItemText(g, static_cast<int>(i));
    });
  }
}

bool BindAtCreation() { return LocalizationMode() & LOCALIZATION_OVERRIDE; }

Text Shown(const Text& source, bool bound) { return bound ? LocalizeString(source) : source; }

void LocalizeGadget(const Gadget& gadget, const Text& text) {
  if (!gadget) return;
  gadget->source = text;
  gadget->bound = true;
  ApplyText(gadget.get());
}

QString Unmnemonic(const QString& text) {
  QString out = text;
  return out.replace("&", "&&");
}

QString LabelText(const QString& text) {
  QString out = text;
  out.replace("\r\n", "\n");
  out.replace('\r', '\n');
  return out;
}
