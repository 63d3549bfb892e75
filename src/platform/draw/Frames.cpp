// Frames: the calls of a frame are recorded and compared with those of the
// frame drawn last; a frame that would give the same pixels is not drawn at
// all, any other is drawn at Flip, where it changes the pixels, and shown.
#include <algorithm>

#include "platform/draw/DrawInternal.h"

namespace {

// The buffer a target draws into, by its serial number: a buffer made anew
// has another one.
qint64 BufferId(const QImage& image) { return image.cacheKey() >> 32; }

// The pixels a call's viewport lets it reach: none when it covers the
// whole target.
std::optional<QRect> ClipOf(const QImage& target, const DrawState& s) {
  if (s.viewport && !s.viewport->contains(target.rect())) return s.viewport;
  return std::nullopt;
}

// The key a tile takes in for an item drawn on it (its mark, under the
// call's clip and alpha).
uint64_t TileItem(const Mark& mark, const std::optional<QRect>& clip, float alpha) {
  const QRect& box = mark.box;
  uint64_t key = MixKey(mark.item, (uint64_t(uint32_t(box.x())) << 32) | uint32_t(box.y()));
  key = MixKey(key, (uint64_t(uint32_t(box.width())) << 32) | uint32_t(box.height()));
  if (clip) {
    key = MixKey(key, (uint64_t(uint32_t(clip->x())) << 32) | uint32_t(clip->y()));
    key = MixKey(key, (uint64_t(uint32_t(clip->width())) << 32) | uint32_t(clip->height()));
  }
  return MixKey(key, qRound64(alpha * 1e6));
}

// Sets the painter's clip and alpha, where they changed.
void Apply(GraphicsData& g, const QRect& clip, float alpha) {
  if (!g.clipKnown || g.appliedClip != clip) {
    g.painter.setClipRect(clip);
    g.appliedClip = clip;
    g.clipKnown = true;
  }
  if (g.appliedOpacity != alpha) {
    g.painter.setOpacity(alpha);
    g.appliedOpacity = alpha;
  }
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
  if (calls.empty()) return;
  QImage& target = *g.target;
  // Of a buffer made anew (a canvas's, after it changed size) nothing is
  // known: every tile differs from what the calls leave.
  const qint64 buffer = BufferId(target);
  if (g.buffer != buffer || g.keys.Size() != target.size()) {
    g.buffer = buffer;
    g.keys.Reset(target.size(), 0);
  }
  // Where each call lands and what the tiles hold once all are drawn.
  std::vector<Mark> marks(calls.size());
  std::vector<std::optional<QRect>> clips(calls.size());
  TileKeys next = g.keys;
  for (size_t i = 0; i < calls.size(); ++i) {
    const DrawCall& call = calls[i];
    if (call.kind == DrawCall::kCls) {
      next.Fill(ColourItem(qRgb(call.state.clsRed, call.state.clsGreen, call.state.clsBlue)));
      continue;
    }
    marks[i] = call.kind == DrawCall::kText ? TextCall(g, call, false) : ShapeCall(g, call, false);
    clips[i] = ClipOf(target, call.state);
    if (marks[i].box.isEmpty()) continue;
    const QRect area = clips[i] ? marks[i].box & *clips[i] : marks[i].box;
    next.Add(area, TileItem(marks[i], clips[i], call.state.alpha));
  }
  // Only the tiles whose drawing changed are drawn, each by every call
  // that reaches it, in order: elsewhere the buffer holds the result.
  const TileDamage changed = next.Differing(g.keys);
  if (!changed.Empty() && !g.painter.begin(&target)) return;  // nothing drawn: the keys stay
  g.keys = next;
  if (changed.Empty()) return;
  g.painter.setRenderHint(QPainter::SmoothPixmapTransform);
  g.clipKnown = false;
  g.appliedOpacity = -1;
  for (const QRect& part : changed.Rects()) {
    for (size_t i = 0; i < calls.size(); ++i) {
      const DrawCall& call = calls[i];
      if (call.kind == DrawCall::kCls) {
        Apply(g, part, 1);
        g.painter.fillRect(part, QColor(qRgb(call.state.clsRed, call.state.clsGreen, call.state.clsBlue)));
        continue;
      }
      const QRect clip = clips[i] ? part & *clips[i] : part;
      if (clip.isEmpty() || !marks[i].box.intersects(clip)) continue;
      Apply(g, clip, call.state.alpha);
      if (call.kind == DrawCall::kText)
        TextCall(g, call, true);
      else
        ShapeCall(g, call, true);
    }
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
