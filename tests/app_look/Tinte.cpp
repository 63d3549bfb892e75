/*
 * Checks whether chosen draw calls of the canvas's last shown frame actually reach the screen.
 * TinteFehlt splits the calls into picked and rest. Gemalt then renders three images: the whole
 * frame, the frame without the picked calls, and the picked calls alone and unclipped on a
 * transparent target with a margin around it. Every opaque ink pixel, paired with the two frame
 * pixels at its spot, goes to the caller's test, which decides whether it is missing.
 */
#include "Tinte.h"

#include <sstream>
#include <vector>

#include "app/MDI.h"
#include "platform/gui/GadgetData.h"

namespace {

// The calls drawn on a target of their own, the canvas's top left at
// (rand, rand) of a target that much larger on every side; transparent
// before the calls when `leer`.
QImage Gemalt(std::vector<DrawCall> calls, int w, int h, int rand, bool leer) {
  Graphics fresh = CreateOffscreenGraphics(w + 2 * rand, h + 2 * rand);
  if (leer) fresh->own.fill(Qt::transparent);
  for (DrawCall& c : calls) {
    // Shifting each origin and clip by the margin puts canvas (0, 0) at (rand, rand), so ink that
    // spills past any canvas edge still lands on the target.
    c.state.originX += static_cast<float>(rand);
    c.state.originY += static_cast<float>(rand);
    if (c.state.viewport) c.state.viewport->translate(rand, rand);
  }
  Rasterise(*fresh, calls);
  return fresh->own;
}

}  // namespace

int Helligkeit(QRgb p) { return (qRed(p) + qGreen(p) + qBlue(p)) / 3; }

std::string TinteFehlt(const std::function<bool(const DrawCall&)>& teil,
                       const std::function<bool(const Tintenpixel&)>& fehlt) {
  const std::vector<DrawCall>& calls = CanvasGraphics(MDI::Canvas)->shown;
  std::vector<DrawCall> gewaehlt, ohne;
  for (const DrawCall& c : calls) (teil(c) ? gewaehlt : ohne).push_back(c);
  if (gewaehlt.empty()) return "nothing drawn";
  // Taken before the clips are dropped, so the test still sees the first picked call's clip while
  // the ink itself is drawn whole.
  const QRect clip = gewaehlt.front().state.viewport.value_or(QRect());
  for (DrawCall& c : gewaehlt) c.state.viewport.reset();
  const int w = GadgetWidth(MDI::Canvas), h = GadgetHeight(MDI::Canvas), rand = 200;
  const QImage mit = Gemalt(calls, w, h, 0, false), ohneSie = Gemalt(ohne, w, h, 0, false);
  const QImage tinte = Gemalt(gewaehlt, w, h, rand, true);
  int zahl = 0;
  std::ostringstream out;
  for (int ty = 0; ty < tinte.height(); ++ty) {
    const QRgb* zeile = reinterpret_cast<const QRgb*>(tinte.constScanLine(ty));
    for (int tx = 0; tx < tinte.width(); ++tx) {
      // A pixel under half opacity counts as no ink.
      if (qAlpha(zeile[tx]) < 128) continue;
      const int x = tx - rand, y = ty - rand;
      const bool drauf = x >= 0 && y >= 0 && x < w && y < h;
      const Tintenpixel p{x, y, drauf ? mit.pixel(x, y) : 0, drauf ? ohneSie.pixel(x, y) : 0, drauf, clip};
      // Every miss is counted, but only the first three positions are written.
      if (fehlt(p) && zahl++ < 3) out << "(" << x << ", " << y << ") ";
    }
  }
  if (zahl) out << zahl << " pixels of ink not shown";
  return out.str();
}
