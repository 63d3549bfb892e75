// The on-screen piano pictures, the pressed-key overlays and the note-name
// button field.
//
// Piano key coordinates (u, v) map to image pixels (u + 106, v + 1): a
// 106-unit panel with the zoom button on the left, then white key n with
// its face at u [21n + 4, 21n + 23) and a dark gap at [21n + 2, 21n + 4),
// v 68..194; black keys at u [21X + Xadd + 4, 21X + Xadd + 15), v 68..142,
// where X is the white key to their left. The program hit-tests and shades exactly
// these rectangles, so the pictures follow them to the pixel.
#include "Images.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <functional>

namespace {

constexpr int kPanel = 106;
constexpr int kHeight = 198;
constexpr int kKeyTop = 68;
constexpr int kWhiteBottom = 194;
constexpr int kBlackBottom = 142;
constexpr int kBlackWidth = 11;  // the width the program shades a black key with

// Left edge of a black key relative to 21 x X, by pitch class (0 where the
// pitch class is white).
int BlackXadd(int pitchClass) {
  switch (pitchClass) {
    case 1: return 13;
    case 3: return 15;
    case 6: return 13;
    case 8: return 14;
    case 10: return 15;
    default: return 0;
  }
}

QRectF KeyRect(double u, double v, double w, double h) { return QRectF(u + kPanel, v + 1, w, h); }

void DrawCase(QPainter& p, int width) {
  QLinearGradient wood(0, 0, 0, kHeight);
  wood.setColorAt(0.0, QColor(62, 44, 36));
  wood.setColorAt(0.35, QColor(44, 30, 25));
  wood.setColorAt(1.0, QColor(30, 21, 18));
  QPainterPath body;
  body.addRoundedRect(QRectF(0, 0, width, kHeight), 9, 9);
  p.fillPath(body, wood);
  // Grip ridges in the drag band at the top.
  for (int i = 0; i < 3; ++i) {
    const double y = 8 + 5 * i;
    p.fillRect(QRectF(width / 2.0 - 60, y, 120, 1.5), QColor(90, 66, 54));
    p.fillRect(QRectF(width / 2.0 - 60, y + 1.5, 120, 1), QColor(20, 14, 12));
  }
  // A thin felt strip along the key tops.
  p.fillRect(KeyRect(0, kKeyTop - 2, width - kPanel - 48 + 4, 2), QColor(120, 20, 28));
}

void DrawZoomButton(QPainter& p) {
  // Hit area: u <= -26, v 157..172.
  const QRectF r = KeyRect(-78, 156, 52, 18);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(230, 224, 214));
  g.setColorAt(1, QColor(170, 160, 148));
  QPainterPath button;
  button.addRoundedRect(r, 5, 5);
  p.fillPath(button, g);
  p.setPen(QPen(QColor(60, 45, 38), 1.6));
  p.setBrush(Qt::NoBrush);
  const QPointF c = r.center() + QPointF(-3, -1);
  p.drawEllipse(c, 5, 5);
  p.drawLine(c + QPointF(3.6, 3.6), c + QPointF(8, 7.5));
  p.drawLine(c + QPointF(-2.5, 0), c + QPointF(2.5, 0));
  p.drawLine(c + QPointF(0, -2.5), c + QPointF(0, 2.5));
  p.setPen(Qt::NoPen);
}

void DrawWhiteKey(QPainter& p, int n) {
  const QRectF face = KeyRect(21 * n + 4, kKeyTop, 19, kWhiteBottom - kKeyTop + 1);
  QLinearGradient g(face.topLeft(), face.bottomLeft());
  g.setColorAt(0.0, QColor(214, 210, 200));
  g.setColorAt(0.06, QColor(250, 248, 242));
  g.setColorAt(0.92, QColor(255, 254, 250));
  g.setColorAt(1.0, QColor(222, 216, 204));
  QPainterPath path;
  path.addRoundedRect(face.adjusted(0, -3, 0, 0), 2.5, 2.5);
  p.save();
  p.setClipRect(face);
  p.fillPath(path, g);
  p.restore();
}

