/*
 * Reads, through an Xlib connection of its own, what the window manager publishes by EWMH on the
 * root window and on the client windows it manages, and sends it state requests as client messages
 * to the root. Find turns a title into a window id by the first entry of _NET_CLIENT_LIST whose
 * _NET_WM_NAME contains it, and every method that takes a title starts from it, so any title that
 * is a substring of several names picks the oldest managed one. Withdrawn hears only after
 * WatchWithdrawals has run, and withdrawn_ keeps every window id it has noted for the object's
 * lifetime.
 */
#include "WindowManager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <stdexcept>

namespace e2e {

namespace {

// A property of 32-bit items as Xlib hands them: one long each.
std::vector<unsigned long> Longs(Display* dpy, Window w, const char* name, Atom type) {
  Atom actual;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::vector<unsigned long> items;
  if (XGetWindowProperty(dpy, w, XInternAtom(dpy, name, False), 0, 1024, False, type, &actual, &format, &count, &after,
                         &data) == Success &&
      data && format == 32) {
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    // count is the number of 32-bit items read, at most the 1024 asked for, not a byte count.
    items.assign(longs, longs + count);
  }
  if (data) XFree(data);
  return items;
}

std::string Title(Display* dpy, Window w) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::string title;
  // Only _NET_WM_NAME as UTF8_STRING is read; a window that sets only the older WM_NAME gets an
  // empty title here.
  if (XGetWindowProperty(dpy, w, XInternAtom(dpy, "_NET_WM_NAME", False), 0, 1024, False,
                         XInternAtom(dpy, "UTF8_STRING", False), &type, &format, &count, &after, &data) == Success &&
      data)
    title.assign(reinterpret_cast<char*>(data), count);
  if (data) XFree(data);
  return title;
}

}  // namespace

WindowManager::WindowManager(const std::string& name) : dpy_(XOpenDisplay(name.c_str())) {
  // Throwing here means a constructed object always holds an open connection for the destructor to
  // close.
  if (!dpy_) throw std::runtime_error("cannot open " + name);
}

WindowManager::~WindowManager() { XCloseDisplay(dpy_); }

unsigned long WindowManager::Find(const std::string& title) {
  // The windows the window manager manages, oldest first.
  for (unsigned long w : Longs(dpy_, DefaultRootWindow(dpy_), "_NET_CLIENT_LIST", XA_WINDOW))
    if (Title(dpy_, w).find(title) != std::string::npos) return w;
  // Zero is None, which every caller treats as no such window.
  return 0;
}

Rect WindowManager::Frame(const std::string& title) {
  const Window w = Find(title);
  XWindowAttributes a;
  if (!w || !XGetWindowAttributes(dpy_, w, &a)) return {};
  int x, y;
  Window child;
  // The client's origin in root coordinates; the frame extents below then grow it outwards, e.g. a
  // client at (105, 130) of 400x300 with extents 5, 5, 25, 5 gives a frame at (100, 105) of
  // 410x330.
  XTranslateCoordinates(dpy_, w, DefaultRootWindow(dpy_), 0, 0, &x, &y, &child);
  // Left, right, top, bottom: what the frame adds around the window.
  std::vector<unsigned long> e = Longs(dpy_, w, "_NET_FRAME_EXTENTS", XA_CARDINAL);
  // A window the manager has not framed yet lacks the property; padding with zeros then yields the
  // client's own rectangle.
  e.resize(4, 0);
  const int l = static_cast<int>(e[0]), r = static_cast<int>(e[1]), t = static_cast<int>(e[2]),
            b = static_cast<int>(e[3]);
  return {x - l, y - t, a.width + l + r, a.height + t + b};
}

std::vector<std::string> WindowManager::State(const std::string& title) {
  std::vector<std::string> names;
  const Window w = Find(title);
  if (!w) return names;
  for (unsigned long atom : Longs(dpy_, w, "_NET_WM_STATE", XA_ATOM)) {
    // XGetAtomName returns a copy allocated by Xlib, which is freed once it is in the vector.
    char* name = XGetAtomName(dpy_, atom);
    if (name) {
      names.push_back(name);
      XFree(name);
    }
  }
  return names;
}

bool WindowManager::Maximized(const std::string& title) {
  int both = 0;
  for (const std::string& s : State(title))
    both += s == "_NET_WM_STATE_MAXIMIZED_HORZ" || s == "_NET_WM_STATE_MAXIMIZED_VERT";
  // True only when the horizontal and the vertical flag are both among the state atoms; one alone
  // is a half-maximised window.
  return both == 2;
}

Rect WindowManager::WorkArea() {
  std::vector<unsigned long> a = Longs(dpy_, DefaultRootWindow(dpy_), "_NET_WORKAREA", XA_CARDINAL);
  // _NET_WORKAREA holds x, y, width and height for each desktop; only the first desktop's four are
  // used.
  if (a.size() < 4) return {};
  return {static_cast<int>(a[0]), static_cast<int>(a[1]), static_cast<int>(a[2]), static_cast<int>(a[3])};
}

void WindowManager::Maximize(const std::string& title, bool on) {
  const Window w = Find(title);
  if (!w) return;
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(dpy_, "_NET_WM_STATE", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = on ? 1 : 0;  // add, or remove
  e.xclient.data.l[1] = static_cast<long>(XInternAtom(dpy_, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
  e.xclient.data.l[2] = static_cast<long>(XInternAtom(dpy_, "_NET_WM_STATE_MAXIMIZED_VERT", False));
  e.xclient.data.l[3] = 1;  // sent by an application
  // EWMH requests reach the window manager as events on the root with the redirect mask; XSync
  // puts the request on the server but does not wait for the manager to carry it out.
  XSendEvent(dpy_, DefaultRootWindow(dpy_), False, SubstructureNotifyMask | SubstructureRedirectMask, &e);
  XSync(dpy_, False);
}

void WindowManager::WatchWithdrawals() {
  // This replaces the event mask this connection had on the root, and from here on the UnmapNotify
  // events for its children queue on this connection.
  XSelectInput(dpy_, DefaultRootWindow(dpy_), SubstructureNotifyMask);
  XSync(dpy_, False);
}

bool WindowManager::Withdrawn(const std::string& title) {
  // A program withdraws a window by unmapping it and sending the window
  // manager an UnmapNotify of its own, which reaches every client that
  // watches the root's children.
  XSync(dpy_, False);
  while (XPending(dpy_) > 0) {
    XEvent e;
    XNextEvent(dpy_, &e);
    // Only events with send_event set count, so an unmap the window manager performs itself is not
    // noted as a withdrawal.
    if (e.type == UnmapNotify && e.xunmap.send_event) withdrawn_.insert(e.xunmap.window);
  }
  const unsigned long w = Find(title);
  // A window is withdrawn only if it is still listed as managed and its id was noted since the
  // watch began.
  return w && withdrawn_.count(w) > 0;
}

}  // namespace e2e
