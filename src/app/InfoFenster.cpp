#include "app/InfoFenster.h"

#include "app/AppState.h"
#include "app/MDI.h"
#include "exercise/RunState.h"
#include "exercise/Uebung.h"
#include "platform/html/Html.h"
#include "platform/stream/Stream.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Console.h"
#include "reports/BewertungsSeite.h"
#include "reports/ErgebnisSenden.h"
#include "reports/InfoSeite.h"

namespace {

void Warte() {
  if (!InfoFenster::WarteSolange([] { return HtmlViewStatus(InfoFenster::HtmlView) != 0; },
                                 InfoFenster::kLadeGrenzeMs))
    Print("information viewer: page still loading after " + Text::FromInt(InfoFenster::kLadeGrenzeMs) + " ms");
}

void Navigation(bool sichtbar) {
  for (int b : {InfoFenster::BUT_BACK, InfoFenster::BUT_FORWARD}) {
    if (sichtbar) ShowGadget(InfoFenster::Button[b]);
    else HideGadget(InfoFenster::Button[b]);
  }
}

// The evaluation page of the last examination, filled but for its result.
Bewertung gBewertung;

// While the line is on its way the learner sees that it is, and cannot
// leave with OK (nor Escape or the close box, which the main loop refuses
// meanwhile): a page left before the answer would never show the hand code
// that must stand in for a line that did not arrive.
void Senden(bool laeuft) {
  if (laeuft) {
    ShowGadget(InfoFenster::SendeText);
    DisableGadget(InfoFenster::Button[InfoFenster::BUT_OK]);
  } else {
    HideGadget(InfoFenster::SendeText);
    EnableGadget(InfoFenster::Button[InfoFenster::BUT_OK]);
  }
}

// Writes the evaluation page in the form of the answer and shows it,
// unless the viewer has gone on to another page meanwhile. A page that
// could not be made is not replaced by the last examination's: the blank
// page stays.
void BewertungZeigen(bool gesendet) {
  if (!SchreibeBewertung(gBewertung, gesendet)) return;
  if (InfoFenster::WasIstZuSehen == 3) HtmlViewGo(InfoFenster::HtmlView, BenutzerPfad + "Bewertung.html");
}

}  // namespace

void InfoFenster::FormLoad() {
  Window = CreateWindow("{{Informations}}", 0, 0, 640, 440, MDI::Window,
                        WINDOW_TITLEBAR | WINDOW_TOOL | WINDOW_CLIENTCOORDS | WINDOW_CENTER | WINDOW_HIDDEN);
  SetGadgetColor(Window, 155, 155, 155);
  SetGadgetLayout(Window, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED);
  Button[BUT_OK] = CreateButton("{{OK}}", 500, 410, 100, 24, Window, BUTTON_OK);
  Button[BUT_BACK] = CreateButton("{{Back}}", 300, 410, 100, 24, Window);
  Button[BUT_FORWARD] = CreateButton("{{Forward}}", 400, 410, 100, 24, Window);
  HtmlView = CreateHTMLView(5, 5, 630, 390, Window);
  SetGadgetLayout(HtmlView, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED);
  SendeText = CreateLabel("{{Sending result}}", 10, 414, 480, 20, Window);
  HideGadget(SendeText);
}

void InfoFenster::ShowAs(int mode, const Text& page) {
  ShowGadget(Window);
  DisableGadget(MDI::Window);
  WasIstZuSehen = mode;
  LocalizeGadget(Window, mode == 1 ? "{{Help}}" : "{{Informations}}");
  // Back and Forward belong to the help page alone; they are gone before
  // the blank page loads.
  Navigation(mode == 1);
  Senden(false);
  if (mode == 3) {
    // The page is filled as the examination left it, and its line set on
    // its way at once; the answer arrives as an event, and the window goes
    // on drawing meanwhile.
    gBewertung = ErstelleBewertung(SpracheNr);
    if (gBewertung.sendet) {
      const int anfrage = SendeZeile(ResultServer, "/code/code.php?code=", gBewertung.zeile);
      // Only a page that shows a code or the confirmation waits for the
      // answer; a failed examination's page is the same either way.
      ErgebnisAnfrage = gBewertung.wartet ? anfrage : 0;
    }
    Senden(ErgebnisAnfrage != 0);
  }
  // Every showing starts from the blank page, so that Back never leads
  // into the pages of an earlier showing.
  HtmlViewGo(HtmlView, BenutzerPfad + "leer.html");
  Warte();
  switch (mode) {
    case 0:
      if (ErstelleInfoHtml(kVersion)) HtmlViewGo(HtmlView, BenutzerPfad + "info.html");
      break;
    case 1:
      FirstURL = BenutzerPfad + page;
      // Without its language variant the copy installed at start-up stays.
      if (!page.Empty() && !CopyFile(DatenPfad + page + HilfeSuffix(SpracheNr), FirstURL))
        Print("help page: no " + page + HilfeSuffix(SpracheNr) + " in the archive");
      HtmlViewGo(HtmlView, FirstURL);
      Warte();
      break;
    case 3:
      // A page without a result field has nothing to wait for.
      if (ErgebnisAnfrage == 0) BewertungZeigen(false);
      break;
    default:
      break;
  }
}

void InfoFenster::Event(const Gadget& source) {
  if (!source) return;
  if (source == Button[BUT_BACK]) {
    if (ZurueckErlaubt(HtmlViewCurrentURL(HtmlView))) HtmlViewBack(HtmlView);
  } else if (source == Button[BUT_FORWARD]) {
    HtmlViewForward(HtmlView);
  } else if (source == Button[BUT_OK]) {
    EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, Window));
    if (WasIstZuSehen == 3) NaechstePruefungAnfordern();
  }
}

void InfoFenster::ErgebnisErhalten(bool gesendet) {
  ErgebnisAnfrage = 0;
  Senden(false);
  BewertungZeigen(gesendet);
}

Text InfoFenster::HilfeSuffix(int sprache) { return sprache == 1 ? ".de" : ".en"; }

bool InfoFenster::ZurueckErlaubt(const Text& url) { return !StripDir(url).Lower().Contains("leer"); }

void InfoFenster::NaechstePruefungAnfordern() {
  Methode = MDI::SpielModeCheck();
  // Countdown pending: until it ends the staff takes no notes and no
  // answer is graded.
  Arbeitsschritt = 0;
  StarteMitMethode();
  CountdownAnfordern();
}

bool InfoFenster::WarteSolange(const std::function<bool()>& laedt, int grenzeMs) {
  const int start = MilliSecs();
  while (laedt()) {
    if (Elapsed(MilliSecs(), start) >= grenzeMs) return false;
    WaitSystem();
  }
  return true;
}
