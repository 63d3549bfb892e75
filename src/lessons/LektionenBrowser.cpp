#include "lessons/LektionenBrowser.h"

#include "app/AppState.h"
#include "app/MDI.h"
#include "exercise/Lektion.h"
#include "exercise/RunState.h"
#include "exercise/Transposer.h"
#include "exercise/Uebung.h"
#include "lessons/LektionenBrowserListe.h"
#include "lessons/MyLesson.h"
#include "platform/html/Html.h"
#include "platform/locale/Locale.h"
#include "platform/stream/Stream.h"
#include "platform/sys/Console.h"
#include "platform/sys/Notify.h"
#include "reports/LektionHtml.h"
#include "settings/ApiClass.h"
#include "settings/IniClass.h"

namespace {

constexpr int kStil = WINDOW_TITLEBAR | WINDOW_TOOL | WINDOW_CLIENTCOORDS | WINDOW_CENTER | WINDOW_HIDDEN;

Text BuchIni() { return DatenPfad + "Buch.ini"; }
Text LektionSektion(int n) { return "Lesen " + Text::FromInt(n); }

// The number of a book section ("EN 99" gives 99), 0 when it has none.
int BuchNummer(const Text& section) {
  int blank = 0;
  for (int i = section.Len(); i >= 1; --i)
    if (section.Asc(i) == ' ') {
      blank = i;
      break;
    }
  return blank ? section.Mid(blank + 1).ToInt() : 0;
}

// The template of the preview page: the book's or the lesson's.
Text SeitenVorlage() {
  return LektionenBrowser::ShowMode == LektionenBrowser::SHOW_BUECHER ? "BuchHtml.vorl" : "LektionHtml.vorl";
}

// The preview page could not be written (a read-only or full per-user
// folder): the learner would otherwise see an empty preview without a
// word. Told once per run; a template missing from the archive is no
// fault of the folder and only has its console line.
void SeiteNichtGeschrieben() {
  static bool gesagt = false;
  if (gesagt || ApiClass::FileExists(DatenPfad + SeitenVorlage()) == 0) return;
  gesagt = true;
  Notify(LocalizeString("{{PreviewNotWritten}}") + "\n\n" + BenutzerPfad + "Lektion.html");
}

}  // namespace

Text LektionenBrowser::BuchPraefix() { return SpracheNr == 1 ? "DE " : "EN "; }

void LektionenBrowser::FormLoad() {
  Window = CreateWindow("{{Select exercise}}...", 0, 0, 820, 440, MDI::Window, kStil);
  QuintenWindow = CreateWindow("{{Select Scale}}...", 0, 0, 488, 382, MDI::Window, kStil);
  SetGadgetColor(Window, 155, 155, 155);
  SetGadgetLayout(Window, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED);
  SetGadgetLayout(QuintenWindow, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED);

  // The list panel goes first: the heading lies on it and must stay on top.
  Gadget listPanel = CreatePanel(5, 5, 380, 390, Window, PANEL_SUNKEN);
  SetGadgetColor(listPanel, 200, 200, 200);
  // The heading shows the book's name on one line: at 18 points every
  // shipped name fits, in each language.
  UberGadget = CreateLabel("{{EXERCISE BOOKS}}", 16, 10, 358, 50, Window, LABEL_CENTER);
  SetGadgetFont(UberGadget, LookupGuiFont(GUIFONT_SYSTEM, 18));
  SetGadgetColor(UberGadget, 200, 200, 200);
  Button[BUT_OK] = CreateButton("{{OK}}", 700, 410, 100, 24, Window, BUTTON_OK);
  HtmlView = CreateHTMLView(385, 5, 430, 390, Window, HTMLVIEW_NONAVIGATE);
  // As wide as the panel allows, in a size at which the longest shipped
  // lesson name fits beside the scroll bar: no name needs a sideways one.
  ListBox = CreateListBox(4, 105, 372, 270, listPanel);
  SetGadgetFont(ListBox, LookupGuiFont(GUIFONT_SANSSERIF, 12));
  Panel = CreatePanel(1, 51, 360, 50, listPanel, PANEL_PLAIN);
  SetGadgetColor(Panel, 200, 200, 200);
  Button[BUT_ALL] = CreateButton("{{All}}", 5, 5, 150, 24, Panel, BUTTON_RADIO);
  Button[BUT_ANF] = CreateButton("{{Beginners}}", 5, 25, 150, 24, Panel, BUTTON_RADIO);
  Button[BUT_FORT] = CreateButton("{{Moderates}}", 200, 5, 150, 24, Panel, BUTTON_RADIO);
  Button[BUT_EXP] = CreateButton("{{Experts}}", 200, 25, 150, 24, Panel, BUTTON_RADIO);
  SetButtonState(Button[BUT_ALL], 1);
  // Wide enough for "{{Treble}}+{{Bass}}" in every language.
  SystemPanel = CreatePanel(390, 400, 305, 33, Window, PANEL_SUNKEN);
  SetGadgetColor(SystemPanel, 255, 222, 222);
  Button[BUT_VIOL] = CreateButton("{{Treble}}", 5, 2, 95, 24, SystemPanel, BUTTON_RADIO);
  Button[BUT_BASS] = CreateButton("{{Bass}}", 100, 2, 70, 24, SystemPanel, BUTTON_RADIO);
  Button[BUT_BEID] = CreateButton("{{Treble}}+{{Bass}}", 170, 2, 130, 24, SystemPanel, BUTTON_RADIO);
  SetButtonState(Button[BUT_VIOL], 1);
  HideGadget(SystemPanel);

  // Start-up has just put the language's default lessons in place: the
  // stored book's lessons go back over them, and its list opens on it.
  if (GespeichertesBuch() > 0) LastBookAuswahl = GespeichertesBuch();
  InstalliereGespeichertesBuch();
  QuintenFormLoad();
}

