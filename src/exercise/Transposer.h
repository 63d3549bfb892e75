// Transposition rows: for each target key, the slot every source slot of
// an octave maps to, and the arithmetic that places it in an octave.
#pragma once

#include <array>
#include <memory>

class Transposer {
 public:
  std::array<int, 21> werte{};  // target slot 0-20 of each source slot

  // Rows for keys 1-11; key 0 (no transposition) and key 6 (never offered)
  // have none.
  static std::array<std::shared_ptr<Transposer>, 12> Tonart;
  // The key the learner chose in the key chooser.
  static int Transpose;

  // Reads Listen.ini [Transposer] "Einfach1" to "Einfach11".
  static void LoadDefinitions();
  // The code transposed into key: keys 1-8 upward, 9-11 downward. A key
  // without a row, or a code that is a gap, gives the code unchanged.
  static int Umrechnen(int code, int key);
};
