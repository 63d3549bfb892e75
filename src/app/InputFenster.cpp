#include "app/InputFenster.h"

#include "app/AppState.h"
#include "app/MDI.h"
#include "app/QuestionFenster.h"
#include "settings/IniClass.h"

namespace {

// The hand code keeps the first three letters of the name, and only the
// letters A to Z survive its arithmetic.
bool NameErlaubt(const Text& name) {
  if (name.Len() < 3) return false;
  for (int i = 1; i <= name.Len(); ++i) {
    int c = name.Asc(i);
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  }
  return true;
}

// The button's caption: the token's text up to "||". The same token ends
// the lesson assistant, which shows the rest as the text of its last page;
// on the button that rest would push the word itself out of sight.
Text KnopfText(const Text& token) {
  Text text = LocalizeString(token);
  int cut = text.Instr("||");
  return cut > 0 ? text.Left(cut - 1) : text;
}

}  // namespace

void InputFenster::FormLoad() {
  Window = CreateWindow("{{Input Name}}", 0, 0, 400, 180, MDI::Window, WINDOW_CENTER | WINDOW_HIDDEN);
  SetGadgetColor(Window, 222, 222, 222);
  SetGadgetLayout(Window, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED);
  Button[BUT_OK] = CreateButton("{{Ready}}", 270, 140, 80, 24, Window, BUTTON_OK);
  TextFeld = CreateTextField(30, 80, 300, 44, Window);
  Label = CreateLabel("{{Phrase58}}", 30, 10, 350, 60, Window);
  SetGadgetFont(TextFeld, LookupGuiFont(GUIFONT_SANSSERIF, 20));
  SetGadgetFont(Label, LookupGuiFont(GUIFONT_SANSSERIF, 16));
}

void InputFenster::ShowAs(int mode) {
  ShowGadget(Window);
  DisableGadget(MDI::Window);
  WasIstZuSehen = mode;
  NameAngenommen = false;
  LocalizeGadget(Label, "{{Phrase58}}");
  SetGadgetText(Button[BUT_OK], KnopfText("{{Ready}}"));
  SetGadgetText(TextFeld, IniClass::Lesen("", "Allgemein", "User"));
  ActivateGadget(Window);
  // The learner types the name straight away, without a click first.
  ActivateGadget(TextFeld);
}

void InputFenster::Event(const Gadget& source) {
  if (source == Button[BUT_OK] && WasIstZuSehen == 0) CheckUserInput(GadgetText(TextFeld));
}

void InputFenster::Schliessfeld() {
  if (WasIstZuSehen == 0) CheckUserInput(GadgetText(TextFeld));
}

bool InputFenster::CheckUserInput(const Text& name) {
  if (!NameErlaubt(name)) {
    // The name stays as typed, and the prompt says what a name may hold.
    LocalizeGadget(Label, "{{Name rule}}");
    return false;
  }
  IniClass::Schreiben("", "Allgemein", "User", name);
  SpielerMausZeit = IniClass::Value("", name, "MausZeit");
  NameAngenommen = true;
  EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, Window));
  if (SpielerMausZeit == 0) QuestionFenster::Show();
  return true;
}
