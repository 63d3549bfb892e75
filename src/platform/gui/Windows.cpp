// Windows: frame styles, bars, client area, closing, sizing and moving.
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include "platform/gui/GadgetData.h"

namespace {

int BarHeight(QWidget* bar) { return bar && !bar->isHidden() ? bar->height() : 0; }

// The child window of `window` shown last among those still shown (and
// taking input, with onlyEnabled).
Gadget LastShown(GadgetData* window, bool onlyEnabled) {
  Gadget best;
  for (const Gadget& top : TopGadgets()) {
    if (top->cls != GADGET_WINDOW || top->group.lock().get() != window || !top->widget || !top->widget->isVisible() ||
        (onlyEnabled && !top->enabled))
      continue;
    if (!best || top->shownOrder > best->shownOrder) best = top;
  }
  return best;
}

class WindowWidget : public QWidget {
 public:
  WindowWidget(GadgetData* gadget, QWidget* parent, Qt::WindowFlags flags)
      : QWidget(parent, flags), gadget_(gadget->weak_from_this()) {}

  int TopBars() const {
    Gadget g = Data();
    return g ? BarHeight(g->menuBar) + BarHeight(g->toolBar) : 0;
  }
  int BottomBars() const {
    Gadget g = Data();
    return g ? BarHeight(g->statusBar) : 0;
  }

  void LayoutBars() {
    Gadget g = Data();
    if (!g) return;
    int w = width();
    int y = 0;
    if (g->menuBar) {
      g->menuBar->setGeometry(0, y, w, g->menuBar->height());
      y += BarHeight(g->menuBar);
    }
    if (g->toolBar) {
      g->toolBar->setGeometry(0, y, w, g->toolBar->height());
      y += BarHeight(g->toolBar);
    }
    int bottom = BottomBars();
    if (g->statusBar) g->statusBar->setGeometry(0, height() - bottom, w, bottom);
    if (g->client) g->client->setGeometry(0, y, w, std::max(0, height() - y - bottom));
  }

 protected:
  void resizeEvent(QResizeEvent*) override {
    LayoutBars();
    Report();
  }
  void moveEvent(QMoveEvent*) override { Report(); }

  void closeEvent(QCloseEvent* event) override {
    event->ignore();  // the program decides, through its event loop
    Gadget g = Data();
    if (g && g->enabled) QueueEvent(MakeEvent(EVENT_WINDOWCLOSE, g.get()));
  }

  void keyPressEvent(QKeyEvent* event) override {
    Gadget g = Data();
    auto* ok = g ? qobject_cast<QPushButton*>(g->defaultButton.data()) : nullptr;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && ok && ok->isVisible() &&
        ok->isEnabled()) {
      ok->click();
      return;
    }
    QWidget::keyPressEvent(event);
  }

  void changeEvent(QEvent* event) override {
    Gadget g = Data();
    if (g && event->type() == QEvent::ActivationChange) {
      if (isActiveWindow() && !g->enabled) {
        // Activated by a click while disabled: the focus goes on to the
        // dialog shown last over it, as a modal dialog keeps it.
        if (Gadget dialog = LastShownChild(g.get())) {
          ActivateGadget(dialog);
          QWidget::changeEvent(event);
          return;
        }
      }
      if (isActiveWindow()) {
        NoteWindowActivated(g.get());
        QueueEvent(MakeEvent(EVENT_WINDOWACTIVATE, g.get()));
      } else {
        ReleaseAllHeldButtons();
      }
    }
    QWidget::changeEvent(event);
  }

 private:
  // The window's gadget while it is alive and not freed. Qt may deliver
  // events (activation, close) after the program freed the window and let
  // go of it; those find no gadget and change nothing.
  Gadget Data() const {
    Gadget g = gadget_.lock();
    return g && g->widget == this ? g : nullptr;
  }

  static Gadget LastShownChild(GadgetData* window) { return LastShown(window, true); }

  // Reports a move or size the user made; sizes and positions the program
  // set itself are known and raise nothing.
  void Report() {
    Gadget g = Data();
    if (!g || !isVisible()) return;
    QRect now = WindowShape(g.get());
    QRect& last = g->lastReported;
    if (now.size() != last.size()) {
      last.setSize(now.size());
      QueueEvent(MakeEvent(EVENT_WINDOWSIZE, g.get(), 0, 0, now.width(), now.height()));
    }
    if (now.topLeft() != last.topLeft()) {
      last.moveTopLeft(now.topLeft());
      QueueEvent(MakeEvent(EVENT_WINDOWMOVE, g.get(), 0, 0, now.x(), now.y()));
    }
  }

  std::weak_ptr<GadgetData> gadget_;
};

WindowWidget* W(GadgetData* window) { return static_cast<WindowWidget*>(window->widget.data()); }

QMargins FrameMargins(QWidget* w) {
  QRect frame = w->frameGeometry();
  QRect inner = w->geometry();
  return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                  frame.bottom() - inner.bottom());
}

int MenuBarHeight() {
  QMenuBar probe;
  probe.addMenu("X");
  return probe.sizeHint().height();
}

QRect ScreenRect() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

void ClientWidget::resizeEvent(QResizeEvent*) { ApplyLayouts(GadgetOf(this).get()); }

