/*
 * Builds the drawing helpers on QRawFont and QPainterPath. Glyphs and text become outlines read
 * straight from the given font files, unhinted, and the painter fills them. Images are painted
 * premultiplied and are converted to plain ARGB only when saved as PNG.
 */
#include "Canvas.h"

#include <QDir>
#include <QGlyphRun>
#include <QList>
#include <cstdio>

QImage NewImage(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it is cleared to transparent before anything is drawn.
  image.fill(Qt::transparent);
  return image;
}

void Prepare(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  // With no pen set, shapes are only filled and get no outline.
  painter.setPen(Qt::NoPen);
}

QPainterPath MusicGlyph(const QString& fontFile, double emPixels, char32_t codePoint) {
  QRawFont font(fontFile, emPixels, QFont::PreferNoHinting);
  const QString text = QString::fromUcs4(&codePoint, 1);
  const QList<quint32> indexes = font.glyphIndexesForString(text);
  // Glyph index 0 is the font's missing glyph, so a code point the font lacks is reported and
  // yields an empty path, which draws nothing.
  if (indexes.isEmpty() || indexes.front() == 0) {
    std::fprintf(stderr, "music font lacks U+%04X\n", unsigned(codePoint));
    return {};
  }
  return font.pathForGlyph(indexes.front());
}

void DrawGlyph(QPainter& painter, const QPainterPath& glyph, double x, double baseline, const QColor& colour) {
  painter.fillPath(glyph.translated(x, baseline), colour);
}

// Lays the glyphs out from left to right by their kerned advances, with the origin at the left end
// of the baseline.
static QPainterPath TextPath(const QString& fontFile, double pixels, const QString& text) {
  QRawFont font(fontFile, pixels, QFont::PreferNoHinting);
  const QList<quint32> indexes = font.glyphIndexesForString(text);
  const QList<QPointF> advances = font.advancesForGlyphIndexes(indexes, QRawFont::KernedAdvances);
  QPainterPath path;
  double x = 0;
  for (qsizetype i = 0; i < indexes.size(); ++i) {
    path.addPath(font.pathForGlyph(indexes[i]).translated(x, 0));
    x += advances[i].x();
  }
  return path;
}

double TextWidth(const QString& fontFile, double pixels, const QString& text) {
  QRawFont font(fontFile, pixels, QFont::PreferNoHinting);
  const QList<quint32> indexes = font.glyphIndexesForString(text);
  double width = 0;
  // The width is the sum of the same kerned advances TextPath uses, so the centred text lines up
  // with what is drawn.
  for (const QPointF& a : font.advancesForGlyphIndexes(indexes, QRawFont::KernedAdvances)) width += a.x();
  return width;
}

void DrawText(QPainter& painter, const QString& fontFile, double pixels, double x, double baseline,
              const QString& text, const QColor& colour) {
  painter.fillPath(TextPath(fontFile, pixels, text).translated(x, baseline), colour);
}

void DrawTextCentred(QPainter& painter, const QString& fontFile, double pixels, double cx, double cy,
                     const QString& text, const QColor& colour) {
  QRawFont font(fontFile, pixels, QFont::PreferNoHinting);
  const double capHeight = font.capHeight();
  // Glyph y grows downward from the baseline at 0, so the baseline sits half the cap height below
  // cy: a cap height of 14 and cy of 100 give a baseline at 107.
  DrawText(painter, fontFile, pixels, cx - TextWidth(fontFile, pixels, text) / 2, cy + capHeight / 2, text, colour);
}

bool Save(const QImage& image, const QString& folder, const QString& name) {
  const QString path = QDir(folder).filePath(name);
  // The conversion to ARGB32 writes straight, non-premultiplied colours into the PNG; a failed
  // write is reported and gives false.
  if (!image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG", 9)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}
