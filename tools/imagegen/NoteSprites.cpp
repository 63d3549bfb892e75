// The note sprite strip, the beam strip and the note-length picture.
//
// Staff geometry the program draws with: one staff space is 20 units, a note
// frame (60 x 140) is placed so that its head centre lies on row 69, stems
// reach row 0 (up) or row 139 (down), accidentals sit left of the head in
// x 0..17, rests are placed with the staff lines on rows 29..109, the treble
// clef with its G line on row 87 and the bass clef with its F line on row 38.
#include "Images.h"

#include <QPolygonF>

namespace {

constexpr int kFrameW = 60;
constexpr int kFrameH = 140;
constexpr double kHeadRow = 69;
constexpr double kNoteEm = 75;        // 20-pixel staff space
constexpr double kClefEm = 72;        // slightly smaller so the G clef fits 140 rows
constexpr double kAccidentalEm = 65;  // keeps a sharp within 18 pixels
constexpr double kStem = 1.5;

const QColor kWhite(255, 255, 255);

struct Glyphs {
  QPainterPath treble, bass, whole, half, black, flagUp, flagDown, sharp, flat, natural;
  QPainterPath wholeRest, halfRest, quarterRest;
};

Glyphs LoadGlyphs(const QString& font, double em) {
  using namespace glyph;
  const double acc = em * kAccidentalEm / kNoteEm;
  return {MusicGlyph(font, em * kClefEm / kNoteEm, kTrebleClef), MusicGlyph(font, em, kBassClef),
          MusicGlyph(font, em, kWholeHead), MusicGlyph(font, em, kHalfHead), MusicGlyph(font, em, kBlackHead),
          MusicGlyph(font, em, kFlagUp), MusicGlyph(font, em, kFlagDown), MusicGlyph(font, acc, kSharp),
          MusicGlyph(font, acc, kFlat), MusicGlyph(font, acc, kNatural), MusicGlyph(font, em, kWholeRest),
          MusicGlyph(font, em, kHalfRest), MusicGlyph(font, em, kQuarterRest)};
}

// Stems overlap the head's edge a little, as engraved stems do: a stem
// down starts kStemInset right of the head's left edge, a stem up ends
// about as far left of its right edge. The stems of the heads that can be
// beamed (quarter heads at the staff's size) lie exactly 22 columns apart:
// the program shifts a beam over stems up 22 units right of one over stems
// down, so one beam frame meets both.
constexpr double kStemInset = 0.5;
constexpr double kBeamedStemShift = 22;

double StemLeft(const QPainterPath& head, int stem, bool beamable) {
  if (stem < 0) return kStemInset;
  return beamable ? kStemInset + kBeamedStemShift : head.boundingRect().right() - kStemInset - kStem;
}

// A note head at x 0 on `row` with its stem; `up` stems end at `stemEnd`.
void DrawNote(QPainter& p, const QPainterPath& head, double x, double row, int stem, double stemEnd,
              const QColor& c, bool beamable = false) {
  DrawGlyph(p, head, x, row, c);
  const double s = x + StemLeft(head, stem, beamable);
  if (stem > 0) p.fillRect(QRectF(s, stemEnd, kStem, row - 1 - stemEnd), c);
  if (stem < 0) p.fillRect(QRectF(s, row + 1, kStem, stemEnd - row - 1), c);
}

}  // namespace

