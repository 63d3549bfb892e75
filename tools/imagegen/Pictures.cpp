// The pictures of the pages: logo, name lettering, the information photo,
// the book and the three faces of the evaluation page.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "Images.h"

namespace {

const QColor kBrown(92, 52, 30);

// A short staff with a treble clef and a rising line of notes, `space`
// pixels between lines, top line at `top`.
void DrawMotif(QPainter& p, const Fonts& fonts, double x, double top, double width, double space,
               const QColor& ink) {
  // Draws the five staff lines `space` apart, each space/12 thick but never under one pixel; at
  // space 10 or 9 that makes them one pixel.
  for (int i = 0; i < 5; ++i) p.fillRect(QRectF(x, top + i * space, width, std::max(1.0, space / 12)), ink);
  // Sizes the music glyphs at four staff spaces to the em, so space 10 gives em 40.
  const double em = space * 1000 / 250.0;
  const QPainterPath clef = MusicGlyph(fonts.music, em * 0.96, glyph::kTrebleClef);
  // The clef's origin goes on the second line from the bottom (top + 3 spaces), the line the
  // treble clef curls around.
  DrawGlyph(p, clef, x + space * 0.3, top + 3 * space, ink);
  const QPainterPath head = MusicGlyph(fonts.music, em, glyph::kBlackHead);
  const double headW = head.boundingRect().width();
  const int steps[6] = {-1, 1, 3, 5, 4, 6};  // staff steps above the bottom line
  for (int i = 0; i < 6; ++i) {
    // Spaces six notes evenly, starting 3.6 spaces in; for the logo (width 150, space 10) they sit
    // 17.7 pixels apart from x + 36.
    const double nx = x + space * 3.6 + i * (width - space * 4.4) / 6;
    // Each step raises a head half a space above the bottom line at top + 4 spaces, so step -1 at
    // space 10 lands at top + 45.
    const double ny = top + 4 * space - steps[i] * space / 2;
    DrawGlyph(p, head, nx, ny, ink);
    // Notes below the middle line (step 4) get stems up from the head's right edge, the others
    // stems down from its left edge, both 3.3 spaces long.
    const bool up = steps[i] < 4;
    if (up) p.fillRect(QRectF(nx + headW - space * 0.1, ny - 3.4 * space, space * 0.1, 3.3 * space), ink);
    else p.fillRect(QRectF(nx, ny + space * 0.1, space * 0.1, 3.3 * space), ink);
    // Ledger lines only for notes on or beyond the first line below the
    // staff; the space right under the bottom line needs none.
    for (int s = -2; s >= steps[i]; s -= 2)
      p.fillRect(QRectF(nx - space * 0.3, top + 4 * space - s * space / 2, headW + space * 0.6, space / 12), ink);
  }
}

bool MakeLogo(const Fonts& fonts, const QString& out) {
  QImage image = NewImage(408, 72);
  QPainter p(&image);
  Prepare(p);
  DrawMotif(p, fonts, 6, 16, 150, 10, kBrown);
  // The lettering starts at x 170, clear of the 150-wide motif at x 6, and the rule under it ends
  // at x 398.
  DrawText(p, fonts.serifItalic, 40, 170, 50, "Tavrino Vasto", kBrown);
  p.fillRect(QRectF(170, 60, 228, 2), QColor(196, 150, 90));
  p.end();
  return Save(image, out, "logo.png");
}

bool MakeName(const Fonts& fonts, const QString& out) {
  QImage image = NewImage(400, 70);
  QPainter p(&image);
  Prepare(p);
  const QString name = "Tavrino Vasto";
  const double size = 56;
  const double w = TextWidth(fonts.serifItalic, size, name);
  // A translucent copy, 2 pixels right of and 2 rows below the lettering, serves as its shadow.
  DrawText(p, fonts.serifItalic, size, (400 - w) / 2 + 2, 50, name, QColor(0, 0, 0, 60));
  QLinearGradient g(0, 10, 0, 52);
  g.setColorAt(0, QColor(140, 84, 40));
  g.setColorAt(1, QColor(70, 36, 18));
  QPainterPath text;
  {
    // The name is drawn in black as a mask; DestinationIn then keeps the gradient only where the
    // mask has alpha, so the letters are filled with the gradient running from row 10 to row 52.
    QImage mask = NewImage(400, 70);
    QPainter m(&mask);
    Prepare(m);
    DrawText(m, fonts.serifItalic, size, (400 - w) / 2, 48, name, Qt::black);
    m.end();
    QImage fill = NewImage(400, 70);
    QPainter f(&fill);
    f.fillRect(fill.rect(), g);
    f.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    f.drawImage(0, 0, mask);
    f.end();
    p.drawImage(0, 0, fill);
  }
  // The rule is centred under the text and 20 pixels shorter than it.
  p.fillRect(QRectF((400 - w) / 2 + 10, 60, w - 20, 2), QColor(196, 150, 90));
  p.end();
  return Save(image, out, "InfoName.png");
}

bool MakePhoto(const Fonts& fonts, const QString& out) {
  // A small still life: a page of music above a piano keyboard.
  constexpr int kS = 150;
  QImage image = NewImage(kS, kS);
  QPainter p(&image);
  Prepare(p);
  QPainterPath frame;
  frame.addRoundedRect(QRectF(1, 1, kS - 2, kS - 2), 12, 12);
  QLinearGradient bg(0, 0, 0, kS);
  bg.setColorAt(0, QColor(255, 246, 228));
  bg.setColorAt(1, QColor(236, 212, 176));
  p.fillPath(frame, bg);
  // Clipping to the rounded frame keeps the motif and the keyboard inside its corners; it is
  // turned off before the border is stroked so the whole outline shows.
  p.setClipPath(frame);
  DrawMotif(p, fonts, 10, 22, 130, 9, QColor(70, 40, 24));
  // Keyboard.
  const double top = 88, bottom = kS - 6;
  // A dark strip 6 rows taller above and below shows through the 1.4-pixel gaps between the white
  // keys.
  p.fillRect(QRectF(0, top - 6, kS, bottom - top + 12), QColor(48, 30, 22));
  const double kw = kS / 10.0;
  for (int i = 0; i < 10; ++i) {
    QLinearGradient k(0, top, 0, bottom);
    k.setColorAt(0, QColor(230, 226, 218));
    k.setColorAt(0.1, QColor(252, 250, 246));
    k.setColorAt(1, QColor(236, 230, 220));
    p.fillRect(QRectF(i * kw + 0.7, top, kw - 1.4, bottom - top), k);
  }
  for (int i = 0; i < 10; ++i) {
    // Black keys sit on the boundary after white key i, except after every third and seventh key
    // of each group of seven, as on a keyboard; index 9 is also skipped, so no black key is cut
    // off at the right.
    const int pc = i % 7;
    if (pc == 2 || pc == 6) continue;
    p.fillRect(QRectF((i + 1) * kw - kw * 0.3, top, kw * 0.6, (bottom - top) * 0.6), QColor(20, 20, 22));
  }
  p.setClipping(false);
  p.setPen(QPen(QColor(120, 80, 50), 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(frame);
  p.end();
  return Save(image, out, "InfoFoto.png");
}

bool MakeBook(const Fonts& fonts, const QString& out) {
  // The pages show the book at y 80 and their next caption at y 192: the
  // picture ends well above it.
  QImage image = NewImage(100, 104);
  QPainter p(&image);
  Prepare(p);
  // The drawing is scaled by 0.88 and shifted 6 right, so its lowest page line at row 110.8 ends
  // near row 97.5, inside the 104 rows.
  p.translate(6, 0);
  p.scale(0.88, 0.88);
  // Page edges, then the cover and its spine.
  p.fillRect(QRectF(14, 8, 78, 106), QColor(246, 240, 226));
  // These page edges are drawn before the cover, which hides all but the part below its bottom
  // edge at row 108.
  for (int i = 0; i < 4; ++i) p.fillRect(QRectF(16, 110 - 2 * i, 76, 0.8), QColor(200, 190, 170));
  QPainterPath cover;
  cover.addRoundedRect(QRectF(8, 4, 80, 104), 5, 5);
  QLinearGradient g(8, 0, 88, 0);
  g.setColorAt(0, QColor(110, 30, 30));
  g.setColorAt(0.15, QColor(150, 44, 40));
  g.setColorAt(1, QColor(118, 32, 30));
  p.fillPath(cover, g);
  // A translucent dark band over the cover's left 10 columns forms the spine.
  p.fillRect(QRectF(8, 4, 10, 104), QColor(80, 20, 20, 160));
  p.setPen(QPen(QColor(220, 180, 100), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(24, 14, 56, 84), 4, 4);
  p.setPen(Qt::NoPen);
  const QPainterPath clef = MusicGlyph(fonts.music, 42, glyph::kTrebleClef);
  const QRectF b = clef.boundingRect();
  // Centres the clef on (52, 56), the middle of the gold frame at x 24..80, y 14..98.
  DrawGlyph(p, clef, 52 - b.center().x(), 56 - b.center().y(), QColor(232, 196, 110));
  p.end();
  return Save(image, out, "Buch.png");
}

enum class Mood { Laughing, Sad, Angry };

bool MakeFace(Mood mood, const QString& out, const QString& name) {
  constexpr int kS = 120;
  QImage image = NewImage(kS, kS);
  QPainter p(&image);
  Prepare(p);
  const QPointF c(60, 60);
  QRadialGradient g(c + QPointF(-18, -20), 70);
  if (mood == Mood::Angry) {
    g.setColorAt(0, QColor(255, 190, 150));
    g.setColorAt(1, QColor(220, 70, 40));
  } else {
    g.setColorAt(0, QColor(255, 248, 170));
    g.setColorAt(1, QColor(240, 180, 20));
  }
  // The shadow disc, offset by (2, 3), is painted first so the face covers all of it except its
  // lower right rim.
  p.setBrush(QColor(0, 0, 0, 50));
  p.drawEllipse(c + QPointF(2, 3), 55, 55);
  p.setBrush(g);
  p.setPen(QPen(QColor(150, 90, 10), 2));
  p.drawEllipse(c, 55, 55);
  const QColor ink(70, 40, 10);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  // Laughing eyes are one pixel taller than the others.
  p.drawEllipse(QPointF(42, 48), 6, mood == Mood::Laughing ? 8 : 7);
  p.drawEllipse(QPointF(78, 48), 6, mood == Mood::Laughing ? 8 : 7);
  p.setBrush(Qt::NoBrush);
  // This round-capped 5-pixel pen strokes every mouth and the angry brows.
  p.setPen(QPen(ink, 5, Qt::SolidLine, Qt::RoundCap));
  if (mood == Mood::Laughing) {
    QPainterPath mouth;
    mouth.moveTo(34, 70);
    mouth.quadTo(60, 104, 86, 70);
    // Closing the laughing mouth along the chord from (34, 70) to (86, 70) lets it be filled dark
    // red as an open mouth.
    mouth.closeSubpath();
    p.setBrush(QColor(120, 30, 20));
    p.drawPath(mouth);
  } else if (mood == Mood::Sad) {
    QPainterPath mouth;
    mouth.moveTo(38, 90);
    mouth.quadTo(60, 70, 82, 90);
    p.drawPath(mouth);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 160, 240));
    QPainterPath tear;
    // The tear hangs below the right eye at (78, 48).
    tear.moveTo(84, 58);
    tear.quadTo(92, 72, 84, 76);
    tear.quadTo(76, 72, 84, 58);
    p.drawPath(tear);
  } else {
    // The brows slope down towards the nose, which makes the face look angry.
    p.drawLine(QPointF(30, 32), QPointF(50, 40));
    p.drawLine(QPointF(90, 32), QPointF(70, 40));
    QPainterPath mouth;
    mouth.moveTo(38, 88);
    mouth.lineTo(48, 82);
    mouth.lineTo(60, 88);
    mouth.lineTo(72, 82);
    mouth.lineTo(82, 88);
    p.drawPath(mouth);
  }
  p.end();
  return Save(image, out, name);
}

}  // namespace

bool MakePictures(const Fonts& fonts, const QString& out) {
  bool ok = MakeLogo(fonts, out);
  // Each Make call comes before `&& ok`, so every picture is still drawn after an earlier failure,
  // and the result is false if any of them failed.
  ok = MakeName(fonts, out) && ok;
  ok = MakePhoto(fonts, out) && ok;
  ok = MakeBook(fonts, out) && ok;
  ok = MakeFace(Mood::Laughing, out, "SmilyLacht.png") && ok;
  ok = MakeFace(Mood::Sad, out, "SmilyTraurig.png") && ok;
  ok = MakeFace(Mood::Angry, out, "SmilyWut.png") && ok;
  return ok;
}
