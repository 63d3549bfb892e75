// The canvas gadget: shows the back buffer the drawing layer presents and
// reports mouse and keys; and the mouse reporting it shares with
// mouse-sensitive panels.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWheelEvent>
#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/gui/CanvasBackend.h"
#include "platform/gui/GadgetData.h"

namespace {

int ButtonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return MOUSE_LEFT;
    case Qt::RightButton: return MOUSE_RIGHT;
    case Qt::MiddleButton: return MOUSE_MIDDLE;
    default: return 0;
  }
}

// Turns the widget's mouse events into queued events of the gadget.
// Returns true when the event was one of them.
bool ReportMouse(GadgetData* g, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* e = static_cast<QMouseEvent*>(event);
      int b = ButtonOf(e->button());
      if (b == 0) return true;
      g->heldButtons |= 1 << b;
      QPoint p = e->position().toPoint();
      QueueEvent(MakeEvent(EVENT_MOUSEDOWN, g, b, Modifiers(e->modifiers()), p.x(), p.y()));
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* e = static_cast<QMouseEvent*>(event);
      int b = ButtonOf(e->button());
      if (b == 0 || !(g->heldButtons & (1 << b))) return true;  // its release was already reported
      g->heldButtons &= ~(1 << b);
      QPoint p = e->position().toPoint();
      QueueEvent(MakeEvent(EVENT_MOUSEUP, g, b, Modifiers(e->modifiers()), p.x(), p.y()));
      return true;
    }
    case QEvent::MouseMove: {
      auto* e = static_cast<QMouseEvent*>(event);
      QPoint p = e->position().toPoint();
      QueueEvent(MakeEvent(EVENT_MOUSEMOVE, g, 0, Modifiers(e->modifiers()), p.x(), p.y()));
      return true;
    }
    case QEvent::Wheel: {
      auto* e = static_cast<QWheelEvent*>(event);
      QPoint p = e->position().toPoint();
      QueueEvent(MakeEvent(EVENT_MOUSEWHEEL, g, e->angleDelta().y() / 120, Modifiers(e->modifiers()), p.x(), p.y()));
      return true;
    }
    case QEvent::Enter:
      QueueEvent(MakeEvent(EVENT_MOUSEENTER, g));
      return true;
    case QEvent::Leave:
      QueueEvent(MakeEvent(EVENT_MOUSELEAVE, g));
      return true;
    default:
      return false;
  }
}

class MouseReporter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    Gadget g = GadgetOf(watched);
    if (!g || !(g->sensitivity & SENSITIZE_MOUSE)) return false;
    return ReportMouse(g.get(), event);
  }
};

class CanvasWidget : public ClientWidget {
 public:
  explicit CanvasWidget(QWidget* parent) : ClientWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  bool event(QEvent* event) override {
    if (Gadget g = GadgetOf(this); g && ReportMouse(g.get(), event)) {
      if (event->type() == QEvent::MouseButtonPress) setFocus(Qt::MouseFocusReason);
      return true;
    }
    return ClientWidget::event(event);
  }

  void paintEvent(QPaintEvent* event) override {
    Gadget g = GadgetOf(this);
    QPainter painter(this);
    // The frame is opaque: it is copied, not blended over what was there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The canvas paints every pixel it is asked for itself (it is opaque):
    // where no frame reaches, as before the first one or after the canvas
    // grew, it shows its background, so that a grab is always defined.
    QRect frame = g ? QRect(QPoint(0, 0), g->back.size()) : QRect();
    for (const QRect& r : event->region() & frame) painter.drawImage(r.topLeft(), g->back, r);
    QColor background = autoFillBackground() ? palette().color(QPalette::Window) : QColor(Qt::black);
    for (const QRect& r : event->region().subtracted(frame)) painter.fillRect(r, background);
    if (!g) return;
    // A paint the program did not cause asks it to draw again.
    if (!g->presentPending && !g_grabbing) QueueEvent(MakeEvent(EVENT_GADGETPAINT, g.get()));
    g->presentPending = false;
  }