// The shadow a black key casts on the white faces beside it. It also fills
// the few columns between a black key and the upper part of its white
// neighbours, which the shading of keys outside a lesson leaves uncovered,
// so that a shaded key shows no bright seam.
void DrawBlackKeyShadow(QPainter& p, double left) {
  const QColor near(118, 114, 108, 215), far(168, 164, 158, 130);
  const double top = kKeyTop, bottom = kBlackBottom + 1;
  auto strip = [&](double x0, double x1, bool fadeRight) {
    const QRectF r = KeyRect(x0, top, x1 - x0, bottom - top);
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, fadeRight ? near : far);
    g.setColorAt(1, fadeRight ? far : near);
    p.fillRect(r, g);
  };
  strip(left - 2, left, false);
  strip(left + kBlackWidth, left + kBlackWidth + 3, true);
  // One row below the key, down to where the lower part of the keys begins.
  p.fillRect(KeyRect(left - 2, bottom, kBlackWidth + 5, 1), far);
}

void DrawBlackKey(QPainter& p, double left) {
  const QRectF body = KeyRect(left, kKeyTop, kBlackWidth, kBlackBottom - kKeyTop + 1);
  QLinearGradient g(body.topLeft(), body.topRight());
  g.setColorAt(0.0, QColor(14, 14, 16));
  g.setColorAt(0.45, QColor(50, 50, 55));
  g.setColorAt(1.0, QColor(12, 12, 14));
  p.fillRect(body, g);
  // The sloped front of the key.
  const QRectF front(body.left() + 1.5, body.bottom() - 9, body.width() - 3, 7);
  QLinearGradient f(front.topLeft(), front.bottomLeft());
  f.setColorAt(0, QColor(62, 62, 68));
  f.setColorAt(1, QColor(104, 104, 112));
  p.fillRect(front, f);
}

bool MakeKeyboard(int octaves, const QString& out) {
  const int whites = 7 * octaves + 1;
  const int width = 21 * whites + 154;
  const bool fromC = octaves % 2 == 0;  // 4 and 6 octaves run C to C, 3 and 5 F to F
  QImage image = NewImage(width, kHeight);
  QPainter p(&image);
  Prepare(p);
  DrawCase(p, width);
  DrawZoomButton(p);
  // Key bed: the gaps between the white keys.
  p.fillRect(KeyRect(0, kKeyTop, 21 * whites + 4, kWhiteBottom - kKeyTop + 1), QColor(24, 20, 18));
  for (int n = 0; n < whites; ++n) DrawWhiteKey(p, n);
  // White-key pitch classes of one octave from the first key.
  static constexpr int kFromC[7] = {0, 2, 4, 5, 7, 9, 11};
  static constexpr int kFromF[7] = {5, 7, 9, 11, 0, 2, 4};
  // The row is chosen once, before any key is indexed: a conditional
  // expression choosing between two arrays inside the subscript was
  // miscompiled by one compiler (always the second array's first entry).
  const int* order = fromC ? kFromC : kFromF;
  for (int n = 0; n + 1 < whites; ++n) {
    const int pc = order[n % 7];
    const int black = (pc + 1) % 12;
    if (pc == 4 || pc == 11) continue;  // no black key right of E and H
    DrawBlackKeyShadow(p, 21 * n + BlackXadd(black) + 4);
  }
  for (int n = 0; n + 1 < whites; ++n) {
    const int pc = order[n % 7];
    if (pc == 4 || pc == 11) continue;
    DrawBlackKey(p, 21 * n + BlackXadd((pc + 1) % 12) + 4);
  }
  p.end();
  return Save(image, out, QString("Tastatur%1.png").arg(octaves));
}

// A held white key sinks below its neighbours: a shadow falls on it from
// the left and from the key bed at the top, and its right edge opens. The
// overlays draw these shadows; the face between them stays as it is.
const QColor kShade(40, 60, 110);

