// A start with the learner's own exercise book chosen earlier: the own
// lessons replace the default ones that the installation put in place.
#include <filesystem>
#include <fstream>

#include "AppHarness.h"
#include "app/MDI.h"
#include "exercise/Lektion.h"
#include "lessons/LektionenBrowser.h"

using namespace harness;

namespace {

const std::string kMine = "[Lesen 1]\r\nName=My first\r\nNoten=22|25|28\r\nSystem=1\r\nLevel=1\r\n";

const bool kVorbereitet = [] {
  VorDemStart = [] {
    std::filesystem::create_directories(UserDir());
    std::ofstream(UserDir() + "test_lessons_browser_start.Ini") << "[Allgemein]\nBuch=EN 99\nUser=Ann\n[Ann]\nMausZeit=200\n";
    std::ofstream(UserDir() + "MyLesson.ini", std::ios::binary) << kMine;
  };
  return true;
}();

}  // namespace

TEST(OwnBookStart, TheOwnLessonsAreTheLessonsFileAndLessonOneIsLoaded) {
  EXPECT_EQ(Slurp(UserDir() + "Lektionen.ini"), kMine);
  ASSERT_TRUE(Lektion::AktLektion);
  EXPECT_EQ(Lektion::AktLektion->Name, Text("My first"));
}

TEST(OwnBookStart, TheBookListOpensOnTheStoredBook) {
  Bereit();
  Menu(MDI::MENU_CHANGE);
  ASSERT_EQ(CountGadgetItems(LektionenBrowser::ListBox), 4);
  EXPECT_EQ(SelectedGadgetItem(LektionenBrowser::ListBox), 3);
  EXPECT_EQ(LektionenBrowser::LastBookAuswahl, 99);
  EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, LektionenBrowser::Window));
  Pump();
}
