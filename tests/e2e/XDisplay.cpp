/*
 * Starts a private Xvfb server and an openbox window manager on it as child processes, then drives
 * that display through one Xlib connection with XTEST. Windows are found by title by walking the
 * window tree, pointer and key events are faked, _NET_WM_PING round trips show that a window's
 * program has handled all sent before, a frame-extents request does the same for the window
 * manager, and Grab assembles the screen into a QImage. The constructor needs Xvfb, the
 * connection, XTEST and openbox in that order; the destructor stops them in reverse. Key consults
 * pace_ before each key, and Settle leaves this connection watching the root for good.
 */
#include "XDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

namespace e2e {

namespace {

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// A key by its X keysym name, "ctrl", "shift" and "alt" for the left ones.
KeyCode KeyCodeOf(Display* dpy, std::string name) {
  // The short modifier names map to the left-hand keys; any other name must already be an X keysym
  // name.
  if (name == "ctrl") name = "Control_L";
  if (name == "shift") name = "Shift_L";
  if (name == "alt") name = "Alt_L";
  KeyCode code = XKeysymToKeycode(dpy, XStringToKeysym(name.c_str()));
  // An unknown name gives NoSymbol and then keycode 0; throwing makes a misspelt key fail the test
  // instead of sending nothing.
  if (code == 0) throw std::runtime_error("no key for " + name);
  return code;
}

// A window may vanish between finding it and reading it: such errors are
// the program's windows closing, not the test's fault.
int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

// A window's property of 32-bit items (windows, atoms, numbers), as Xlib
// hands them: one long each. Empty when the window lacks it.
std::vector<unsigned long> LongsProperty(Display* dpy, Window w, Atom name, Atom type, long most) {
  Atom actual;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::vector<unsigned long> items;
  // most caps the number of items read: 1 for a single window, 4 for frame extents, 64 for allowed
  // actions.
  if (XGetWindowProperty(dpy, w, name, 0, most, False, type, &actual, &format, &count, &after, &data) == Success &&
      data && format == 32) {
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    items.assign(longs, longs + count);
  }
  if (data) XFree(data);
  return items;
}

std::string WindowTitle(Display* dpy, Window w) {
  Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
  Atom netName = XInternAtom(dpy, "_NET_WM_NAME", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(dpy, w, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
          Success &&
      data) {
    title.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
  }
  // A window that sets no _NET_WM_NAME falls back to its WM_NAME, so programs setting only the
  // older title are still found.
  if (title.empty()) {
    char* name = nullptr;
    if (XFetchName(dpy, w, &name) && name) {
      title = name;
      XFree(name);
    }
  }
  return title;
}

}  // namespace

XDisplay::XDisplay(int w, int h) {
  int fds[2];
  // With -displayfd Xvfb chooses a free display number itself and writes it, ended by a newline,
  // to this pipe once it accepts connections; reading it both learns the number and waits for the
  // server.
  if (pipe(fds) != 0) throw std::runtime_error("pipe");
  server_ = fork();
  if (server_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);  // never outlive a test killed by its time limit
    close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    const std::string screen = std::to_string(w) + "x" + std::to_string(h) + "x24";
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
           "-noreset", static_cast<char*>(nullptr));
    // 127 if exec fails, e.g. when Xvfb is not installed; the parent then reads end of file with
    // no number.
    _exit(127);
  }
  // The parent must close its copy of the write end, or a child that dies without writing would
  // leave the read below blocked instead of ending.
  close(fds[1]);
  std::string number;
  char c;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) throw std::runtime_error("Xvfb did not start (is the xvfb package installed?)");
  name_ = ":" + number;
  // The handler is process-wide and is installed before any request can fail on a window that has
  // just closed.
  XSetErrorHandler(IgnoreXErrors);
  dpy_ = XOpenDisplay(name_.c_str());
  if (!dpy_) throw std::runtime_error("cannot open " + name_);
  int ev, err, major, minor;
  // Every click and key below is an XTEST fake event, so without the extension nothing can be
  // driven.
  if (!XTestQueryExtension(dpy_, &ev, &err, &major, &minor)) throw std::runtime_error("no XTEST on " + name_);
  // A window manager, as every desktop has: it keeps dialogs above the
  // window they belong to and gives the focus to the window clicked.
  wm_ = fork();
  if (wm_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // openbox finds the server by DISPLAY; it is set in the child only.
    setenv("DISPLAY", name_.c_str(), 1);
    execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
    _exit(127);
  }
  Atom check = XInternAtom(dpy_, "_NET_SUPPORTING_WM_CHECK", False);
  // openbox sets _NET_SUPPORTING_WM_CHECK on the root once it manages the screen; until then
  // dialogs would be neither framed nor kept above their owners.
  if (!WaitUntil([&] { return !LongsProperty(dpy_, DefaultRootWindow(dpy_), check, AnyPropertyType, 1).empty(); }))
    throw std::runtime_error("the window manager did not start (is the openbox package installed?)");
}

