// Every note a lesson can hold is drawn whole on the exercise staff: its
// head and the accidental it can be written with lie inside the canvas and
// the staff window, and nothing drawn after the staff covers them, also at
// the top and the bottom of every clef system.
#include <QImage>
#include <sstream>

#include "AppHarness.h"
#include "app/Frame.h"
#include "app/MDI.h"
#include "exercise/ChromaTyp.h"
#include "exercise/Lektion.h"
#include "exercise/Note.h"
#include "exercise/SpielFenster.h"
#include "platform/draw/DrawInternal.h"
#include "platform/gui/GadgetData.h"

using namespace harness;

namespace {

// A lesson of its own, so that the book's lessons stay as they are.
constexpr int kLektion = 90;

int Helligkeit(QRgb p) { return (qRed(p) + qGreen(p) + qBlue(p)) / 3; }

// The calls of the frame shown last, drawn on a target of their own, the
// canvas's top left at (rand, rand) of a target that much larger on every
// side; transparent before the calls when `leer`.
QImage Gemalt(std::vector<DrawCall> calls, int w, int h, int rand, bool leer) {
  Graphics fresh = CreateOffscreenGraphics(w + 2 * rand, h + 2 * rand);
  if (leer) fresh->own.fill(Qt::transparent);
  for (DrawCall& c : calls) {
    c.state.originX += static_cast<float>(rand);
    c.state.originY += static_cast<float>(rand);
    if (c.state.viewport) c.state.viewport->translate(rand, rand);
  }
  Rasterise(*fresh, calls);
  return fresh->own;
}

// Where the notes of the frame last drawn on the main canvas lose ink: the
// pixels of their heads and accidentals, drawn without the staff window's
// clip, that lie outside the canvas, or that the frame shows as it would
// without the notes (cut off by the window, or covered by what came
// later). Pixels beside the window's clip are left aside: notes scroll in
// and out there. Empty when every note shows whole.
std::string NotenTinteFehlt() {
  const std::vector<DrawCall>& calls = CanvasGraphics(MDI::Canvas)->shown;
  auto istNote = [](const DrawCall& c) {
    return c.kind == DrawCall::kImage && c.image == Note::NotenBild_MAIN && c.frame >= 2 && c.frame <= 11;
  };
  std::vector<DrawCall> noten, ohne;
  for (const DrawCall& c : calls) (istNote(c) ? noten : ohne).push_back(c);
  if (noten.empty()) return "no note drawn";
  const QRect clip = noten.front().state.viewport.value_or(QRect());
  for (DrawCall& c : noten) c.state.viewport.reset();
  const int w = GadgetWidth(MDI::Canvas), h = GadgetHeight(MDI::Canvas), rand = 200;
  const QImage mit = Gemalt(calls, w, h, 0, false), ohneNoten = Gemalt(ohne, w, h, 0, false);
  const QImage tinte = Gemalt(noten, w, h, rand, true);
  int fehlt = 0;
  std::ostringstream out;
  for (int ty = 0; ty < tinte.height(); ++ty) {
    for (int tx = 0; tx < tinte.width(); ++tx) {
      if (qAlpha(tinte.pixel(tx, ty)) < 128) continue;
      const int x = tx - rand, y = ty - rand;
      if (!clip.isNull() && (x < clip.left() || x > clip.right())) continue;
      const bool gezeigt = x >= 0 && y >= 0 && x < w && y < h &&
                           (mit.pixel(x, y) != ohneNoten.pixel(x, y) || Helligkeit(ohneNoten.pixel(x, y)) < 100);
      if (!gezeigt && fehlt++ < 3) out << "(" << x << ", " << y << ") ";
    }
  }
  if (fehlt) out << fehlt << " pixels of ink not shown";
  return out.str();
}

// The notes beyond the staff lines (on ledger lines) that a lesson on the
// staves keeps when it lists every pitch code: those near the window's
// edges.
std::vector<int> RandNoten(int system) {
  std::string alle;
  for (int code = 0; code <= 190; ++code)
    if (IstGueltigerCode(code)) alle += std::to_string(code) + "|";
  SchreibeLektion(kLektion, {{"Name", "Edge"}, {"Noten", alle.c_str()}, {"System", std::to_string(system).c_str()}});
  LadeLektion(kLektion, 0);
  std::vector<int> codes;
  const Lektion& l = *Lektion::AktLektion;
  for (int k = 0; k < l.Anzahl; ++k) {
    const int step = ChromaTyp::Y(l.Chroma[k]);
    if (step < 8 || step > 18) codes.push_back(l.Chroma[k]);
  }
  return codes;
}

class EdgeNotes : public OhneLauf {
 protected:
  void TearDown() override {
    OhneLauf::TearDown();
    LadeLektion(1, 0);
  }
};

TEST_F(EdgeNotes, EveryNoteALessonHoldsIsDrawnWhole) {
  struct Methode {
    int menu;
    const char* name;
  } methoden[] = {{MDI::MENU_SINGLE, "single notes"}, {MDI::MENU_FLOATING, "scrolling notes"}};
  for (int system : {1, 2, 3}) {
    const std::vector<int> codes = RandNoten(system);
    ASSERT_GT(codes.size(), 20u) << "staves " << system;
    for (const Methode& m : methoden) {
      bool geknipst = false;
      for (int code : codes) {
        SCOPED_TRACE(std::string(m.name) + ", staves " + std::to_string(system) + ", code " + std::to_string(code));
        SchreibeLektion(kLektion, {{"Noten", std::to_string(code).c_str()}});
        LadeLektion(kLektion, 0);
        Menu(m.menu);
        Ticks(30);
        // Each note as it stands when its accidental is printed: its own
        // sharp or flat, or, for a natural note, a natural sign.
        for (const auto& note : SpielFenster::Haupt->Liste) {
          const int sign = ChromaTyp::Vorzeichen(note->ChromaEcht);
          note->VorZeichen = sign == 0 ? 3 : sign;
        }
        ZeichneAlles();
        const std::string fehlt = NotenTinteFehlt();
        EXPECT_EQ(fehlt, "");
        if (!fehlt.empty() && !geknipst) geknipst = (Screenshot("edge-note-cut"), true);
      }
      Stopp();
    }
  }
}

}  // namespace
