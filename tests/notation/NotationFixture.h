// The pitch table of the authored Listen.ini, a temporary HOME, the run
// state and the staff globals set back to their start values, and a clock
// and dice the test controls.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <random>
#include <string>

#include "TempHome.h"
#include "exercise/ChromaTyp.h"
#include "exercise/ClockAndDice.h"
#include "exercise/Lektion.h"
#include "exercise/Note.h"
#include "exercise/NotenFenster.h"
#include "exercise/RunState.h"
#include "exercise/SpielFenster.h"
#include "exercise/Worte.h"
#include "settings/ApiClass.h"

class NotationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    fs::create_directories(home_.File("data"));
    fs::create_directories(home_.File("user"));
    fs::create_directories(ApiClass::AppPfad().Utf8());
    const char* source = std::getenv("TV_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    fs::copy_file(std::string(source) + "/data/Listen.ini", home_.File("data/Listen.ini"));
    DatenPfad = Text(home_.File("data/"));
    BenutzerPfad = Text(home_.File("user/"));
    Methode = 0;
    Arbeitsschritt = 2;
    ZaehlerRichtig = ZaehlerFalsch = 0;
    Zeitbasis = LetzteEingabe = LetzterFehler = 0;
    TaktPosition = AktTaktPosition = 0;
    ZiehModus = 0;
    MausX = MausY = MausLinks = MausRechts = 0;
    OktavNotation = 0;
    EingabeWort = Text();
    Lektion::AktLektion.reset();
    Lektion::ZufallChroma.clear();
    Lektion::History = {0, 0, 0};
    Lektion::NichtErlaubtZahler = 0;
    Lektion::VorherigeWarAchtel = 0;
    Lektion::VorherigeWarSystem = 0;
    Lektion::WordDone = 0;
    Lektion::AktWort = Text();
    Worte::LektionsListe.clear();
    Worte::AktFrageWort.reset();
    Note::Vornote.reset();
    NotenFenster::HeadLine = NotenFenster::NameLine = NotenFenster::NameText = Text();
    NotenFenster::NameUnten = 0;
    SpielFenster::Haupt.reset();
    SpielFenster::MausZeit = 400;
    now_ = 1000;
    ExerciseClock = [this] { return now_; };
    generator_.seed(4711);
    ExerciseRand = [this](int lo, int hi) {
      if (!dice_.empty()) {
        int v = dice_.front();
        dice_.pop_front();
        return v;
      }
      return std::uniform_int_distribution<int>(lo, hi)(generator_);
    };
    ChromaTyp::StartUp();
  }

  void TearDown() override {
    ExerciseClock = [] { return 0; };
    ExerciseRand = [](int lo, int) { return lo; };
  }

  static std::shared_ptr<Lektion> MakeLesson(const char* notes, int system = 0, int key = 0) {
    auto l = Lektion::CreateLektion();
    l->NotenFeldAusString(notes, system);
    l->MaxIntervall = 999;
    l->System = system == 0 ? 1 : system;
    l->Tonart = key;
    Lektion::SetAktLektion(l);
    return l;
  }

  // A note made on its own window-less (nothing in force).
  static std::shared_ptr<Note> Make(int code, int length = 2, int barPos = 0, NotenFenster* owner = nullptr) {
    auto n = std::make_shared<Note>();
    n->CreateMe(code, length, 100, owner, barPos);
    return n;
  }

  TempHome home_;
  int now_ = 0;
  std::deque<int> dice_;
  std::mt19937 generator_;
};
