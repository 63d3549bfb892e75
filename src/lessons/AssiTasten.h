// The keyboard pages of the lesson assistant: which of the 49 keys can be
// chosen, clicks on the keyboard picture, the chosen keys as pitch codes,
// and the scale rows of each key.
#pragma once

#include <array>

#include "platform/text/Text.h"

// Where the keyboard picture is drawn on the canvas.
inline constexpr int ASSI_TASTATUR_X = 10;
inline constexpr int ASSI_TASTATUR_Y = 150;
inline constexpr int ASSI_TASTEN = 49;

// Per key: 0 not selectable, 1 selectable, 2 chosen.
inline std::array<int, 50> AssiTasten{};
// The page's kind: 0 scale tones, 1 notes written with a sharp, 2 with a flat.
inline int AssiTastenModus = 0;
// 1 for every chosen pitch code (0-99 treble, 100-199 bass).
inline std::array<int, 200> AssiNoten{};
// The key's rows: pitch classes of its major scale, white keys needing a
// natural sign.
inline std::array<int, 12> TonartAktiv{};
inline std::array<int, 12> HatVorzeichen{};

namespace assi {
// A key marker's place on the canvas.
struct Point {
  int X = 0, Y = 0, B = 0, H = 0;
};
}  // namespace assi

assi::Point AssiTastenRechteck(int key);
// The key under canvas position (x, y), toggled between selectable and
// chosen; left of the keys every selectable key becomes chosen. The key
// index, or 0 when no key was hit.
int AssiTastaturKlick(int x, int y);
// The pitch code that key k records on a page of the staff (1 bass, 2
// treble) and kind (as AssiTastenModus) in the key (0-11).
int AssiCode(int staff, int kind, int key, int k);
// Prepares the page: staff 1 bass, 2 treble; kind as AssiTastenModus. A
// key is offered only when the note it records shows whole on the staves
// of AssiSystem, in AssiTonart.
void AssiTastenErlaubt(int staff, int kind);
// Records the keys chosen on the page of the step as pitch codes and
// rebuilds AssiNotenText.
void AssiNotenFeld(int step, int key);
void LadeTonartListen(int key);
// 1 when enough notes are chosen for a lesson of both hands.
int AssiGenugNoten();
// How many treble and bass codes are chosen.
int AssiAnzahl(int from, int to);
// Keys whose signature has flats (Db, Eb, F, Ab, Bb) and sharps (D, E,
// F#, G, A, H).
bool AssiIstBeTonart(int key);
bool AssiIstKreuzTonart(int key);
// The page kind of a keyboard step for the key and the allowed accidentals.
int AssiSeitenArt(int step, int key, int sharps);
