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
#include <QWindow>

#include "platform/gui/GadgetData.h"

namespace {

// Styles that give a window a frame with a title bar and a close box.
constexpr int kFramed = WINDOW_TITLEBAR | WINDOW_RESIZABLE | WINDOW_MENU | WINDOW_STATUS | WINDOW_TOOL;

int BarHeight(QWidget* bar) { return bar && !bar->isHidden() ? bar->height() : 0; }

// The window shown last among the windows on the screen that `pick`
// takes; none when it takes none of them.
template <typename Pick>
Gadget LatestShown(Pick pick) {
  Gadget best;
  for (const Gadget& top : TopGadgets()) {
    if (top->cls != GADGET_WINDOW || !top->widget || !top->widget->isVisible() || !pick(top.get())) continue;
    if (!best || top->shownOrder > best->shownOrder) best = top;
  }
  return best;
}

// Makes the window manager keep `window` above `over`, whatever window
// the two were made in.
void KeepAbove(GadgetData* window, GadgetData* over) {
  if (!window->widget || !over || !over->widget) return;
  QWindow* above = over->widget->windowHandle();
  if (!above) return;  // never shown: nothing to keep above
  window->widget->winId();  // the native window, made now if not yet
  if (QWindow* handle = window->widget->windowHandle()) handle->setTransientParent(above);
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
    if (g && TakesInput(g.get())) QueueEvent(MakeEvent(EVENT_WINDOWCLOSE, g.get()));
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
      if (isActiveWindow() && !TakesInput(g.get())) {
        // Activated by a click while a window is shown over it: the focus
        // goes on to the top one, as a modal dialog keeps it.
        if (Gadget top = TopOfChain(g.get()); top != g) {
          ActivateGadget(top);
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
  // over its parent, or over the dialog it is shown over (transient for
  // it, see Showing), so a click on the window beneath never hides it.
  Qt::WindowFlags flags = parentWidget ? Qt::Dialog : Qt::Window;
  // A dialog of a fixed size is a utility window to the window manager,
  // which offers it neither maximise nor full screen (it offers a dialog
  // full screen whatever its size).
  if (parentWidget && !(style & WINDOW_RESIZABLE)) flags = Qt::Tool;
  if (style & kFramed) {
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

Gadget LastShownDialog(const Gadget& window) {
  return window ? LatestShown([&](GadgetData* w) { return w->group.lock() == window; }) : nullptr;
}

Gadget Owned(GadgetData* window) {
  return LatestShown([&](GadgetData* w) { return w->owner.lock().get() == window; });
}

Gadget TopOfChain(GadgetData* window) {
  Gadget top = window ? window->Self() : nullptr;
  // Each step goes to a window shown later, so the walk ends; the bound
  // only guards against a chain the layer never makes.
  for (size_t i = 0; top && i < TopGadgets().size(); ++i) {
    Gadget over = Owned(top.get());
    if (!over) break;
    top = over;
  }
  return top;
}

bool TakesInput(GadgetData* window) { return window->enabled && !Owned(window); }

bool EscapeCloses(GadgetData* window) {
  Gadget parent = window->group.lock();
  return parent && parent->cls == GADGET_WINDOW && (window->style & kFramed);
}

void Showing(GadgetData* window) {
  if (!window->widget || window->widget->isVisible()) return;
  Gadget parent = window->group.lock();
  if (!parent || parent->cls != GADGET_WINDOW) return;
  // A window opened over a dialog belongs to that dialog, not to the
  // window it was made in: otherwise a click on the dialog beneath would
  // let the window manager raise that one over it, and the program would
  // look frozen.
  Gadget owner = TopOfChain(parent.get());
  window->owner = owner;
  KeepAbove(window, owner.get());
}

void Hidden(GadgetData* window, bool hadFocus) {
  Gadget owner = window->owner.lock();
  window->owner.reset();
  // What was shown over it now lies over the window it lay over.
  for (const Gadget& top : std::vector<Gadget>(TopGadgets())) {
    if (top->cls != GADGET_WINDOW || top->owner.lock().get() != window) continue;
    top->owner = owner;
    KeepAbove(top.get(), owner.get());
  }
  if (hadFocus && owner && owner->widget && owner->widget->isVisible()) ActivateGadget(TopOfChain(owner.get()));
}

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

bool WindowMaximized(const Gadget& window) {
  if (!window || window->cls != GADGET_WINDOW || !window->widget) return false;
  return window->widget->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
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
