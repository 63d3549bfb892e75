// The settings window's structure: the window, its tool bar, the four
// pages with their gadgets, and the small gadget helpers.
#include "app/Parameter.h"

#include <vector>

#include "app/AppState.h"
#include "app/MDI.h"
#include "exercise/RunState.h"
#include "settings/IniClass.h"
#include "settings/Lehrer.h"

namespace {

// The label of a note-name choice: the first three and the last four names
// of the octave as the data's name row gives them, so that label and notes
// never disagree.
Text NamenBeispiel(int typ) {
  std::vector<Text> names = IniClass::Lesen(DatenPfad + "Listen.ini", "NotenNamen", "Typ" + Text::FromInt(typ)).Split("|");
  if (names.size() < 21) return Text();
  return Text::Join({names[1], names[2], names[3], "...", names[17], names[18], names[19], names[20]}, " ");
}

void SeiteAllgemein(const Gadget& page) {
  using P = Parameter;
  // Far enough right that its caption, 170 pixels to the left, is seen.
  P::ComboBox[P::COMB_SPRACHE] = P::AddComboBox("{{Language/Sprache}}", 190, 300, page);
  for (const char* name : {"English", "Deutsch", "Czech"}) AddGadgetItem(P::ComboBox[P::COMB_SPRACHE], name);
  // Czech has no lessons, help or evaluation pages: listed, never chosen.
  DisableGadgetItem(P::ComboBox[P::COMB_SPRACHE], 2);
  if (Sprachen[3]) AddGadgetItem(P::ComboBox[P::COMB_SPRACHE], "New");

  P::Panel[P::PAN_INSTRUM] = CreatePanel(20, 20, 250, 120, page, PANEL_GROUP, "{{Instrument}}");
  Gadget box = P::Panel[P::PAN_INSTRUM];
  P::Button[P::BUT_INST_KLAVIER] = CreateButton("{{Fitting Piano}}", 10, 5, 200, 25, box, BUTTON_RADIO);
  P::Button[P::BUT_INST_LANGKLAVIER] = CreateButton("{{6 Octave Piano}}", 10, 25, 200, 25, box, BUTTON_RADIO);
  P::Button[P::BUT_INST_GUITAR] = CreateButton("{{Guitar}}", 10, 45, 200, 25, box, BUTTON_RADIO);
  DisableGadget(P::Button[P::BUT_INST_GUITAR]);

  P::Panel[P::PAN_NAME] = CreatePanel(320, 20, 250, 120, page, PANEL_GROUP, "{{Note name}}");
  box = P::Panel[P::PAN_NAME];
  P::Button[P::BUT_NAME_D] = CreateButton(NamenBeispiel(1), 10, 5, 200, 25, box, BUTTON_RADIO);
  P::Button[P::BUT_NAME_E] = CreateButton(NamenBeispiel(0), 10, 25, 200, 25, box, BUTTON_RADIO);
  P::Button[P::BUT_NAME_I] = CreateButton(NamenBeispiel(2), 10, 45, 200, 25, box, BUTTON_RADIO);
  P::Button[P::BUT_NAME_X] = CreateButton("{{individual}}", 10, 65, 200, 25, box, BUTTON_RADIO);
  DisableGadget(P::Button[P::BUT_NAME_X]);

  P::Panel[P::PAN_OKT] = CreatePanel(20, 160, 250, 120, page, PANEL_GROUP, "{{Octave designation}}");
  box = P::Panel[P::PAN_OKT];
  P::Button[P::BUT_OKT_0] = CreateButton("C,c,c'", 10, 5, 200, 25, box, BUTTON_RADIO);
  P::Button[P::BUT_OKT_1] = CreateButton("C,c,c1", 10, 25, 200, 25, box, BUTTON_RADIO);
  // Scientific names: middle C (c') is C4, so C and c are C2 and C3.
  P::Button[P::BUT_OKT_2] = CreateButton("C2,C3,C4", 10, 45, 200, 25, box, BUTTON_RADIO);

  P::Panel[P::PAN_LANG] = CreatePanel(320, 160, 250, 120, page, PANEL_GROUP, "{{Note Length}}");
  box = P::Panel[P::PAN_LANG];
  P::Panel[P::PAN_LANG_I] = CreatePanel(0, 0, 240, 75, box, PANEL_PLAIN);
  SetGadgetPixmap(P::Panel[P::PAN_LANG_I], LoadPixmap(DatenPfad + "quarter.png"), PANELPIXMAP_CENTER);
  // One box below each note: whole, half, quarter, eighth.
  const int xs[4] = {25, 80, 135, 190};
  for (int i = 0; i < 4; ++i)
    P::Button[P::BUT_LANG_1 + i] = CreateButton("", xs[i], 75, 32, 25, box, BUTTON_CHECKBOX);
}

void SeiteLehrer(const Gadget& page) {
  using P = Parameter;
  P::Label[P::LABEL_HOMEPAGE] = CreateLabel("{{Teacher}} ID:", 40, 40, 150, 23, page);
  P::TextField[P::LEHRER_ID_TEXT] = CreateTextField(40, 70, 100, 26, page);
  // The number goes into the settings file: only digits, so that nothing
  // typed can start a section or cut the line there, and no more of them
  // than a teacher number has.
  SetTextFieldMaxLength(P::TextField[P::LEHRER_ID_TEXT], LEHRER_STELLEN);
  SetGadgetFilter(P::TextField[P::LEHRER_ID_TEXT], [](const struct Event& e, void*) {
    if (e.id != EVENT_KEYCHAR || e.data < 32) return 1;
    if (e.data < '0' || e.data > '9') return 0;
    // The field shows "0" while no number is set: a digit typed, wherever
    // the cursor stands, takes its place, so that the number typed is the
    // number stored and all its digits fit.
    if (GadgetText(P::TextField[P::LEHRER_ID_TEXT]) == "0") SetGadgetText(P::TextField[P::LEHRER_ID_TEXT], "");
    return 1;
  });
}

void SeiteAusgabe(const Gadget& page) {
  using P = Parameter;
  P::Panel[P::PAN_SIG_OUT] = CreatePanel(2, 2, 150, 100, page, PANEL_PLAIN);
  // Both setting panels are wide enough for their lists and lie one below
  // the other.
  P::Panel[P::PAN_SET_MIDI_OUT] = CreatePanel(150, 90, 450, 100, page, PANEL_PLAIN);
  DisableGadget(P::Panel[P::PAN_SET_MIDI_OUT]);
  Gadget midi = P::Panel[P::PAN_SET_MIDI_OUT];
  P::ComboBox[P::COMB_MIDI_OUT] = P::AddComboBox("{{MIDI Ouput}}", 140, 5, midi);
  P::ComboBox[P::COMB_MIDI_GM] = P::AddComboBox("{{GM Instrument}}", 140, 35, midi);
  P::CreateMySlider(P::SLID_TON_KAN, "{{Midi Out channel}}  ", 140, 65, midi, 1, P::HIGHEST_OUTPUT_CHANNEL, 1);

  P::Panel[P::PAN_SET_AUDIO_OUT] = CreatePanel(150, 10, 450, 80, page, PANEL_PLAIN);
  DisableGadget(P::Panel[P::PAN_SET_AUDIO_OUT]);
  Gadget audio = P::Panel[P::PAN_SET_AUDIO_OUT];
  P::ComboBox[P::COMB_AUDIO_OUT] = P::AddComboBox("{{Audio Output}}", 140, 5, audio);
  P::ComboBox[P::COMB_AUDIO_GM] = P::AddComboBox("{{Audio Instrument}}", 140, 35, audio);

  P::Button[P::BUT_OUT_AUDIO] = CreateButton("Audio Out", 10, 5, 100, 25, P::Panel[P::PAN_SIG_OUT], BUTTON_RADIO);
  P::Button[P::BUT_OUT_MIDI] = CreateButton("MIDI OUT", 10, 35, 100, 25, P::Panel[P::PAN_SIG_OUT], BUTTON_RADIO);
  P::Button[P::BUT_TONAN] = CreateButton("{{Key sound on}}", 10, 200, 150, 24, page, BUTTON_CHECKBOX);
  SetButtonState(P::Button[P::BUT_TONAN], 1);
  P::Button[P::BUT_TESTTON] = CreateButton("{{Test}}", 370, 230, 90, 30, page);
}

void SeiteEingabe(const Gadget& page) {
  using P = Parameter;
  P::Panel[P::PAN_EMPFANG] = CreatePanel(10, 200, 450, 140, page, PANEL_GROUP, "{{Input Test}}");
  P::Panel[P::PAN_SIG_IN] = CreatePanel(2, 2, 150, 150, page, PANEL_PLAIN);
  P::Panel[P::PAN_AMPEL] = CreatePanel(10, 10, 40, 100, P::Panel[P::PAN_EMPFANG], PANEL_PLAIN);
  P::ComboBox[P::COMB_MIDI_IN] = P::AddComboBox("{{MIDI Input}}", 320, 35, page);
  P::CreateMySlider(P::SLID_IN_KANAL, "{{Midi In channel}}  ", 320, 65, page, 1, 16, 1);
  P::ComboBox[P::COMB_AUDIO_IN] = P::AddComboBox("{{Audio Input}}", 320, 125, page);
  Gadget radios = P::Panel[P::PAN_SIG_IN];
  P::Button[P::BUT_IN_TASTE] = CreateButton("{{Computer}}", 10, 35, 100, 25, radios, BUTTON_RADIO);
  P::Button[P::BUT_IN_MIDI] = CreateButton("MIDI IN", 10, 60, 100, 25, radios, BUTTON_RADIO);
  P::Button[P::BUT_IN_AUDIO] = CreateButton("Audio In", 10, 85, 100, 25, radios, BUTTON_RADIO);

  SetGadgetPixmap(P::Panel[P::PAN_AMPEL], P::Ampelbild[0], PANELPIXMAP_CENTER);
  P::AmpelZustand = 0;
  Gadget test = P::Panel[P::PAN_EMPFANG];
  // Wide enough for the lamps' names in every language, each on one line.
  P::Label[P::LABEL_KEIN] = CreateLabel("{{No contact}}", 60, 22, 130, 23, test);
  P::Label[P::LABEL_AKTIV] = CreateLabel("{{MIDI active}}", 60, 55, 130, 23, test);
  P::Label[P::LABEL_NOTEDA] = CreateLabel("{{Note received}}", 60, 84, 130, 23, test);
  P::Label[P::LABEL_MIDIERGEBNIS] = CreateLabel("Channel=?   Note=?   Velo=?", 200, 84, 230, 23, test);
}

}  // namespace

