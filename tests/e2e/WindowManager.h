// What the window manager makes of a program's windows, read the way a
// pager or a task bar reads it (EWMH): where a window's frame stands, its
// state (maximised, full screen), the work area; and the requests a
// pager sends, as the title bar's buttons do.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "XDisplay.h"

struct _XDisplay;

namespace e2e {

class WindowManager {
 public:
  // A connection of its own to the display `name` (":N").
  explicit WindowManager(const std::string& name);
  ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  // The frame of the managed window whose title contains `title`, as it
  // stands on the screen (title bar and borders included); none (w 0)
  // while no such window is managed.
  Rect Frame(const std::string& title);
  // The window's _NET_WM_STATE atoms by name, such as
  // "_NET_WM_STATE_MAXIMIZED_HORZ".
  std::vector<std::string> State(const std::string& title);
  bool Maximized(const std::string& title);
  // The part of the screen the window manager gives windows.
  Rect WorkArea();
  // Asks the window manager to maximise the window (or to restore it), as
  // its title bar's maximise button does.
  void Maximize(const std::string& title, bool on);
  // From now on, notes each window its program withdraws (hides), as the
  // program tells the window manager.
  void WatchWithdrawals();
  // Whether the program has withdrawn the managed window with that title
  // since the watch began.
  bool Withdrawn(const std::string& title);

 private:
  unsigned long Find(const std::string& title);
  ::_XDisplay* dpy_ = nullptr;
  std::set<unsigned long> withdrawn_;
};

}  // namespace e2e
