// The learner's settings file, whatever it holds, as the program reads it:
// the checks of start-up (note lengths, MIDI channels), the note names of
// the notes and of the note-name buttons (also the player's own rows of
// names), and the settings window filled from it, with MIDI ports and
// audio outputs of the target's own.
#include <memory>

#include "FuzzSupport.h"
#include "app/AppState.h"
#include "app/Installation.h"
#include "app/Parameter.h"
#include "exercise/CanvasResources.h"
#include "exercise/ChromaTyp.h"
#include "exercise/RunState.h"
#include "exercise/TastenFeldTyp.h"
#include "midi/FakeMidiPort.h"
#include "midi/MIDI.h"
#include "platform/draw/Draw.h"
#include "platform/gui/Gui.h"
#include "platform/stream/Stream.h"
#include "settings/ApiClass.h"
#include "settings/IniClass.h"

namespace {

void Program() {
  static bool ready = false;
  if (ready) return;
  ready = true;
  FuzzDir();  // the home folder, before the per-user folder is named
  RegisterEmbeddedArchive();
  DatenPfad = kArchivePrefix;
  BenutzerPfad = ApiClass::AppPfad();
  CreateDir(BenutzerPfad);
  SchriftKlein = LoadImageFont(DatenPfad + "arial.ttf", 24, SMOOTHFONT);
  ChromaTyp::StartUp();
  auto outs = std::make_shared<FakeSide>();
  outs->names = {"Synth A", "Synth B"};
  auto ins = std::make_shared<FakeSide>();
  ins->names = {"Midi Through Port-0", "Piano Keys"};
  MIDI::CreateClient = [outs, ins](MidiDirection d, const Text&, Text&) -> std::unique_ptr<MidiPort> {
    return std::make_unique<FakePort>(d == MidiDirection::Out ? outs : ins);
  };
  Parameter::AudioAusgaenge = [] { return std::vector<Text>{"Speakers", "NULL", "Headphones"}; };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Program();
  const Text file = ApiClass::AppPfad() + ApiClass::AppIniName();
  WriteFuzzFile(file.Utf8().substr(FuzzDir().size() + 1), data, size);
  IniClass::UpdateIniFile(file);
  LadeEinstellungen();
  ChromaTyp::SwitchNotenNamen();
  TastenFeldTyp::SwitchNames();
  Parameter::FormLoad();
  HideGadget(Parameter::Window);
  // The window of the next opening replaces this one; its widgets go.
  while (PollEvent() != 0) {
  }
  return 0;
}
