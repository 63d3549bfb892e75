// Canvas targets: the drawing state lives in the canvas's own slot, the
// pixels in the canvas's back buffer, and Flip presents them.
#include "platform/draw/DrawInternal.h"
#include "platform/gui/CanvasBackend.h"
#include "platform/gui/Gui.h"

Graphics CanvasGraphics(const Gadget& canvas) {
  if (GadgetClass(canvas) != GADGET_CANVAS) return nullptr;
  std::shared_ptr<void>& slot = CanvasDrawState(canvas);
  if (!slot) {
    auto g = std::make_shared<GraphicsData>();
    g->isCanvas = true;
    g->canvas = canvas;
    slot = g;
  }
  return std::static_pointer_cast<GraphicsData>(slot);
}

QImage* ResolveTarget(GraphicsData& g) {
  if (!g.isCanvas) return &g.own;
  // Within a frame the buffer stays the one it began with, even when the
  // canvas changes size meanwhile (a nested event loop); between frames
  // it follows the canvas's size. Once the canvas is gone, so is its buffer.
  if (g.frameOpen) return g.canvas.expired() ? nullptr : g.target;
  Gadget canvas = g.canvas.lock();
  g.target = canvas ? CanvasBackBuffer(canvas) : nullptr;
  return g.target;
}

void PresentTarget(GraphicsData& g) {
  if (!g.isCanvas) return;
  Gadget canvas = g.canvas.lock();
  if (!canvas) return;
  // A frame shown before this one, of this size, tells which tiles may
  // differ; otherwise all may.
  CanvasPresent(canvas, g.keys.Differing(g.shownKeys).Rects());
  g.shownKeys = g.keys;
}