// The window manager is stopped before the connection closes and the X server last, the reverse of
// the start-up order.
XDisplay::~XDisplay() {
  if (wm_ > 0) {
    kill(wm_, SIGTERM);
    waitpid(wm_, nullptr, 0);
  }
  if (dpy_) XCloseDisplay(dpy_);
  if (server_ > 0) {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }
}

void XDisplay::Sync() { XSync(dpy_, False); }

namespace {

// Every viewable window below `w` whose title contains `title`, depth
// first: under a window manager the program's windows sit inside frames.
bool FindTitled(Display* dpy, Window w, const std::string& title, Window& found) {
  // XQueryTree lists children bottom to top, so walking from the end finds the topmost matching
  // window first.
  Window root, parent, *children = nullptr;
  unsigned int n = 0;
  if (!XQueryTree(dpy, w, &root, &parent, &children, &n)) return false;
  bool hit = false;
  for (unsigned int i = n; i-- > 0 && !hit;) {
    XWindowAttributes a;
    // An unmapped window is skipped together with everything below it, so hidden dialogs never
    // match.
    if (!XGetWindowAttributes(dpy, children[i], &a) || a.map_state != IsViewable) continue;
    if (WindowTitle(dpy, children[i]).find(title) != std::string::npos) {
      found = children[i];
      hit = true;
    } else {
      // Frames of the window manager have no title of their own; the search goes on into them to
      // reach the client window.
      hit = FindTitled(dpy, children[i], title, found);
    }
  }
  if (children) XFree(children);
  return hit;
}

}  // namespace

bool XDisplay::HasWindow(const std::string& title) {
  Window found;
  return FindTitled(dpy_, DefaultRootWindow(dpy_), title, found);
}

bool XDisplay::HasFocus(const std::string& title) {
  Window target;
  if (!FindTitled(dpy_, DefaultRootWindow(dpy_), title, target)) return false;
  Window focus;
  int revert;
  XGetInputFocus(dpy_, &focus, &revert);
  // The focus may rest on the window itself or on a window inside it.
  for (Window w = focus; w != None && w != PointerRoot && w != DefaultRootWindow(dpy_);) {
    if (w == target) return true;
    Window root, parent, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(dpy_, w, &root, &parent, &children, &n)) return false;
    if (children) XFree(children);
    w = parent;
  }
  return false;
}

bool XDisplay::PopupShown() {
  Window root = DefaultRootWindow(dpy_), parent, *children = nullptr;
  unsigned int n = 0;
  if (!XQueryTree(dpy_, root, &root, &parent, &children, &n)) return false;
  bool shown = false;
  for (unsigned int i = 0; i < n && !shown; ++i) {
    XWindowAttributes a;
    // Popup menus are override-redirect windows placed straight on the root without a frame; only
    // viewable ones larger than 20x20 pixels count as a popup here.
    shown = XGetWindowAttributes(dpy_, children[i], &a) && a.map_state == IsViewable && a.override_redirect &&
            a.c_class == InputOutput && a.width > 20 && a.height > 20;
  }
  if (children) XFree(children);
  return shown;
}

