// Guess words: the word list, the words the current lesson can spell, and
// the question word whose notes the staff shows.
#pragma once

#include <memory>
#include <vector>

#include "platform/text/Text.h"

class Worte {
 public:
  Text EchtWort;                 // the word in capitals
  // The parts in order: the slot number (0-20) of each stretch a note name
  // covers, or the single letter no name covers.
  std::vector<Text> WortTeil;
  int IstMitVorzeichen = 0;      // 1 when a name with an accidental covers part of it

  static std::vector<Text> GesamtListe;
  static std::vector<std::shared_ptr<Worte>> LektionsListe;
  static std::shared_ptr<Worte> AktFrageWort;

  // Rebuilds LektionsListe: the words more than half covered by the
  // current lesson's note names.
  static void NurGueltige();
};

// The words of the word list file "worte_D.Lst" in file order. Comment
// lines ("'") and blank lines are skipped, and so is any word that holds
// anything but the letters A-Z, which no one could type.
std::vector<Text> LadeWortListe();

// One key typed in guess words: letters A-Z (65-90) add to EingabeWort,
// Backspace (8) takes the last letter away, Enter (13) checks the word.
// Every other key leaves the typed word as it is.
void WortEingabe(int key);
