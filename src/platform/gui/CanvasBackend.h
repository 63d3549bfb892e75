// What the drawing layer needs from a canvas gadget. Platform code only:
// this header includes Qt, the program's code never includes it.
#pragma once

#include <QImage>
#include <memory>

#include "platform/gui/GadgetHandle.h"

// The canvas's back buffer, sized to the canvas's current client size
// (made anew, cleared to black, when it has no buffer of that size yet).
// Format ARGB32_Premultiplied. Null when the gadget is no canvas. The
// buffer stays owned by the canvas (its address stays the same); draw into
// it, then present it.
QImage* CanvasBackBuffer(const Gadget& canvas);

// Shows the back buffer's content on the canvas by swapping it with the
// shown buffer, so drawing the next frame may start at once. The back
// buffer then holds an older frame (or is made anew): a frame must draw
// every pixel, as clearing first does. Does nothing for a gadget that is
// no canvas.
void CanvasPresent(const Gadget& canvas);

// One slot per canvas where the drawing layer keeps its own state
// (colour, origin, viewport...). Freed with the canvas. Throws
// std::invalid_argument for a gadget that is no canvas.
std::shared_ptr<void>& CanvasDrawState(const Gadget& canvas);
