// Reads what the GUI layer keeps for a window, a menu item or a canvas,
// and delivers keys to the canvas as the window system would; the program
// itself never needs either.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

#include "AppHarness.h"
#include "app/MDI.h"
#include "platform/gui/GadgetData.h"

namespace harness {

// A window answers with the flag the GUI layer keeps for it, a menu item with its QAction's state,
// and any other gadget with its widget's state. A null gadget or one without a widget gives false.
bool Enabled(const Gadget& gadget) {
  if (!gadget) return false;
  if (gadget->cls == GADGET_WINDOW) return gadget->enabled;
  if (gadget->action) return gadget->action->isEnabled();
  return gadget->widget && gadget->widget->isEnabled();
}

void RealKey(int code, bool down) {
  int key = code;
  QString text;
  // A letter is sent as Qt sends an unshifted press: its upper-case code as the key and its
  // lower-case letter as the text. The arrows get Qt's key codes and no text. Any other code
  // records a test failure, yet the event is still sent with the code as given.
  if (code >= 'A' && code <= 'Z') text = QString(QChar(code)).toLower();
  else if (code == KEY_UP) key = Qt::Key_Up;
  else if (code == KEY_DOWN) key = Qt::Key_Down;
  else ADD_FAILURE() << "RealKey knows letters and the up and down arrows, not " << code;
  QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, text);
  // sendEvent delivers the event to the canvas widget before returning, and Pump then handles
  // whatever the program queued in answer.
  QApplication::sendEvent(MDI::Canvas->widget, &event);
  Pump();
}

void StopProgramTimers() {
  // The loop walks a copy of the top-level gadget list, so freeing gadgets inside it does not
  // depend on what FreeGadget does to that list. Only timers are freed.
  for (const Gadget& top : std::vector<Gadget>(TopGadgets()))
    if (top->cls == GADGET_TIMER) FreeGadget(top);
}

std::vector<uint32_t> CanvasShown() {
  // The canvas's back image is what was last shown. pixel() yields 0xAARRGGBB, stored row by row,
  // so pixel (x, y) sits at y*width+x.
  const QImage& frame = MDI::Canvas->back;
  std::vector<uint32_t> pixels;
  pixels.reserve(static_cast<size_t>(frame.width()) * frame.height());
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) pixels.push_back(frame.pixel(x, y));
  return pixels;
}

std::vector<std::string> TextsThatDoNotFit(const Gadget& window) {
  std::vector<std::string> tight;
  if (!window || !window->widget) return tight;
  // findChildren searches every descendant, not only the direct children.
  for (QWidget* w : window->widget->findChildren<QWidget*>()) {
    QString text;
    // Only unwrapped text labels and checkable buttons (radio and check boxes) are measured. A
    // wrapped label or an image label has no single text width to compare.
    if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap() && label->pixmap().isNull()) text = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->isCheckable()) text = button->text();
    else continue;
    if (text.isEmpty()) continue;
    const int needed = w->sizeHint().width();
    if (needed > w->width())
      tight.push_back(text.toStdString() + " (" + std::to_string(needed) + " > " + std::to_string(w->width()) + ")");
  }
  return tight;
}

std::string TextWiderThanLabel(const Gadget& label) {
  auto* l = label ? qobject_cast<QLabel*>(label->widget.data()) : nullptr;
  if (!l) return "not a label";
  const QFontMetrics metrics = l->fontMetrics();
  // A negative indent counts as zero. For example, a contents width of 120 with a margin of 4
  // leaves a room of 112.
  const int room = l->contentsRect().width() - 2 * l->margin() - std::max(0, l->indent());
  const int needed = metrics.horizontalAdvance(l->text());
  // The text must fit both in width and in the height of one line.
  if (needed <= room && metrics.height() <= l->contentsRect().height()) return "";
  return l->text().toStdString() + " (" + std::to_string(needed) + " > " + std::to_string(room) + ")";
}

std::vector<std::string> ItemsWiderThanList(const Gadget& list) {
  std::vector<std::string> wide;
  auto* l = list ? qobject_cast<QListWidget*>(list->widget.data()) : nullptr;
  if (!l) return {"not a list box"};
  l->doItemsLayout();  // the scroll bars as they are once the list is shown
  // The viewport's width already excludes a vertical scroll bar.
  const int room = l->viewport()->width();
  for (int i = 0; i < l->count(); ++i) {
    // The width is the item's size hint from the list's delegate, the room it would take.
    const int needed = l->sizeHintForIndex(l->model()->index(i, 0)).width();
    if (needed > room)
      wide.push_back(l->item(i)->text().toStdString() + " (" + std::to_string(needed) + " > " +
                     std::to_string(room) + ")");
  }
  return wide;
}

}  // namespace harness
