// The learner's own exercise book was chosen, and its lesson file has gone
// since: the start keeps the default lessons, and the lesson command asks
// for a book instead of showing them under the lost book's name.
#include <filesystem>
#include <fstream>

#include "AppHarness.h"
#include "app/MDI.h"
#include "lessons/LektionenBrowser.h"
#include "settings/IniClass.h"

using namespace harness;

namespace {

const bool kVorbereitet = [] {
  VorDemStart = [] {
    std::filesystem::create_directories(UserDir());
    std::ofstream(UserDir() + "test_lessons_browser_lost_book.Ini") << "[Allgemein]\nBuch=EN 99\nUser=Ann\n[Ann]\nMausZeit=200\n";
  };
  return true;
}();

}  // namespace

TEST(LostBookStart, TheLessonCommandAsksForABook) {
  EXPECT_EQ(Slurp(UserDir() + "Lektionen.ini"), Slurp(std::string(TV_SOURCE_ROOT) + "/data/Lektionen.ini.en"));
  Bereit();
  Menu(MDI::MENU_OPEN);
  EXPECT_EQ(LektionenBrowser::ShowMode, LektionenBrowser::SHOW_BUECHER);
  EXPECT_EQ(CountGadgetItems(LektionenBrowser::ListBox), 3);
  EXPECT_EQ(SelectedGadgetItem(LektionenBrowser::ListBox), 0);

  // Choosing a book puts things right.
  EmitEvent(CreateEvent(EVENT_GADGETSELECT, LektionenBrowser::ListBox, 1));
  EmitEvent(CreateEvent(EVENT_GADGETACTION, LektionenBrowser::Button[LektionenBrowser::BUT_OK]));
  Pump();
  EXPECT_EQ(IniClass::Lesen("", "Allgemein", "Buch"), Text("EN 2"));
  EXPECT_EQ(LektionenBrowser::ShowMode, LektionenBrowser::SHOW_LEKTIONEN);
  EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, LektionenBrowser::Window));
  Pump();
  Menu(MDI::MENU_OPEN);
  EXPECT_EQ(LektionenBrowser::ShowMode, LektionenBrowser::SHOW_LEKTIONEN);
  EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, LektionenBrowser::Window));
  Pump();
}
