// What every gadget can do: show, hide, enable, shape, layout, colours,
// fonts, texts, freeing.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTimer>
#include <algorithm>

#include "platform/gui/GadgetData.h"
#include "platform/gui/GuiBackend.h"

namespace {

// Only the given roles change; the rest of the widget's palette is kept.
void Recolor(QWidget* w, std::initializer_list<QPalette::ColorRole> roles, const QColor& c) {
  QPalette p = w->palette();
  for (auto role : roles) p.setColor(role, c);
  w->setPalette(p);
}

// Tool bars in a colour of their own: the style's panel would paint over
// the palette, so the panel is the palette's window colour, without a
// frame, and separators are plain gaps in it. One style serves every such
// bar (a style sheet per bar would leave caches behind each one).
class PlainToolBarStyle : public QProxyStyle {
 public:
  // The bar's panel is filled with the palette's window colour instead of the style's own drawing.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element == CE_ToolBar) {
      painter->fillRect(option->rect, option->palette.color(QPalette::Window));
      return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_PanelToolBar) {
      painter->fillRect(option->rect, option->palette.color(QPalette::Window));
      return;
    }
    // Separators and handles draw nothing, so a separator is a 6-pixel gap in the bar's colour
    // (see PM_ToolBarSeparatorExtent below).
    if (element == PE_IndicatorToolBarSeparator || element == PE_IndicatorToolBarHandle) return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_ToolBarSeparatorExtent) return 6;
    if (metric == PM_ToolBarFrameWidth) return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

QStyle* PlainToolBars() {
  // One instance is made on first use and parented to the application, which deletes it. Every
  // coloured tool bar shares it.
  static auto* style = [] {
    auto* s = new PlainToolBarStyle;
    s->setParent(qApp);
    return s;
  }();
  return style;
}

void ForgetKid(const Gadget& gadget) {
  Gadget group = gadget->group.lock();
  // Windows are kept in TopGadgets even when they have a group, and so are gadgets without a
  // group. Every other gadget sits in its group's kids. If the gadget was the group's menu root,
  // that link is cleared as well.
  auto& list = group && gadget->cls != GADGET_WINDOW ? group->kids : TopGadgets();
  list.erase(std::remove(list.begin(), list.end(), gadget), list.end());
  if (group && group->menuRoot == gadget) group->menuRoot.reset();
}

}  // namespace

void ShowGadget(const Gadget& gadget) {
  if (!gadget) return;
  if (gadget->cls == GADGET_MENUITEM) {
    if (gadget->action) gadget->action->setVisible(true);
  } else if (gadget->cls == GADGET_WINDOW) {
    if (!gadget->widget) return;
    // Showing runs before the widget is shown.
    Showing(gadget.get());
    static long long shown = 0;
    // The counter grows with each window shown, so a larger shownOrder means shown later.
    gadget->shownOrder = ++shown;
    gadget->widget->show();
    ActivateGadget(gadget);  // a dialog shown gets the focus
  } else if (gadget->widget) {
    gadget->widget->show();
  }
}

void HideGadget(const Gadget& gadget) {
  if (!gadget) return;
  if (gadget->cls == GADGET_MENUITEM) {
    if (gadget->action) gadget->action->setVisible(false);
    return;
  }
  if (!gadget->widget) return;
  // Button holds end before any hide. For a window they also end for its direct kids.
  ReleaseHeldButtons(gadget.get());
  if (gadget->cls != GADGET_WINDOW) {
    gadget->widget->hide();
    return;
  }
  for (const Gadget& kid : gadget->kids) ReleaseHeldButtons(kid.get());
  // Visibility and focus are read before hide() changes them. Hidden runs only for a window that
  // was actually shown.
  const bool shown = gadget->widget->isVisible();
  const bool hadFocus = FocusIn(gadget.get());
  ForgetFocusIn(gadget.get());
  gadget->widget->hide();
  if (shown) Hidden(gadget.get(), hadFocus);
}

void EnableGadget(const Gadget& gadget) {
  if (!gadget) return;
  if (gadget->cls == GADGET_WINDOW) {
    // For a window, only the flag is recorded and its widget stays enabled. A timer is enabled by
    // starting it.
    gadget->enabled = true;
  } else if (gadget->cls == GADGET_MENUITEM) {
    if (gadget->action) gadget->action->setEnabled(true);
  } else if (gadget->cls == GADGET_TIMER) {
    if (gadget->timer) gadget->timer->start();
  } else if (gadget->widget) {
    gadget->widget->setEnabled(true);
  }
}

