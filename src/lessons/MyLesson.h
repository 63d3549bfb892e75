// The user lesson file: lessons built with the lesson assistant, one
// section "Lesen n" per lesson, found again through exercise book 99.
#pragma once

#include "platform/text/Text.h"

inline constexpr int MYLESSON_MAX = 99;

Text MyLessonDatei();
// The first lesson number whose name is empty; 99 when all are taken.
int FreieMyLessonNummer();
// True when lesson n has a name.
bool MyLessonBelegt(int n);
// A name or description as the file can hold it: no section brackets, no
// "=" and one line.
Text MyLessonText(const Text& text);
// Writes the assistant's lesson as lesson n, replacing whatever that
// section held. False when the file could not be written.
bool SpeichereMyLesson(int n);