// Returns false when no window has the title, or when the two answers have not both come before
// wait runs out; the deadline is shared by both rounds.
bool XDisplay::Settle(const std::string& title, std::chrono::milliseconds wait) {
  Window target;
  if (!FindTitled(dpy_, DefaultRootWindow(dpy_), title, target)) return false;
  const Window root = DefaultRootWindow(dpy_);
  if (!watchingRoot_) {
    // The answers go to the root window for those who watch its structure,
    // as this connection does from now on.
    XSelectInput(dpy_, root, StructureNotifyMask);
    watchingRoot_ = true;
  }
  const Atom protocols = XInternAtom(dpy_, "WM_PROTOCOLS", False);
  const Atom ping = XInternAtom(dpy_, "_NET_WM_PING", False);
  const auto end = std::chrono::steady_clock::now() + wait;
  for (int round = 0; round < 2; ++round) {
    // Each ping carries a new number from pings_, so an answer to an earlier ping, from this call
    // or one before, cannot be taken for this one.
    const long stamp = ++pings_;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = target;
    e.xclient.message_type = protocols;
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(ping);
    e.xclient.data.l[1] = stamp;
    e.xclient.data.l[2] = static_cast<long>(target);
    // NoEventMask delivers the event to the client that created the window, which is the program,
    // not the window manager.
    XSendEvent(dpy_, target, False, NoEventMask, &e);
    XFlush(dpy_);
    bool answered = false;
    while (!answered) {
      // Every other event queued on this connection is read and dropped here while waiting.
      while (XPending(dpy_) > 0) {
        XEvent got;
        XNextEvent(dpy_, &got);
        answered |= got.type == ClientMessage && got.xclient.message_type == protocols &&
                    static_cast<Atom>(got.xclient.data.l[0]) == ping && got.xclient.data.l[1] == stamp;
      }
      if (answered) break;
      // Polling every 5 ms without blocking keeps the deadline checked even when no event arrives.
      if (std::chrono::steady_clock::now() >= end) return false;
      Sleep(5);
    }
  }
  return true;
}

// The rectangle is the client area in root coordinates, without the frame; nullopt when no such
// window appears within wait.
std::optional<Rect> XDisplay::FindWindow(const std::string& title, std::chrono::milliseconds wait) {
  std::optional<Rect> result;
  WaitUntil(
      [&] {
        Window w;
        if (!FindTitled(dpy_, DefaultRootWindow(dpy_), title, w)) return false;
        XWindowAttributes a;
        XGetWindowAttributes(dpy_, w, &a);
        int x, y;
        Window child;
        XTranslateCoordinates(dpy_, w, DefaultRootWindow(dpy_), 0, 0, &x, &y, &child);
        result = Rect{x, y, a.width, a.height};
        return true;
      },
      wait);
  return result;
}

bool XDisplay::SyncWindowManager() {
  Window root = DefaultRootWindow(dpy_);
  // The probe is created once, never mapped, and reused by every later call.
  if (!probe_) probe_ = XCreateSimpleWindow(dpy_, root, 0, 0, 10, 10, 0, 0, 0);
  Atom extents = XInternAtom(dpy_, "_NET_FRAME_EXTENTS", False);
  // Deleting the old answer first means only the manager's reply to this request can make the wait
  // below succeed; since the manager handles requests in order, the reply shows it has handled all
  // sent before.
  XDeleteProperty(dpy_, probe_, extents);
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = probe_;
  e.xclient.message_type = XInternAtom(dpy_, "_NET_REQUEST_FRAME_EXTENTS", False);
  e.xclient.format = 32;
  XSendEvent(dpy_, root, False, SubstructureNotifyMask | SubstructureRedirectMask, &e);
  Sync();
  return WaitUntil([&] { return LongsProperty(dpy_, probe_, extents, AnyPropertyType, 4).size() == 4; });
}

std::string XDisplay::ActiveTitle() {
  Atom active = XInternAtom(dpy_, "_NET_ACTIVE_WINDOW", False);
  const std::vector<unsigned long> window = LongsProperty(dpy_, DefaultRootWindow(dpy_), active, XA_WINDOW, 1);
  // Empty when the manager names no active window or that window has no title.
  return window.size() == 1 ? WindowTitle(dpy_, window[0]) : std::string();
}

