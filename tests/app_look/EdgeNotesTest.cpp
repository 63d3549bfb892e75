// Every note a lesson can hold is drawn whole on the exercise staff: its
// head and the accidental it can be written with lie inside the canvas and
// the staff window, and nothing drawn after the staff covers them, also at
// the top and the bottom of every clef system.
#include "AppHarness.h"
#include "Tinte.h"
#include "app/Frame.h"
#include "app/MDI.h"
#include "exercise/ChromaTyp.h"
#include "exercise/Lektion.h"
#include "exercise/Note.h"
#include "exercise/SpielFenster.h"

using namespace harness;

namespace {

// A lesson of its own, so that the book's lessons stay as they are.
constexpr int kLektion = 90;

// Where the notes of the frame last drawn on the main canvas lose ink: the
// pixels of their heads and accidentals, drawn without the staff window's
// clip, that lie outside the canvas, or that the frame shows as it would
// without the notes (cut off by the window, or covered by what came
// later). Pixels beside the window's clip are left aside: notes scroll in
// and out there. Empty when every note shows whole.
std::string NotenTinteFehlt() {
  auto istNote = [](const DrawCall& c) {
    return c.kind == DrawCall::kImage && c.image == Note::NotenBild_MAIN && c.frame >= 2 && c.frame <= 11;
  };
  return TinteFehlt(istNote, [](const Tintenpixel& p) {
    if (!p.clip.isNull() && (p.x < p.clip.left() || p.x > p.clip.right())) return false;
    return !p.aufDerLeinwand || (p.mit == p.ohne && Helligkeit(p.ohne) >= 100);
  });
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
