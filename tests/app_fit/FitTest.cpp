// What the learner reads stays whole: every shipped book and lesson name
// fits the lesson browser's heading and list in English and German, and
// nothing the frame draws covers the info box, at any window size the
// program allows, in any method, with a treble, bass or grand-staff lesson.
#include <filesystem>
#include <fstream>

#include "AppHarness.h"
#include "app/AppState.h"
#include "app/Frame.h"
#include "app/MDI.h"
#include "app/Parameter.h"
#include "exercise/KlavierTyp.h"
#include "exercise/Lektion.h"
#include "exercise/RunState.h"
#include "lessons/LektionenBrowser.h"
#include "lessons/MyLesson.h"
#include "settings/IniClass.h"

using namespace harness;

namespace {

using LB = LektionenBrowser;

// The interface language chosen in the settings window, as a learner does.
void Sprache(int n) {
  Menu(MDI::MENU_PARA);
  Focus(Parameter::Window);
  EmitEvent(CreateEvent(EVENT_GADGETACTION, Parameter::ComboBox[Parameter::COMB_SPRACHE], n));
  Pump();
  EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, Parameter::Window));
  Pump();
}

std::vector<Text> ListItems() {
  std::vector<Text> items;
  for (int i = 0; i < CountGadgetItems(LB::ListBox); ++i) items.push_back(GadgetItemText(LB::ListBox, i));
  return items;
}

bool Listed(const Text& name) {
  for (const Text& item : ListItems())
    if (item == "• " + name) return true;
  return false;
}

// The heading and the list of the browser as shown now: what does not fit.
void ExpectFits(const std::string& where) {
  EXPECT_EQ(TextWiderThanLabel(LB::UberGadget), "") << where << ": the heading";
  for (const std::string& item : ItemsWiderThanList(LB::ListBox)) ADD_FAILURE() << where << ": " << item;
}

// The keyboard chosen anew for the lesson, as the settings window does
// when the piano setting changes.
void Keyboard() {
  ASSERT_TRUE(Lektion::AktLektion);
  KlavierTyp::PassendeTastatur(Lektion::AktLektion->MinimumMidi, Lektion::AktLektion->MaximumMidi);
}

class Fit : public OhneLauf {};

TEST_F(Fit, EveryShippedBookAndLessonNameFitsTheBrowser) {
  // The learner's own book is listed once its file exists; its name is
  // shipped, its lessons are the learner's.
  std::ofstream(MyLessonDatei().Utf8()) << "[Lesen 1]\nName=Mine\nNoten=22|25|28|29|31\n";
  const Text buecher = DatenPfad + "Buch.ini";
  for (int sprache : {0, 1}) {
    Sprache(sprache);
    const Text praefix = sprache == 1 ? "DE " : "EN ";
    int books = 0;
    for (int nr = 1; nr <= 99; ++nr) {
      const Text section = praefix + Text::FromInt(nr);
      const Text name = IniClass::Lesen(buecher, section, "Name");
      if (name.Empty()) continue;
      ++books;
      const std::string where = section.Utf8() + " " + name.Utf8();
      Menu(MDI::MENU_CHANGE);
      Focus(LB::Window);
      ExpectFits(where + ", book list");
      ASSERT_TRUE(Listed(name)) << where;
      for (int i = 0; i < CountGadgetItems(LB::ListBox); ++i)
        if (GadgetItemText(LB::ListBox, i) == "• " + name) {
          EmitEvent(CreateEvent(EVENT_GADGETSELECT, LB::ListBox, i));
          Pump();
        }
      Action(LB::Button[LB::BUT_OK]);
      ASSERT_EQ(LB::ShowMode, LB::SHOW_LEKTIONEN) << where;
      EXPECT_EQ(GadgetText(LB::UberGadget), name);
      ExpectFits(where);
      // Every lesson of the book's shipped file is in the list it showed.
      const Text datei = IniClass::Lesen(buecher, section, "Datei");
      if (nr != 99) {
        int lessons = 0;
        for (int n = 1; n <= 99; ++n) {
          const Text lesson = IniClass::Lesen(DatenPfad + datei, "Lesen " + Text::FromInt(n), "Name");
          if (lesson.Empty()) continue;
          ++lessons;
          EXPECT_TRUE(Listed(lesson)) << where << ": " << lesson.Utf8();
        }
        EXPECT_GT(lessons, 0) << where;
      }
      EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, LB::Window));
      Pump();
    }
    EXPECT_GE(books, 4) << praefix.Utf8();
  }
  Sprache(0);
  std::remove(MyLessonDatei().Utf8().c_str());
  IniClass::UpdateIniFile(MyLessonDatei());
}

