// The assistant's window and its step machine: what each step shows, where
// Continue and Back lead, and the save at the end.
#include "lessons/LektionenAssistent.h"

#include "app/InfoFenster.h"
#include "app/MDI.h"
#include "exercise/RunState.h"
#include "lessons/AssiTasten.h"
#include "lessons/AssiZustand.h"
#include "lessons/LektionenBrowser.h"
#include "lessons/LektionenBrowserListe.h"
#include "lessons/MyLesson.h"
#include "platform/locale/Locale.h"
#include "platform/sys/Notify.h"

namespace {

// The fewest notes a lesson is made of.
constexpr int kMindestNoten = 5;

// Every step's text passes through LocalizeString, and the marks ZeichneAssistent draws are placed
// by this text's line positions.
void SetzeText(const Text& text) { AssiText->PText = LocalizeString(text); }

// Steps 10 to 12 are the bass pages (staff 1), and steps 14 to 16 are the treble pages (staff 2).
void ZeigeTastaturSeite(int step, const Text& text) {
  SetzeText(text);
  const int staff = step <= 12 ? 1 : 2;
  const int kind = AssiSeitenArt(step, AssiTonart, AssiMitKreuz);
  // The flat wording is used on a flat page, and also on a scale-tone page (10 or 14) in a flat
  // key: step 10 in key 1 has kind 0 but is written with flats.
  const bool beSeite = kind == 2 || ((step == 10 || step == 14) && AssiIstBeTonart(AssiTonart));
  // The page names the accidental its black keys are written with.
  if (beSeite) AssiText->ReplaceZeichen(LocalizeString("{{written with sharps}}"), LocalizeString("{{written with flats}}"));
  // AssiTastenErlaubt stores the page kind in AssiTastenModus, and AssiNotenFeld reads it when
  // Continue leaves pages 11, 12, 15 and 16.
  AssiTastenErlaubt(staff, kind);
}

// Each call sets the range and the starting value, so a slider step opens at the value passed
// here, not at the one chosen before.
void ZeigeSchieber(const Text& text, int min, int max, int value) {
  SetzeText(text);
  ShowGadget(LektionenAssistent::Panel);
  SetSliderRange(LektionenAssistent::Scroller, min, max);
  SetSliderValue(LektionenAssistent::Scroller, value);
}

// Both name fields are hidden together: on the way forward to the save step, on Back from step 31,
// and when the assistant opens.
void VersteckeNamenFelder() {
  HideGadget(LektionenAssistent::TextBox);
  HideGadget(LektionenAssistent::NameBox);
}

// The step after the last keyboard page of the bass staff.
int NachBass() { return AssiSystem == 3 ? 14 : 20; }

// The largest step a line names, in semitones as the lesson loader reads
// it: a second 2, a third 4, a fourth 5, a fifth 7, an octave 12.
int IntervallAusZeile(int line) {
  switch (line) {
    case 5: return 2;
    case 7: return 4;
    case 9: return 5;
    case 11: return 7;
    case 13: return 12;
    default: return 999;  // any
  }
}

// Writes the lesson under the first free number. False (and the step
// stays) when nothing was saved.
bool Speichere() {
  AssiName = MyLessonText(GadgetText(LektionenAssistent::NameBox)).Trim();
  AssiBeschreibung = GadgetText(LektionenAssistent::TextBox);
  const int n = FreieMyLessonNummer();
  if (MyLessonBelegt(n)) {
    // Every number is taken: overwriting a lesson would lose it.
    Notify(LocalizeString("{{Own exercises full}}"));
    return false;
  }
  if (AssiName.Empty()) AssiName = "Lektion User " + Text::FromInt(n);
  // After a failed save the fields keep what was typed, so Continue can try again from step 38.
  if (!SpeichereMyLesson(n)) {
    Notify(LocalizeString("{{Own exercise not saved}}"));
    return false;
  }
  // The next lesson starts with empty fields, not as a copy of this one.
  SetGadgetText(LektionenAssistent::NameBox, "");
  SetGadgetText(LektionenAssistent::TextBox, "");
  // With the own book chosen, its lessons list the new one at once.
  if (LektionenBrowser::GespeichertesBuch() == 99) LektionenBrowser::InstalliereGespeichertesBuch();
  return true;
}

// Continue: the step's action, then the step it leads to.
int Weiter(int step) {
  // Each case reads what its step chose before ZeigeAssiSchritt resets AssiAuswahl; returning the
  // same step keeps the user on that page.
  switch (step) {
    case 0:
      AssiAuswahl = 3;
      return 1;
    case 1:
      return AssiAuswahl >= 3 && AssiAuswahl <= 14 && AssiAuswahl != 9 ? 2 : 1;
    case 2:
      return 3;
    case 3:
      // A key left at its preselection was never clicked, so its rows were never loaded; they are
      // loaded here, before the keyboard pages read TonartAktiv.
      LadeTonartListen(AssiTonart);
      AssiNoten.fill(0);
      if (AssiAuswahl == 6) AssiSystem = 1;
      else if (AssiAuswahl == 8) AssiSystem = 2;
      else if (AssiAuswahl == 10) AssiSystem = 3;
      else return 3;
      return AssiAuswahl == 6 ? 14 : 10;
    case 10:
      // Only Continue records a page's keys; Back returns to step 3, which clears the notes.
      AssiNotenFeld(10, AssiTonart);
      // A second page follows when sharps or flats are allowed, and a third only when both are:
      // sharps alone gives pages 10 and 11, then NachBass.
      return AssiMitKreuz == 1 || AssiMitBe == 1 ? 11 : NachBass();
    case 11:
      AssiNotenFeld(11, AssiTonart);
      return AssiMitKreuz == 1 && AssiMitBe == 1 ? 12 : NachBass();
    case 12:
      AssiNotenFeld(12, AssiTonart);
      return NachBass();
    case 14:
      AssiNotenFeld(14, AssiTonart);
      return AssiMitKreuz == 1 || AssiMitBe == 1 ? 15 : 20;
    case 15:
      AssiNotenFeld(15, AssiTonart);
      return AssiMitKreuz == 1 && AssiMitBe == 1 ? 16 : 20;
    case 16:
      AssiNotenFeld(16, AssiTonart);
      return 20;
    case 20:
      // AssiNotenFeld ends every code with a bar, so 105|3| becomes 105|3.
      if (AssiNotenText.EndsWith("|")) AssiNotenText = AssiNotenText.Left(AssiNotenText.Len() - 1);
      if (AssiAnzahl(0, 199) >= kMindestNoten) return 22;
      Notify(LocalizeString("{{Choose more notes}}"));
      return 20;
    case 22:
      AssiIntervall = IntervallAusZeile(AssiAuswahl);
      return 23;
    case 23:
      // The slider is read only on Continue, so moving it and then going Back keeps the earlier
      // value.
      AssiSpielZeit = SliderValue(LektionenAssistent::Scroller);
      return 24;
    case 24:
      AssiMaxRichtig = SliderValue(LektionenAssistent::Scroller);
      return 25;
    case 25:
      AssiMaxFalsch = SliderValue(LektionenAssistent::Scroller);
      HideGadget(LektionenAssistent::Panel);
      // Step 26, the two-hands question, comes only with at least 4 bass and 5 treble notes;
      // otherwise one hand is set and the step is skipped.
      if (AssiGenugNoten() == 1) return 26;
      AssiZweiHand = 0;
      return 30;
    case 26:
      AssiZweiHand = (AssiAuswahl - 5) / 2;
      return 30;
    case 30:
      AssiLevel = (AssiAuswahl - 5) / 2 + 1;
      return 31;
    case 31:
      VersteckeNamenFelder();
      return 38;
    case 38:
      return Speichere() ? 40 : 38;
    default:
      return step;
  }
}

void ZeigeFortschritt() {
  // The bar shows the share of steps reached, out of 41: step 20 gives 21 / 41, about 0.51, and
  // step 40 gives 1.
  AssiFortschritt = static_cast<double>(AssiSchritt + 1) / (ASSI_LETZTER_SCHRITT + 1);
  UpdateProgBar(LektionenAssistent::Progress, AssiFortschritt);
}

void SchieberText() {
  // Only steps 23 to 25 call this, so the last choice is step 25's; it runs on each slider move,
  // so the number follows the slider.
  const char* einheit = AssiSchritt == 23 ? " {{Seconds}}" : AssiSchritt == 24 ? " {{right notes}}" : " {{wrong notes}}";
  AssiText->PText = LocalizeString("{{Step}} 9 {{End game after}}||") +
                    Text::FromInt(SliderValue(LektionenAssistent::Scroller)) + LocalizeString(einheit);
}

}  // namespace

