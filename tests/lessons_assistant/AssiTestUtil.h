// Driving the lesson assistant through the running program: opening it by
// its menu command, pressing its buttons and clicking its canvas through
// the event queue, and reading what a user would see of its gadgets.
#pragma once

#include <QWidget>
#include <filesystem>

#include "AppHarness.h"
#include "app/EventLoop.h"
#include "app/MDI.h"
#include "lessons/AssiTasten.h"
#include "lessons/AssiZustand.h"
#include "lessons/LektionenAssistent.h"
#include "lessons/MyLesson.h"
#include "platform/gui/GadgetData.h"
#include "settings/IniClass.h"

namespace assitest {

using LA = LektionenAssistent;

inline bool Sichtbar(const Gadget& g) { return g && g->widget && !g->widget->isHidden(); }

// Closes the assistant by its title bar's close box, as a user may.
inline void SchliesseFenster() {
  EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, LA::Window));
  harness::Pump();
}

// No user lesson file, and none in the store's memory.
inline void OhneMyLesson() {
  std::filesystem::remove(MyLessonDatei().Utf8());
  IniClass::UpdateIniFile(MyLessonDatei());
}

// Opens the assistant by the menu command, from a learner's usual state.
inline void Oeffne() {
  if (Sichtbar(LA::Window)) SchliesseFenster();
  harness::Bereit();
  harness::Menu(MDI::MENU_CREATE);
  harness::Focus(LA::Window);
}

inline void Weiter() { harness::Action(LA::Button[LA::BUT_OK]); }
inline void Zurueck() { harness::Action(LA::Button[LA::BUT_BACK]); }

// A left press at canvas position (x, y) of the assistant.
inline void Klick(int x, int y) {
  EmitEvent(CreateEvent(EVENT_MOUSEMOVE, LA::Canvas, 0, 0, x, y));
  EmitEvent(CreateEvent(EVENT_MOUSEDOWN, LA::Canvas, MOUSE_LEFT, 0, x, y));
  harness::Pump();
  EmitEvent(CreateEvent(EVENT_MOUSEUP, LA::Canvas, MOUSE_LEFT, 0, x, y));
  harness::Pump();
}

// A press on the middle of a line of the step text (drawn once first, as
// a user sees it before clicking).
inline void KlickZeile(int line) {
  harness::Tick();
  Klick(100, AssiText->GiveY(line));
}

// Clicks the keys on the current keyboard page.
inline void KlickTasten(std::initializer_list<int> keys) {
  for (int k : keys) {
    const assi::Point p = AssiTastenRechteck(k);
    Klick(p.X, p.Y + 20);
  }
}

}  // namespace assitest