void Parameter::FormLoad() {
  // Only the newest window is used: the one of an earlier opening goes,
  // with every gadget of it.
  if (Window) FreeGadget(Window);
  Panel = {};
  Slider = {};
  TextField = {};
  Button = {};
  ComboBox = {};
  Label = {};
  SliderCaption = {};

  // Built hidden and shown once it is filled: a window mapped and at once
  // withdrawn again can be lost to the window manager, which may finish
  // managing it after the second mapping was asked for and then withdraw
  // it, never to show it.
  Window = CreateWindow("{{Settings}}", 0, 0, 600, 400, MDI::Window,
                        WINDOW_TITLEBAR | WINDOW_CLIENTCOORDS | WINDOW_CENTER | WINDOW_HIDDEN);
  SetGadgetLayout(Window, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED);
  Ampelbild[2] = LoadPixmap(DatenPfad + "AmpelGrun.png");
  Ampelbild[1] = LoadPixmap(DatenPfad + "AmpelGelb.png");
  Ampelbild[0] = LoadPixmap(DatenPfad + "AmpelRot.png");
  ToolBar = CreateToolBar(DatenPfad + "toolbar2.png", 0, 0, 0, 0, Window);
  SetGadgetColor(ToolBar, 255, 255, 255);

  // The pages fill the client area below the tool bar, less the OK row.
  for (int page : {PAN_MIDI_OUT, PAN_ALLG, PAN_MIDI_IN, PAN_ALLG2})
    Panel[page] = CreatePanel(-2, 0, ClientWidth(Window) + 4, ClientHeight(Window) - 50, Window, PANEL_SUNKEN);
  Button[BUT_OK] = CreateButton("OK", 400, 360, 100, 24, Window, BUTTON_OK);

  SeiteAllgemein(Panel[PAN_ALLG]);
  SeiteLehrer(Panel[PAN_ALLG2]);
  SeiteAusgabe(Panel[PAN_MIDI_OUT]);
  SeiteEingabe(Panel[PAN_MIDI_IN]);
  DisableGadget(Button[BUT_IN_AUDIO]);

  Form_Setup();

  ShowGadget(Panel[PAN_ALLG]);
  HideGadget(Panel[PAN_MIDI_IN]);
  HideGadget(Panel[PAN_MIDI_OUT]);
  HideGadget(Panel[PAN_ALLG2]);
  ShowGadget(Window);
  DisableGadget(MDI::Window);
}