int LektionenBrowser::GespeichertesBuch() { return BuchNummer(IniClass::Lesen("", "Allgemein", "Buch")); }

bool LektionenBrowser::InstalliereGespeichertesBuch() {
  Text buch = IniClass::Lesen("", "Allgemein", "Buch");
  return !buch.Empty() && InstalliereSektion(buch);
}

bool LektionenBrowser::InstalliereBuch(int buch) { return InstalliereSektion(BuchPraefix() + Text::FromInt(buch)); }

bool LektionenBrowser::InstalliereSektion(const Text& section) {
  Text datei = IniClass::Lesen(BuchIni(), section, "Datei");
  if (datei.Empty()) {
    Print("No lesson file for exercise book \"" + section + "\"");
    return false;
  }
  // The learner's own book lives in the per-user folder, the others in
  // the archive.
  Text quelle = (BuchNummer(section) == 99 ? BenutzerPfad : DatenPfad) + datei;
  if (!CopyFile(quelle, LektionenDatei())) {
    Print("error while COPYING " + quelle);
    return false;
  }
  IniClass::UpdateIniFile(LektionenDatei());
  BuchInstalliert = true;
  return true;
}

void LektionenBrowser::ShowBooks() {
  LocalizeGadget(Window, "{{Change exercise book}}");
  LocalizeGadget(UberGadget, "{{EXERCISE BOOKS}}");
  HideGadget(Panel);
  Sektion = BuchPraefix();
  ShowMode = SHOW_BUECHER;
  ShowGadget(Window);
  HideGadget(SystemPanel);
  DisableGadget(MDI::Window);
  ClearGadgetItems(ListBox);
  auto books = BuecherListe(BuchIni(), Sektion, ApiClass::FileExists(MyLessonDatei()) == 1);
  for (const BrowserEintrag& e : books) AddGadgetItem(ListBox, e.text, Text::FromInt(e.nr));
  // The list opens on the book last highlighted, or on the first one when
  // that book is not offered (the learner's own book without its file).
  if (ListenIndex(LastBookAuswahl) < 0 && !books.empty()) LastBookAuswahl = books.front().nr;
  SelectGadgetItem(ListBox, ListenIndex(LastBookAuswahl));
  Vorschau(LastBookAuswahl);
}

void LektionenBrowser::Show() {
  Text buch = IniClass::Lesen("", "Allgemein", "Buch");
  // A stored value that names no book (hand-edited, or left by an old
  // version), or a book whose lessons could not be put back, is no book:
  // the learner chooses one first.
  Text name = buch.Empty() ? Text() : IniClass::Lesen(BuchIni(), buch, "Name");
  if (name.Empty() || !BuchInstalliert) {
    ShowBooks();
    return;
  }
  LocalizeGadget(Window, "{{Select exercise}}");
  SetGadgetText(UberGadget, name);
  ShowGadget(Panel);
  ShowMode = SHOW_LEKTIONEN;
  Sektion = "Lesen ";
  ShowGadget(Window);
  DisableGadget(MDI::Window);
  ClearGadgetItems(ListBox);
  for (const BrowserEintrag& e : LektionenListe(LektionenDatei(), SuchLevel))
    AddGadgetItem(ListBox, e.text, Text::FromInt(e.nr));
  int index = ListenIndex(LastLektionauswahl);
  SelectGadgetItem(ListBox, index);
  SystemWahlFuer(index >= 0 ? LastLektionauswahl : 0);
  Vorschau(LastLektionauswahl);
}

