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

}  // namespace

void InfoFenster::FormLoad() {
  Window = CreateWindow("{{Informations}}", 0, 0, 640, 440, MDI::Window,
                        WINDOW_TITLEBAR | WINDOW_TOOL | WINDOW_CLIENTCOORDS | WINDOW_CENTER);
  SetGadgetColor(Window, 155, 155, 155);
  HideGadget(Window);
  SetGadgetLayout(Window, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED);
  Button[BUT_OK] = CreateButton("{{OK}}", 500, 410, 100, 24, Window, BUTTON_OK);
  Button[BUT_BACK] = CreateButton("{{Back}}", 300, 410, 100, 24, Window);
  Button[BUT_FORWARD] = CreateButton("{{Forward}}", 400, 410, 100, 24, Window);
  HtmlView = CreateHTMLView(5, 5, 630, 390, Window);
  SetGadgetLayout(HtmlView, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED);
}

void InfoFenster::ShowAs(int mode, const Text& page) {
  ShowGadget(Window);
  DisableGadget(MDI::Window);
  WasIstZuSehen = mode;
  // Every showing starts from the blank page, so that Back never leads
  // into the pages of an earlier showing.
  HtmlViewGo(HtmlView, BenutzerPfad + "leer.html");
  Warte();
  switch (mode) {
    case 0:
      Navigation(false);
      if (ErstelleInfoHtml(kVersion)) HtmlViewGo(HtmlView, BenutzerPfad + "info.html");
      break;
    case 1:
      Navigation(true);
      FirstURL = BenutzerPfad + page;
      // Without its language variant the copy installed at start-up stays.
      if (!page.Empty() && !CopyFile(DatenPfad + page + HilfeSuffix(SpracheNr), FirstURL))
        Print("help page: no " + page + HilfeSuffix(SpracheNr) + " in the archive");
      HtmlViewGo(HtmlView, FirstURL);
      Warte();
      break;
    case 3:
      Navigation(false);
      // A page that could not be made is not replaced by the last
      // examination's: the blank page stays.
      if (ErstelleBewertung(SpracheNr)) HtmlViewGo(HtmlView, BenutzerPfad + "Bewertung.html");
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
