// A virtual X display of its own for one test program, and a person's hands
// on it: the pointer and the keyboard through the XTEST extension, and the
// eyes: screenshots of the whole screen.
#pragma once

#include <QImage>
#include <chrono>
#include <optional>
#include <sys/types.h>
#include <string>

#include "WaitUntil.h"

// Xlib's display, declared here so that Xlib's macros stay out of files
// that include Qt.
struct _XDisplay;

namespace e2e {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
};

using tests::kPatience;
using tests::WaitUntil;

class XDisplay {
 public:
  // Starts Xvfb on a free display number with a screen of w by h pixels.
  XDisplay(int w = 1400, int h = 900);
  ~XDisplay();
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  // ":N", for the DISPLAY of the program under test.
  const std::string& Name() const { return name_; }

  // The top-level window whose title contains `title`, with its client
  // area on the screen; waits up to `wait` for it to be mapped.
  std::optional<Rect> FindWindow(const std::string& title, std::chrono::milliseconds wait = kPatience);
  // Whether a mapped top-level window with that title exists now.
  bool HasWindow(const std::string& title);
  // Whether that window holds the keyboard focus now: keys typed go there.
  bool HasFocus(const std::string& title);
  // Whether a menu or a combo box's list is open (a window that the window
  // manager does not frame).
  bool PopupShown();
  // Waits until the program that shows the window has handled everything
  // sent to it so far: the window manager's ping (_NET_WM_PING) is answered
  // only when the program looks at new input, which its loop does only
  // once its own events are done; the second answer comes after that.
  // False when no answer came within `wait`.
  bool Settle(const std::string& title, std::chrono::milliseconds wait = kPatience);

  // Waits until the window manager has handled all that reached the
  // screen before (clicks included): it answers a request sent after them.
  bool SyncWindowManager();
  // The title of the window the window manager calls active; empty for none.
  std::string ActiveTitle();
  // Whether the window titled `upper` lies above the one titled `lower`.
  bool LiesAbove(const std::string& upper, const std::string& lower);
  // Whether the window manager lets the user do `action` (such as
  // "_NET_WM_ACTION_MAXIMIZE_HORZ") to the window with that title.
  bool Allows(const std::string& title, const std::string& action);

  // From now on every key waits until the program that shows the window
  // titled `title` has taken everything sent before (Settle), as a person
  // types only into a program that keeps up; while no such window is
  // shown, keys go at once.
  void PaceKeysBy(const std::string& title) { pace_ = title; }

  void Move(int x, int y);
  // One press and one release of a mouse button, held `holdMs` as a
  // finger does (a touchpad tap may be far shorter).
  void Click(int x, int y, int holdMs = 40, int button = 1);
  // A key by its X keysym name ("Return", "a", "Down"), modifiers joined
  // with "+" ("ctrl+a").
  void Key(const std::string& keys, int holdMs = 30);
  // A key pressed and held, for what a person does before letting it go.
  void KeyDown(const std::string& key);
  // The held key let go while the keyboard is with no window, as between
  // one window closing and the next taking the keyboard: no program sees
  // the release. The keyboard then goes to the window titled `then`.
  void KeyUpUnseen(const std::string& key, const std::string& then);
  // Types the text, letter by letter, with the shift key for capitals.
  void Type(const std::string& text);

  QImage Grab();
  // Saves the screen as build/screenshots/e2e-<name>.png.
  QImage Screenshot(const std::string& name);

 private:
  void Sync();
  pid_t server_ = -1;
  pid_t wm_ = -1;
  std::string name_;
  ::_XDisplay* dpy_ = nullptr;  // Xlib stays out of this header: its macros clash with Qt
  unsigned long probe_ = 0;     // an unmapped window of the test's own, for SyncWindowManager
  bool watchingRoot_ = false;
  long pings_ = 0;
  std::string pace_;
};

}  // namespace e2e
