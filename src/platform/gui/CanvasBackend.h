// What the drawing layer needs from a canvas gadget. Platform code only:
// this header includes Qt, the program's code never includes it.
#pragma once

#include <QImage>
#include <QRect>
#include <memory>
#include <vector>

#include "platform/gui/GadgetHandle.h"

// The canvas's buffer, which it shows, sized to the canvas's current client
// size (made anew when it has no buffer of that size yet: what the old one
// held at its top left, black elsewhere). Format ARGB32_Premultiplied.
// Null when the gadget is no canvas. The buffer stays owned by the canvas
// (its address stays the same); draw into it, then present it.
QImage* CanvasBackBuffer(const Gadget& canvas);

// Shows the buffer's content on the canvas. Only the given areas may
// differ from the frame shown before: they alone are handed to the
// display. Does nothing for a gadget that is no canvas.
void CanvasPresent(const Gadget& canvas, const std::vector<QRect>& mayDiffer);
// The same for a frame that may differ anywhere.
void CanvasPresent(const Gadget& canvas);

// One slot per canvas where the drawing layer keeps its own state
// (colour, origin, viewport...). Freed with the canvas. Throws
// std::invalid_argument for a gadget that is no canvas.
std::shared_ptr<void>& CanvasDrawState(const Gadget& canvas);
