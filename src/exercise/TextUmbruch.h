// The word-wrapping text drawer of every canvas: "|" starts a new line
// ("||" leaves an empty one), blanks are the places where a line too wide
// for the box is broken.
#pragma once

#include <functional>
#include <vector>

#include "platform/text/Text.h"

// Width in pixels of one character as the current font draws it.
using CharWidth = std::function<int(const Text& character)>;

// The lines that ZeichneTextUmbruch draws for the text at the width. Widths
// are sums of character advances, each measured once. A word wider than
// the box is broken inside, so every call ends.
std::vector<Text> WrapLines(const Text& text, int width, const CharWidth& measure);

// Draws the text wrapped to the width with the current font, colour and
// alpha, one line per TextHeight("T") from y down.
void ZeichneTextUmbruch(const Text& text, int x, int y, int width);
// What ZeichneTextUmbruch takes for the text with the current font, in
// pixels: the widest of its lines, and their height together.
struct TextGroesse {
  int breite, hoehe;
};
TextGroesse TextUmbruchGroesse(const Text& text, int width);
// Draws the new text over the old one fading out until fadeEnd (500 ms
// after the change), then the new text alone.
void ZeichneUeberblendet(const Text& alt, const Text& neu, int fadeEnd, int now, int x, int y, int width);
