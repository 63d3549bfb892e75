// A temporary HOME with a per-user folder and a data folder holding the
// authored Listen.ini, the run state and the staff globals set back to
// their start values, and a clock and dice the test controls.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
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
#include "exercise/Transposer.h"
#include "exercise/Worte.h"
#include "settings/ApiClass.h"
#include "settings/IniClass.h"

class ExerciseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    fs::create_directories(home_.File("data"));
    fs::create_directories(home_.File("user"));
    fs::create_directories(ApiClass::AppPfad().Utf8());
    fs::copy_file(TV_SOURCE_ROOT "/data/Listen.ini", home_.File("data/Listen.ini"));
    DatenPfad = Text(home_.File("data/"));
    BenutzerPfad = Text(home_.File("user/"));
    Methode = 0;
    Arbeitsschritt = 2;
    Eingabe = 0;
    ZaehlerRichtig = ZaehlerFalsch = 0;
    Zeitbasis = LetzteEingabe = LetzterFehler = 0;
    TaktPosition = AktTaktPosition = 0;
    ZiehModus = 0;
    MausX = MausY = MausLinks = MausRechts = 0;
    OktavNotation = 0;
    EingabeWort = Text();
    Transposer::Transpose = 0;
    Lektion::AktLektion.reset();
    Lektion::ZufallChroma.clear();
    Lektion::History = {0, 0, 0};
    Lektion::NichtErlaubtZahler = 0;
    Lektion::VorherigeWarAchtel = 0;
    Lektion::VorherigeWarSystem = 0;
    Lektion::WordDone = 0;
    Lektion::AktWort = Text();
    Worte::GesamtListe.clear();
    Worte::LektionsListe.clear();
    Worte::AktFrageWort.reset();
    Note::Vornote.reset();
    NotenFenster::HeadLine = NotenFenster::NameLine = NotenFenster::NameText = Text();
    NotenFenster::NameUnten = 0;
    SpielFenster::Haupt.reset();
    SpielFenster::MausZeit = 400;
    now_ = 0;
    ExerciseClock = [this] { return now_; };
    generator_.seed(12345);
    ExerciseRand = [this](int lo, int hi) {
      if (!dice_.empty()) {
        int v = dice_.front();
        dice_.pop_front();
        return v;
      }
      return std::uniform_int_distribution<int>(lo, hi)(generator_);
    };
    ChromaTyp::StartUp();
    Transposer::LoadDefinitions();
  }

  void TearDown() override {
    SpielFenster::Haupt.reset();
    ExerciseClock = [] { return 0; };
    ExerciseRand = [](int lo, int) { return lo; };
  }

  // Writes a file into the per-user folder (or any path below HOME).
  void WriteFile(const std::string& relative, const std::string& content) {
    std::ofstream(home_.File(relative), std::ios::binary) << content;
  }

  // Writes "Lektionen.ini" with one section per lesson body.
  void WriteLessons(const std::string& content) { WriteFile("user/Lektionen.ini", content); }

  // A lesson of the given note list, made current without any file.
  static std::shared_ptr<Lektion> MakeLesson(const char* notes, int intervall = 999, int system = 0) {
    auto l = Lektion::CreateLektion();
    l->NotenFeldAusString(notes, system);
    l->MaxIntervall = intervall;
    Lektion::SetAktLektion(l);
    return l;
  }

  TempHome home_;
  int now_ = 0;
  std::deque<int> dice_;  // values the dice return first, then seeded draws
  std::mt19937 generator_;
};
