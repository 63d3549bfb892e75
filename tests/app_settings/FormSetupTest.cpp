// Opening the settings window: what each settings file and set of MIDI
// ports gives as ticked, enabled and selected gadgets, as applied values
// and as repairs written back to the file.
#include <set>

#include "SettingsFixture.h"
#include "app/AppState.h"
#include "exercise/ChromaTyp.h"
#include "exercise/RunState.h"
#include "midi/TMusiker.h"
#include "midi/TestPorts.h"

using namespace settings_test;

namespace {

// One settings file and port set, with what opening the window must show for them: the buttons
// that are ticked, the extra ones that are disabled, the keys stored afterwards, the selected
// combo items, and the values that are applied.
struct Case {
  const char* name;
  std::string file;
  // The names offered as MIDI outputs and inputs; an empty list leaves that side with no port, and
  // the loop expects its combo box to be disabled then.
  std::vector<Text> outs, ins;
  std::set<int> ticked;    // every ticked radio and check box
  std::set<int> disabled;  // the buttons disabled beyond the three always disabled
  std::vector<std::pair<const char*, const char*>> keys;  // "Section/Key", stored value ("" none)
  // Expected selection of the language, instrument, MIDI output and MIDI input combo boxes.
  int sprache, gm, midiOut, midiIn;                        // selected items, -1 none
  bool midiPanel;  // the MIDI output settings enabled (else the audio ones)
  // Expected output and input slider values, OktavNotation and ScrollEingabe after opening; lehrer
  // is the text the LEHRER_ID_TEXT field must show.
  int kanal, inKanal, oktav, scroll;
  const char* lehrer;
};

// Joined by With to each case's own disabled set before comparing, so a case names only its extra
// ones.
const std::set<int> kImmerAus = {P::BUT_INST_GUITAR, P::BUT_NAME_X, P::BUT_IN_AUDIO};
const std::vector<Text> kOuts = {"Synth A", "Synth B"};
// The loop-back port stands first, so the fresh-file case proves that index 1, not 0, becomes the
// stored input.
const std::vector<Text> kIns = {"Midi Through Port-0", "Piano Keys", "Organ"};

// Looks only at indices 0 to 29 of P::Button, skips null gadgets, and collects those whose state
// is set.
std::set<int> Ticked() {
  std::set<int> out;
  for (int i = 0; i < 30; ++i)
    if (P::Button[i] && ButtonState(P::Button[i])) out.insert(i);
  return out;
}

// Same scan as Ticked, collecting the indices whose gadget is not enabled.
std::set<int> Disabled() {
  std::set<int> out;
  for (int i = 0; i < 30; ++i)
    if (P::Button[i] && !Enabled(P::Button[i])) out.insert(i);
  return out;
}

// Takes a by value, so it returns the union without changing either argument.
std::set<int> With(std::set<int> a, const std::set<int>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

}  // namespace

using FormSetupTest = SettingsTest;

TEST_F(FormSetupTest, EverySettingsFileAndPortSetFillsTheWindowAsStored) {
  // The ticks a file with none of the relevant keys gives, shared by every case whose stored
  // values leave those buttons at their defaults.
  const std::set<int> usual = {P::BUT_INST_LANGKLAVIER, P::BUT_NAME_E, P::BUT_OKT_0, P::BUT_LANG_2,
                               P::BUT_LANG_3, P::BUT_OUT_AUDIO, P::BUT_IN_TASTE};
  // Trailing fields run sprache, gm, midiOut, midiIn, midiPanel, kanal, inKanal, oktav, scroll,
  // lehrer. For example, "edited far above" stores MidiKanal=10 and MidiInKanal=40, which open as
  // 9 and 16 and are written back. MidiInstrument=200 selects gm item 87 yet stays stored as 200.
  const Case cases[] = {
      {"fresh file, no ports", "", {}, {}, usual, {P::BUT_OUT_MIDI, P::BUT_IN_MIDI},
       {{"Allgemein/Instrument", "1"}, {"Allgemein/NoteLang", "4|2"}, {"MIDI/MidiInDevice", ""},
        {"MIDI/SignalOut", ""}, {"MIDI/MidiKanal", "1"}},
       0, 0, -1, -1, false, 1, 1, 0, 1, "0"},
      // The loop-back port is never what a learner means: the first real
      // keyboard becomes the stored input.
      {"fresh file with ports", "", kOuts, kIns, usual, {},
       {{"Allgemein/Instrument", "1"}, {"MIDI/MidiInDevice", "Piano Keys"}, {"MIDI/MidiOutDevice", ""}},
       0, 0, 0, 1, false, 1, 1, 0, 1, "0"},
      {"MIDI out stored, no output port", "[MIDI]\nSignalOut=1\n", {}, kIns, usual, {P::BUT_OUT_MIDI},
       {{"MIDI/SignalOut", "0"}}, 0, 0, -1, 1, false, 1, 1, 0, 1, "0"},
      {"MIDI out stored with its port", "[MIDI]\nSignalOut=1\nMidiOutDevice=Synth B\nMidiInDevice=Organ\n", kOuts,
       kIns,
       {P::BUT_INST_LANGKLAVIER, P::BUT_NAME_E, P::BUT_OKT_0, P::BUT_LANG_2, P::BUT_LANG_3, P::BUT_OUT_MIDI,
        P::BUT_IN_TASTE},
       {}, {{"MIDI/SignalOut", "1"}, {"MIDI/MidiInDevice", "Organ"}}, 0, 0, 1, 2, true, 1, 1, 0, 1, "0"},
      {"MIDI in stored, no input port", "[MIDI]\nSignalIn=1\n", kOuts, {}, usual, {P::BUT_IN_MIDI},
       {{"MIDI/SignalIn", "0"}, {"MIDI/MidiInDevice", ""}}, 0, 0, 0, -1, false, 1, 1, 0, 1, "0"},
      // A port no longer there selects the first, and the stored one stays.
      {"stored ports gone", "[MIDI]\nSignalIn=1\nMidiInDevice=Gone\nMidiOutDevice=Gone too\n", kOuts, kIns,
       {P::BUT_INST_LANGKLAVIER, P::BUT_NAME_E, P::BUT_OKT_0, P::BUT_LANG_2, P::BUT_LANG_3, P::BUT_OUT_AUDIO,
        P::BUT_IN_MIDI},
       {}, {{"MIDI/SignalIn", "1"}, {"MIDI/MidiInDevice", "Gone"}, {"MIDI/MidiOutDevice", "Gone too"}},
       0, 0, 0, 0, false, 1, 1, 0, 1, "0"},
      // Numbers no list holds are brought to items that exist.
      {"edited far above", "[Allgemein]\nSprache=200\nInstrument=7\nKurzesKlavier=1\nNotenNamen=3\nOktavName=2\n"
       "NoteLang=4|4|1|1\nLehrer=77\n[MIDI]\nMidiInstrument=200\nMidiKanal=10\nMidiInKanal=40\nTastaturTonAn=1\n"
       "SignalIn=2\n", {}, {},
       {P::BUT_INST_KLAVIER, P::BUT_NAME_E, P::BUT_OKT_2, P::BUT_LANG_2, P::BUT_LANG_4, P::BUT_OUT_AUDIO,
        P::BUT_IN_TASTE, P::BUT_TONAN},
       {P::BUT_OUT_MIDI, P::BUT_IN_MIDI},
       {{"Allgemein/Instrument", "1"}, {"MIDI/MidiKanal", "9"}, {"MIDI/MidiInKanal", "16"},
        {"Allgemein/NoteLang", "4|4|1|1"}, {"MIDI/MidiInstrument", "200"}},
       0, 87, -1, -1, false, 9, 16, 2, 1, "77"},
      {"edited below", "[Allgemein]\nSprache=-1\nInstrument=3\nNotenNamen=2\nOktavName=1\nNoteLang=8|x|2\n"
       "[MIDI]\nMidiInstrument=-5\nMidiKanal=-3\n", kOuts, kIns,
       {P::BUT_INST_LANGKLAVIER, P::BUT_NAME_I, P::BUT_OKT_1, P::BUT_LANG_1, P::BUT_LANG_3, P::BUT_OUT_AUDIO,
        P::BUT_IN_TASTE},
       {}, {{"Allgemein/Instrument", "1"}, {"MIDI/MidiKanal", "1"}}, 0, 0, 0, 1, false, 1, 1, 1, 1, "0"},
      // Czech shows as stored, though it cannot be chosen; an unknown
      // length first ticks the whole note.
      {"Czech, lengths from an unknown one", "[Allgemein]\nSprache=2\nNotenNamen=1\nNoteLang=x|1\nOktavName=7\n",
       {}, {}, {P::BUT_INST_LANGKLAVIER, P::BUT_NAME_D, P::BUT_OKT_0, P::BUT_LANG_1, P::BUT_LANG_4,
                P::BUT_OUT_AUDIO, P::BUT_IN_TASTE},
       {P::BUT_OUT_MIDI, P::BUT_IN_MIDI}, {{"Allgemein/NoteLang", "x|1"}}, 2, 0, -1, -1, false, 1, 1, 0, 1, "0"},
      // No user language file was loaded: there is no "New" to show.
      {"user language without its file", "[Allgemein]\nSprache=3\n", {}, {}, usual,
       {P::BUT_OUT_MIDI, P::BUT_IN_MIDI}, {}, 0, 0, -1, -1, false, 1, 1, 0, 1, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ports(c.outs, c.ins);
    MIDI::Close();
    SettingsFile(c.file);
    // Zeroed before each opening, because a case such as "edited far above" sets it to 2, and the
    // oktav check reads this global after opening.
    OktavNotation = 0;
    OpenSettings();
    ASSERT_TRUE(SettingsOpen());
    // The main window is disabled while the settings window is open and must be enabled again
    // after CloseSettings at the end of each case.
    EXPECT_FALSE(harness::Enabled(MDI::Window));

    EXPECT_EQ(Ticked(), c.ticked);
    EXPECT_EQ(Disabled(), With(kImmerAus, c.disabled));
    for (const auto& [path, value] : c.keys) {
      std::string p = path;
      // Splits at the first slash; a path without one would make find return npos, giving the
      // whole path as the section and, since npos + 1 wraps to 0, as the key too.
      std::string section = p.substr(0, p.find('/')), key = p.substr(p.find('/') + 1);
      EXPECT_EQ(Stored(section.c_str(), key.c_str()), Text(value)) << path;
    }
    EXPECT_EQ(SelectedGadgetItem(P::ComboBox[P::COMB_SPRACHE]), c.sprache);
    EXPECT_EQ(SelectedGadgetItem(P::ComboBox[P::COMB_MIDI_GM]), c.gm);
    EXPECT_EQ(SelectedGadgetItem(P::ComboBox[P::COMB_MIDI_OUT]), c.midiOut);
    EXPECT_EQ(SelectedGadgetItem(P::ComboBox[P::COMB_MIDI_IN]), c.midiIn);
    // The MIDI output combo is usable only when the MIDI panel is active and a port exists, while
    // the audio instrument combo is enabled exactly when the MIDI panel is not.
    EXPECT_EQ(Enabled(P::ComboBox[P::COMB_MIDI_OUT]), c.midiPanel && !c.outs.empty());
    EXPECT_EQ(Enabled(P::ComboBox[P::COMB_AUDIO_GM]), !c.midiPanel);
    EXPECT_EQ(Enabled(P::ComboBox[P::COMB_MIDI_IN]), !c.ins.empty());
    EXPECT_EQ(CountGadgetItems(P::ComboBox[P::COMB_MIDI_OUT]), static_cast<int>(c.outs.size()));
    EXPECT_EQ(CountGadgetItems(P::ComboBox[P::COMB_MIDI_IN]), static_cast<int>(c.ins.size()));

    // The output channel must agree in four places (slider, its text field, MidiKanal and
    // TMusiker::MidiOutKanal), so opening applies a repaired value rather than just showing it.
    EXPECT_EQ(SliderValue(P::Slider[P::SLID_TON_KAN]), c.kanal);
    EXPECT_EQ(GadgetText(P::TextField[P::SLID_TON_KAN]), Text::FromInt(c.kanal));
    EXPECT_EQ(MidiKanal, c.kanal);
    EXPECT_EQ(TMusiker::MidiOutKanal, c.kanal);
    EXPECT_EQ(SliderValue(P::Slider[P::SLID_IN_KANAL]), c.inKanal);
    EXPECT_EQ(MidiInKanal, c.inKanal);
    EXPECT_EQ(OktavNotation, c.oktav);
    EXPECT_EQ(ScrollEingabe, c.scroll);
    EXPECT_EQ(GadgetText(P::TextField[P::LEHRER_ID_TEXT]), Text(c.lehrer));
    CloseSettings();
    EXPECT_TRUE(harness::Enabled(MDI::Window));
  }
  // Restores the globals the cases change, so later tests start from a blank file, notation 0,
  // scroll 1 and channel 1 everywhere.
  SettingsFile("");
  OktavNotation = 0;
  ScrollEingabe = 1;
  MidiKanal = MidiInKanal = TMusiker::MidiOutKanal = 1;
}

TEST_F(FormSetupTest, AStoredChoiceOfAGreyedItemReadsAsTheDefault) {
  struct Greyed {
    const char* name;
    std::string file;
    std::set<int> ticked;
    const char* instrument;  // stored after the opening
    // ScrollEingabe after opening; each case starts it at 3, so 1 shows that opening reset it.
    int scroll;
  };
  // A keyboard and a sound module plugged in, as JACK ports of another
  // client: no repair for a missing port may hide a choice that reads
  // wrong.
  auto keyboard = MakeClient<RtMidiOut>(Own("Greyed Keys"));
  auto sink = MakeClient<RtMidiIn>(Own("Greyed Sink"), 100u);
  ASSERT_TRUE(keyboard && sink) << "no MIDI service (is the JACK server of tests/run-all.sh running?)";
  keyboard->openVirtualPort("keys");
  sink->openVirtualPort("sink");
  MIDI::Close();
  // Swaps in the real client factory; StartUp is retried each tick until both port counts reach
  // MIDI::PORTS, so the virtual ports opened above are listed.
  MIDI::CreateClient = CreateMidiClient;
  ASSERT_TRUE(harness::TickUntil([] {
    MIDI::StartUp();
    return MIDI::InStarted >= MIDI::PORTS && MIDI::OutStarted >= MIDI::PORTS;
  })) << "the test's ports are not listed";

  const std::set<int> rest = {P::BUT_OKT_0, P::BUT_LANG_2, P::BUT_LANG_3, P::BUT_OUT_AUDIO};
  // SignalIn=2 asks for the input button that is always disabled, so BUT_IN_TASTE must be ticked
  // instead. Instrument=3 reads as the default and is written back as 1, and with KurzesKlavier=1
  // it ticks BUT_INST_KLAVIER instead.
  const Greyed cases[] = {
      {"audio input", "[MIDI]\nSignalIn=2\n", With(rest, {P::BUT_INST_LANGKLAVIER, P::BUT_NAME_E, P::BUT_IN_TASTE}),
       "1", 1},
      {"names of the player's own, none stored", "[Allgemein]\nNotenNamen=99\n",
       With(rest, {P::BUT_INST_LANGKLAVIER, P::BUT_NAME_E, P::BUT_IN_TASTE}), "1", 1},
      {"guitar", "[Allgemein]\nInstrument=3\n", With(rest, {P::BUT_INST_LANGKLAVIER, P::BUT_NAME_E, P::BUT_IN_TASTE}),
       "1", 1},
      {"guitar, fitting piano", "[Allgemein]\nInstrument=3\nKurzesKlavier=1\n",
       With(rest, {P::BUT_INST_KLAVIER, P::BUT_NAME_E, P::BUT_IN_TASTE}), "1", 1},
  };
  for (const Greyed& c : cases) {
    SCOPED_TRACE(c.name);
    SettingsFile("[Allgemein]\nUser=Ann\n" + c.file);
    ScrollEingabe = 3;
    OpenSettings();
    EXPECT_EQ(Ticked(), c.ticked);
    // Any button both ticked and disabled would be a stored choice shown on a greyed item; the set
    // must stay empty.
    std::set<int> tickedAndGrey;
    for (int b : Ticked())
      if (Disabled().count(b)) tickedAndGrey.insert(b);
    EXPECT_TRUE(tickedAndGrey.empty());
    // With ports present, no greyed choice can be blamed on a missing port.
    EXPECT_TRUE(Enabled(P::Button[P::BUT_IN_MIDI]) && Enabled(P::Button[P::BUT_OUT_MIDI])) << "ports are present";
    EXPECT_EQ(Stored("Allgemein", "Instrument"), Text(c.instrument));
    EXPECT_EQ(ScrollEingabe, c.scroll);
    CloseSettings();
  }

  // A row of the player's own names is what the notes show: the window
  // says so, though it offers no way to choose it.
  SettingsFile("[Allgemein]\nUser=Ann\nNotenNamen=4\n"
               "Notennamen_X4=ut-|ut|ut+|re-|re|re+|mi-|mi|mi+|fa-|fa|fa+|so-|so|so+|la-|la|la+|si-|si|si+\n");
  // Called after the file is written so the names are taken from it; Chroma[1] then carries the
  // row's first name.
  ChromaTyp::SwitchNotenNamen();
  OpenSettings();
  EXPECT_TRUE(Ticked().count(P::BUT_NAME_X));
  EXPECT_EQ(ChromaTyp::Chroma[1]._Name, Text("ut"));
  CloseSettings();
  SettingsFile("");
  // Switching again after clearing the file puts the usual names back for the tests that follow.
  ChromaTyp::SwitchNotenNamen();
  ScrollEingabe = 1;
}

// The audio outputs the machine offers are listed up to the first empty
// name or "NULL", and the one stored is chosen.
TEST_F(FormSetupTest, TheAudioOutputsAreListedAndTheStoredOneChosen) {
  struct Case {
    std::vector<Text> offered;
    const char* stored;
    std::vector<Text> listed;
    int selected;
  } cases[] = {
      {{"Speakers", "Headphones"}, "Headphones", {"Speakers", "Headphones"}, 1},
      {{"Speakers", "Headphones"}, "Speakers", {"Speakers", "Headphones"}, 0},
      {{"Speakers", "Headphones"}, "", {"Speakers", "Headphones"}, 0},
      {{"Speakers", "NULL", "Later"}, "Later", {"Speakers"}, 0},
      {{"Speakers", "", "Later"}, "Later", {"Speakers"}, 0},
      {{}, "Speakers", {}, -1},
  };
  const Gadget& combo = P::ComboBox[P::COMB_AUDIO_OUT];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Each case's offered names replace the machine's list before opening. For {"Speakers",
    // "NULL", "Later"}, listing stops at "NULL", so only "Speakers" appears; the stored "Later" is
    // not found, so item 0 is selected while the file keeps "Later".
    audio = c.offered;
    SettingsFile(std::string("[MIDI]\nAudioOutDevice=") + c.stored + "\n");
    OpenSettings();
    std::vector<Text> listed;
    for (int i = 0; i < CountGadgetItems(combo); ++i) listed.push_back(GadgetItemText(combo, i));
    EXPECT_EQ(listed, c.listed);
    EXPECT_EQ(SelectedGadgetItem(combo), c.selected);
    EXPECT_EQ(Stored("MIDI", "AudioOutDevice"), Text(c.stored)) << "opening writes nothing";
    CloseSettings();
  }
  // The program's own list: the outputs of this machine's audio module.
  P::AudioAusgaenge = programsAudio;
  // From here the machine's real outputs are used, and at least one must exist for the first item
  // to be compared.
  const std::vector<Text> drivers = AudioDrivers();
  ASSERT_FALSE(drivers.empty());
  SettingsFile("");
  OpenSettings();
  ASSERT_GT(CountGadgetItems(combo), 0);
  EXPECT_EQ(GadgetItemText(combo, 0), drivers[0]);
  CloseSettings();
  SettingsFile("");
}

TEST_F(FormSetupTest, TheWindowHoldsTheFixedChoicesOnEveryOpening) {
  SettingsFile("");
  OpenSettings();
  const Gadget& sprache = P::ComboBox[P::COMB_SPRACHE];
  ASSERT_EQ(CountGadgetItems(sprache), 3);
  EXPECT_EQ(GadgetItemText(sprache, 0), "English");
  EXPECT_EQ(GadgetItemText(sprache, 1), "Deutsch");
  EXPECT_EQ(GadgetItemText(sprache, 2), "Czech");
  auto* box = static_cast<QComboBox*>(GadgetWidget(sprache));
  auto* model = box->model();
  // Czech is listed, but its model row lacks ItemIsEnabled, so it shows yet cannot be picked,
  // while German stays selectable.
  EXPECT_FALSE(model->flags(model->index(2, 0)) & Qt::ItemIsEnabled);
  EXPECT_TRUE(model->flags(model->index(1, 0)) & Qt::ItemIsEnabled);

  const Gadget& gm = P::ComboBox[P::COMB_MIDI_GM];
  ASSERT_EQ(CountGadgetItems(gm), 88);
  EXPECT_EQ(GadgetItemText(gm, 0), "Acoustic Grand Piano");
  EXPECT_EQ(GadgetItemText(gm, 31), "Guitar harmonics");
  EXPECT_EQ(GadgetItemText(gm, 87), "Lead and Bass");
  EXPECT_EQ(CountGadgetItems(P::ComboBox[P::COMB_AUDIO_GM]), 1);
  EXPECT_EQ(GadgetItemText(P::ComboBox[P::COMB_AUDIO_GM], 0), "Piano");

  // The note-name labels show the names the notes will carry.
  EXPECT_EQ(GadgetText(P::Button[P::BUT_NAME_E]), "C C# Db ... A# Bb B B#");
  EXPECT_EQ(GadgetText(P::Button[P::BUT_NAME_D]), "C Cis Des ... Ais B H His");
  EXPECT_EQ(GadgetText(P::Button[P::BUT_NAME_I]), "Do Do# Reb ... La# Sib Si Si#");
  // Each octave label names C, c and c' as the notes are named in it.
  const int notation = OktavNotation;
  // Button n is labelled in notation n; the global is switched only to build the expected text and
  // is restored afterwards.
  for (int n = 0; n <= 2; ++n) {
    OktavNotation = n;
    EXPECT_EQ(GadgetText(P::Button[P::BUT_OKT_0 + n]),
              Text::Join({ChromaTyp::Name(122), ChromaTyp::Name(1), ChromaTyp::Name(22)}, ","));
  }
  OktavNotation = notation;

  // The output channel stops below the drum channel.
  SetSliderValue(P::Slider[P::SLID_TON_KAN], 99);
  EXPECT_EQ(SliderValue(P::Slider[P::SLID_TON_KAN]), P::HIGHEST_OUTPUT_CHANNEL);
  SetSliderValue(P::Slider[P::SLID_IN_KANAL], 99);
  EXPECT_EQ(SliderValue(P::Slider[P::SLID_IN_KANAL]), 16);
}

TEST(SelectComboBox, SelectsTheExactTextOrTheFirstItem) {
  harness::Bereit();
  Gadget window = CreateWindow("combo", 0, 0, 300, 100, nullptr, WINDOW_TITLEBAR | WINDOW_HIDDEN);
  // Returns the index of the first exact, case-sensitive match or -1; with no match, the first
  // item is still selected. {"Organ", "Piano", "Piano"} returns 1 for the first duplicate, "piano"
  // returns -1 yet selects 0, and an empty combo stays unselected and disabled.
  struct Case { std::vector<Text> items; const char* text; int returned, selected; bool enabled; } cases[] = {
      {{}, "Piano", -1, -1, false},
      {{"Organ", "Piano"}, "Piano", 1, 1, true},
      {{"Organ", "Piano"}, "piano", -1, 0, true},
      {{"Organ", "Piano"}, "Harp", -1, 0, true},
      {{"Organ", "Piano", "Piano"}, "Piano", 1, 1, true},
      {{""}, "", 0, 0, true},
  };
  for (const Case& c : cases) {
    // A fresh combo for each case, so the items of one case never carry into the next.
    Gadget combo = CreateComboBox(0, 0, 200, 30, window);
    for (const Text& t : c.items) AddGadgetItem(combo, t);
    EXPECT_EQ(Parameter::SelectComboBox(combo, c.text), c.returned) << c.text;
    EXPECT_EQ(SelectedGadgetItem(combo), c.selected) << c.text;
    EXPECT_EQ(Enabled(combo), c.enabled) << c.text;
  }
  FreeGadget(window);
}