void AssiVorzeichenDerTonart() {
  if (AssiIstKreuzTonart(AssiTonart)) AssiWahl[6] = 1;
  if (AssiIstBeTonart(AssiTonart)) AssiWahl[8] = 1;
  AssiMitKreuz = AssiWahl[6];
  AssiMitBe = AssiWahl[8];
  AssiMitAufloesung = AssiWahl[10];
}

// Returning 0 drops the event: Enter presses and typed equals signs never reach the description
// field.
int AssiNamenFilter(const Event& event, void*) {
  if (event.id == EVENT_KEYDOWN && event.data == KEY_ENTER) return 0;
  if (event.id == EVENT_KEYCHAR && event.data == '=') return 0;
  return 1;
}

// The keyboard pages and the summary go back to step 3, which clears the chosen notes; 26 and 30
// go back to the first slider; unlisted steps such as 40 stay.
int AssiZurueckVon(int step) {
  switch (step) {
    case 0: case 1: return 0;
    case 2: case 3: return 1;
    case 10: case 11: case 12: case 14: case 15: case 16: case 20: return 3;
    case 22: return 20;
    case 23: case 24: case 25: return 22;
    case 26: case 30: return 23;
    case 31: return 30;
    case 38: return 31;
    default: return step;
  }
}

// The window is created hidden; the description field, the name field and the slider panel stay
// hidden until their steps show them.
void LektionenAssistent::FormLoad() {
  Window = CreateWindow("{{Create lesson}}", 0, 0, 800, 440, MDI::Window,
                        WINDOW_TITLEBAR | WINDOW_TOOL | WINDOW_CLIENTCOORDS | WINDOW_CENTER | WINDOW_HIDDEN);
  SetGadgetColor(Window, 155, 155, 155);
  SetGadgetLayout(Window, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED);
  Canvas = CreateCanvas(3, 3, 790, 380, Window);
  SetGadgetLayout(Canvas, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED);
  const GuiFont schrift = LookupGuiFont(GUIFONT_SANSSERIF, 13);
  TextBox = CreateTextArea(50, 250, 500, 90, Canvas, TEXTAREA_WORDWRAP);
  SetGadgetFont(TextBox, schrift);
  SetGadgetFilter(TextBox, AssiNamenFilter);
  HideGadget(TextBox);
  NameBox = CreateTextField(50, 200, 300, 20, Canvas);
  SetGadgetFont(NameBox, schrift);
  // No longer a name than the list of the learner's own book shows whole.
  SetTextFieldCheck(NameBox,
                    [](const Text& name) { return ItemFitsListBox(LektionenBrowser::ListBox, ListenText(name)); });
  HideGadget(NameBox);
  Panel = CreatePanel(50, 250, 400, 50, Canvas, PANEL_SUNKEN);
  SetGadgetColor(Panel, 255, 255, 255);
  HideGadget(Panel);
  Scroller = CreateSlider(20, 10, 360, 24, Panel, SLIDER_HORIZONTAL | SLIDER_TRACKBAR);
  SetSliderRange(Scroller, 30, 180);
  Button[BUT_OK] = CreateButton("{{Continue}}", 500, 410, 100, 24, Window, BUTTON_PUSH_FLAG);
  Button[BUT_BACK] = CreateButton("{{Back}}", 350, 410, 100, 24, Window, BUTTON_PUSH_FLAG);
  Button[BUT_HELP] = CreateButton("{{Help}}", 100, 410, 100, 24, Window, BUTTON_PUSH_FLAG);
  Progress = CreateProgBar(40, 385, 500, 12, Window);
  SetGadgetColor(Progress, 0, 0, 255);
  AssiTastaturBild = LoadImage(DatenPfad + "Tastatur4.png");
}

