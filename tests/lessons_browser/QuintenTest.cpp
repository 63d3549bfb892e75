// The key chooser: where the keys of the circle of fifths are hit, and
// which lessons ask for a key.
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "AppHarness.h"
#include "BrowserFixture.h"
#include "app/AppState.h"
#include "app/MDI.h"
#include "exercise/Lektion.h"
#include "exercise/RunState.h"
#include "lessons/LektionenBrowser.h"
#include "platform/gui/GadgetData.h"
#include "platform/locale/Locale.h"
#include "platform/stream/Stream.h"
#include "settings/IniClass.h"

using namespace harness;
using namespace browser;

namespace {

struct Taste {
  const char* name;
  int x, y, tonart;
};

// The keys clockwise from C, with their centres in panel pixels.
const Taste kTasten[] = {
    {"C", 243, 12, 0},  {"G", 330, 35, 7},   {"D", 394, 99, 2},  {"A", 417, 186, 9},
    {"E", 394, 273, 4}, {"H", 330, 337, 11}, {"Db", 156, 337, 1}, {"Ab", 92, 273, 8},
    {"Eb", 69, 186, 3}, {"Bb", 92, 99, 10},  {"F", 156, 35, 5},
};

// A picture of the archive; a null image when it is missing.
QImage Bild(const char* name) {
  auto bytes = LoadBytes(DatenPfad + name);
  QImage picture;
  if (bytes) picture.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<int>(bytes->size()));
  return picture.convertToFormat(QImage::Format_RGB32);
}

// How many pixels of the key names differ between what the chooser's
// panel shows and a picture, placed one pixel right as the panel centres
// it.
int Abweichung(const QImage& shown, const QImage& picture) {
  int n = 0;
  for (const Taste& t : kTasten)
    for (int y = std::max(0, t.y - 20); y <= t.y + 8; ++y)
      for (int x = t.x - 30; x <= t.x + 30; ++x)
        n += std::abs(qGray(shown.pixel(x, y)) - qGray(picture.pixel(x - 1, y))) > 8;
  return n;
}

}  // namespace

TEST(KeyChooser, EveryKeyIsHitOnItsWholeBoxAndNotOnePixelFurther) {
  for (const Taste& t : kTasten) {
    EXPECT_EQ(LektionenBrowser::TransposeWahl(t.x, t.y), t.tonart) << t.name;
    for (auto [dx, dy] : {std::pair{-41, 0}, {41, 0}, {0, -29}, {0, 29}, {-41, -29}, {41, 29}})
      EXPECT_EQ(LektionenBrowser::TransposeWahl(t.x + dx, t.y + dy), t.tonart) << t.name << " " << dx << "," << dy;
    for (auto [dx, dy] : {std::pair{-42, 0}, {42, 0}, {0, -30}, {0, 30}})
      EXPECT_EQ(LektionenBrowser::TransposeWahl(t.x + dx, t.y + dy), -1) << t.name << " " << dx << "," << dy;
  }
}

TEST(KeyChooser, TheCentreTheEmptyBottomAndFSharpChooseNothing) {
  const struct {
    int x, y, expected;
  } cases[] = {
      {243, 186, -1},  // the middle of the circle
      {243, 360, -1},  // the empty bottom place
      {330, 336, 11},  // H
      {243, 12, 0},    // C
      {69, 186, 3},    // Eb
      {0, 0, -1},
      {-500, 9000, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(LektionenBrowser::TransposeWahl(c.x, c.y), c.expected) << c.x << "," << c.y;
  for (int x = 0; x < 488; ++x)
    for (int y = 0; y < 382; ++y) ASSERT_NE(LektionenBrowser::TransposeWahl(x, y), 6) << x << "," << y;
}

TEST(KeyChooser, TheCircleIsEvenOnBothSides) {
  // Each centre lies within a pixel of the circle of radius 174 around
  // (243, 186), and the flat side mirrors the sharp side.
  for (const Taste& t : kTasten) {
    int position = LektionenBrowser::Quintenwahl(t.x, t.y);
    ASSERT_GT(position, 0) << t.name;
    double a = 30.0 * position * M_PI / 180.0;
    EXPECT_LE(std::abs(243 + 174 * std::sin(a) - t.x), 0.5) << t.name;
    EXPECT_LE(std::abs(186 + 174 * std::cos(a) - t.y), 0.5) << t.name;
    EXPECT_EQ(LektionenBrowser::Quintenwahl(486 - t.x, t.y), position == 6 ? 6 : 12 - position) << t.name;
  }
}

class KeyQuestion : public Browser {};

TEST_F(KeyQuestion, OnlyAnExactQuestionMarkOpensTheChooser) {
  const struct {
    const char *tonart, *transpose;
    int expected;
  } cases[] = {
      {"?", "0", 1}, {"0", "?", 1}, {"?", "T", 1}, {"? ", "0", 0}, {"0", "0", 0}, {"", "", 0}, {"5", "T", 0},
  };
  Menu(MDI::MENU_OPEN);
  ASSERT_TRUE(BrowserOffen());
  const Text file = BenutzerPfad + "Lektionen.ini";
  for (const auto& c : cases) {
    IniClass::Schreiben(file, "Lesen 42", "Tonart", c.tonart);
    IniClass::Schreiben(file, "Lesen 42", "Transpose", c.transpose);
    LastLektionauswahl = 42;
    EXPECT_EQ(LektionenBrowser::LetzterSchrittTonarten(), c.expected) << c.tonart << "/" << c.transpose;
    Pump();
    EXPECT_EQ(QuintenOffen(), c.expected == 1);
    EXPECT_EQ(Enabled(LektionenBrowser::Window), c.expected == 0);
    if (QuintenOffen()) {
      EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, LektionenBrowser::QuintenWindow));
      Pump();
    }
    EXPECT_TRUE(Enabled(LektionenBrowser::Window));
  }
}