void DisableGadget(const Gadget& gadget) {
  if (!gadget) return;
  if (gadget->cls == GADGET_WINDOW) {
    gadget->enabled = false;
    // A hold that began in the window ends now; an open menu closes.
    std::function<void(const Gadget&)> release = [&](const Gadget& g) {
      ReleaseHeldButtons(g.get());
      for (const Gadget& kid : g->kids) release(kid);
    };
    release(gadget);
    // A popup is closed only when it belongs to this window.
    if (QWidget* popup = QApplication::activePopupWidget(); popup && WindowOf(popup) == gadget)
      popup->close();
  } else if (gadget->cls == GADGET_MENUITEM) {
    if (gadget->action) gadget->action->setEnabled(false);
  } else if (gadget->cls == GADGET_TIMER) {
    if (gadget->timer) gadget->timer->stop();
  } else if (gadget->widget) {
    gadget->widget->setEnabled(false);
  }
}

void RedrawGadget(const Gadget& gadget) {
  if (!gadget) return;
  if (gadget->cls == GADGET_CANVAS) {
    // A canvas is drawn by the program, so a redraw queues a paint event for it. Other widgets
    // schedule a Qt repaint.
    QueueEvent(MakeEvent(EVENT_GADGETPAINT, gadget.get()));
  } else if (gadget->widget) {
    gadget->widget->update();
  }
}

void FreeGadget(const Gadget& gadget) {
  if (!gadget) return;
  Gadget keep = gadget;  // the lists below may hold the last reference
  // Kids are freed from a copy of the list, because each FreeGadget removes itself from its
  // group's kids through ForgetKid.
  for (const Gadget& kid : std::vector<Gadget>(gadget->kids)) FreeGadget(kid);
  if (gadget->menuRoot) FreeGadget(gadget->menuRoot);
  ReleaseHeldButtons(gadget.get());
  if (gadget->timer) {
    gadget->timer->stop();
    // Qt objects are released with deleteLater. DeleteFreed in the event wait and poll carries out
    // the deletion outside any Qt handler.
    gadget->timer->deleteLater();
  }
  if (gadget->cls == GADGET_MENUITEM) {
    if (gadget->action) gadget->action->deleteLater();
    if (gadget->menu) gadget->menu->deleteLater();
  } else if (gadget->widget) {
    // As in HideGadget, visibility and focus are captured before the hide.
    const bool shown = gadget->cls == GADGET_WINDOW && gadget->widget->isVisible();
    const bool hadFocus = gadget->cls == GADGET_WINDOW && FocusIn(gadget.get());
    if (gadget->cls == GADGET_WINDOW) ForgetFocusIn(gadget.get());
    gadget->widget->hide();
    if (shown) Hidden(gadget.get(), hadFocus);
    gadget->widget->deleteLater();
  }
  // Events Qt still holds for the widgets (until they are deleted) lead
  // to no gadget from now on.
  Detach(gadget->widget);
  Detach(gadget->client);
  // With null pointers, later calls on the freed gadget find no widget and return early.
  gadget->widget = nullptr;
  gadget->client = nullptr;
  ForgetKid(gadget);
}

void SetGadgetShape(const Gadget& gadget, int x, int y, int w, int h) {
  if (!gadget || !gadget->widget) return;
  if (gadget->cls == GADGET_WINDOW) {
    // A window is shaped through SetWindowShape; menu items take no shape at all.
    SetWindowShape(gadget.get(), x, y, w, h);
  } else if (gadget->cls != GADGET_MENUITEM) {
    PlaceChild(gadget.get(), x, y, w, h);
  }
}

void PlaceChild(GadgetData* gadget, int x, int y, int w, int h) {
  // A text field is never lower than its font needs: a lower one cuts off
  // the letters that reach below the line.
  if (gadget->cls == GADGET_TEXTFIELD) h = std::max(h, gadget->widget->sizeHint().height());
  // Negative sizes reach the widget as 0. refRect keeps the asked values (with a text field's
  // raised height), and refGroupSize keeps the group's client size now; ApplyLayouts derives later
  // positions from these two.
  gadget->widget->setGeometry(x, y, std::max(0, w), std::max(0, h));
  gadget->refRect = QRect(x, y, w, h);
  Gadget group = gadget->group.lock();
  QWidget* client = ClientOf(group);
  gadget->refGroupSize = client ? client->size() : QSize();
}

namespace {
int GadgetRectPart(const Gadget& g, int part) {
  if (!g) return 0;
  // The desktop reports only its client width and height; its x and y are 0. Menu items report 0
  // for every part.
  if (g->cls == GADGET_DESKTOP) return part == 2 ? ClientWidth(g) : part == 3 ? ClientHeight(g) : 0;
  if (!g->widget || g->cls == GADGET_MENUITEM) return 0;
  QRect r = g->cls == GADGET_WINDOW ? WindowShape(g.get()) : g->widget->geometry();
  return part == 0 ? r.x() : part == 1 ? r.y() : part == 2 ? r.width() : r.height();
}
}  // namespace

