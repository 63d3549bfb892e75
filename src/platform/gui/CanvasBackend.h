// What the drawing layer needs from a canvas gadget. Platform code only:
// this header includes Qt, the program's code never includes it.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <memory>
#include <vector>

#include "platform/gui/GadgetHandle.h"

// The canvas's back buffer, sized to the canvas's current client size
// (made anew, cleared to black, when it has no buffer of that size yet).
// Format ARGB32_Premultiplied. Null when the gadget is no canvas. The
// buffer stays owned by the canvas (its address stays the same); draw into
// it, then present it.
QImage* CanvasBackBuffer(const Gadget& canvas);

// Shows the back buffer's content on the canvas. Only the given areas may
// differ from the frame shown before: within them, whatever changed is
// copied to the shown frame and handed to the display; nothing else is.
// When the canvas changed size meanwhile, the whole frame is. The back
// buffer keeps its content, so the next frame may start from it. Does
// nothing for a gadget that is no canvas.
void CanvasPresent(const Gadget& canvas, const std::vector<QRect>& mayDiffer);
// The same for a frame that may differ anywhere.
void CanvasPresent(const Gadget& canvas);

// Copies the blocks of `from` that differ from `to` within the areas into
// `to` and returns them: squares of kPresentBlock pixels on a grid from
// each area's top left, cut to the area. Both images have one size and
// 32-bit pixels.
constexpr int kPresentBlock = 32;
QRegion CopyChangedBlocks(const QImage& from, QImage& to, const std::vector<QRect>& areas);

// One slot per canvas where the drawing layer keeps its own state
// (colour, origin, viewport...). Freed with the canvas. Throws
// std::invalid_argument for a gadget that is no canvas.
std::shared_ptr<void>& CanvasDrawState(const Gadget& canvas);