bool XDisplay::LiesAbove(const std::string& upper, const std::string& lower) {
  // The root's children come bottom to top; each program window sits in
  // a frame of the window manager's, one of those children.
  Window root = DefaultRootWindow(dpy_);
  auto frame = [&](const std::string& title) -> Window {
    Window w;
    if (!FindTitled(dpy_, root, title, w)) return 0;
    while (true) {
      Window r, parent, *children = nullptr;
      unsigned int n = 0;
      if (!XQueryTree(dpy_, w, &r, &parent, &children, &n)) return 0;
      if (children) XFree(children);
      // The ancestor whose parent is the root is the frame, which is what the root's stacking
      // order lists.
      if (parent == root) return w;
      w = parent;
    }
  };
  const Window up = frame(upper), down = frame(lower);
  Window r, parent, *children = nullptr;
  unsigned int n = 0;
  if (!up || !down || !XQueryTree(dpy_, root, &r, &parent, &children, &n)) return false;
  int upAt = -1, downAt = -1;
  for (unsigned int i = 0; i < n; ++i) {
    if (children[i] == up) upAt = static_cast<int>(i);
    if (children[i] == down) downAt = static_cast<int>(i);
  }
  if (children) XFree(children);
  // A later index is higher in the stack, e.g. root children [frameA, frameB] make B lie above A;
  // false when either frame is missing from the list.
  return upAt > downAt && downAt >= 0;
}

bool XDisplay::Allows(const std::string& title, const std::string& action) {
  Window w;
  if (!FindTitled(dpy_, DefaultRootWindow(dpy_), title, w)) return false;
  Atom allowed = XInternAtom(dpy_, "_NET_WM_ALLOWED_ACTIONS", False);
  Atom wanted = XInternAtom(dpy_, action.c_str(), False);
  // The actions are read from the client window, where the manager sets _NET_WM_ALLOWED_ACTIONS;
  // an atom interned here that is absent from them gives false.
  const std::vector<unsigned long> atoms = LongsProperty(dpy_, w, allowed, XA_ATOM, 64);
  return std::find(atoms.begin(), atoms.end(), wanted) != atoms.end();
}

void XDisplay::Move(int x, int y) {
  XTestFakeMotionEvent(dpy_, 0, x, y, CurrentTime);
  Sync();
  // The pause gives the program time to handle the motion before a button event follows.
  Sleep(30);
}

void XDisplay::Click(int x, int y, int holdMs, int button) {
  // Moving first makes the press land at (x, y) and lets the program see the pointer enter there.
  Move(x, y);
  XTestFakeButtonEvent(dpy_, button, True, CurrentTime);
  Sync();
  Sleep(holdMs);
  XTestFakeButtonEvent(dpy_, button, False, CurrentTime);
  Sync();
  Sleep(60);
}

void XDisplay::Key(const std::string& keys, int holdMs) {
  // The pace window is waited for only while it exists, so keys before the main window appears or
  // after it closed go out unpaced.
  if (!pace_.empty() && HasWindow(pace_) && !Settle(pace_))
    throw std::runtime_error("the program of \"" + pace_ + "\" took no key any more");
  // "ctrl+a": the modifiers held around the last key.
  std::vector<KeyCode> codes;
  size_t start = 0;
  while (true) {
    size_t plus = keys.find('+', start);
    // E.g. "ctrl+a" yields the keycodes of Control_L and a, split at each '+'.
    codes.push_back(KeyCodeOf(dpy_, keys.substr(start, plus == std::string::npos ? std::string::npos : plus - start)));
    if (plus == std::string::npos) break;
    start = plus + 1;
  }
  for (size_t i = 0; i < codes.size(); ++i) {
    XTestFakeKeyEvent(dpy_, codes[i], True, CurrentTime);
    Sync();
    // Only the last key is held for holdMs; the modifiers before it are already down.
    if (i + 1 == codes.size()) Sleep(holdMs);
  }
  // Keys are released in reverse order, so the modifiers stay held until the main key is up.
  for (size_t i = codes.size(); i-- > 0;) {
    XTestFakeKeyEvent(dpy_, codes[i], False, CurrentTime);
    Sync();
  }
  Sleep(40);
}