TEST(KeyChooser, BothPicturesDrawEachKeyWhereItIsHit) {
  for (const char* name : {"Quinte.png", "Quinte_de.png"}) {
    SCOPED_TRACE(name);
    const QImage picture = Bild(name);
    ASSERT_EQ(picture.size(), QSize(485, 381));
    // The picture sits one pixel right of the panel's origin. Each key's
    // oval reaches about 40 pixels to either side of its centre: the
    // darkest pixel of its outline on the left and on the right lie evenly
    // around the centre of the hit box.
    auto darkest = [&](int from, int to, int y) {
      int best = from;
      for (int x = from; x <= to; ++x)
        if (qGray(picture.pixel(x, y)) < qGray(picture.pixel(best, y))) best = x;
      return best;
    };
    for (const Taste& t : kTasten) {
      const int y = t.y == 12 ? 16 : t.y;  // the C oval is flattened against the top edge
      const int centre = t.x - 1;
      const int left = darkest(centre - 46, centre - 34, y);
      const int right = darkest(centre + 34, centre + 46, y);
      EXPECT_LT(qGray(picture.pixel(left, y)), 170) << t.name;
      EXPECT_LT(qGray(picture.pixel(right, y)), 170) << t.name;
      EXPECT_LE(std::abs(left + right - 2 * centre), 1) << t.name << ": outline at " << left << " and " << right;
    }
    // Up and down in the same way, for the keys away from the top edge.
    auto darkestY = [&](int x, int from, int to) {
      int best = from;
      for (int y = from; y <= to; ++y)
        if (qGray(picture.pixel(x, y)) < qGray(picture.pixel(x, best))) best = y;
      return best;
    };
    for (const Taste& t : kTasten) {
      if (t.y < 40) continue;
      const int x = t.x - 1 + 30;  // beside the name and the signs
      const int top = darkestY(x, t.y - 26, t.y - 10);
      const int bottom = darkestY(x, t.y + 10, std::min(380, t.y + 26));
      EXPECT_LE(std::abs(top + bottom - 2 * t.y), 1) << t.name << ": outline at " << top << " and " << bottom;
    }
  }
}

TEST_F(KeyQuestion, TheCircleNamesTheKeysInTheLanguageShownWhenItOpens) {
  // English B, Bb, Eb, Ab, Db; German and Czech H, B, Es, As, Des. The
  // language changes between showings, as the settings window changes it.
  const QImage english = Bild("Quinte.png"), german = Bild("Quinte_de.png");
  ASSERT_FALSE(english.isNull() || german.isNull());
  const struct {
    int sprache;
    bool deutsch;
  } cases[] = {{0, false}, {1, true}, {0, false}, {2, true}, {3, false}, {1, true}};
  Menu(MDI::MENU_OPEN);
  ASSERT_TRUE(BrowserOffen());
  IniClass::Schreiben(BenutzerPfad + "Lektionen.ini", "Lesen 42", "Tonart", "?");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sprache);
    SpracheNr = c.sprache;
    SetLocalizationLanguage(Sprachen[c.sprache]);
    LastLektionauswahl = 42;
    ASSERT_EQ(LektionenBrowser::LetzterSchrittTonarten(), 1);
    Pump();
    ASSERT_TRUE(QuintenOffen());
    const QImage shown = LektionenBrowser::QuintenPanel->widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(488, 382));
    const int wanted = Abweichung(shown, c.deutsch ? german : english);
    const int other = Abweichung(shown, c.deutsch ? english : german);
    EXPECT_LE(wanted, 10);
    EXPECT_GT(other, 100);
    EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, LektionenBrowser::QuintenWindow));
    Pump();
  }
  SetLocalizationLanguage(Sprachen[0]);
}