// Shadow over columns [x0, x1) of rows [y0, y1): strongest at x0 and at
// the top row, fading to the right.
void SideShadow(QPainter& p, double x0, double x1, double y0, double y1, bool topShadow) {
  QLinearGradient g(x0, 0, x1, 0);
  QColor strong = kShade, weak = kShade;
  strong.setAlphaF(0.55);
  weak.setAlphaF(0.12);
  g.setColorAt(0, strong);
  g.setColorAt(1, weak);
  p.fillRect(QRectF(x0, y0, x1 - x0, y1 - y0), g);
  if (topShadow) {
    QLinearGradient t(0, y0, 0, y0 + 14);
    QColor top = kShade;
    top.setAlphaF(0.45);
    QColor none = kShade;
    none.setAlphaF(0);
    t.setColorAt(0, top);
    t.setColorAt(1, none);
    p.fillRect(QRectF(x0, y0, x1 - x0, 14), t);
  }
}

// The opened right edge: two columns of the key's face, then the gap.
void RightEdge(QPainter& p, double height) {
  QColor face = kShade, gap = kShade;
  face.setAlphaF(0.35);
  gap.setAlphaF(0.7);
  p.fillRect(QRectF(0, 0, 2, height), face);
  p.fillRect(QRectF(2, 0, 2, height), gap);
}

bool Overlay(const QString& out, const QString& name, int w, int h,
             const std::function<void(QPainter&)>& draw) {
  QImage image = NewImage(w, h);
  QPainter p(&image);
  Prepare(p);
  draw(p);
  p.end();
  return Save(image, out, name);
}

}  // namespace

bool MakeKeyboards(const Fonts&, const QString& out) {
  bool ok = true;
  for (int octaves = 3; octaves <= 6; ++octaves) ok = MakeKeyboard(octaves, out) && ok;
  return ok;
}

bool MakeKeyOverlays(const QString& out) {
  // Each overlay shades only the face of the held key and stays clear
  // wherever a neighbouring black key lies under it. Rows start at v 68.
  const int upper = kBlackBottom - kKeyTop + 2;  // rows beside the black keys
  bool ok = true;
  // C or F at u 21X: its face begins at column 4.
  ok = Overlay(out, "CFdown4.png", 16, 127, [&](QPainter& p) { SideShadow(p, 4, 16, 0, 127, true); }) && ok;
  ok = Overlay(out, "Clinksdown.png", 14, 126, [&](QPainter& p) { SideShadow(p, 4, 14, 0, 126, true); }) && ok;
  // D, E, G, A, H at u 21X + Xadd - 1: clear over the black key on the left.
  ok = Overlay(out, "EHdown4.png", 20, 127, [&](QPainter& p) {
         SideShadow(p, 10, 20, 0, upper, true);
         SideShadow(p, 7, 20, upper, 127, false);
       }) && ok;
  ok = Overlay(out, "CFdown3.png", 4, 50, [&](QPainter& p) { RightEdge(p, 50); }) && ok;
  ok = Overlay(out, "EHdown3.png", 4, 126, [&](QPainter& p) { RightEdge(p, 126); }) && ok;
  // Black key at u 21X + Xadd + 3: the body is columns 1..11; a held key
  // shows more of its lit front.
  ok = Overlay(out, "SchwarzDown2.png", 22, 76, [&](QPainter& p) {
         const QRectF body(1, 0, kBlackWidth, 75);
         QLinearGradient g(body.topLeft(), body.topRight());
         g.setColorAt(0.0, QColor(34, 40, 56));
         g.setColorAt(0.5, QColor(74, 86, 116));
         g.setColorAt(1.0, QColor(30, 36, 50));
         p.fillRect(body, g);
         const QRectF front(body.left() + 2, body.bottom() - 5, body.width() - 4, 4);
         p.fillRect(front, QColor(120, 130, 150));
       }) && ok;
  return ok;
}

