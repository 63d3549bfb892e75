#include "platform/gui/Requests.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/gui/GadgetData.h"
#include "platform/gui/GuiBackend.h"

namespace {

// Shared with the requests' threads, which may outlive everything else of
// the program: never destroyed.
struct Requests {
  std::mutex lock;
  int last = 0;
  std::map<int, HttpAnswer> ended;
  // Set when the program ends: transfers give up, and nothing more is
  // handed to an event queue that no one takes from.
  std::atomic<bool> ending{false};
};

Requests& Shared() {
  static Requests* requests = new Requests;
  return *requests;
}

void GiveUpAtExit() {
  Requests& r = Shared();
  std::lock_guard<std::mutex> hold(r.lock);
  r.ending = true;
}

}  // namespace

int StartHttpGet(const Text& url, HttpWant want) {
  EnsureGuiApplication();
  // The HTTP library is set up here, on the GUI thread, before the exit
  // hook is registered: so at exit the requests are told to give up before
  // the clean-up that the library and those beneath it registered runs.
  static const bool hooked = [] {
    HttpReady();
    return std::atexit(GiveUpAtExit) == 0;
  }();
  (void)hooked;
  Requests& r = Shared();
  int request;
  {
    std::lock_guard<std::mutex> hold(r.lock);
    request = ++r.last;
  }
  try {
    std::thread([request, address = url.Utf8(), want, &r] {
      HttpAnswer answer = HttpTransfer(address, want, &r.ending);
      std::lock_guard<std::mutex> hold(r.lock);
      if (r.ending) return;
      r.ended[request] = std::move(answer);
      // Queued for the GUI thread, which puts the event into the program's
      // queue; the call also wakes a WaitEvent that sleeps.
      QMetaObject::invokeMethod(
          QCoreApplication::instance(), [request] { QueueEvent(MakeEvent(EVENT_HTTPANSWER, nullptr, request)); },
          Qt::QueuedConnection);
    }).detach();
  } catch (const std::system_error&) {
    // No thread to be had: the request fails at once, as one to a server
    // that cannot be reached does.
    {
      std::lock_guard<std::mutex> hold(r.lock);
      r.ended[request] = HttpAnswer();
    }
    QueueEvent(MakeEvent(EVENT_HTTPANSWER, nullptr, request));
  }
  return request;
}

HttpAnswer TakeHttpAnswer(int request) {
  Requests& r = Shared();
  std::lock_guard<std::mutex> hold(r.lock);
  auto it = r.ended.find(request);
  if (it == r.ended.end()) return {};
  HttpAnswer answer = std::move(it->second);
  r.ended.erase(it);
  return answer;
}
