// The images: sizes and frame layouts, and the pixels where the program
// hits or draws on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "DataArchive.h"
#include "platform/draw/Draw.h"

namespace {

// The pixel of a frame drawn untinted over an opaque background.
struct Rgb {
  int r, g, b;
  int Brightness() const { return (r + g + b) / 3; }
};

class Sheet {
 public:
  Sheet(const Text& name, int cellWidth = 0, int cellHeight = 0, int count = 1)
      : image_(cellWidth ? LoadAnimImage(Entry(name), cellWidth, cellHeight, 0, count) : LoadImage(Entry(name))) {}
  bool Loaded() const { return image_ != nullptr; }
  int Width() const { return ImageWidth(image_); }
  int Height() const { return ImageHeight(image_); }

  // Draws the frame over a background grey level and reads the pixels.
  void Render(int frame, int background) {
    graphics_ = CreateOffscreenGraphics(Width(), Height());
    SetGraphics(graphics_);
    SetClsColor(background, background, background);
    Cls();
    SetBlend(ALPHABLEND);
    SetColor(255, 255, 255);
    SetAlpha(1);
    SetScale(1, 1);
    DrawImage(image_, 0, 0, frame);
  }
  Rgb At(int x, int y) const {
    SetGraphics(graphics_);
    const uint32_t p = ReadPixel(x, y);
    return {int(p >> 16 & 255), int(p >> 8 & 255), int(p & 255)};
  }
  // How many pixels differ from the background.
  int Marked(int background) const {
    int n = 0;
    for (int y = 0; y < Height(); ++y)
      for (int x = 0; x < Width(); ++x)
        if (std::abs(At(x, y).Brightness() - background) > 8) ++n;
    return n;
  }

 private:
  Image image_;
  Graphics graphics_;
};

}  // namespace

TEST(Images, HaveTheirSizes) {
  struct Size {
    const char* name;
    int width, height;
  } sizes[] = {
      {"Noten.png", 1080, 140}, {"Balken.png", 800, 120}, {"Schatten.png", 700, 250},
      {"Tastatur3.png", 616, 198}, {"Tastatur4.png", 763, 198}, {"Tastatur5.png", 910, 198},
      {"Tastatur6.png", 1057, 198}, {"CFdown4.png", 16, 127}, {"Clinksdown.png", 14, 126},
      {"CFdown3.png", 4, 50}, {"EHdown4.png", 20, 127}, {"EHdown3.png", 4, 126},
      {"SchwarzDown2.png", 22, 76}, {"Tastenfeld.png", 370, 723}, {"Quinte.png", 485, 381}, {"Quinte_de.png", 485, 381},
      {"AmpelRot.png", 40, 100}, {"AmpelGelb.png", 40, 100}, {"AmpelGrun.png", 40, 100},
      {"toolbar2.png", 480, 48}, {"quarter.png", 240, 75}, {"logo.png", 408, 0}, {"InfoFoto.png", 150, 0},
      {"InfoName.png", 400, 0}, {"Buch.png", 100, 0}, {"SmilyLacht.png", 0, 0}, {"SmilyTraurig.png", 0, 0},
      {"SmilyWut.png", 0, 0}};
  for (const Size& s : sizes) {
    Sheet sheet(s.name);
    ASSERT_TRUE(sheet.Loaded()) << s.name;
    if (s.width) EXPECT_EQ(sheet.Width(), s.width) << s.name;
    if (s.height) EXPECT_EQ(sheet.Height(), s.height) << s.name;
  }
  EXPECT_LE(Sheet("logo.png").Height(), 78);  // the pages place text at y 80
}

TEST(Images, NoteSheetHoldsEighteenFramesWithTheLastThreeEmpty) {
  Sheet notes("Noten.png", 60, 140, 18);
  ASSERT_TRUE(notes.Loaded());
  for (int frame = 0; frame < 18; ++frame) {
    notes.Render(frame, 0);
    EXPECT_EQ(notes.Marked(0) > 0, frame < 15) << "frame " << frame;
  }
  Sheet beams("Balken.png", 80, 120, 10);
  ASSERT_TRUE(beams.Loaded());
  for (int frame = 0; frame < 10; ++frame) {
    beams.Render(frame, 0);
    EXPECT_EQ(beams.Marked(0) > 0, frame < 9) << "beam frame " << frame;
  }
}