bool MakeButtonField(const Fonts&, const QString& out) {
  // 21 blank note-name buttons: columns flat, natural, sharp; rows C (bottom)
  // to H. Each column stands 20 units higher than its left neighbour. The
  // program writes the names and shades a held button.
  constexpr int kW = 370, kH = 723;
  QImage image = NewImage(kW, kH);
  QPainter p(&image);
  Prepare(p);
  QPainterPath panel;
  panel.addRoundedRect(QRectF(2, 2, kW - 4, kH - 4), 14, 14);
  QLinearGradient bg(0, 0, kW, 0);
  bg.setColorAt(0, QColor(70, 52, 44, 235));
  bg.setColorAt(1, QColor(48, 34, 29, 235));
  p.fillPath(panel, bg);
  // Drag strip, v 0..39.
  for (int i = 0; i < 3; ++i) {
    const double y = 12 + 6 * i;
    p.fillRect(QRectF(120, y, 130, 2), QColor(110, 86, 72));
    p.fillRect(QRectF(120, y + 2, 130, 1), QColor(28, 20, 17));
  }
  // Zoom button, u 16..93, v 40..82.
  {
    const QRectF r(18, 44, 74, 36);
    QPainterPath b;
    b.addRoundedRect(r, 8, 8);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(232, 226, 216));
    g.setColorAt(1, QColor(172, 162, 150));
    p.fillPath(b, g);
    p.setPen(QPen(QColor(60, 45, 38), 3));
    const QPointF c = r.center() + QPointF(-5, -2);
    p.drawEllipse(c, 9, 9);
    p.drawLine(c + QPointF(6.5, 6.5), c + QPointF(15, 14));
    p.drawLine(c + QPointF(-4.5, 0), c + QPointF(4.5, 0));
    p.drawLine(c + QPointF(0, -4.5), c + QPointF(0, 4.5));
    p.setPen(Qt::NoPen);
  }
  const double left[3] = {20, 116, 216};
  const double right[3] = {93, 190, 286};
  const QColor top[3] = {QColor(214, 226, 244), QColor(252, 250, 244), QColor(246, 222, 222)};
  const QColor bottom[3] = {QColor(170, 188, 216), QColor(222, 214, 198), QColor(214, 180, 180)};
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 7; ++r) {
      const double y0 = 583 - 80 * r - 20 * c, y1 = 660 - 80 * r - 20 * c;
      const QRectF b(left[c], y0, right[c] - left[c], y1 - y0);
      QPainterPath shadow;
      shadow.addRoundedRect(b.translated(2, 3), 9, 9);
      p.fillPath(shadow, QColor(0, 0, 0, 90));
      QPainterPath button;
      button.addRoundedRect(b, 9, 9);
      QLinearGradient g(b.topLeft(), b.bottomLeft());
      g.setColorAt(0, top[c]);
      g.setColorAt(1, bottom[c]);
      p.fillPath(button, g);
      // The name is written in the lower face (from row 605 of the column's
      // button), so the upper band is drawn as the key's bevel.
      const QRectF bevel(b.left(), b.top(), b.width(), 605 - 583 - 3);
      QPainterPath band;
      band.addRoundedRect(bevel, 9, 9);
      band.addRect(QRectF(bevel.left(), bevel.top() + 9, bevel.width(), bevel.height() - 9));
      QLinearGradient shade(bevel.topLeft(), bevel.bottomLeft());
      shade.setColorAt(0, QColor(255, 255, 255, 120));
      shade.setColorAt(1, QColor(0, 0, 0, 30));
      p.fillPath(band.simplified(), shade);
      p.setPen(QPen(QColor(0, 0, 0, 45), 1));
      p.drawLine(QPointF(b.left() + 4, bevel.bottom() + 0.5), QPointF(b.right() - 4, bevel.bottom() + 0.5));
      p.setPen(Qt::NoPen);
    }
  }
  p.end();
  return Save(image, out, "Tastenfeld.png");
}
