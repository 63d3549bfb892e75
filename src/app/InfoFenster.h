// The information viewer: the information page, the help pages and the
// evaluation page of an examination, in one HTML view.
#pragma once

#include <array>
#include <functional>

#include "platform/gui/Gui.h"
#include "platform/text/Text.h"

class InfoFenster {
 public:
  static constexpr int BUT_OK = 0;
  static constexpr int BUT_BACK = 1;
  static constexpr int BUT_FORWARD = 2;
  // The longest wait for a page to load before the viewer goes on.
  static constexpr int kLadeGrenzeMs = 5000;

  static inline Gadget Window;
  static inline std::array<Gadget, 3> Button;
  static inline Gadget HtmlView;
  // Under the page while the result line is being sent.
  static inline Gadget SendeText;
  // What the last showing showed: 0 information page, 1 help page,
  // 3 evaluation page.
  static inline int WasIstZuSehen = 0;
  // The help page of the last help showing.
  static inline Text FirstURL;
  // The evaluation page's result line while the page waits for its
  // answer, else 0; meanwhile the viewer cannot be closed.
  static inline int ErgebnisAnfrage = 0;

  static void FormLoad();
  // mode 0 the information page, 1 the help page (page: its name in the
  // per-user folder), 3 the evaluation page.
  static void ShowAs(int mode, const Text& page);
  static void Event(const Gadget& source);
  // The result server's answer to the evaluation page's line: the page
  // shows the confirmation or the hand code.
  static void ErgebnisErhalten(bool gesendet);

  // The language variant of the help page: ".de" for German, ".en" for
  // every other language.
  static Text HilfeSuffix(int sprache);
  // Whether Back may go back from the page at this address: not from the
  // blank page every showing starts with (judged by the file name alone).
  static bool ZurueckErlaubt(const Text& url);
  // OK on the evaluation page: the next examination of the checked method,
  // after its countdown, which feeds and grades nothing.
  static void NaechstePruefungAnfordern();
  // Lets the system work while laedt() holds, at most grenzeMs; false
  // when the time ran out first.
  static bool WarteSolange(const std::function<bool()>& laedt, int grenzeMs);
};
