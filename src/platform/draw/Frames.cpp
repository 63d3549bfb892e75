// Frames: the calls of a frame are recorded and compared with those of the
// frame drawn last; a frame that would give the same pixels is not drawn at
// all, any other is drawn at Flip and shown.
#include <algorithm>

#include "platform/draw/DrawInternal.h"

namespace {

// The buffer a target draws into, by its serial number: a buffer made anew
// has another one.
qint64 BufferId(const QImage& image) { return image.cacheKey() >> 32; }

// Opens the painter on the target's buffer. Of a buffer made anew (a
// canvas's, after it changed size) nothing is known.
bool Begin(GraphicsData& g) {
  if (g.painter.isActive()) return true;
  if (!g.painter.begin(g.target)) return false;
  g.painter.setRenderHint(QPainter::SmoothPixmapTransform);
  g.clipKnown = false;
  g.appliedOpacity = -1;
  const qint64 buffer = BufferId(*g.target);
  if (g.buffer != buffer || g.drawn.Size() != g.target->size()) {
    g.buffer = buffer;
    g.drawn.Reset(g.target->size(), true);
    g.keys.Reset(g.target->size(), 0);
    g.clearedTo.reset();
  }
  return true;
}

// Sets the painter to a call's viewport and alpha, where they changed. A
// viewport that covers the whole target is no clip at all, which keeps Qt
// on its fastest paths.
void Apply(GraphicsData& g, const DrawState& s) {
  std::optional<QRect> clip;
  if (s.viewport && !s.viewport->contains(g.target->rect())) clip = s.viewport;
  if (!g.clipKnown || clip != g.appliedClip) {
    if (clip)
      g.painter.setClipRect(*clip);
    else
      g.painter.setClipping(false);
    g.appliedClip = clip;
    g.clipKnown = true;
  }
  if (g.appliedOpacity != s.alpha) {
    g.painter.setOpacity(s.alpha);
    g.appliedOpacity = s.alpha;
  }
}

void RasteriseCls(GraphicsData& g, const DrawState& s) {
  QRgb colour = qRgb(s.clsRed, s.clsGreen, s.clsBlue);
  QPainter& p = g.painter;
  p.save();
  p.setClipping(false);
  p.setOpacity(1);
  // Where nothing was drawn since the last clear to this colour, the
  // pixels have it already.
  if (g.clearedTo == colour) {
    for (const QRect& r : g.drawn.Rects()) p.fillRect(r, QColor(colour));
  } else {
    p.fillRect(g.target->rect(), QColor(colour));
    g.clearedTo = colour;
  }
  g.drawn.Clear();
  g.keys.Fill(ColourItem(colour));
  p.restore();
}

// The frame's calls so far, when they all matched the last frame's.
void Diverge(GraphicsData& g) {
  if (g.diverged) return;
  g.calls.assign(g.shown.begin(), g.shown.begin() + static_cast<std::ptrdiff_t>(g.matched));
  g.diverged = true;
}

void EndFrame(GraphicsData& g) {
  g.frameOpen = false;
  g.matched = 0;
  g.diverged = false;
  g.partial = false;
  g.calls.clear();
}

}  // namespace

void Record(DrawCall call) {
  Graphics& current = Current();
  if (!current) return;
  GraphicsData& g = *current;
  if (!g.frameOpen) {
    if (!ResolveTarget(g)) return;
    g.frameOpen = true;
  } else if (!ResolveTarget(g)) {
    return;  // the canvas is gone: the rest of the frame draws nothing
  }
  if (!g.diverged && g.matched < g.shown.size() && g.shown[g.matched] == call) {
    ++g.matched;
    return;
  }
  Diverge(g);
  g.calls.push_back(std::move(call));
}

void Rasterise(GraphicsData& g, const std::vector<DrawCall>& calls) {
  if (calls.empty() || !Begin(g)) return;
  for (const DrawCall& call : calls) {
    if (call.kind == DrawCall::kCls) {
      RasteriseCls(g, call.state);
      continue;
    }
    Apply(g, call.state);
    if (call.kind == DrawCall::kText)
      RasteriseText(g, call);
    else
      RasteriseShape(g, call);
  }
  g.painter.end();
}

void DrawPending(GraphicsData& g) {
  if (!g.frameOpen || !ResolveTarget(g)) return;
  Diverge(g);
  Rasterise(g, g.calls);
  g.calls.clear();
  g.partial = true;
}

void Cls() {
  DrawCall call;
  call.kind = DrawCall::kCls;
  call.state = *CurrentState();
  Record(std::move(call));
}

void Flip(int) {
  Graphics& current = Current();
  if (!current || !current->frameOpen) return;
  GraphicsData& g = *current;
  QImage* target = ResolveTarget(g);
  if (!target) {
    EndFrame(g);
    return;
  }
  // The same calls as the frame drawn last, into the buffer that holds its
  // pixels: when they clear it first, drawing them again would give those
  // very pixels, and the canvas shows them already.
  if (!g.partial && !g.diverged && g.matched == g.shown.size() && g.shownClears &&
      g.shownBuffer == BufferId(*target)) {
    ++g.framesSkipped;
    EndFrame(g);
    return;
  }
  Diverge(g);
  Rasterise(g, g.calls);
  if (g.partial) {
    // Drawn in parts: the calls of the earlier parts are gone, so the next
    // frame has nothing to be compared with.
    g.shown.clear();
    g.shownClears = false;
  } else {
    g.shown.swap(g.calls);
    g.shownClears = std::any_of(g.shown.begin(), g.shown.end(),
                                [](const DrawCall& call) { return call.kind == DrawCall::kCls; });
  }
  g.shownBuffer = BufferId(*target);
  EndFrame(g);
  PresentTarget(g);
}