bool MakeNoteSprites(const Fonts& fonts, const QString& out) {
  const Glyphs g = LoadGlyphs(fonts.music, kNoteEm);
  QImage strip = NewImage(18 * kFrameW, kFrameH);
  QPainter p(&strip);
  Prepare(p);
  auto frame = [&](int n) {
    p.resetTransform();
    p.setClipRect(n * kFrameW, 0, kFrameW, kFrameH);
    p.translate(n * kFrameW, 0);
  };

  frame(0);  // treble clef, G line on row 87
  DrawGlyph(p, g.treble, 5, 87, kWhite);
  frame(1);  // bass clef, F line on row 38
  DrawGlyph(p, g.bass, 5, 38, kWhite);
  frame(2);  // whole note, centred on x 20
  DrawGlyph(p, g.whole, 20 - g.whole.boundingRect().width() / 2, kHeadRow, kWhite);
  frame(3);
  DrawNote(p, g.half, 0, kHeadRow, +1, 0, kWhite);
  frame(4);
  DrawNote(p, g.half, 0, kHeadRow, -1, kFrameH, kWhite);
  frame(5);
  DrawNote(p, g.black, 0, kHeadRow, +1, 0, kWhite, true);
  frame(6);
  DrawNote(p, g.black, 0, kHeadRow, -1, kFrameH, kWhite, true);
  frame(7);  // eighth, flag hanging from the top of the stem
  DrawNote(p, g.black, 0, kHeadRow, +1, 0, kWhite, true);
  DrawGlyph(p, g.flagUp, StemLeft(g.black, +1, true), 0, kWhite);
  frame(8);  // eighth, flag rising from the end of the stem
  DrawNote(p, g.black, 0, kHeadRow, -1, kFrameH, kWhite, true);
  DrawGlyph(p, g.flagDown, StemLeft(g.black, -1, true), kFrameH, kWhite);
  frame(9);  // accidentals, centred on the head's row
  DrawGlyph(p, g.sharp, 0, kHeadRow + 0.5, kWhite);
  frame(10);
  DrawGlyph(p, g.flat, 2, kHeadRow + 0.5, kWhite);
  frame(11);
  DrawGlyph(p, g.natural, 3, kHeadRow + 0.5, kWhite);
  frame(12);  // quarter rest on the middle line (row 69 when drawn at y 41)
  DrawGlyph(p, g.quarterRest, 12 - g.quarterRest.boundingRect().center().x(), 69, kWhite);
  frame(13);  // whole rest hanging from the fourth line
  DrawGlyph(p, g.wholeRest, 14 - g.wholeRest.boundingRect().center().x(), 49, kWhite);
  frame(14);  // half rest sitting on the middle line
  DrawGlyph(p, g.halfRest, 14 - g.halfRest.boundingRect().center().x(), 69, kWhite);
  p.end();
  return Save(strip, out, "Noten.png");
}

bool MakeBeams(const QString& out) {
  // A beam joins the stems of two eighths 49 units apart. The program puts
  // the frame 74 units left of the second note when the stems point down
  // and 52 units left when they point up, so the second stem lies at x
  // 74 + kStemInset either way and the first 49 columns before it; the
  // beam ends flush with their outer edges. At the second stem the beam is
  // centred on row 60 (stems up end on row 56, stems down on row 64); at
  // the first it is 10 rows lower per step the pair rises.
  constexpr int kW = 80, kH = 120;
  QImage strip = NewImage(10 * kW, kH);
  QPainter p(&strip);
  Prepare(p);
  for (int f = 0; f < 9; ++f) {
    int rise = 0;
    if (f <= 3) rise = f + 1;
    if (f >= 4 && f <= 7) rise = -(f - 3);
    const double right = 60, left = 60 + 10.0 * rise, half = 4.5;
    const double x0 = f * kW + 74 + kStemInset - 49, x1 = f * kW + 74 + kStemInset + kStem;
    QPolygonF beam({{x0, left - half}, {x1, right - half}, {x1, right + half}, {x0, left + half}});
    QPainterPath path;
    path.addPolygon(beam);
    p.fillPath(path, kWhite);
  }
  p.end();
  return Save(strip, out, "Balken.png");
}

bool MakeNoteLengths(const Fonts& fonts, const QString& out) {
  // Whole, half, quarter and eighth, heads centred near x 41, 96, 151, 206.
  constexpr double em = 60;
  const Glyphs g = LoadGlyphs(fonts.music, em);
  const QColor ink(40, 40, 40);
  QImage image = NewImage(240, 75);
  QPainter p(&image);
  Prepare(p);
  const double row = 58, top = 8;
  DrawGlyph(p, g.whole, 41 - g.whole.boundingRect().width() / 2, row, ink);
  DrawNote(p, g.half, 96 - g.half.boundingRect().width() / 2, row, +1, top, ink);
  DrawNote(p, g.black, 151 - g.black.boundingRect().width() / 2, row, +1, top, ink);
  const double x8 = 206 - g.black.boundingRect().width() / 2;
  DrawNote(p, g.black, x8, row, +1, top, ink);
  DrawGlyph(p, g.flagUp, x8 + StemLeft(g.black, +1, false), top, ink);
  p.end();
  return Save(image, out, "quarter.png");
}
