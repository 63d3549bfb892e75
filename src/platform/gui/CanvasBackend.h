// What the drawing layer needs from a canvas gadget. Platform code only:
// this header includes Qt, the program's code never includes it.
#pragma once

#include <QImage>
#include <memory>

#include "platform/gui/GadgetHandle.h"

// The canvas's back buffer, sized to the canvas's current client size
// (resized, cleared to black, when the canvas changed size since the last
// call). Format ARGB32_Premultiplied. Null when the gadget is no canvas.
// The buffer stays owned by the canvas; draw into it, then present it.
QImage* CanvasBackBuffer(const Gadget& canvas);

// Shows the back buffer's current content on the canvas (a copy is taken,
// so drawing the next frame may start at once). Does nothing for a
// gadget that is no canvas.
void CanvasPresent(const Gadget& canvas);

// One slot per canvas where the drawing layer keeps its own state
// (colour, origin, viewport...). Freed with the canvas. Throws
// std::invalid_argument for a gadget that is no canvas.
std::shared_ptr<void>& CanvasDrawState(const Gadget& canvas);
