// The main window in the states a learner meets most, saved as pictures to
// look at, with a few pixels checked where a drawing fault would show.
#include <cstdlib>
#include <filesystem>

#include "AppHarness.h"
#include "app/MDI.h"
#include "exercise/Lektion.h"
#include "exercise/RunState.h"
#include "exercise/SpielFenster.h"
#include "platform/draw/Draw.h"
#include "settings/IniClass.h"

using namespace harness;

namespace {

// Puts the key lessons (grand staff, key signatures) in place of the
// installed treble book, so that LadeLektion finds them.
void KeyLessonsInstalled() {
  std::filesystem::copy_file(std::string(std::getenv("TV_SOURCE_DIR")) + "/data/Tonarten.ini.en",
                             UserDir() + "Lektionen.ini", std::filesystem::copy_options::overwrite_existing);
  // The store keeps every file it has parsed; forget the old book.
  std::erase_if(IniClass::Liste, [](const auto& ini) { return ini->Name.Utf8().ends_with("Lektionen.ini"); });
}

class LookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Bereit();
    Menu(MDI::MENU_PAUSE);
  }
  void TearDown() override { Menu(MDI::MENU_PAUSE); }
};

}  // namespace

TEST_F(LookTest, Paused) {
  Ticks(40);
  Screenshot("look-00-paused");
}

TEST_F(LookTest, ScrollingNotesOnTheTrebleStaff) {
  Menu(MDI::MENU_FLOATING);
  Ticks(120);
  Screenshot("look-01-scrolling-treble");
}

TEST_F(LookTest, EighthsJoinedByBeams) {
  IniClass::Schreiben("", "Allgemein", "NoteLang", "1|1|1|4");
  Menu(MDI::MENU_FLOATING);
  Ticks(160);
  Screenshot("look-09-eighths");
  IniClass::Schreiben("", "Allgemein", "NoteLang", "4|2");
}

TEST_F(LookTest, SingleNotes) {
  Menu(MDI::MENU_SINGLE);
  Ticks(10);
  Screenshot("look-05-single-notes");
}

TEST_F(LookTest, GuessWords) {
  Menu(MDI::MENU_WORDS);
  Ticks(10);
  Key('C');
  Ticks(5);
  Screenshot("look-06-guess-words");
}

TEST_F(LookTest, LearnAndSee) {
  Menu(MDI::MENU_FLOATING);
  Menu(MDI::MENU_LEARN);
  Ticks(60);
  Screenshot("look-07-learn-and-see");
}

TEST_F(LookTest, Countdown) {
  Menu(MDI::MENU_FLOATING);
  Menu(MDI::MENU_COMPETITION);
  Ticks(3, 250);
  Screenshot("look-08-countdown");
}

TEST_F(LookTest, GrandStaffWithAKeySignature) {
  KeyLessonsInstalled();
  Menu(MDI::MENU_FLOATING);
  LadeLektion(9, 0);
  Ticks(160);
  Screenshot("look-02-grand-staff-d-major");
  LadeLektion(8, 0);
  Ticks(160);
  Screenshot("look-03-grand-staff-f-major");
  LadeLektion(5, 0);
  Ticks(160);
  Screenshot("look-04-both-hands");
  IniClass::Schreiben("", "Allgemein", "NoteLang", "8|4|2|1|1");
  LadeLektion(11, 3);  // "System=?": the learner chooses the staff
  Ticks(200);
  Screenshot("look-10-accidentals");
  IniClass::Schreiben("", "Allgemein", "NoteLang", "4|2");
}