int GadgetX(const Gadget& gadget) { return GadgetRectPart(gadget, 0); }
int GadgetY(const Gadget& gadget) { return GadgetRectPart(gadget, 1); }
int GadgetWidth(const Gadget& gadget) { return GadgetRectPart(gadget, 2); }
int GadgetHeight(const Gadget& gadget) { return GadgetRectPart(gadget, 3); }

void SetGadgetLayout(const Gadget& gadget, int left, int right, int top, int bottom) {
  if (!gadget || !gadget->widget || gadget->cls == GADGET_WINDOW || gadget->cls == GADGET_MENUITEM) return;
  gadget->edges[0] = left;
  gadget->edges[1] = right;
  gadget->edges[2] = top;
  gadget->edges[3] = bottom;
  // The gadget is re-placed at its current geometry, so the reference rectangle and group size are
  // taken at the moment the layout is set.
  gadget->hasLayout = true;
  QRect r = gadget->widget->geometry();
  PlaceChild(gadget.get(), r.x(), r.y(), r.width(), r.height());
}

namespace {
// One axis: start and length after the group's length went from `from`
// to `to`.
std::pair<int, int> FollowEdges(int start, int length, int lowEdge, int highEdge, int from, int to) {
  int delta = to - from;
  int end = start + length;
  bool hasLow = lowEdge != EDGE_CENTERED, hasHigh = highEdge != EDGE_CENTERED;
  // A coordinate is scaled in proportion to the group's length, in 64 bits so the product cannot
  // overflow. With from at 0 it stays as it is. For example, with both edges EDGE_RELATIVE, start
  // 50, length 100, from 200 and to 400 give low 100, high 300 and length 200.
  auto scale = [&](int v) { return from > 0 ? static_cast<int>(static_cast<long long>(v) * to / from) : v; };
  int low = lowEdge == EDGE_RELATIVE ? scale(start) : start;
  // A high edge that is neither relative nor centred keeps its distance to the far side: end 150
  // with delta 200 becomes 350.
  int high = highEdge == EDGE_RELATIVE ? scale(end) : end + delta;
  // With both edges held, the length stretches and never falls below 0.
  if (hasLow && hasHigh) return {low, std::max(0, high - low)};
  if (hasLow) return {low, length};
  if (hasHigh) return {high - length, length};
  // With both edges centred, the gadget moves by half the change: a group 200 wider moves it 100
  // to the right.
  return {start + delta / 2, length};
}
}  // namespace

void ApplyLayouts(GadgetData* group) {
  if (!group) return;
  QWidget* client = group->client ? group->client.data() : group->widget.data();
  if (!client) return;
  for (const Gadget& kid : group->kids) {
    // Kids without a layout or never placed (empty reference size) are skipped. Positions are
    // always computed from the reference, not the current geometry, so repeated resizes do not add
    // up rounding.
    if (!kid->hasLayout || !kid->widget || kid->refGroupSize.isEmpty()) continue;
    auto [x, w] = FollowEdges(kid->refRect.x(), kid->refRect.width(), kid->edges[0], kid->edges[1],
                              kid->refGroupSize.width(), client->width());
    auto [y, h] = FollowEdges(kid->refRect.y(), kid->refRect.height(), kid->edges[2], kid->edges[3],
                              kid->refGroupSize.height(), client->height());
    // setGeometry is used instead of PlaceChild so that the reference stays as it was.
    kid->widget->setGeometry(x, y, w, h);
  }
}

void SetGadgetColor(const Gadget& gadget, int r, int g, int b) {
  if (!gadget || !gadget->widget) return;
  QColor c(r, g, b);
  // Each kind colours its own background role only, so that the colour
  // of a window or panel does not spill into the fields inside it.
  switch (gadget->cls) {
    case GADGET_PROGBAR:
      Recolor(gadget->widget, {QPalette::Highlight}, c);
      return;
    case GADGET_TEXTFIELD:
    case GADGET_TEXTAREA:
    case GADGET_LISTBOX:
      Recolor(gadget->widget, {QPalette::Base}, c);
      return;
    case GADGET_BUTTON:
    case GADGET_COMBOBOX:
      Recolor(gadget->widget, {QPalette::Button}, c);
      return;
    case GADGET_TOOLBAR:
      // A style reaches no child of its widget by itself: the separators
      // take it too.
      gadget->widget->setStyle(PlainToolBars());
      // The style is also set on every child the tool bar has at this moment.
      for (QWidget* part : gadget->widget->findChildren<QWidget*>()) part->setStyle(PlainToolBars());
      Recolor(gadget->widget, {QPalette::Window}, c);
      return;
    default: {
      QWidget* w = gadget->cls == GADGET_WINDOW ? gadget->client.data() : gadget->widget.data();
      if (!w) return;
      // Without autoFillBackground, a plain widget would not paint its Window role. A window is
      // coloured through its client area.
      w->setAutoFillBackground(true);
      Recolor(w, {QPalette::Window}, c);
    }
  }
}

