// The lesson browser: the exercise books, then the lessons of the current
// book with a preview page; and the key chooser for lessons that leave
// their key open.
#pragma once

#include <array>

#include "platform/gui/Gui.h"
#include "platform/text/Text.h"

class LektionenBrowser {
 public:
  static constexpr int BUT_OK = 0;
  static constexpr int BUT_ALL = 1;
  static constexpr int BUT_ANF = 2;
  static constexpr int BUT_FORT = 3;
  static constexpr int BUT_EXP = 4;
  static constexpr int BUT_VIOL = 5;
  static constexpr int BUT_BASS = 6;
  static constexpr int BUT_BEID = 7;
  static constexpr int SHOW_LEKTIONEN = 0;
  static constexpr int SHOW_BUECHER = 1;

  static inline Gadget Window;
  static inline Gadget QuintenWindow;
  static inline Gadget QuintenPanel;
  static inline Gadget UberGadget;
  static inline Gadget HtmlView;
  static inline Gadget ListBox;
  static inline Gadget Panel;        // the level radios
  static inline Gadget SystemPanel;  // the clef radios of lessons that leave the clef open
  static inline std::array<Gadget, 8> Button;

  static inline int ShowMode = SHOW_LEKTIONEN;
  // "EN " or "DE " while books are listed, "Lesen " while lessons are.
  static inline Text Sektion;
  static inline int LastBookAuswahl = 1;
  // 0 all levels, 1 beginners, 3 moderates, 5 experts.
  static inline int SuchLevel = 0;
  // The clef chosen for a lesson whose clef is open: 1 treble, 2 bass,
  // 3 both; 0 none.
  static inline int HtmlSystemWahl = 0;

  static void FormLoad();
  // The lessons of the current book.
  static void Show();
  // The exercise books.
  static void ShowBooks();
  static void Event(const Gadget& source);
  // Copies the lesson file of exercise book `buch` over the per-user
  // lessons file and makes the store read it anew; false when it failed
  // (the earlier lessons then stay).
  static bool InstalliereBuch(int buch);
  // The number of the book the settings name, as the book list stores it
  // ("EN 99" and "DE 99" are 99); 0 when none is stored.
  static int GespeichertesBuch();
  // Copies the stored book's lesson file over the lessons file again;
  // false when none is stored or it failed.
  static bool InstalliereGespeichertesBuch();
  // Writes the preview page of book or lesson `nr` for the list shown;
  // false when no page could be written.
  static bool HtmlAusBrowser(const Text& nr);
  // The prefix of the books offered in the interface language: German
  // books for German, English ones for every other language.
  static Text BuchPraefix();

  // The key chooser. When the highlighted lesson leaves its key or its
  // transposition open ("?"), disables the browser, shows the chooser and
  // returns 1; else 0.
  static int LetzterSchrittTonarten();
  // The key at panel point (x, y), -1 for none.
  static int TransposeWahl(int x, int y);
  // The key position (1 to 11, clockwise from the bottom) at the point, 0
  // for none.
  static int Quintenwahl(int x, int y);

 private:
  static void QuintenFormLoad();
  // Puts the circle with the interface language's key names on the panel.
  static void QuintenBildSetzen();
  static void QuintenKlick();
  static bool InstalliereSektion(const Text& section);
  static void LektionOk();
  static void BuchOk();
  static void LektionStarten();
  static void Auswahl(int index);
  static void SystemWahlFuer(int lektion);
  static void Vorschau(int nr);
  static int ListenIndex(int nr);

  // Whether the lessons file holds the stored book's lessons: not when
  // they could not be put back at start-up.
  static inline bool BuchInstalliert = false;
};