int LektionenBrowser::ListenIndex(int nr) {
  const Text extra = Text::FromInt(nr);
  for (int i = 0; i < CountGadgetItems(ListBox); ++i)
    if (GadgetItemExtra(ListBox, i) == extra) return i;
  return -1;
}

void LektionenBrowser::SystemWahlFuer(int lektion) {
  if (lektion > 0 && IniClass::Lesen(LektionenDatei(), LektionSektion(lektion), "System") == "?") {
    ShowGadget(SystemPanel);
    SetButtonState(Button[BUT_BASS], 0);
    SetButtonState(Button[BUT_BEID], 0);
    SetButtonState(Button[BUT_VIOL], 1);
    HtmlSystemWahl = 1;
  } else {
    HideGadget(SystemPanel);
    HtmlSystemWahl = 0;
  }
}

bool LektionenBrowser::HtmlAusBrowser(const Text& nr) {
  return ErstelleLektionHtml(SeitenVorlage(), Sektion, nr);
}

void LektionenBrowser::Vorschau(int nr) {
  // Only what the list offers is described: a hidden lesson or a missing
  // page shows the empty page rather than a stale description.
  const bool listed = ListenIndex(nr) >= 0;
  const bool page = listed && HtmlAusBrowser(Text::FromInt(nr));
  if (listed && !page) SeiteNichtGeschrieben();
  HtmlViewGo(HtmlView, BenutzerPfad + (page ? "Lektion.html" : "Leer.html"));
}

void LektionenBrowser::Event(const Gadget& source) {
  if (!source) return;
  if (source == Button[BUT_OK]) {
    if (ShowMode == SHOW_LEKTIONEN) LektionOk();
    else BuchOk();
    return;
  }
  if (source == QuintenPanel) {
    QuintenKlick();
    return;
  }
  if (source == ListBox) {
    Auswahl(EventData());
    return;
  }
  if (ShowMode != SHOW_LEKTIONEN) return;
  const int levels[] = {0, 1, 3, 5};
  for (int b = BUT_ALL; b <= BUT_EXP; ++b) {
    if (source == Button[b]) {
      SuchLevel = levels[b - BUT_ALL];
      Show();
      return;
    }
  }
  for (int b = BUT_VIOL; b <= BUT_BEID; ++b) {
    if (source == Button[b]) {
      HtmlSystemWahl = b - BUT_VIOL + 1;
      return;
    }
  }
  if (source == HtmlView) Print("HTML action " + Text::FromInt(HtmlSystemWahl));
}

void LektionenBrowser::Auswahl(int index) {
  Text extra = GadgetItemExtra(ListBox, index);
  if (extra.Empty()) return;
  int nr = extra.ToInt();
  if (ShowMode == SHOW_BUECHER) {
    LastBookAuswahl = nr;
  } else {
    LastLektionauswahl = nr;
    SystemWahlFuer(nr);
  }
  Vorschau(nr);
}

void LektionenBrowser::BuchOk() {
  if (ListenIndex(LastBookAuswahl) < 0) return;
  if (!InstalliereBuch(LastBookAuswahl)) {
    Notify(LocalizeString("{{Book not installed}}"));
    return;
  }
  IniClass::Schreiben("", "Allgemein", "Buch", Sektion + Text::FromInt(LastBookAuswahl));
  // The lesson numbers and the clef choice belonged to the old book.
  LastLektionauswahl = 1;
  HtmlSystemWahl = 0;
  Show();
}

void LektionenBrowser::LektionOk() {
  // Only a lesson the list offers is loaded: one hidden by the filter or
  // gone from the file would start a run on an empty lesson.
  if (ListenIndex(LastLektionauswahl) < 0) return;
  Transposer::Transpose = 0;
  if (LetzterSchrittTonarten() == 1) return;
  LektionStarten();
  EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, Window));
}

void LektionenBrowser::LektionStarten() {
  // The clef choice applies to a lesson that leaves its clef open, and to
  // no other.
  bool offen = IniClass::Lesen(LektionenDatei(), LektionSektion(LastLektionauswahl), "System") == "?";
  LadeLektion(LastLektionauswahl, offen ? HtmlSystemWahl : 0);
  Methode = MDI::SpielModeCheck();
  StarteMitMethode();
}
