// The drop shadow, the circle-of-fifths key chooser, the traffic lights of
// the MIDI input test and the settings tool bar.
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "Images.h"

namespace {

// Soft fall-off: 1 at the edge, 0 at distance 1.
double Falloff(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return (1 - t) * (1 - t);
}

}  // namespace

bool MakeShadow(const QString& out) {
  // Only the alpha matters (the program tints it nearly black). Right edge:
  // columns 615..699 of rows 0..199; corner: the same columns of rows
  // 200..249; bottom edge: columns 0..614 of rows 200..249.
  constexpr int kW = 700, kH = 250, kX = 615, kY = 200;
  constexpr double kMax = 0.42;
  QImage image(kW, kH, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      double a = 0;
      if (x >= kX && y < kY) {
        const double fadeIn = std::min(1.0, (y + 0.5) / 24.0);  // the shadow starts below the top edge
        a = kMax * Falloff((x - kX + 0.5) / 85.0) * fadeIn;
      } else if (x >= kX) {
        const double dx = (x - kX + 0.5) / 85.0, dy = (y - kY + 0.5) / 50.0;
        a = kMax * Falloff(std::sqrt(dx * dx + dy * dy));
      } else if (y >= kY) {
        const double fadeIn = std::min(1.0, (x + 0.5) / 40.0);
        a = kMax * Falloff((y - kY + 0.5) / 50.0) * fadeIn;
      }
      image.setPixel(x, y, qRgba(0, 0, 0, int(std::lround(a * 255))));
    }
  }
  return Save(image, out, "Schatten.png");
}

