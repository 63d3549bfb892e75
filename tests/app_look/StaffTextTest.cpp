// What the exercise staff writes for the learner to read is drawn whole, at
// the smallest, the default and a large window size, also when the window
// is made smaller during a run: the row under the staff from which the
// learner types the guess word, and learn and see's headline, name line and
// note name. Each lies inside what the staff window shows of itself on the
// canvas, and nothing drawn after it covers it; the staff itself leaves
// the score panel and the info box free.
#include <algorithm>
#include <cmath>

#include "AppHarness.h"
#include "Buch.h"
#include "Tinte.h"
#include "app/Frame.h"
#include "app/MDI.h"
#include "exercise/CanvasResources.h"
#include "exercise/Lektion.h"
#include "exercise/NotenFenster.h"
#include "exercise/RunState.h"
#include "exercise/SpielFenster.h"
#include "exercise/Transposer.h"
#include "exercise/Uebung.h"
#include "exercise/Worte.h"
#include "platform/gui/GadgetData.h"
#include "settings/IniClass.h"

using namespace harness;

namespace {

const struct Groesse {
  int w, h;
} kGroessen[] = {{990, 700}, {1120, 700}, {3840, 2000}};

std::string Wo(const Groesse& g) { return std::to_string(g.w) + " x " + std::to_string(g.h); }

void Fenstergroesse(const Groesse& g) {
  SetGadgetShape(MDI::Window, 20, 20, g.w, g.h);
  FensterAnpassen();
  ASSERT_EQ(GadgetWidth(MDI::Window), g.w);
  ASSERT_EQ(GadgetHeight(MDI::Window), g.h);
}

// Where the calls that `teil` picks of the frame last drawn lose ink:
// drawn without the staff window's clip, pixels outside what the window
// shows of itself on the canvas, or that the frame shows as it would
// without them (covered by what came later). Empty when they show whole.
std::string NichtGanz(const std::function<bool(const DrawCall&)>& teil) {
  const NotenFenster& staff = *SpielFenster::Haupt;
  const QRect sichtbar = QRect(staff.FensterX + 2, staff.FensterY + 2, staff.EchtFensterB - 4, staff.FensterH - 4)
                             .intersected(QRect(0, 0, GadgetWidth(MDI::Canvas), GadgetHeight(MDI::Canvas)));
  return TinteFehlt(teil, [&](const Tintenpixel& p) { return !sichtbar.contains(p.x, p.y) || p.mit == p.ohne; });
}

// The word of the current lesson's list with the most parts; of those,
// the one whose letters are widest.
std::shared_ptr<Worte> LaengstesWort() {
  Worte::NurGueltige();
  SetImageFont(SchriftGross);
  std::shared_ptr<Worte> best;
  for (const auto& wort : Worte::LektionsListe) {
    if (!best || wort->WortTeil.size() > best->WortTeil.size() ||
        (wort->WortTeil.size() == best->WortTeil.size() && TextWidth(wort->EchtWort) > TextWidth(best->EchtWort)))
      best = wort;
  }
  return best;
}

struct Wahl {
  int lektion = 0;
  std::shared_ptr<Worte> wort;
};

// The lesson of the installed book whose longest word has the most parts.
Wahl LaengstesWortDesBuchs() {
  Wahl wahl;
  for (int n = 1; n <= 99; ++n) {
    if (IniClass::Lesen(LektionenDatei(), "Lesen " + Text::FromInt(n), "Name").Empty()) continue;
    LadeLektion(n, 0);
    if (Lektion::AktLektion->AlsZweiHand == 1) continue;
    const auto wort = LaengstesWort();
    if (wort && (!wahl.wort || wort->WortTeil.size() > wahl.wort->WortTeil.size())) wahl = {n, wort};
  }
  return wahl;
}

bool IstWort(const DrawCall& c) { return c.kind == DrawCall::kText && c.state.font == SchriftGross; }

// The canvas x of the centre of a text of the row: the place of its part.
float Mitte(const DrawCall& c) {
  SetImageFont(SchriftGross);
  return c.state.originX + c.x + static_cast<float>(TextWidth(c.text)) * c.state.scaleX / 2;
}

// Each part of the word row, its underscore, given letter and typed letter
// together, as NichtGanz finds it; another part may cover it too.
std::string WortNichtGanz() {
  std::vector<float> teile;
  for (const DrawCall& c : CanvasGraphics(MDI::Canvas)->shown) {
    if (!IstWort(c)) continue;
    const float m = Mitte(c);
    if (std::none_of(teile.begin(), teile.end(), [&](float t) { return std::abs(t - m) < 2; })) teile.push_back(m);
  }
  if (teile.empty()) return "no word drawn";
  std::string fehlt;
  for (float t : teile) {
    const std::string teil = NichtGanz([&](const DrawCall& c) { return IstWort(c) && std::abs(Mitte(c) - t) < 2; });
    if (!teil.empty()) fehlt += "the part at x " + std::to_string(static_cast<int>(t)) + ": " + teil + "; ";
  }
  return fehlt;
}

class StaffText : public OhneLauf {
 protected:
  void TearDown() override {
    OhneLauf::TearDown();
    Transposer::Transpose = transpose_;
    Fenstergroesse({1120, 700});
    BuchInstalliert("Lektionen.ini.en");
    LadeLektion(1, 0);
  }
  const int transpose_ = Transposer::Transpose;
};

TEST_F(StaffText, TheLongestGuessWordOfEveryStaffIsDrawnWhole) {
  // A lesson whose key the learner chooses takes the widest signature.
  Transposer::Transpose = 11;
  const struct {
    const char* datei;
    const char* name;
  } buecher[] = {{"Lektionen.ini.en", "treble"}, {"Bass.ini.en", "bass"}, {"Tonarten.ini.en", "grand-staff"}};
  for (const auto& buch : buecher) {
    BuchInstalliert(buch.datei);
    const Wahl wahl = LaengstesWortDesBuchs();
    ASSERT_TRUE(wahl.wort) << buch.name;
    for (const Groesse& g : kGroessen) {
      SCOPED_TRACE(std::string(buch.name) + " lesson " + std::to_string(wahl.lektion) + ", \"" +
                   wahl.wort->EchtWort.Utf8() + "\" at " + Wo(g));
      Fenstergroesse(g);
      LadeLektion(wahl.lektion, 0);
      Menu(MDI::MENU_WORDS);
      // The only word to ask, on a fresh staff.
      Worte::LektionsListe = {wahl.wort};
      SpielFenster::Reset();
      // Its notes are fed, then glide to the left until they rest.
      float x = -1;
      auto inRuhe = [&] {
        const auto& liste = SpielFenster::Haupt->Liste;
        const float vorher = x;
        x = liste.empty() ? -1 : liste.front()->X;
        return Lektion::WordDone == 99 && x == vorher;
      };
      for (int i = 0; i < 1000 && !inRuhe(); ++i) Tick();
      ASSERT_TRUE(inRuhe());
      ASSERT_EQ(Worte::AktFrageWort, wahl.wort);
      for (char c : wahl.wort->EchtWort.Utf8()) Key(c);
      Ticks(40);  // the info box's text has faded in
      ASSERT_EQ(EingabeWort, wahl.wort->EchtWort);
      const std::string fehlt = WortNichtGanz();
      EXPECT_EQ(fehlt, "");
      EXPECT_EQ(InfoBoxVerdeckt(), "");
      Screenshot(std::string("staff-text-word-") + buch.name + "-" + std::to_string(g.w) + "x" + std::to_string(g.h));
    }
  }
}

TEST_F(StaffText, LearnAndSeeShowsItsHeadlineAndTheNoteNameWhole) {
  BuchInstalliert("Lektionen.ini.en");
  LadeLektion(1, 0);
  for (const Groesse& g : kGroessen) {
    SCOPED_TRACE(Wo(g));
    Fenstergroesse(g);
    Menu(MDI::MENU_FLOATING);
    Menu(MDI::MENU_LEARN);
    Ticks(5);
    // Middle C: its name goes to the top of the window, beside the
    // headline.
    Key('C');
    Ticks(5);
    ASSERT_EQ(NotenFenster::NameUnten, 0);
    for (const Text& text : {NotenFenster::HeadLine, NotenFenster::NameLine, NotenFenster::NameText}) {
      ASSERT_FALSE(text.Empty());
      EXPECT_EQ(NichtGanz([&](const DrawCall& c) { return c.kind == DrawCall::kText && c.text == text; }), "")
          << text.Utf8();
    }
    Screenshot("staff-text-learn-and-see-" + std::to_string(g.w) + "x" + std::to_string(g.h));
  }
}

TEST_F(StaffText, AWindowMadeSmallerDuringARunKeepsTheStaffClearOfThePanels) {
  BuchInstalliert("Tonarten.ini.en");
  LadeLektion(1, 0);
  const struct {
    int menu;
    const char* name;
  } methoden[] = {{MDI::MENU_SINGLE, "single notes"},
                  {MDI::MENU_FLOATING, "scrolling notes"},
                  {MDI::MENU_WORDS, "guess words"},
                  {MDI::MENU_LEARN, "learn and see"}};
  for (const auto& m : methoden) {
    SCOPED_TRACE(m.name);
    Fenstergroesse({3840, 2000});
    Menu(m.menu);
    Ticks(60);
    Fenstergroesse({990, 700});
    Ticks(60);
    if (RunClockShown()) {
      // The sheet, its shadow aside.
      const NotenFenster& staff = *SpielFenster::Haupt;
      const Flaeche blatt{static_cast<float>(staff.FensterX), static_cast<float>(staff.FensterY),
                          static_cast<float>(staff.FensterX + staff.EchtFensterB),
                          static_cast<float>(staff.FensterY + staff.FensterH)};
      const Flaeche panel = SpielstandFlaeche();
      EXPECT_FALSE(blatt.Trifft(panel)) << "the staff reaches x " << blatt.x1 << ", the score panel begins at "
                                        << panel.x0;
    }
    EXPECT_EQ(InfoBoxVerdeckt(), "");
    if (m.menu == MDI::MENU_WORDS) EXPECT_EQ(WortNichtGanz(), "");
    Screenshot(std::string("staff-text-made-smaller-") + m.name);
    Stopp();
  }
}

}  // namespace
