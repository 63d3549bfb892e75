// The result of an examination for the teacher: the result line sent to
// the result server, and the fourteen-letter hand code shown instead when
// the line cannot be sent.
//
// The hand code, position by position (the letter of a value v is 'A' + v
// up to '~' (61), then the accented Latin-1 letters from À on, without
// × and ÷):
//   1      performance div 10 (259 and above: 'Z')
//   2      lesson number
//   3-4    day + MONTH_FACTOR * month, two digits in radix CODE_RADIX
//   5      key (0 C ... 11 B)
//   6-8    first three letters of the name, upper-cased, shifted by
//          NAME_SHIFT within A-Z (fewer when the name is shorter)
//   9-10   seconds used, two digits in radix CODE_RADIX
//   11     clef system
//   12     the book's short letter as it stands (none without a book)
//   13     wrong answers
//   14     checksum: (sum of the character codes before it) mod CHECKSUM_MODULUS
// The README's section for teachers shows how to read one by hand.
#pragma once

#include <functional>
#include <vector>

#include "platform/stream/Stream.h"
#include "platform/text/Text.h"

class Geheim {
 public:
  static constexpr int CODE_RADIX = 26;
  static constexpr int MONTH_FACTOR = 32;
  static constexpr int NAME_SHIFT = 7;
  static constexpr int CHECKSUM_MODULUS = 26;
  // The longest time a code can hold: two letters in radix CODE_RADIX.
  static constexpr int MAX_CODE_SECONDS = 26 * CODE_RADIX - 1;

  // The result lines on the server at start-up, its last line first.
  static inline std::vector<Text> CodeListe;
  // The download of CodeListe while it runs, else 0.
  static inline int ListenAnfrage = 0;
  // The analysis of a result line; nothing fills these yet, so the page
  // fields that show them stay empty (and the face angry).
  static inline Text ReturnCode;
  static inline Text ReturnAnalyse;
  static inline int PruefSummeOk = 0;

  // One result for the teacher: the line for the result server, and the
  // grouped hand code that the page shows when the line cannot be sent.
  struct Ergebnis {
    Text zeile;
    Text handCode;
  };
  // Composes the result of an examination with today's date and the
  // teacher number of the settings; sends nothing.
  static Ergebnis CryptCode(const Text& name, const Text& book, int lesson, int time, int performance, int wrong,
                            int key, int system);
  // Starts fetching address + "/code/CodeDaten.txt" (ListenAnfrage); its
  // answer goes to CodeListeErhalten.
  static void LadeCodeServerListe(const Text& address);
  // Keeps the "CODE|" lines of a whole answer in CodeListe; after a failed
  // download CodeListe stays as it was. Prints only how many lines came,
  // never their content.
  static void CodeListeErhalten(const HttpAnswer& antwort);
  // The lines of a list that begin with "CODE|", the last one first (line
  // ends LF or CR LF).
  static std::vector<Text> CodeZeilen(const std::string& liste);

  // "CODE|date|name|book|lesson|time|performance|wrong|key|system|teacher".
  static Text ErgebnisZeile(const Text& date, const Text& name, const Text& book, int lesson, int time,
                            int performance, int wrong, int key, int system, int teacher);
  // The hand code before grouping; the date is "%d %b %Y" text.
  static Text HandCode(const Text& date, const Text& name, const Text& book, int lesson, int time, int performance,
                       int wrong, int key, int system);
  // Splits the code by "-" into groups whose lengths ziehe() draws (2 to
  // 4); the last group keeps the 1 to 4 left over.
  static Text Gruppieren(const Text& code, const std::function<int()>& ziehe);
  // The month of a "%d %b %Y" date text (1 to 12; 1 when unknown).
  static int MonatAusDatum(const Text& date);
};
