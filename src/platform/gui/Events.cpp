// The one event queue of the program, the blocking wait and the timers.
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <deque>

#include "platform/gui/GadgetData.h"
#include "platform/gui/GuiBackend.h"

namespace {

std::deque<Event> g_queue;
Event g_current;

// Events that replace an equal one (same id and source) waiting last in
// the queue, so that they never pile up behind a slow handler. A slider's
// action carries its whole new value, so the latest one says all; other
// gadget actions are clicks that must each arrive.
bool Mergeable(const Event& e) {
  if (e.id == EVENT_GADGETACTION) return e.source && e.source->cls == GADGET_SLIDER;
  return e.id == EVENT_TIMERTICK || e.id == EVENT_MOUSEMOVE || e.id == EVENT_WINDOWMOVE || e.id == EVENT_WINDOWSIZE;
}

// Gadgets freed by the program are deleted here, outside any Qt handler:
// the loop never returns to a Qt event loop that would do it.
void DeleteFreed() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

int TakeNext() {
  g_current = g_queue.front();
  g_queue.pop_front();
  return g_current.id;
}

}  // namespace

void QueueEvent(const Event& event) {
  // Input keeps its order: a key release held back goes before any other
  // input. Ticks and paints may pass it while it waits for its partner.
  if (event.id != EVENT_TIMERTICK && event.id != EVENT_GADGETPAINT) FlushHeldKeyRelease(true);
  if (!g_queue.empty() && Mergeable(event) && g_queue.back().id == event.id && g_queue.back().source == event.source) {
    g_queue.back() = event;
    return;
  }
  g_queue.push_back(event);
}

Event MakeEvent(int id, GadgetData* source, int data, int mods, int x, int y) {
  Event e;
  e.id = id;
  e.source = source ? source->Self() : nullptr;
  e.data = data;
  e.mods = mods;
  e.x = x;
  e.y = y;
  return e;
}

void PostGadgetEvent(int id, const Gadget& source, int data, const Text& extra) {
  Event e = MakeEvent(id, source.get(), data);
  e.extra = extra;
  QueueEvent(e);
}

// A key release held back by the key layer is let go once its partner
// press (which would make both a repeat) can no longer come.
int WaitEvent() {
  EnsureGuiApplication();
  DeleteFreed();
  FlushHeldKeyRelease();
  while (g_queue.empty()) {
    // A held key release must not wait for the next event of Qt.
    QTimer wake;
    if (int ms = HeldKeyReleaseWait(); ms >= 0) {
      wake.setSingleShot(true);
      wake.start(ms + 1);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    FlushHeldKeyRelease();
  }
  return TakeNext();
}

int PollEvent() {
  EnsureGuiApplication();
  DeleteFreed();
  if (g_queue.empty()) QCoreApplication::processEvents(QEventLoop::AllEvents);
  FlushHeldKeyRelease();
  if (g_queue.empty()) {
    g_current = Event();
    return 0;
  }
  return TakeNext();
}

int EventID() { return g_current.id; }
Gadget EventSource() { return g_current.source; }
int EventData() { return g_current.data; }
int EventX() { return g_current.x; }
int EventY() { return g_current.y; }
int EventMods() { return g_current.mods; }
Text EventText() { return g_current.extra; }
const Event& CurrentEvent() { return g_current; }

Event CreateEvent(int id, const Gadget& source, int data, int mods, int x, int y, const Text& extra) {
  Event e;
  e.id = id;
  e.source = source;
  e.data = data;
  e.mods = mods;
  e.x = x;
  e.y = y;
  e.extra = extra;
  return e;
}

void EmitEvent(const Event& event) { QueueEvent(event); }

void WaitSystem() {
  EnsureGuiApplication();
  // The timer bounds the wait when Qt has nothing to do.
  QTimer wake;
  wake.setSingleShot(true);
  wake.start(10);
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

Gadget CreateTimer(double hz) {
  EnsureGuiApplication();
  auto g = std::make_shared<GadgetData>();
  g->cls = GADGET_TIMER;
  auto* timer = new QTimer;
  timer->setTimerType(Qt::PreciseTimer);
  timer->setInterval(hz > 0 ? static_cast<int>(1000.0 / hz + 0.5) : 1000);
  std::weak_ptr<GadgetData> weak = g;  // connections may outlive the gadget
  QObject::connect(timer, &QTimer::timeout, [weak] {
    Gadget held = weak.lock();
    if (!held) return;
    GadgetData* raw = held.get();
    QueueEvent(MakeEvent(EVENT_TIMERTICK, raw, ++raw->ticks));
  });
  g->timer = timer;
  timer->start();
  TopGadgets().push_back(g);
  return g;
}
