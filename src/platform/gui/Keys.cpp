// Key codes, modifiers and gadget filters.
#include <QKeyEvent>

#include "platform/gui/GadgetData.h"

namespace {

// Runs a text gadget's filter on its key presses before the gadget sees them.
class KeyFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    Gadget g = GadgetOf(watched);
    if (!g || g->cls == GADGET_CANVAS) return false;  // the canvas runs its filter itself
    auto* e = static_cast<QKeyEvent*>(event);
    return !FilterKeyPress(g.get(), VirtualKey(e->key()), e->text(), Modifiers(e->modifiers()));
  }
};

}  // namespace

int VirtualKey(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;  // 65..90
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;  // 48..57
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return KEY_F1 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return KEY_BACKSPACE;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return KEY_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return KEY_ENTER;
    case Qt::Key_Shift: return KEY_SHIFT;
    case Qt::Key_Control: return KEY_CONTROL;
    case Qt::Key_Alt: return KEY_ALT;
    case Qt::Key_Escape: return KEY_ESCAPE;
    case Qt::Key_Space: return KEY_SPACE;
    case Qt::Key_PageUp: return KEY_PAGEUP;
    case Qt::Key_PageDown: return KEY_PAGEDOWN;
    case Qt::Key_End: return KEY_END;
    case Qt::Key_Home: return KEY_HOME;
    case Qt::Key_Left: return KEY_LEFT;
    case Qt::Key_Up: return KEY_UP;
    case Qt::Key_Right: return KEY_RIGHT;
    case Qt::Key_Down: return KEY_DOWN;
    case Qt::Key_Insert: return KEY_INSERT;
    case Qt::Key_Delete: return KEY_DELETE;
    default: return 0;
  }
}

int Modifiers(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? MODIFIER_SHIFT : 0) | (m & Qt::ControlModifier ? MODIFIER_CONTROL : 0) |
         (m & Qt::AltModifier ? MODIFIER_ALT : 0) | (m & Qt::MetaModifier ? MODIFIER_SYSTEM : 0);
}

bool FilterKeyPress(GadgetData* g, int vk, const QString& text, int mods) {
  if (!g->filter) return true;
  if (g->filter(MakeEvent(EVENT_KEYDOWN, g, vk, mods), g->filterContext) == 0) return false;
  for (QChar c : text) {
    int code = c.unicode() == '\n' ? 13 : c.unicode();
    if (g->filter(MakeEvent(EVENT_KEYCHAR, g, code, mods), g->filterContext) == 0) return false;
  }
  return true;
}

void SetGadgetFilter(const Gadget& gadget, GadgetFilter filter, void* context) {
  if (!gadget || !gadget->widget) return;
  static KeyFilter* keyFilter = new KeyFilter;
  gadget->filter = std::move(filter);
  gadget->filterContext = context;
  gadget->widget->removeEventFilter(keyFilter);
  gadget->widget->installEventFilter(keyFilter);
}