// Each opening starts at step 0 with a new step text, while the choices in AssiZustand carry over;
// only mode 0 draws the step.
void LektionenAssistent::ShowAs(int mode) {
  // A close by the title bar leaves whatever its step had shown.
  HideGadget(Panel);
  VersteckeNamenFelder();
  ShowGadget(Window);
  DisableGadget(MDI::Window);
  WasIstZuSehen = mode;
  AssiText = TextTyp::CreateOne(20, 20, 500, "arial.ttf", 18);
  AssiText->PText = "Hallo";
  AssiSchritt = 0;
  if (WasIstZuSehen == 0) ZeigeAssiSchritt();
  ZeigeFortschritt();
}

void LektionenAssistent::Event(const Gadget& source) {
  if (!source || !AssiText) return;
  if (source == Scroller) {
    if (AssiSchritt >= 23 && AssiSchritt <= 25) SchieberText();
    return;
  }
  if (source == Button[BUT_HELP]) {
    InfoFenster::ShowAs(1, "anleitung.html");
    return;
  }
  if (source == Button[BUT_OK]) {
    if (AssiSchritt == ASSI_LETZTER_SCHRITT) {
      // Closed as its close box closes it, so that both ways leave the
      // main window and its menu alike.
      AssiSchritt = 0;
      EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, Window));
      return;
    }
    AssiSchritt = Weiter(AssiSchritt);
  } else if (source == Button[BUT_BACK]) {
    // Step 22 does not hide the slider panel, so Back from a slider step hides it here.
    if (AssiSchritt >= 23 && AssiSchritt <= 25) HideGadget(Panel);
    if (AssiSchritt == 31) VersteckeNamenFelder();
    AssiSchritt = AssiZurueckVon(AssiSchritt);
  } else {
    return;
  }
  if (WasIstZuSehen == 0) ZeigeAssiSchritt();
  ZeigeFortschritt();
}