TEST(Images, NotesSitWhereTheStaffExpectsThem) {
  Sheet notes("Noten.png", 60, 140, 18);
  const auto ink = [&](int frame, int x, int y) {
    notes.Render(frame, 0);
    return notes.At(x, y).Brightness() > 128;
  };
  // Heads centred on row 69, left edge at x 0.
  for (int frame : {3, 4, 5, 6, 7, 8}) {
    EXPECT_TRUE(ink(frame, 12, 69) || ink(frame, 4, 69)) << frame;  // half heads are hollow
    EXPECT_FALSE(ink(frame, 12, 57)) << frame;
    EXPECT_FALSE(ink(frame, 12, 81)) << frame;
  }
  EXPECT_TRUE(ink(2, 6, 69) || ink(2, 34, 69));
  // Stems: up at the right of the head to row 0, down at the left to row 139.
  for (int frame : {3, 5, 7}) EXPECT_TRUE(ink(frame, 23, 3) || ink(frame, 24, 3) || ink(frame, 25, 3)) << frame;
  for (int frame : {4, 6, 8}) EXPECT_TRUE(ink(frame, 0, 136) || ink(frame, 1, 136)) << frame;
  // Beamable heads keep their stems exactly 22 columns apart, the shift
  // between a beam over stems down and one over stems up.
  for (int column = 0; column < 38; ++column) EXPECT_EQ(ink(5, column + 22, 3), ink(6, column, 136)) << column;
  // Accidentals stay left of x 18.
  for (int frame : {9, 10, 11}) {
    notes.Render(frame, 0);
    for (int y = 0; y < 140; ++y)
      for (int x = 19; x < 60; ++x) ASSERT_LT(notes.At(x, y).Brightness(), 40) << frame << " at " << x << "," << y;
  }
  // Clefs: the treble clef curls round its G line (row 87), the bass clef's
  // dots frame its F line (row 38).
  EXPECT_TRUE(ink(0, 25, 50) || ink(0, 30, 50));
  notes.Render(1, 0);
  int dots = 0;
  for (int x = 40; x < 60; ++x) dots += notes.At(x, 28).Brightness() > 128 && notes.At(x, 48).Brightness() > 128;
  EXPECT_GT(dots, 0);
}

TEST(Images, BeamsJoinTheStemsOfTwoEighths) {
  Sheet beams("Balken.png", 80, 120, 10);
  for (int frame = 0; frame < 9; ++frame) {
    const int rise = frame <= 3 ? frame + 1 : frame <= 7 ? -(frame - 3) : 0;
    beams.Render(frame, 0);
    // Right end at the second stem (x 74.5..76) through rows 56..64.
    EXPECT_GT(beams.At(75, 57).Brightness(), 128) << frame;
    EXPECT_GT(beams.At(75, 63).Brightness(), 128) << frame;
    // Left end at the first stem, 10 rows lower per step of rise.
    EXPECT_GT(beams.At(27, 60 + 10 * rise).Brightness(), 128) << frame;
    EXPECT_LT(beams.At(27, 60 + 10 * rise + 12).Brightness(), 40) << frame;
    // Flush with the stems' outer edges: nothing sticks out beyond them.
    EXPECT_LT(beams.At(76, 60).Brightness(), 40) << frame;
    EXPECT_LT(beams.At(24, 60 + 10 * rise).Brightness(), 40) << frame;
  }
}

