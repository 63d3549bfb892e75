// One lesson: its pitch codes with their MIDI numbers, clef system, key,
// largest interval and examination limits; the current lesson, its random
// pool and the question word's notes are type-level state.
#pragma once

#include <functional>

#include <array>
#include <memory>
#include <vector>

#include "platform/text/Text.h"

// The ranges a loaded lesson's numbers are held to. The examination time
// is held to what the teacher's hand code carries: two letters in radix
// 26, at most 26 x 26 - 1 = 675 seconds (11 min 15 s).
inline constexpr int kMaxIntervall = 999;
inline constexpr int kMaxSpielZeit = 675;
inline constexpr int kMaxZaehler = 99;
inline constexpr int kMaxLevel = 5;

class Lektion {
 public:
  int System = 0;  // 1 treble, 2 bass, 3 both; 0 when the file says "?" and none was passed
  // The codes in list order and their MIDI numbers; both hold Anzahl
  // entries followed by a closing 0.
  std::vector<int> Chroma{0};
  std::vector<int> Midi{0};
  int Anzahl = 0;
  int Tonart = 0;
  int MaxIntervall = 0;  // semitones, 0 to kMaxIntervall; 999 means any
  int AlsZweiHand = 0;
  int SpielZeit = 0;     // examination time in seconds, 0 to kMaxSpielZeit
  int MaxRichtig = 0;    // examination questions, 0 to kMaxZaehler
  int MaxFalsch = 0;     // examination lives, 0 to kMaxZaehler
  int Level = 0;         // 0 to kMaxLevel
  Text Name;
  int Transpose = 0;     // key the notes were transposed into, 0 none
  int MinimumMidi = 0;
  int MaximumMidi = 0;
  // What the last NotenFeldAusString left out: pieces that are no pitch
  // code, and codes the clef conversion carried out of their clef.
  int OhneCode = 0;
  int OhnePlatz = 0;

  static std::shared_ptr<Lektion> AktLektion;
  static int AktLektionNr;

  // The random pool: pitch codes, duplicates being the weights. It grows
  // with every miss, up to kPoolCapacity codes, and is refilled on every
  // lesson load.
  static std::vector<int> ZufallChroma;
  static constexpr size_t kPoolCapacity = 1500;
  static int ZufallAnzahl() { return static_cast<int>(ZufallChroma.size()); }
  static std::array<int, 3> History;  // [2] the newest; 0 means none
  static int NichtErlaubtZahler;
  static int VorherigeWarAchtel;
  static int VorherigeWarSystem;

  // The question word of guess words: 0 a new word is due, 1..n+1 while its
  // notes are handed out, 99 when all are out; its codes joined with "|".
  static int WordDone;
  static Text AktWort;

  static std::shared_ptr<Lektion> CreateLektion();
  static int GetWortNote();
  static int GetZufallnote(int system, int limit);
  static int ZufallErlaubt(int code, int limit);
  static void ResetLektionsZufall();
  static void ZufallAnpassen(int midi, int code, int direction);
  static void ZufallPoolAnpassen(int midi, int code, int direction);
  static void AddHistory(int code);
  void NotenFeldAusString(const Text& notes, int system);
  static void SetAktLektion(const std::shared_ptr<Lektion>& lesson);
  // Learn and see: every lesson note as a quarter on the exercise staff.
  void SendeAlle();
  int IstInLektion(int midi, int code, int mode) const;
  int ChromaAusLektion(int midi) const;
  int ChromaAusModulo(int slot) const;
  void FindExtrema();
  int EnthaeltVorZeichen() const;
  Text AlleBuchstaben() const;
};

// The per-user lessons file: the current book's lessons.
Text LektionenDatei();
// Loads lesson n of the per-user "Lektionen.ini" and makes it current. A
// system of 0 takes the clef system from the file; 1, 2 or 3 imposes it.
void LadeLektion(int n, int system);
// The lesson the lesson browser opens on: the one loaded last, or the one
// highlighted there since.
inline int LastLektionauswahl = 1;
// The method menu follows the loaded lesson: a two-hand lesson greys out
// guess words and checks scrolling notes (set by the main window).
extern std::function<void(bool zweiHand)> MethodenMenueAnpassen;

// The German note names of the 21 pitch slots, upper case, in slot order:
// what guess words spell with.
const std::vector<Text>& DeutscheNotenNamen();
