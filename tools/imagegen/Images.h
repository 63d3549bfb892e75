// The generators of the archive's images; each writes its files into `out`.
#pragma once

#include "Canvas.h"

// MakeKeyboards, MakeKeyOverlays and MakeButtonField return true only when every file they write
// was saved; a failure does not stop the files after it.
bool MakeNoteSprites(const Fonts& fonts, const QString& out);
bool MakeBeams(const QString& out);
bool MakeNoteLengths(const Fonts& fonts, const QString& out);
bool MakeShadow(const QString& out);
// Writes Tastatur3.png to Tastatur6.png, one picture for each octave count.
bool MakeKeyboards(const Fonts& fonts, const QString& out);
bool MakeKeyOverlays(const QString& out);
bool MakeButtonField(const Fonts& fonts, const QString& out);
bool MakeCircleOfFifths(const Fonts& fonts, const QString& out);
bool MakeTrafficLights(const QString& out);
bool MakeToolbar(const Fonts& fonts, const QString& out);
bool MakePictures(const Fonts& fonts, const QString& out);
