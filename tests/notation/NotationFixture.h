// The exercise fixture with the clock and dice the staff tests were
// written for, and notes made on their own.
#pragma once

#include "exercise/ExerciseFixture.h"

class NotationTest : public ExerciseTest {
 protected:
  void SetUp() override {
    ExerciseTest::SetUp();
    now_ = 1000;
    generator_.seed(4711);
  }

  static std::shared_ptr<Lektion> MakeLesson(const char* notes, int system = 0, int key = 0) {
    auto l = Lektion::CreateLektion();
    l->NotenFeldAusString(notes, system);
    l->MaxIntervall = 999;
    l->System = system == 0 ? 1 : system;
    l->Tonart = key;
    Lektion::SetAktLektion(l);
    return l;
  }

  // A note made on its own window-less (nothing in force).
  static std::shared_ptr<Note> Make(int code, int length = 2, int barPos = 0, NotenFenster* owner = nullptr) {
    auto n = std::make_shared<Note>();
    n->CreateMe(code, length, 100, owner, barPos);
    return n;
  }
};
