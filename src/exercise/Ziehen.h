// Dragging the piano, the button field and the staff window with the mouse,
// each kept reachable inside the main window.
#pragma once

// Keeps a point 10 pixels inside the main window: the lower bounds first,
// so in a window narrower than 20 pixels the upper bound wins.
void KlemmeInFenster(int& x, int& y);
// One step of a drag: moves (x, y) by the mouse's move since the previous
// step (dragX, dragY) and keeps it inside the main window.
void ZieheMit(int& x, int& y, int& dragX, int& dragY);
// The start of a span of `size` moved as little as needed to lie within 0
// to `room`; a span larger than the room starts at 0.
float InnerhalbHalten(float start, float size, int room);
