/*
 * ZieheMit moves a dragged point by the mouse's travel since the last step and clamps it with
 * KlemmeInFenster; InnerhalbHalten keeps a span inside its room.
 */
#include "exercise/Ziehen.h"

#include "exercise/RunState.h"

void KlemmeInFenster(int& x, int& y) {
  if (x <= 9) x = 10;
  if (y <= 9) y = 10;
  if (x >= MainWindowWidth - 9) x = MainWindowWidth - 10;
  if (y >= MainWindowHeight - 9) y = MainWindowHeight - 10;
}

void ZieheMit(int& x, int& y, int& dragX, int& dragY) {
  x += MausX - dragX;
  y += MausY - dragY;
  dragX = MausX;
  dragY = MausY;
  KlemmeInFenster(x, y);
}

float InnerhalbHalten(float start, float size, int room) {
  if (start + size > room) start = room - size;
  if (start < 0) start = 0;
  return start;
}