QRect WindowShape(GadgetData* window) {
  auto* w = W(window);
  if (!w) return {};
  if (window->style & WINDOW_CLIENTCOORDS) {
    QSize client = window->client ? window->client->size() : w->size();
    return QRect(w->pos(), client);
  }
  return QRect(w->pos(), w->frameGeometry().size());
}

void SetWindowShape(GadgetData* window, int x, int y, int w, int h) {
  auto* widget = W(window);
  if (!widget) return;
  QSize size;
  if (window->style & WINDOW_CLIENTCOORDS) {
    size = QSize(w, h + widget->TopBars() + widget->BottomBars());
  } else {
    QMargins m = FrameMargins(widget);
    size = QSize(w - m.left() - m.right(), h - m.top() - m.bottom());
  }
  size = size.expandedTo(QSize(1, 1));
  window->lastReported = QRect(x, y, w, h);
  if (window->style & WINDOW_RESIZABLE) {
    widget->resize(size);
  } else {
    widget->setFixedSize(size);
  }
  widget->move(x, y);
  widget->LayoutBars();
  window->lastReported = WindowShape(window);
}

Gadget CreateWindow(const Text& text, int x, int y, int w, int h, const Gadget& parent, int style) {
  EnsureGuiApplication();
  auto g = std::make_shared<GadgetData>();
  g->cls = GADGET_WINDOW;
  g->style = style;
  g->group = parent;
  g->source = text;
  g->bound = BindAtCreation();

  QWidget* parentWidget = parent && parent->cls == GADGET_WINDOW ? parent->widget.data() : nullptr;
  // A window with a parent window is a dialog: the window manager keeps it
  // over its parent (transient for it), so a click on the parent never
  // hides it.
  Qt::WindowFlags flags = parentWidget ? Qt::Dialog : Qt::Window;
  const int framed = WINDOW_TITLEBAR | WINDOW_RESIZABLE | WINDOW_MENU | WINDOW_STATUS | WINDOW_TOOL;
  if (style & framed) {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (style & WINDOW_TOOL) flags |= Qt::Tool;
    if (style & WINDOW_RESIZABLE) flags |= Qt::WindowMinMaxButtonsHint;
  } else {
    flags |= Qt::FramelessWindowHint;
  }
  auto* widget = new WindowWidget(g.get(), parentWidget, flags);
  g->widget = widget;
  Attach(g.get(), widget);

  if (style & WINDOW_MENU) {
    auto* bar = new QMenuBar(widget);
    bar->setNativeMenuBar(false);
    bar->setFixedHeight(MenuBarHeight());
    g->menuBar = bar;
    auto root = std::make_shared<GadgetData>();
    root->cls = GADGET_MENUITEM;
    root->group = g;
    root->widget = bar;
    Attach(root.get(), bar);
    g->menuRoot = root;
  }
  if (style & WINDOW_STATUS) {
    auto* status = new QStatusBar(widget);
    status->setSizeGripEnabled(false);
    status->setFixedHeight(status->sizeHint().height());
    g->statusBar = status;
  }
  auto* client = new ClientWidget(widget);
  g->client = client;
  Attach(g.get(), client);
  ApplyText(g.get());

  if (style & WINDOW_CENTER) {
    QRect around = parentWidget ? parentWidget->frameGeometry() : ScreenRect();
    QSize outer(w, h);
    if (style & WINDOW_CLIENTCOORDS) outer.rheight() += widget->TopBars() + widget->BottomBars();
    x = around.x() + (around.width() - outer.width()) / 2;
    y = around.y() + (around.height() - outer.height()) / 2;
  }
  SetWindowShape(g.get(), x, y, w, h);
  TopGadgets().push_back(g);
  if (!(style & WINDOW_HIDDEN)) ShowGadget(g);
  return g;
}

Gadget Desktop() {
  EnsureGuiApplication();
  static Gadget desktop = [] {
    auto g = std::make_shared<GadgetData>();
    g->cls = GADGET_DESKTOP;
    return g;
  }();
  return desktop;
}

Gadget LastShownDialog(const Gadget& window) { return window ? LastShown(window.get(), false) : nullptr; }

Gadget WindowMenu(const Gadget& window) { return window ? window->menuRoot : nullptr; }

void UpdateWindowMenu(const Gadget& window) {
  if (window && window->menuBar) window->menuBar->update();
}

int ClientWidth(const Gadget& gadget) {
  if (!gadget) return 0;
  if (gadget->cls == GADGET_DESKTOP) return ScreenRect().width();
  QWidget* c = ClientOf(gadget);
  return c ? c->width() : 0;
}

int ClientHeight(const Gadget& gadget) {
  if (!gadget) return 0;
  if (gadget->cls == GADGET_DESKTOP) return ScreenRect().height();
  QWidget* c = ClientOf(gadget);
  return c ? c->height() : 0;
}

// The tool bar goes between the menu bar and the client area; the
// window grows so that its client size stays.
void AddWindowToolBar(GadgetData* window, QToolBar* bar) {
  auto* widget = W(window);
  QRect shape = WindowShape(window);
  bool client = window->style & WINDOW_CLIENTCOORDS;
  int oldTop = widget->TopBars();
  window->toolBar = bar;
  bar->setFixedHeight(bar->sizeHint().height());
  bar->show();
  if (client) {
    SetWindowShape(window, shape.x(), shape.y(), shape.width(), shape.height());
  } else {
    SetWindowShape(window, shape.x(), shape.y(), shape.width(), shape.height() + widget->TopBars() - oldTop);
  }
}