  void keyPressEvent(QKeyEvent* e) override { Key(e, true); }
  void keyReleaseEvent(QKeyEvent* e) override { Key(e, false); }
  bool focusNextPrevChild(bool) override { return false; }  // the canvas keeps Tab

 private:
  void Key(QKeyEvent* e, bool down) {
    Gadget g = GadgetOf(this);
    if (!g) return;
    int vk = VirtualKey(e->key());
    int mods = Modifiers(e->modifiers());
    if (!down) {
      HoldKeyRelease(MakeEvent(EVENT_KEYUP, g.get(), vk, mods), e);
      return;
    }
    const int id = SortKeyPress(e);
    if (!FilterKeyPress(g.get(), vk, e->text(), mods)) return;
    QueueEvent(MakeEvent(id, g.get(), vk, mods));
    for (QChar c : e->text())
      if (c.unicode() >= 32 || c.unicode() == 13 || c.unicode() == 8)
        QueueEvent(MakeEvent(EVENT_KEYCHAR, g.get(), c.unicode(), mods));
  }
};

GadgetData* CanvasData(const Gadget& canvas) {
  return canvas && canvas->cls == GADGET_CANVAS && canvas->widget ? canvas.get() : nullptr;
}

}  // namespace

void InstallMouseReporter(QWidget* widget) {
  static MouseReporter* reporter = new MouseReporter;
  widget->setMouseTracking(true);
  widget->installEventFilter(reporter);
}

void ReleaseHeldButtons(GadgetData* g) {
  if (!g || !g->heldButtons) return;
  QPoint p = g->widget ? g->widget->mapFromGlobal(QCursor::pos()) : QPoint();
  for (int b = MOUSE_LEFT; b <= MOUSE_MIDDLE; ++b) {
    if (g->heldButtons & (1 << b)) QueueEvent(MakeEvent(EVENT_MOUSEUP, g, b, 0, p.x(), p.y()));
  }
  g->heldButtons = 0;
}

Gadget CreateCanvas(int x, int y, int w, int h, const Gadget& group, int style) {
  EnsureGuiApplication();
  if (!ClientOf(group)) return nullptr;  // a gadget needs a group
  auto* widget = new CanvasWidget(ClientOf(group));
  Gadget g = NewChild(GADGET_CANVAS, style, group, widget, x, y, w, h);
  g->sensitivity = SENSITIZE_MOUSE;
  return g;
}

QImage* CanvasBackBuffer(const Gadget& canvas) {
  GadgetData* g = CanvasData(canvas);
  if (!g) return nullptr;
  QSize size = g->widget->size().expandedTo(QSize(1, 1));
  if (g->back.size() != size) {
    // The canvas shows the frame it has until the next one is drawn.
    QImage resized(size, QImage::Format_ARGB32_Premultiplied);
    resized.fill(Qt::black);
    if (!g->back.isNull()) QPainter(&resized).drawImage(0, 0, g->back);
    g->back = std::move(resized);
  }
  return &g->back;
}

void CanvasPresent(const Gadget& canvas, const std::vector<QRect>& mayDiffer) {
  GadgetData* g = CanvasData(canvas);
  if (!g) return;
  // Only what may differ from the frame shown before is painted again: a
  // frame like the one before costs the display nothing.
  QRegion changed;
  for (const QRect& area : mayDiffer) changed += area & g->back.rect();
  if (!changed.isEmpty() && g->widget->isVisible()) {
    g->presentPending = true;
    g->widget->update(changed);
  }
}

void CanvasPresent(const Gadget& canvas) {
  if (GadgetData* g = CanvasData(canvas)) CanvasPresent(canvas, {g->back.rect()});
}

std::shared_ptr<void>& CanvasDrawState(const Gadget& canvas) {
  if (!canvas || canvas->cls != GADGET_CANVAS) throw std::invalid_argument("CanvasDrawState: not a canvas");
  return canvas->drawState;
}
