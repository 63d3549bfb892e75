// The size of the desktop (the primary screen) in pixels.
#pragma once

// 0 when no GUI application is running.
int DesktopWidth();
int DesktopHeight();
