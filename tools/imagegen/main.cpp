// Draws every image of the archive into the folder given as the first
// argument. Usage:
//   tv_imagegen <out> <music font> <sans> <sans bold> <serif italic>
// Run with QT_QPA_PLATFORM=offscreen; nothing is shown.
#include <QGuiApplication>
#include <cstdio>

#include "Images.h"

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: %s <out> <music font> <sans> <sans bold> <serif italic>\n", argv[0]);
    return 2;
  }
  QGuiApplication app(argc, argv);
  const QString out = QString::fromLocal8Bit(argv[1]);
  const Fonts fonts{QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                    QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[5])};
  bool ok = MakeNoteSprites(fonts, out);
  ok = MakeBeams(out) && ok;
  ok = MakeNoteLengths(fonts, out) && ok;
#ifndef TV_IMAGEGEN_PARTIAL
  ok = MakeShadow(out) && ok;
  ok = MakeKeyboards(fonts, out) && ok;
  ok = MakeKeyOverlays(out) && ok;
  ok = MakeButtonField(fonts, out) && ok;
  ok = MakeCircleOfFifths(fonts, out) && ok;
  ok = MakeTrafficLights(out) && ok;
  ok = MakeToolbar(fonts, out) && ok;
  ok = MakePictures(fonts, out) && ok;
#endif
  return ok ? 0 : 1;
}