void SetGadgetTextColor(const Gadget& gadget, int r, int g, int b) {
  if (!gadget || !gadget->widget) return;
  // All three text roles are set, so labels, fields and buttons all take the colour.
  Recolor(gadget->widget, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, QColor(r, g, b));
}

GuiFont LookupGuiFont(int type, double size, int style) {
  EnsureGuiApplication();
  // The font starts from the application's font. A generic family name plus a style hint lets font
  // matching fall back to a fitting family.
  QFont f = QApplication::font();
  switch (type) {
    case GUIFONT_SANSSERIF:
      f.setFamily("Sans Serif");
      f.setStyleHint(QFont::SansSerif);
      break;
    case GUIFONT_SERIF:
      f.setFamily("Serif");
      f.setStyleHint(QFont::Serif);
      break;
    case GUIFONT_MONOSPACED:
      f.setFamily("Monospace");
      f.setStyleHint(QFont::TypeWriter);
      break;
    default:
      break;
  }
  // A size of 0 or less keeps the application's size. Each style bit is set or cleared, so bits
  // left out turn the attribute off.
  if (size > 0) f.setPointSizeF(size);
  f.setBold(style & FONT_BOLD);
  f.setItalic(style & FONT_ITALIC);
  f.setUnderline(style & FONT_UNDERLINE);
  auto font = std::make_shared<GuiFontData>();
  font->font = f;
  return font;
}

void SetGadgetFont(const Gadget& gadget, const GuiFont& font) {
  if (!gadget || !gadget->widget || !font) return;
  gadget->widget->setFont(font->font);
  if (gadget->cls == GADGET_TEXTFIELD) {
    const QRect r = gadget->widget->geometry();
    // The field is re-placed so that PlaceChild's minimum height follows the new font.
    PlaceChild(gadget.get(), r.x(), r.y(), r.width(), r.height());
  }
}

void SetGadgetText(const Gadget& gadget, const Text& text) {
  if (!gadget) return;
  gadget->source = text;
  // Text set by the program is never bound.
  gadget->bound = false;
  ApplyText(gadget.get());
}

Text GadgetText(const Gadget& gadget) {
  if (!gadget) return "";
  // Single-line and multi-line fields return their live text. Other gadgets return their source as
  // Shown renders it.
  if (auto* edit = qobject_cast<QLineEdit*>(gadget->widget.data())) return FromQ(edit->text());
  if (auto* area = qobject_cast<QPlainTextEdit*>(gadget->widget.data())) return FromQ(area->toPlainText());
  return Shown(gadget->source, gadget->bound);
}

void ApplyText(GadgetData* g) {
  QString text = ToQ(Shown(g->source, g->bound));
  CodeChange quiet;
  if (g->cls == GADGET_MENUITEM) {
    // Menu entries and buttons get the text through Unmnemonic and labels through LabelText.
    // Window titles, group box titles and field texts take it as it is.
    if (g->action) g->action->setText(Unmnemonic(text));
    if (g->menu) g->menu->setTitle(Unmnemonic(text));
    return;
  }
  QWidget* w = g->widget;
  if (!w) return;
  if (g->cls == GADGET_WINDOW) {
    w->setWindowTitle(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    button->setText(Unmnemonic(text));
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    label->setText(LabelText(text));
  } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
    box->setTitle(text);
  } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    edit->setText(text);
  } else if (auto* area = qobject_cast<QPlainTextEdit*>(w)) {
    area->setPlainText(text);
  }
}

int GadgetClass(const Gadget& gadget) { return gadget ? gadget->cls : -1; }

Gadget GadgetGroup(const Gadget& gadget) { return gadget ? gadget->group.lock() : nullptr; }

QWidget* GadgetWidget(const Gadget& gadget) { return gadget ? gadget->widget.data() : nullptr; }

Gadget HostGadget(int cls, QWidget* widget, int x, int y, int w, int h, const Gadget& group, int style) {
  EnsureGuiApplication();
  // Wraps a widget the caller made as a gadget of class cls. When the group has no client, null is
  // returned and the widget is left untouched.
  if (!ClientOf(group)) return nullptr;  // a gadget needs a group
  return NewChild(cls, style, group, widget, x, y, w, h);
}