namespace {

// A key's name on the circle: its letters, and whether a flat sign follows
// them (the text faces have none, so it comes from the music font).
struct KeyName {
  const char* letters;
  bool flat = false;
};

// Draws the name centred on (cx, cy), as DrawTextCentred places text.
void DrawKeyName(QPainter& p, const Fonts& fonts, const KeyName& name, double cx, double cy, const QColor& ink) {
  constexpr double kPixels = 24;
  if (!name.flat) {
    DrawTextCentred(p, fonts.sansBold, kPixels, cx, cy, name.letters, ink);
    return;
  }
  // The flat reaches a little above the capitals and sits on their
  // baseline, close to the letter as in printed music.
  const QPainterPath flat = MusicGlyph(fonts.music, 38, glyph::kFlat);
  const QRectF box = flat.boundingRect();
  const double letters = TextWidth(fonts.sansBold, kPixels, name.letters), gap = 1.5;
  const double left = cx - (letters + gap + box.width()) / 2;
  const double baseline = cy + QRawFont(fonts.sansBold, kPixels, QFont::PreferNoHinting).capHeight() / 2;
  DrawText(p, fonts.sansBold, kPixels, left, baseline, name.letters, ink);
  DrawGlyph(p, flat, left + letters + gap - box.left(), baseline - box.bottom(), ink);
}

// The picture is shown centred in a 488 x 382 panel, one pixel right of
// the panel's origin; the hot spots lie on a circle of radius 174 around
// panel point (243, 186), position i at 30 i degrees from straight down.
// `names` holds the key name of each position (index 0 unused).
bool DrawCircleOfFifths(const Fonts& fonts, const KeyName (&names)[12], const QString& out, const QString& file) {
  constexpr int kW = 485, kH = 381;
  const int signs[12] = {0, 5, 4, 3, 2, 1, 0, -1, -2, -3, -4, -5};
  QImage image = NewImage(kW, kH);
  QPainter p(&image);
  Prepare(p);
  const QPointF centre(242, 186);
  QRadialGradient bg(centre, 240);
  bg.setColorAt(0, QColor(255, 250, 240));
  bg.setColorAt(1, QColor(232, 220, 200));
  p.fillRect(QRectF(0, 0, kW, kH), bg);
  p.setPen(QPen(QColor(180, 160, 135), 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, 174, 174);
  p.setPen(Qt::NoPen);
  const QPainterPath clef = MusicGlyph(fonts.music, 150, glyph::kTrebleClef);
  DrawGlyph(p, clef, centre.x() - clef.boundingRect().center().x(), centre.y() - clef.boundingRect().center().y(),
            QColor(200, 180, 150, 120));
  const QPainterPath sharp = MusicGlyph(fonts.music, 27, glyph::kSharp);
  const QPainterPath flat = MusicGlyph(fonts.music, 27, glyph::kFlat);
  for (int i = 1; i <= 11; ++i) {
    const double a = 30.0 * i * M_PI / 180.0;
    // To the nearest pixel, as the chooser's hit table has them.
    const int cx = int(std::lround(243 + 174 * std::sin(a))) - 1;
    const int cy = int(std::lround(186 + 174 * std::cos(a)));
    // The top position (C) lies 12 pixels below the picture's edge: its
    // button is drawn as a flatter oval inside the picture, under the
    // lower part of the hot spot, rather than cut off by the edge.
    QRectF spot(cx - 40, cy - 28, 80, 56);
    if (spot.top() < 2) spot.setTop(2);
    QPainterPath shadow;
    shadow.addEllipse(spot.translated(2, 3));
    p.fillPath(shadow, QColor(0, 0, 0, 60));
    QPainterPath button;
    button.addEllipse(spot);
    QLinearGradient g(spot.topLeft(), spot.bottomLeft());
    const bool major = signs[i] == 0;
    g.setColorAt(0, major ? QColor(255, 246, 210) : QColor(255, 255, 252));
    g.setColorAt(1, major ? QColor(232, 206, 140) : QColor(226, 216, 200));
    p.fillPath(button, g);
    p.setPen(QPen(QColor(120, 90, 60), 1.5));
    p.drawPath(button);
    p.setPen(Qt::NoPen);
    const QColor ink(60, 36, 24);
    const int n = std::abs(signs[i]);
    DrawKeyName(p, fonts, names[i], cx, spot.center().y() - (n ? 7 : 0), ink);
    const QPainterPath& sign = signs[i] > 0 ? sharp : flat;
    const double step = 9;
    for (int k = 0; k < n; ++k) {
      const double x = cx - step * n / 2.0 + step * k;
      DrawGlyph(p, sign, x + 1, cy + 15, QColor(120, 80, 50));
    }
  }
  p.end();
  return Save(image, out, file);
}

}  // namespace

// One picture per way of naming the keys: the English names, and the
// German ones that Czech shares (H for B, B for B flat, Es, As, Des).
bool MakeCircleOfFifths(const Fonts& fonts, const QString& out) {
  const KeyName english[12] = {{""},        {"B"},       {"E"},       {"A"},       {"D"},      {"G"},
                               {"C"},       {"F"},       {"B", true}, {"E", true}, {"A", true}, {"D", true}};
  const KeyName german[12] = {{""}, {"H"}, {"E"}, {"A"}, {"D"}, {"G"}, {"C"}, {"F"}, {"B"}, {"Es"}, {"As"}, {"Des"}};
  const bool ok = DrawCircleOfFifths(fonts, english, out, "Quinte.png");
  return DrawCircleOfFifths(fonts, german, out, "Quinte_de.png") && ok;
}

bool MakeTrafficLights(const QString& out) {
  const char* files[3] = {"AmpelRot.png", "AmpelGelb.png", "AmpelGrun.png"};
  const QColor lit[3] = {QColor(255, 40, 30), QColor(255, 200, 20), QColor(40, 220, 60)};
  bool ok = true;
  for (int on = 0; on < 3; ++on) {
    QImage image = NewImage(40, 100);
    QPainter p(&image);
    Prepare(p);
    QPainterPath housing;
    housing.addRoundedRect(QRectF(4, 2, 32, 96), 8, 8);
    QLinearGradient g(4, 0, 36, 0);
    g.setColorAt(0, QColor(70, 70, 74));
    g.setColorAt(0.5, QColor(44, 44, 48));
    g.setColorAt(1, QColor(28, 28, 30));
    p.fillPath(housing, g);
    for (int lamp = 0; lamp < 3; ++lamp) {
      const QPointF c(20, 20 + 30 * lamp);
      QRadialGradient r(c + QPointF(-3, -3), 12);
      if (lamp == on) {
        r.setColorAt(0, QColor(255, 255, 230));
        r.setColorAt(0.35, lit[lamp]);
        r.setColorAt(1, lit[lamp].darker(150));
      } else {
        r.setColorAt(0, lit[lamp].darker(260));
        r.setColorAt(1, lit[lamp].darker(420));
      }
      p.setBrush(r);
      p.drawEllipse(c, 11, 11);
    }
    p.end();
    ok = Save(image, out, files[on]) && ok;
  }
  return ok;
}

bool MakeToolbar(const Fonts& fonts, const QString& out) {
  // Ten 48 x 48 cells: gear 1, gear 2, arrow down IN, arrow up OUT, then six
  // empty cells.
  QImage image = NewImage(480, 48);
  QPainter p(&image);
  Prepare(p);
  for (int cell = 0; cell < 2; ++cell) {
    const QPointF c(24 + 48 * cell, 24);
    QPainterPath gear;
    constexpr int kTeeth = 8;
    for (int t = 0; t < 2 * kTeeth; ++t) {
      const double a0 = M_PI * t / kTeeth, a1 = M_PI * (t + 1) / kTeeth;
      const double r = t % 2 == 0 ? 21 : 16;
      const QPointF p0 = c + QPointF(r * std::cos(a0), r * std::sin(a0));
      const QPointF p1 = c + QPointF(r * std::cos(a1), r * std::sin(a1));
      if (t == 0) gear.moveTo(p0); else gear.lineTo(p0);
      gear.lineTo(p1);
    }
    gear.closeSubpath();
    QRadialGradient g(c + QPointF(-5, -5), 26);
    g.setColorAt(0, QColor(150, 160, 176));
    g.setColorAt(1, QColor(70, 78, 92));
    p.fillPath(gear, g);
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(c, 10, 10);
    DrawTextCentred(p, fonts.sansBold, 16, c.x(), c.y(), QString::number(cell + 1), QColor(40, 50, 70));
  }
  for (int cell = 2; cell < 4; ++cell) {
    const bool down = cell == 2;
    const double x = 48 * cell + 24;
    QPainterPath arrow;
    if (down) {
      arrow.addPolygon(QPolygonF({{x - 6, 3}, {x + 6, 3}, {x + 6, 17}, {x + 14, 17}, {x, 31}, {x - 14, 17}, {x - 6, 17}}));
    } else {
      arrow.addPolygon(QPolygonF({{x, 2}, {x + 14, 16}, {x + 6, 16}, {x + 6, 30}, {x - 6, 30}, {x - 6, 16}, {x - 14, 16}}));
    }
    QLinearGradient g(x, 0, x, 32);
    g.setColorAt(0, down ? QColor(70, 170, 90) : QColor(70, 130, 210));
    g.setColorAt(1, down ? QColor(30, 110, 50) : QColor(30, 80, 160));
    p.fillPath(arrow, g);
    DrawTextCentred(p, fonts.sansBold, 12, x, 40, down ? "IN" : "OUT", QColor(40, 40, 40));
  }
  p.end();
  return Save(image, out, "toolbar2.png");
}
