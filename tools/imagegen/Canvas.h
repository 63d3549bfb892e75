// Shared drawing helpers of the image generator: transparent images,
// music glyphs taken from a music font file, and text in a given face.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QString>

struct Fonts {
  QString music;      // a music font with the usual glyph names in its cmap
  QString sans;       // regular sans-serif face
  QString sansBold;   // bold sans-serif face
  QString serifItalic;
};

// A fully transparent ARGB image.
QImage NewImage(int width, int height);

// A painter with antialiasing switched on.
void Prepare(QPainter& painter);

// The outline of one glyph of the music font at a size given as pixels per
// font unit times 1000 (the font's em), baseline at y 0.
QPainterPath MusicGlyph(const QString& fontFile, double emPixels, char32_t codePoint);

// Fills a glyph with its origin at (x, baseline).
void DrawGlyph(QPainter& painter, const QPainterPath& glyph, double x, double baseline, const QColor& colour);

// Text in a font file at a pixel size, left edge at x, baseline at y.
void DrawText(QPainter& painter, const QString& fontFile, double pixels, double x, double baseline,
              const QString& text, const QColor& colour);
double TextWidth(const QString& fontFile, double pixels, const QString& text);
// Centred horizontally on cx, vertically on cy (by the cap height).
void DrawTextCentred(QPainter& painter, const QString& fontFile, double pixels, double cx, double cy,
                     const QString& text, const QColor& colour);

// Code points of the music glyphs used here.
namespace glyph {
inline constexpr char32_t kTrebleClef = 0xE085;
inline constexpr char32_t kBassClef = 0xE083;
inline constexpr char32_t kWholeHead = 0xE0E8;
inline constexpr char32_t kHalfHead = 0xE0E9;
inline constexpr char32_t kBlackHead = 0xE0EA;
inline constexpr char32_t kFlagUp = 0xE0D2;
inline constexpr char32_t kFlagDown = 0xE0DA;
inline constexpr char32_t kSharp = 0xE013;
inline constexpr char32_t kFlat = 0xE021;
inline constexpr char32_t kNatural = 0xE01D;
inline constexpr char32_t kWholeRest = 0xE000;
inline constexpr char32_t kHalfRest = 0xE001;
inline constexpr char32_t kQuarterRest = 0xE008;
}  // namespace glyph

bool Save(const QImage& image, const QString& folder, const QString& name);
