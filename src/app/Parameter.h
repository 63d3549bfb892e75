// The settings window: four pages behind a tool bar (general options, the
// teacher, MIDI input with a live input test, sound output); built, filled
// from the settings file and shown anew at every opening; every change is
// stored at once and applied where the program allows.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/gui/Gui.h"

class Parameter {
 public:
  // Pages and panels (slot 4 stays empty).
  static constexpr int PAN_ALLG = 0;
  static constexpr int PAN_ALLG2 = 1;
  static constexpr int PAN_MIDI_IN = 2;
  static constexpr int PAN_MIDI_OUT = 3;
  static constexpr int PAN_NAME = 5;
  static constexpr int PAN_OKT = 6;
  static constexpr int PAN_LANG = 7;
  static constexpr int PAN_AMPEL = 8;
  static constexpr int PAN_EMPFANG = 9;
  static constexpr int PAN_LANG_I = 10;
  static constexpr int PAN_TON = 10;
  static constexpr int PAN_SIG_IN = 11;
  static constexpr int PAN_SIG_OUT = 12;
  static constexpr int PAN_INSTRUM = 13;
  static constexpr int PAN_SET_MIDI_OUT = 14;
  static constexpr int PAN_SET_AUDIO_OUT = 15;

  // Buttons (no gadget for BUT_CNC).
  static constexpr int BUT_OK = 0;
  static constexpr int BUT_CNC = 1;
  static constexpr int BUT_TONAN = 3;
  static constexpr int BUT_TESTTON = 5;
  static constexpr int BUT_INST_KLAVIER = 6;
  static constexpr int BUT_INST_LANGKLAVIER = 7;
  static constexpr int BUT_INST_GUITAR = 8;
  static constexpr int BUT_NAME_D = 11;
  static constexpr int BUT_NAME_E = 12;
  static constexpr int BUT_NAME_I = 13;
  static constexpr int BUT_NAME_X = 14;
  static constexpr int BUT_OKT_0 = 15;
  static constexpr int BUT_OKT_1 = 16;
  static constexpr int BUT_OKT_2 = 17;
  static constexpr int BUT_IN_AUDIO = 18;
  static constexpr int BUT_IN_MIDI = 19;
  static constexpr int BUT_IN_TASTE = 20;
  static constexpr int BUT_OUT_MIDI = 21;
  static constexpr int BUT_OUT_AUDIO = 22;
  static constexpr int BUT_LANG_1 = 23;  // whole note
  static constexpr int BUT_LANG_2 = 24;  // half
  static constexpr int BUT_LANG_3 = 25;  // quarter
  static constexpr int BUT_LANG_4 = 26;  // eighth

  // Combo boxes.
  static constexpr int COMB_MIDI_OUT = 0;
  static constexpr int COMB_AUDIO_OUT = 1;
  static constexpr int COMB_MIDI_IN = 2;
  static constexpr int COMB_AUDIO_IN = 3;
  static constexpr int COMB_MIDI_GM = 4;
  static constexpr int COMB_AUDIO_GM = 5;
  static constexpr int COMB_SPRACHE = 6;

  // Labels (no gadget for LABEL_AMPEL).
  static constexpr int LABEL_KEIN = 0;
  static constexpr int LABEL_AKTIV = 1;
  static constexpr int LABEL_NOTEDA = 2;
  static constexpr int LABEL_AMPEL = 6;
  static constexpr int LABEL_MIDIERGEBNIS = 7;
  static constexpr int LABEL_HOMEPAGE = 8;

  // Steppers (with their value display in TextField and caption in
  // SliderCaption of the same slot) and the teacher's text field.
  static constexpr int SLID_TON_KAN = 0;
  static constexpr int SLID_IN_KANAL = 1;
  static constexpr int LEHRER_ID_TEXT = 10;

  // The highest output channel offered: channel 10 would play every echo
  // as the drum click, and start-up brings any higher one down to 9.
  static constexpr int HIGHEST_OUTPUT_CHANNEL = 9;

  static inline Gadget Window;
  static inline Gadget ToolBar;
  static inline std::array<Gadget, 30> Panel;
  static inline std::array<Gadget, 30> Slider;
  static inline std::array<Gadget, 30> TextField;
  static inline std::array<Gadget, 30> Button;
  static inline std::array<Gadget, 10> ComboBox;
  static inline std::array<Gadget, 30> Label;
  static inline std::array<Gadget, 30> SliderCaption;
  // The input test's traffic light: 0 red (no contact), 1 yellow (MIDI
  // active), 2 green (note received); and its three pictures.
  static inline int AmpelZustand = 0;
  static inline std::array<Pixmap, 3> Ampelbild;
  // The audio outputs the output page offers: the audio module's list (a
  // test may give one of its own, as the machine offers a single output).
  static inline std::function<std::vector<Text>()> AudioAusgaenge = AudioDrivers;

  // Builds the window (freeing the one of an earlier opening), fills it and
  // shows it modally on page 0.
  static void FormLoad();
  // Fills every gadget from the settings file, applies the stored octave
  // notation and channels, and repairs device choices that cannot work.
  static void Form_Setup();
  // One gadget action of the window (its data read with EventData).
  static void Event(const Gadget& source);
  // The input test: takes one queued MIDI message per call and shows it.
  static void MeldeMidiMessage();

  static void CreateMySlider(int index, const Text& caption, int x, int y, const Gadget& group, int min, int max,
                             int value);
  static void SetMySliderValue(int index, int value, const Text& suffix);
  static Gadget AddComboBox(const Text& caption, int x, int y, const Gadget& group);
  // Selects the first item reading exactly `text` and returns its index;
  // with no such item selects item 0 and returns -1; an empty list is
  // disabled (-1).
  static int SelectComboBox(const Gadget& combo, const Text& text);

  // Stores the first input port a learner may mean as "MidiInDevice" when
  // none is stored yet, so that the stored name and the port the input
  // opens agree from the first start on.
  static void DefaultMidiInDevice();
};
