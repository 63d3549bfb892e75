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

std::string InfoBoxVerdeckt() {
  // The info box drawn alone on a target of the canvas's size, at the
  // same moment: where the frame shown shows its panel otherwise, what
  // came later lies over it.
  const InfoBoxLage lage = InfoBoxPlatz();
  const Flaeche& p = lage.platz;
  const int w = GadgetWidth(MDI::Canvas), h = GadgetHeight(MDI::Canvas);
  if (p.x0 < 0 || p.y0 < 0 || p.x1 > w || p.y1 > h) return "the panel reaches beyond the canvas";
  const Graphics allein = CreateOffscreenGraphics(w, h);
  SetGraphics(allein);
  SetClsColor(44, 55, 88);
  Cls();
  ZeichneInfoBox();
  const std::vector<uint32_t> bild = CanvasShown();
  int anders = 0, tinte = 0;
  std::string erstes;
  for (int y = static_cast<int>(p.y0); y < static_cast<int>(p.y1); ++y) {
    for (int x = static_cast<int>(p.x0); x < static_cast<int>(p.x1); ++x) {
      const uint32_t soll = ReadPixel(x, y) | 0xFF000000u, ist = bild[static_cast<size_t>(y) * w + x] | 0xFF000000u;
      tinte += (((soll >> 16) & 255) + ((soll >> 8) & 255) + (soll & 255)) / 3 < 120;
      if (soll != ist && anders++ == 0) erstes = " first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }
  }
  SetGraphics(CanvasGraphics(MDI::Canvas));
  if (anders) return std::to_string(anders) + " pixels of the panel covered," + erstes;
  if (tinte < 100) return "only " + std::to_string(tinte) + " pixels of letters";
  return "";
}

}  // namespace harness