TEST(Images, PianoKeysLieWhereThePianoHitsThem) {
  for (int octaves = 3; octaves <= 6; ++octaves) {
    Sheet piano("Tastatur" + Text::FromInt(octaves) + ".png");
    ASSERT_EQ(piano.Width(), 21 * (7 * octaves + 1) + 154);
    piano.Render(0, 0);
    const auto at = [&](int u, int v) { return piano.At(u + 106, v + 1).Brightness(); };
    const int whites = 7 * octaves + 1;
    for (int n = 0; n < whites; ++n) {
      EXPECT_GT(at(21 * n + 13, 170), 200) << octaves << " white key " << n;
      EXPECT_LT(at(21 * n + 3, 170), 100) << octaves << " gap before key " << n;
    }
    // The first black key: C sharp (Xadd 13) on C keyboards, F sharp (13)
    // on F keyboards; both start 17 units into the first white key.
    EXPECT_LT(at(21 * 0 + 17 + 7, 100), 90) << octaves;
    EXPECT_GT(at(21 * 0 + 13, 100), 200) << octaves;
    // A black key between every two white keys but E-F and H-C: groups of
    // two and three, from C on even keyboards and from F on odd ones.
    const char* const fromC = "BBWBBBW";
    const char* const fromF = "BBBWBBW";
    // The order is chosen before it is indexed: GCC 12 with UBSan reads
    // "(c ? a : b)[i]" as b[0].
    const char* const order = octaves % 2 == 0 ? fromC : fromF;
    for (int n = 0; n + 1 < whites; ++n) {
      const bool black = order[n % 7] == 'B';
      const int boundary = at(21 * (n + 1) + 4 + 1, 100);
      if (black) EXPECT_LT(boundary, 90) << octaves << " octaves, after white key " << n;
      else EXPECT_GT(boundary, 200) << octaves << " octaves, after white key " << n;
    }
    // The zoom button is lighter than the panel around it.
    EXPECT_GT(at(-50, 165), at(-50, 140) + 60) << octaves;
  }
}

TEST(Images, PressedKeyOverlaysLeaveNeighbouringBlackKeysClear) {
  const struct {
    const char* name;
    int clearX, clearY, tintX, tintY;
  } overlays[] = {{"CFdown4.png", 1, 60, 6, 60},    {"Clinksdown.png", 1, 60, 6, 60},
                  {"EHdown4.png", 5, 30, 16, 30},   {"EHdown4.png", 9, 74, 16, 74},
                  {"EHdown3.png", -1, 0, 0, 60},    {"CFdown3.png", -1, 0, 0, 20},
                  {"SchwarzDown2.png", 19, 30, 8, 30}};
  // The right-edge strips lie over the key's last face columns and the
  // next gap, which is dark anyway; they have no clear part.
  for (const auto& o : overlays) {
    Sheet sheet(o.name);
    sheet.Render(0, 255);
    if (o.clearX >= 0) EXPECT_GT(sheet.At(o.clearX, o.clearY).Brightness(), 250) << o.name;
    EXPECT_LT(sheet.At(o.tintX, o.tintY).Brightness(), 240) << o.name;
  }
}

TEST(Images, NoteNameButtonsLieWhereTheyAreHit) {
  Sheet field("Tastenfeld.png");
  field.Render(0, 0);
  const int left[3] = {20, 116, 216}, right[3] = {93, 190, 286};
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 7; ++r) {
      const int top = 583 - 80 * r - 20 * c, bottom = 660 - 80 * r - 20 * c;
      const int cx = (left[c] + right[c]) / 2, cy = (top + bottom) / 2;
      EXPECT_GT(field.At(cx, cy).Brightness(), 150) << r << "," << c;
      EXPECT_GT(field.At(left[c] + 8, top + 8).Brightness(), 150) << r << "," << c;
      EXPECT_LT(field.At(cx, bottom + 2).Brightness(), 120) << r << "," << c;  // the gap below
    }
  EXPECT_GT(field.At(30, 75).Brightness(), 150);  // zoom button
}

TEST(Images, KeyChooserLabelsSitOnTheHotSpots) {
  for (const char* name : {"Quinte.png", "Quinte_de.png"}) {
    Sheet circle(name);
    circle.Render(0, 0);
    for (int i = 1; i <= 11; ++i) {
      const double a = 30.0 * i * M_PI / 180.0;
      const int x = int(243 + 174 * std::sin(a)) - 1, y = int(186 + 174 * std::cos(a));
      // The label's button fills the hit box around its centre.
      EXPECT_GT(circle.At(x - 30, y).Brightness(), 180) << name << " " << i;
      EXPECT_GT(circle.At(x + 30, y).Brightness(), 180) << name << " " << i;
      // The label text is dark on it.
      int dark = 0;
      for (int dx = -12; dx <= 12; ++dx)
        for (int dy = -16; dy <= 16; ++dy) dark += circle.At(x + dx, y + dy).Brightness() < 110;
      EXPECT_GT(dark, 10) << name << " " << i;
    }
  }
}

