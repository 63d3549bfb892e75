#include "AppHarness.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/EventLoop.h"
#include "app/Hauptprogramm.h"
#include "app/InfoFenster.h"
#include "app/InputFenster.h"
#include "app/MDI.h"
#include "app/QuestionFenster.h"
#include "exercise/ClockAndDice.h"
#include "exercise/InfoBox.h"
#include "exercise/KlavierTyp.h"
#include "exercise/RunState.h"
#include "midi/MIDI.h"
#include "midi/SoundTyp.h"
#include "platform/sys/Notify.h"
#include "settings/ApiClass.h"
#include "settings/IniClass.h"

namespace harness {

int Jetzt = 100000;
void (*VorDemStart)() = nullptr;
void (*NachDemStart)() = nullptr;

namespace {

// Start-up runs once per process, before the first test.
class ProgramEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    Home();
    SetNotifyAnsweredAtOnce(true);
    ExerciseClock = [] { return Jetzt; };
    SoundTyp::Clock = [] { return Jetzt; };
    if (VorDemStart) VorDemStart();
    Programmstart();
    StopProgramTimers();
    Pump();
    // The program takes the MIDI service's answer to the start-up's look
    // at a tick, whenever it comes; here it is waited for, so that every
    // test starts from the same MIDI state.
    MIDI::StartUp();
    if (NachDemStart) NachDemStart();
  }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ProgramEnvironment);

}  // namespace

const TempHome& Home() {
  static TempHome home;
  return home;
}

std::string UserDir() { return ApiClass::AppPfad().Utf8(); }

void Pump() {
  while (PollEvent() != 0) BearbeiteEvent();
}

void Tick(int ms) {
  Jetzt += ms;
  EmitEvent(CreateEvent(EVENT_TIMERTICK, nullptr));
  Pump();
}

void Ticks(int count, int ms) {
  for (int i = 0; i < count; ++i) Tick(ms);
}

void Menu(int tag) {
  EmitEvent(CreateEvent(EVENT_MENUACTION, nullptr, tag));
  Pump();
}

void Key(int code) {
  EmitEvent(CreateEvent(EVENT_KEYDOWN, MDI::Canvas, code));
  EmitEvent(CreateEvent(EVENT_KEYUP, MDI::Canvas, code));
  Pump();
}

void Click(int x, int y) {
  EmitEvent(CreateEvent(EVENT_MOUSEMOVE, MDI::Canvas, 0, 0, x, y));
  EmitEvent(CreateEvent(EVENT_MOUSEDOWN, MDI::Canvas, MOUSE_LEFT, 0, x, y));
  Tick();
  EmitEvent(CreateEvent(EVENT_MOUSEUP, MDI::Canvas, MOUSE_LEFT, 0, x, y));
  Tick();
}

void Focus(const Gadget& window) {
  ActivateGadget(window);
  Pump();
}

void Action(const Gadget& gadget) {
  EmitEvent(CreateEvent(EVENT_GADGETACTION, gadget));
  Pump();
}

void Bereit() {
  // Dialogs left open over one another close from the top down; the name
  // input closes only with a name, and a new name opens the mouse test.
  for (int i = 0; i < 10; ++i) {
    Gadget dialog = LastShownDialog(MDI::Window);
    if (!dialog) break;
    if (dialog == InputFenster::Window) {
      Focus(dialog);
      SetGadgetText(InputFenster::TextFeld, "Ann");
      Action(InputFenster::Button[InputFenster::BUT_OK]);
    } else {
      EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, dialog));
      Pump();
    }
  }
  EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, QuestionFenster::Window));
  EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, InfoFenster::Window));
  Pump();
  Focus(MDI::Canvas);
}

void Stopp() { Menu(MDI::MENU_PAUSE); }

void Screenshot(const std::string& name, const Gadget& window) {
  const std::string dir = TV_BUILD_ROOT "/screenshots";
  std::filesystem::create_directories(dir);
  SaveGadgetImage(window ? window : MDI::Window, Text(dir + "/" + name + ".png"));
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void SchreibeLektion(int n, const std::vector<std::pair<const char*, const char*>>& keys) {
  const Text file = BenutzerPfad + "Lektionen.ini";
  const Text section = "Lesen " + Text::FromInt(n);
  for (const auto& [key, value] : keys) IniClass::Schreiben(file, section, key, value);
}

std::string PianoOverInfoText() {
  if (!KlavierTyp::Gezeigt()) return "";
  // Where the text goes: the panel less its inset of 30 pixels on every
  // side. There the panel's beige must show around the letters, and the
  // letters themselves.
  const Flaeche platz = InfoBoxPlatz();
  const Flaeche text{platz.x0 + 30, platz.y0 + 30, platz.x1 - 30, platz.y1 - 30};
  if (KlavierTyp::Bildflaeche().Trifft(text)) return "the piano's rectangle lies over the text";
  const int w = GadgetWidth(MDI::Canvas), h = GadgetHeight(MDI::Canvas);
  const std::vector<uint32_t> bild = CanvasShown();
  int beige = 0, ink = 0, all = 0;
  for (int y = std::max(0, static_cast<int>(text.y0)); y < static_cast<int>(text.y1) && y < h; ++y) {
    for (int x = std::max(0, static_cast<int>(text.x0)); x < static_cast<int>(text.x1) && x < w; ++x) {
      const size_t at = static_cast<size_t>(y) * w + x;
      if (at >= bild.size()) continue;
      const uint32_t p = bild[at];
      const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
      beige += std::abs(r - 255) + std::abs(g - 235) + std::abs(b - 215) < 12;
      ink += (r + g + b) / 3 < 120;
      ++all;
    }
  }
  if (all == 0) return "no room for the text";
  if (beige * 2 < all) return "the panel shows in " + std::to_string(beige) + " of " + std::to_string(all) + " pixels";
  if (ink < 100) return "only " + std::to_string(ink) + " pixels of letters";
  return "";
}

}  // namespace harness