void ZeigeAssiSchritt() {
  // Each shown step starts with no ticks and no selection except the preset its case gives, which
  // is what Continue reads when nothing was clicked.
  for (int i = 0; i <= 21; ++i) AssiWahl[i] = 0;
  AssiAuswahl = -1;
  switch (AssiSchritt) {
    case 0:
      SetzeText("{{EXERCISE CREATION WIZZARD}}||{{Phrase24}}");
      break;
    case 1:
      SetzeText("{{Step}} 1 {{Phrase28}}");
      AssiAuswahl = 3;
      AssiTonart = 0;
      break;
    case 2:
      SetzeText("{{Step}} 2||{{Phrase25}}");
      AssiVorzeichenDerTonart();
      break;
    case 3:
      SetzeText("{{Step}} 3||{{Phrase29}}");
      AssiAuswahl = 6;
      AssiNotenText = "";
      AssiNoten.fill(0);
      AssiTasten.fill(0);
      break;
    case 10: ZeigeTastaturSeite(10, "{{Step}} 4||{{Phrase34}}"); break;
    case 11: ZeigeTastaturSeite(11, "{{Step}} 4b||{{Phrase35}}"); break;
    case 12: ZeigeTastaturSeite(12, "{{Step}} 4c||{{Phrase36}}"); break;
    case 14: ZeigeTastaturSeite(14, "{{Step}} 5||{{Phrase37}}"); break;
    case 15: ZeigeTastaturSeite(15, "{{Step}} 5b||{{Phrase38}}"); break;
    case 16: ZeigeTastaturSeite(16, "{{Step}} 5c||{{Phrase39}}"); break;
    case 20:
      SetzeText("{{Step}} 6 {{Phrase40}}");
      LektionenAssistent::BuildAssiNoten();
      break;
    case 22:
      SetzeText("{{Step}} 8 {{Phrase43}}");
      AssiAuswahl = 5;
      break;
    case 23: ZeigeSchieber("{{Step}} 9a {{End game after}}|| 60 {{Seconds}}", 30, 180, 60); break;
    case 24: ZeigeSchieber("{{Step}} 9b {{End game after}}|| 30 {{right notes}}", 10, 50, 30); break;
    case 25: ZeigeSchieber("{{Step}} 9c {{End game after}}|| 10 {{wrong notes}}", 5, 15, 10); break;
    case 26:
      SetzeText("{{Step}} 10  {{Phrase44}}");
      AssiAuswahl = 5;
      break;
    case 30:
      SetzeText(
          "{{Step}} 11 {{Phrase42}}• {{for absolut beginners}}||• {{for intermediate learner}}||• {{for avarage "
          "musician}}||• {{for experienced musician}}||• {{for experts}}");
      AssiAuswahl = 9;
      break;
    case 31:
      SetzeText("{{Step}} 12 {{Phrase51}}");
      ShowGadget(LektionenAssistent::TextBox);
      ShowGadget(LektionenAssistent::NameBox);
      break;
    case 38:
      SetzeText("{{Step}} 13 {{Phrase53}}");
      break;
    case 40:
      SetzeText("{{Ready}}");
      break;
    default:
      break;
  }
}