TEST(Images, KeyChooserPicturesDifferOnlyInTheNamesTheLanguagesWriteDifferently) {
  // English B, Bb, Eb, Ab, Db are German H, B, Es, As, Des; E, A, D, G, C
  // and F are the same in both. Whatever else is drawn is the same too.
  Sheet english("Quinte.png"), german("Quinte_de.png");
  english.Render(0, 0);
  german.Render(0, 0);
  const struct {
    int position;
    bool differs;
  } keys[] = {{1, true},  {2, false}, {3, false}, {4, false}, {5, false}, {6, false},
              {7, false}, {8, true},  {9, true},  {10, true}, {11, true}};
  for (const auto& k : keys) {
    const double a = 30.0 * k.position * M_PI / 180.0;
    const int x = int(243 + 174 * std::sin(a)) - 1, y = int(186 + 174 * std::cos(a));
    int different = 0;
    for (int dx = -30; dx <= 30; ++dx)
      for (int dy = -20; dy <= 8; ++dy) {
        const Rgb e = english.At(x + dx, std::max(0, y + dy)), g = german.At(x + dx, std::max(0, y + dy));
        different += e.r != g.r || e.g != g.g || e.b != g.b;
      }
    if (k.differs)
      EXPECT_GT(different, 20) << "position " << k.position << " has the same name in both pictures";
    else
      EXPECT_EQ(different, 0) << "position " << k.position;
  }
  // The clef in the middle of the circle, too.
  int different = 0;
  for (int y = 130; y <= 242; ++y)
    for (int x = 186; x <= 298; ++x) {
      const Rgb e = english.At(x, y), g = german.At(x, y);
      different += e.r != g.r || e.g != g.g || e.b != g.b;
    }
  EXPECT_EQ(different, 0);
}

TEST(Images, ShadowLivesInItsAlpha) {
  Sheet shadow("Schatten.png");
  shadow.Render(0, 255);
  const auto cover = [&](int x, int y) { return 255 - shadow.At(x, y).Brightness(); };
  EXPECT_GT(cover(617, 100), 60);   // right edge, next to the shape
  EXPECT_LT(cover(698, 100), 5);    // faded out to the right
  EXPECT_LT(cover(617, 1), cover(617, 60));  // fading in at the top
  EXPECT_GT(cover(300, 202), 60);   // bottom edge
  EXPECT_LT(cover(300, 248), 5);
  EXPECT_LT(cover(1, 202), cover(80, 202));  // fading in at the left
  EXPECT_GT(cover(617, 202), 40);   // corner
  EXPECT_EQ(cover(300, 100), 0);    // unused
}

TEST(Images, PageMotifsDrawNoLedgerLineUnderTheirLowestNote) {
  // Both motifs start with D, in the space under the staff: nothing below
  // the bottom line may be wider than that note's head.
  struct Motif {
    const char* name;
    int left, right, bottomLine, below;  // columns, the bottom staff line's row, the last row to look at
    int headWidth;
  } motifs[] = {{"logo.png", 0, 160, 56, 71, 13}, {"InfoFoto.png", 8, 142, 58, 76, 12}};
  for (const Motif& m : motifs) {
    Sheet sheet(m.name);
    ASSERT_TRUE(sheet.Loaded()) << m.name;
    sheet.Render(0, 255);
    int widest = 0, inked = 0;
    for (int y = m.bottomLine + 2; y <= m.below; ++y) {
      int run = 0;
      for (int x = m.left; x < m.right; ++x) {
        run = sheet.At(x, y).Brightness() < 200 ? run + 1 : 0;
        widest = std::max(widest, run);
        if (run) ++inked;
      }
    }
    EXPECT_GT(inked, 20) << m.name << ": the note under the staff is drawn";
    EXPECT_LE(widest, m.headWidth) << m.name << ": a line under the staff";
  }
}

TEST(Images, BookPictureEndsAboveTheCaptionBelowIt) {
  // The description page shows the book at y 80 and the caption at y 192.
  Sheet book("Buch.png");
  ASSERT_TRUE(book.Loaded());
  book.Render(0, 255);
  int lastRow = -1;
  for (int y = 0; y < book.Height(); ++y)
    for (int x = 0; x < book.Width(); ++x)
      if (std::abs(book.At(x, y).Brightness() - 255) > 8) lastRow = y;
  ASSERT_GT(lastRow, 60);
  EXPECT_LE(80 + lastRow, 192 - 6);
}