void XDisplay::KeyDown(const std::string& key) {
  XTestFakeKeyEvent(dpy_, KeyCodeOf(dpy_, key), True, CurrentTime);
  Sync();
}

void XDisplay::KeyUpUnseen(const std::string& key, const std::string& then) {
  Window target;
  if (!FindTitled(dpy_, DefaultRootWindow(dpy_), then, target)) throw std::runtime_error("no window \"" + then + "\"");
  // With no focus the release reaches no window at all; the focus then goes straight to then, so
  // that window never saw the key go up.
  XSetInputFocus(dpy_, None, RevertToNone, CurrentTime);
  XTestFakeKeyEvent(dpy_, KeyCodeOf(dpy_, key), False, CurrentTime);
  XSetInputFocus(dpy_, target, RevertToPointerRoot, CurrentTime);
  Sync();
}

void XDisplay::Type(const std::string& text) {
  KeyCode shift = XKeysymToKeycode(dpy_, XK_Shift_L);
  for (char c : text) {
    // A space is sent by its keysym name; other characters are looked up by their one-character
    // string.
    const std::string sym = c == ' ' ? "space" : std::string(1, c);
    const bool upper = c >= 'A' && c <= 'Z';
    if (upper) {
      XTestFakeKeyEvent(dpy_, shift, True, CurrentTime);
      Sync();
    }
    // Upper-case letters are the lower-case key with Shift held around it, and each character goes
    // through Key, so pacing applies to every one.
    Key(upper ? std::string(1, static_cast<char>(c - 'A' + 'a')) : sym);
    if (upper) {
      XTestFakeKeyEvent(dpy_, shift, False, CurrentTime);
      Sync();
    }
  }
}

QImage XDisplay::Grab() {
  // The screen as a compositing desktop shows it: each mapped top-level
  // window's own contents, bottom to top (reading the root window alone
  // leaves the program's dialogs black on this server).
  Sync();
  Window root = DefaultRootWindow(dpy_), parent, *children = nullptr;
  XWindowAttributes ra;
  XGetWindowAttributes(dpy_, root, &ra);
  QImage out(ra.width, ra.height, QImage::Format_RGB32);
  out.fill(Qt::black);
  unsigned int n = 0;
  if (!XQueryTree(dpy_, root, &root, &parent, &children, &n)) return out;
  for (unsigned int i = 0; i < n; ++i) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy_, children[i], &a) || a.map_state != IsViewable || a.c_class != InputOutput)
      continue;
    // Only the part on the screen can be read.
    const int x0 = std::max(0, -a.x), y0 = std::max(0, -a.y);
    // E.g. a window at x = -10 and 100 wide on a 1400-wide screen: x0 = 10 and x1 = 100, so its
    // columns 10 to 99 fill screen columns 0 to 89.
    const int x1 = std::min(a.width, ra.width - a.x), y1 = std::min(a.height, ra.height - a.y);
    if (x1 <= x0 || y1 <= y0) continue;
    XImage* img = XGetImage(dpy_, children[i], x0, y0, x1 - x0, y1 - y0, AllPlanes, ZPixmap);
    if (!img) continue;
    for (int y = y0; y < y1; ++y) {
      auto* line = reinterpret_cast<QRgb*>(out.scanLine(a.y + y));
      // The alpha byte is forced to opaque; later windows in the list are higher up and overwrite
      // the ones beneath.
      for (int x = x0; x < x1; ++x) line[a.x + x] = static_cast<QRgb>(XGetPixel(img, x - x0, y - y0)) | 0xFF000000u;
    }
    XDestroyImage(img);
  }
  if (children) XFree(children);
  return out;
}

QImage XDisplay::Screenshot(const std::string& name) {
  Sleep(300);  // for the picture only: a window just mapped paints within a frame or two
  QImage shot = Grab();
  const std::filesystem::path dir = std::filesystem::path(TV_BUILD_ROOT) / "screenshots";
  std::filesystem::create_directories(dir);
  // The picture goes to screenshots under the build root as e2e-<name>.png, replacing an earlier
  // one of the same name.
  shot.save(QString::fromStdString((dir / ("e2e-" + name + ".png")).string()));
  return shot;
}

}  // namespace e2e