// Installs lesson 1 of a shipped book's lesson file as the installed book.
void BuchLektion(const char* datei) {
  std::filesystem::copy_file(std::string(TV_SOURCE_ROOT) + "/data/" + datei, UserDir() + "Lektionen.ini",
                             std::filesystem::copy_options::overwrite_existing);
  IniClass::UpdateIniFile(BenutzerPfad + "Lektionen.ini");
  LadeLektion(1, 0);
}

TEST_F(Fit, NothingDrawnCoversTheInfoText) {
  struct Groesse {
    int w, h;
  } groessen[] = {{990, 700}, {1120, 700}, {1366, 700}, {990, 1000}, {1400, 900}, {1920, 1050}, {3840, 700},
                  {3840, 2000}};
  struct Methode {
    int menu;
    const char* name;
  } methoden[] = {{MDI::MENU_PAUSE, "none"},
                  {MDI::MENU_SINGLE, "single notes"},
                  {MDI::MENU_FLOATING, "scrolling notes"},
                  {MDI::MENU_WORDS, "guess words"},
                  {MDI::MENU_LEARN, "learn and see"}};
  // The first lesson of the treble, the bass and the grand-staff book.
  const char* buecher[] = {"Lektionen.ini.en", "Bass.ini.en", "Tonarten.ini.en"};
  for (const char* buch : buecher) {
    BuchLektion(buch);
    // The long keyboard by default and the one fitted to the lesson, each
    // at every zoom of the piano's button.
    for (const char* klavier : {"0", "1"}) {
      IniClass::Schreiben("", "Allgemein", "KurzesKlavier", klavier);
      Keyboard();
      for (float zoom : {1.0f, 1.5f, 2.0f}) {
        for (const Groesse& g : groessen) {
          SetGadgetShape(MDI::Window, 20, 20, g.w, g.h);
          FensterAnpassen();
          ASSERT_EQ(GadgetWidth(MDI::Window), g.w);
          ASSERT_EQ(GadgetHeight(MDI::Window), g.h);
          KlavierTyp::Scale = zoom;
          KlavierTyp::ImFensterHalten();
          int mitKlavier = 0;
          for (const Methode& m : methoden) {
            Menu(m.menu);
            Ticks(40);  // the text has faded in
            mitKlavier += KlavierTyp::Gezeigt();
            const std::string verdeckt = InfoBoxVerdeckt();
            EXPECT_EQ(verdeckt, "") << buch << ", " << m.name << " at " << g.w << " x " << g.h << ", short keyboard "
                                    << klavier << ", piano zoom " << zoom;
            if (!verdeckt.empty()) Screenshot("fit-info-covered");
          }
          EXPECT_EQ(mitKlavier, 2) << "scrolling notes and learn and see show the piano";
        }
      }
    }
  }
  KlavierTyp::Scale = 1.0f;
  BuchLektion("Tonarten.ini.en");
  Menu(MDI::MENU_FLOATING);
  SetGadgetShape(MDI::Window, 20, 20, 1120, 700);
  FensterAnpassen();
  Ticks(40);
  Screenshot("fit-grand-staff-and-info-box");
  Menu(MDI::MENU_WORDS);
  Ticks(40);
  Screenshot("fit-guess-words-and-info-box");
  Menu(MDI::MENU_LEARN);
  Ticks(40);
  Screenshot("fit-learn-and-see-and-info-box");
  BuchLektion("Lektionen.ini.en");
  Menu(MDI::MENU_FLOATING);
  IniClass::Schreiben("", "Allgemein", "KurzesKlavier", "0");
  Keyboard();
  SetGadgetShape(MDI::Window, 20, 20, 990, 700);
  FensterAnpassen();
  Ticks(40);
  Screenshot("fit-piano-and-info-box-smallest");
}

}  // namespace
