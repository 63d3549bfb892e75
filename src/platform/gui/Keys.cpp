// Key codes, modifiers, key repeats and gadget filters.
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QKeyEvent>
#include <xcb/xcb.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <vector>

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

// ---- Key repeats -----------------------------------------------------------
// A key held down repeats, and the X server reports the repeats in one of
// two ways: as presses alone (no release between them), or as a release
// and a press with one time stamp. Qt marks only some of either as
// repeats, so the layer sorts them itself: a press of a key already down
// is a repeat; a release is held back until it is clear that no press of
// the same key with the same time stamp follows it.
namespace {

// How long a release waits for its partner: the X server sends both at
// once, but the press may be read from the connection a little later.
constexpr auto kPartnerWait = std::chrono::milliseconds(25);

struct HeldRelease {
  Event event;
  int key = 0;
  unsigned long time = 0;
  bool waiting = false;
  std::chrono::steady_clock::time_point until;
};

HeldRelease g_heldRelease;
std::vector<int> g_keysDown;
// The time stamp of each key's last release: a press with the same stamp
// is the second half of a repeat.
std::map<int, unsigned long> g_lastRelease;

int KeyIdentity(const QKeyEvent* e) {
  return e->nativeScanCode() != 0 ? static_cast<int>(e->nativeScanCode()) : e->key() | 0x40000000;
}

bool IsDown(int key) { return std::find(g_keysDown.begin(), g_keysDown.end(), key) != g_keysDown.end(); }
void SetUp(int key) { g_keysDown.erase(std::remove(g_keysDown.begin(), g_keysDown.end(), key), g_keysDown.end()); }

// A key released while another window has the keyboard is never reported
// to the canvas; so every release of the program counts, and leaving the
// program forgets every key.
class KeyWatch : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyRelease) {
      auto* e = static_cast<QKeyEvent*>(event);
      if (!e->isAutoRepeat()) SetUp(KeyIdentity(e));
      g_lastRelease[KeyIdentity(e)] = e->timestamp();
    }
    return false;
  }
};

// A key released while the keyboard was with no window at all (one window
// closed and the next not yet focused, or the user in another program for
// a moment) leaves no trace either, and the next press of it would count as
// a held key. So whenever a window of the program takes the keyboard, every
// key the X server no longer holds down is up. A key still held across the
// change stays down: a held Escape closes one window, not the next as well.
// The X server's focus events are watched themselves: the toolkit reports
// no change when the keyboard leaves a window and comes back at once.
class FocusWatch : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type == "xcb_generic_event_t" &&
        (static_cast<xcb_generic_event_t*>(message)->response_type & 0x7f) == XCB_FOCUS_IN)
      ForgetKeysReleasedElsewhere();
    return false;
  }

 private:
  static void ForgetKeysReleasedElsewhere() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || g_keysDown.empty()) return;
    xcb_connection_t* connection = x11->connection();
    xcb_query_keymap_reply_t* keymap = xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr);
    if (!keymap) return;
    std::erase_if(g_keysDown, [keymap](int key) {
      return key >= 0 && key < 256 && !(keymap->keys[key / 8] & (1 << (key % 8)));
    });
    free(keymap);
  }
};

void WatchKeys() {
  static bool watching = false;
  if (watching || !qApp) return;
  watching = true;
  qApp->installEventFilter(new KeyWatch);
  QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp, [](Qt::ApplicationState state) {
    if (state != Qt::ApplicationActive) g_keysDown.clear();
  });
  qApp->installNativeEventFilter(new FocusWatch);
}

}  // namespace

std::function<std::chrono::steady_clock::time_point()> KeyPartnerClock = [] { return std::chrono::steady_clock::now(); };

int SortKeyPress(const QKeyEvent* e) {
  WatchKeys();
  const int key = KeyIdentity(e);
  // Events made by the program itself carry no time stamp (0) and never pair.
  if (g_heldRelease.waiting && g_heldRelease.key == key && e->timestamp() != 0 &&
      g_heldRelease.time == e->timestamp()) {
    g_heldRelease.waiting = false;  // the release was half of a repeat
    if (!IsDown(key)) g_keysDown.push_back(key);
    return EVENT_KEYREPEAT;
  }
  FlushHeldKeyRelease(true);
  if (e->isAutoRepeat() || IsDown(key)) return EVENT_KEYREPEAT;
  g_keysDown.push_back(key);
  return EVENT_KEYDOWN;
}

bool FirstPress(const QKeyEvent* e) {
  WatchKeys();
  const int key = KeyIdentity(e);
  auto released = g_lastRelease.find(key);
  const bool pairsWithRelease =
      e->timestamp() != 0 && released != g_lastRelease.end() && released->second == e->timestamp();
  if (e->isAutoRepeat() || IsDown(key) || pairsWithRelease) return false;
  g_keysDown.push_back(key);
  return true;
}

void HoldKeyRelease(const Event& keyUp, const QKeyEvent* e) {
  WatchKeys();
  if (e->isAutoRepeat()) return;  // Qt has seen the press that follows
  FlushHeldKeyRelease(true);
  if (e->timestamp() == 0) {  // made by the program: nothing pairs with it
    QueueEvent(keyUp);
    return;
  }
  g_heldRelease = {keyUp, KeyIdentity(e), e->timestamp(), true, KeyPartnerClock() + kPartnerWait};
}

int HeldKeyReleaseWait() {
  if (!g_heldRelease.waiting) return -1;
  const auto left = g_heldRelease.until - KeyPartnerClock();
  return std::max(0, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count()));
}

void FlushHeldKeyRelease(bool now) {
  if (!g_heldRelease.waiting) return;
  if (!now && KeyPartnerClock() < g_heldRelease.until) return;
  g_heldRelease.waiting = false;
  QueueEvent(g_heldRelease.event);
}
