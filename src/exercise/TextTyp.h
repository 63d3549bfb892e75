// A text box on a canvas whose text cross-fades over 500 ms whenever its
// owner gives it a new one (the lesson assistant's step texts).
#pragma once

#include <memory>

#include "platform/draw/Draw.h"
#include "platform/text/Text.h"

class TextTyp {
 public:
  Text AltText;  // the previous text, fading out
  Text AktText;  // the text last taken over from PText
  int X = 0, Y = 0;
  int B = 0;  // wrap width in pixels
  int H = 0;
  ImageFont Font;
  Text PText;      // the text to show, written by the owner
  int Timer = 0;   // end of the running cross-fade
  // Line height in pixels, measured at every drawing; 0 until the first.
  int FontHeight = 0;

  static std::shared_ptr<TextTyp> CreateOne(int x, int y, int width, const Text& fontFile, int size);
  void Draw();
  // The line under the mouse (from the last mouse position on the canvas);
  // -1 while no line height is known yet.
  int IsLine() const;
  // The y of the middle of a line.
  int GiveY(int line) const;
  void ReplaceZeichen(const Text& find, const Text& with);
  // Whether the next drawing is not yet the text's last: a cross-fade
  // runs, or a newer text waits for its turn.
  bool Blendet() const;
  // Ends any cross-fade: from now on the box draws its newest text alone,
  // as it stands once every fade has run.
  void BlendeBeenden();
};