void Parameter::CreateMySlider(int index, const Text& caption, int x, int y, const Gadget& group, int min, int max,
                               int value) {
  SliderCaption[index] = CreateLabel(caption + " ", x - 150, y + 3, 150, 20, group, LABEL_RIGHT);
  Slider[index] = CreateSlider(x, y, 32, 26, group, SLIDER_HORIZONTAL | SLIDER_STEPPER);
  TextField[index] = CreateLabel(Text::FromInt(value), x + 32, y + 1, 40, 26, group, LABEL_CENTER | LABEL_SUNKENFRAME);
  SetSliderRange(Slider[index], min, max);
  SetSliderValue(Slider[index], value);
}

void Parameter::SetMySliderValue(int index, int value, const Text& suffix) {
  SetSliderValue(Slider[index], value);
  SetGadgetText(TextField[index], Text::FromInt(value) + suffix);
}

Gadget Parameter::AddComboBox(const Text& caption, int x, int y, const Gadget& group) {
  CreateLabel(caption, x - 170, y + 2, 150, 24, group, LABEL_RIGHT);
  return CreateComboBox(x, y, 250, 32, group);
}

int Parameter::SelectComboBox(const Gadget& combo, const Text& text) {
  const int count = CountGadgetItems(combo);
  if (count == 0) {
    DisableGadget(combo);
    return -1;
  }
  for (int i = 0; i < count; ++i) {
    if (GadgetItemText(combo, i) == text) {
      SelectGadgetItem(combo, i);
      return i;
    }
  }
  SelectGadgetItem(combo, 0);
  return -1;
}
