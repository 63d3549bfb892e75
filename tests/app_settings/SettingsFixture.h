// The settings window in the running program: a settings file laid out by
// the test, MIDI ports of the test's choosing, and the user's actions on
// the window's gadgets done through their widgets, so that each reaches
// the program through the real event queue.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QToolBar>
#include <QToolButton>
#include <deque>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "AppHarness.h"
#include "app/EventLoop.h"
#include "app/MDI.h"
#include "app/Parameter.h"
#include "midi/FakeMidiPort.h"
#include "midi/MIDI.h"
#include "platform/gui/GadgetData.h"
#include "platform/gui/GuiBackend.h"
#include "settings/ApiClass.h"
#include "settings/IniClass.h"

namespace settings_test {

using P = Parameter;


inline Text SettingsPath() { return ApiClass::AppPfad() + ApiClass::AppIniName(); }

// Replaces the settings file as an editor would.
inline void SettingsFile(const std::string& text) {
  std::ofstream(SettingsPath().Utf8(), std::ios::binary) << text;
  IniClass::UpdateIniFile(SettingsPath());
}
inline std::string SettingsBytes() { return harness::Slurp(SettingsPath().Utf8()); }
inline Text Stored(const char* section, const char* key) { return IniClass::Lesen("", section, key); }

// The user's actions, each handled by the program before it returns.
inline void Click(int button) {
  static_cast<QAbstractButton*>(GadgetWidget(P::Button[button]))->click();
  harness::Pump();
}
inline void Step(int slider, int delta) {
  for (QToolButton* b : GadgetWidget(P::Slider[slider])->findChildren<QToolButton*>())
    if (b->arrowType() == (delta > 0 ? Qt::UpArrow : Qt::DownArrow)) b->click();
  harness::Pump();
}
inline void Choose(int combo, int index) {
  auto* box = static_cast<QComboBox*>(GadgetWidget(P::ComboBox[combo]));
  box->setCurrentIndex(index);
  emit box->activated(index);
  harness::Pump();
}
// The tool bar's button for the cell (separators are no buttons).
inline void Page(int cell) {
  int i = 0;
  for (QAction* a : static_cast<QToolBar*>(GadgetWidget(P::ToolBar))->actions()) {
    if (i++ == cell) a->trigger();
  }
  harness::Pump();
}
inline bool Shown(const Gadget& g) { return g && g->widget && !g->widget->isHidden(); }
inline bool Enabled(const Gadget& g) { return g && g->widget && g->widget->isEnabled(); }
inline bool SettingsOpen() { return Shown(P::Window) && AktivesFenster() == P::Window; }

inline void OpenSettings() { harness::Menu(MDI::MENU_PARA); }
inline void CloseSettings() {
  if (!Shown(P::Window)) return;
  EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, P::Window));
  harness::Pump();
}

// A learner's usual state with no run going, the settings file as given
// and MIDI ports of the test's own making; afterwards the program's real
// MIDI clients again.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness::Bereit();
    harness::Stopp();
    // The program has polled its input at least once, as it does at once
    // after start-up, before any test changes its MIDI.
    harness::Tick();
    real_ = MIDI::CreateClient;
    MIDI::Close();
    MIDI::InMessages.clear();
    MIDI::CreateClient = [this](MidiDirection d, const Text&, Text&) -> std::unique_ptr<MidiPort> {
      return std::make_unique<FakePort>(d == MidiDirection::Out ? out : in);
    };
    programsAudio = P::AudioAusgaenge;
    P::AudioAusgaenge = [this] { return audio; };
  }
  void TearDown() override {
    CloseSettings();
    MIDI::Close();
    MIDI::InMessages.clear();
    MIDI::CreateClient = real_;
    MIDI::StartUp();
    P::AudioAusgaenge = programsAudio;
    harness::Stopp();
  }
  void Ports(std::vector<Text> outs, std::vector<Text> ins) {
    out->names = std::move(outs);
    in->names = std::move(ins);
  }

  std::shared_ptr<FakeSide> out = std::make_shared<FakeSide>();
  std::shared_ptr<FakeSide> in = std::make_shared<FakeSide>();
  // The audio outputs the machine offers, and the program's own list of
  // them.
  std::vector<Text> audio = {"Speakers", "Headphones"};
  std::function<std::vector<Text>()> programsAudio;

 private:
  decltype(MIDI::CreateClient) real_;
};

}  // namespace settings_test
