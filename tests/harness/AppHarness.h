// Runs the whole program in this test process: start-up once in a
// temporary HOME, then events fed through the real queue and handled by
// the real loop, with the exercise's clock under the test's control.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "TempHome.h"
#include "platform/gui/Gui.h"
#include "platform/text/Text.h"

namespace harness {

// The fake millisecond clock the exercise and the sound schedule read; the
// program's own 60 Hz timer is stopped after start-up, so that the only
// ticks are the test's (Tick): what a tick sees never depends on how fast
// the machine runs the test.
extern int Jetzt;
// Runs in the temporary HOME just before start-up (set it during static
// initialisation), to lay out files an earlier start would have left.
extern void (*VorDemStart)();
// Runs once right after start-up, before the first test (set it during
// static initialisation), to record the state the start leaves.
extern void (*NachDemStart)();

// The temporary HOME of the run and the program's per-user folder in it.
const TempHome& Home();
std::string UserDir();

// Handles every queued event (and Qt's own) until the queue is empty.
void Pump();
// Advances the clock by ms and handles one timer tick.
void Tick(int ms = 17);
void Ticks(int count, int ms = 17);
// Ticks, with real time in between for a peer such as the MIDI service,
// until done (at most 300 ticks); whether it is done.
template <typename Done>
bool TickUntil(Done done) {
  for (int i = 0; i < 300 && !done(); ++i) {
    Tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
  }
  return done();
}
// Handles events as they come, with real time in between for a peer such
// as the result server, until done (at most a minute); whether it is done.
template <typename Done>
bool WarteAuf(Done done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    WaitSystem();
    Pump();
  }
  return done();
}
void Menu(int tag);
void Key(int code);
// Presses and releases the left button at canvas position (x, y), with a
// tick while it is held.
void Click(int x, int y);
// Focus to the window, as a click into it would move it.
void Focus(const Gadget& window);
void Action(const Gadget& gadget);
// Closes whatever dialogs start-up or a test left open (naming the player
// "Ann" if the name input is among them) and gives the main canvas the
// focus: the state a learner starts from.
void Bereit();
// Whether a window takes input, or a menu item can be chosen.
bool Enabled(const Gadget& gadget);
// Presses or releases a key on the main canvas as the window system
// delivers it (letters A-Z and the arrow keys, by their key codes), then
// handles what it queued.
void RealKey(int code, bool down);
// The main canvas's pixels (0xAARRGGBB, row by row) as last shown.
std::vector<uint32_t> CanvasShown();
// The labels, radio buttons and check boxes of a window whose text is
// wider than the gadget, each as "text (needed > width)".
std::vector<std::string> TextsThatDoNotFit(const Gadget& window);
// The label's text when it does not fit on one line of the label, as
// "text (needed > width)"; empty when it fits.
std::string TextWiderThanLabel(const Gadget& label);
// The items of a list box wider than the list shows them without a
// sideways scroll bar, each as "text (needed > width)".
std::vector<std::string> ItemsWiderThanList(const Gadget& list);
// What the frame last shown on the main canvas draws over the info box
// (staff, piano, buttons, score panel, anything): how many pixels of its
// panel and text it shows otherwise than the info box alone draws them,
// or that the text shows too few letters; empty when the box is whole.
std::string InfoBoxVerdeckt();
// Frees the program's own timers: from then on only Tick ticks.
void StopProgramTimers();
// Stops any run, as the menu's stop command does.
void Stopp();
// A test that starts from a learner's usual state with no run going, and
// leaves no run going behind it.
class OhneLauf : public ::testing::Test {
 protected:
  void SetUp() override {
    Bereit();
    Stopp();
  }
  void TearDown() override { Stopp(); }
};
// The browser engine's page processes running: started by the engine's own
// helper processes, never by the program itself.
int Seitenprozesse();
// Saves the main window (or another window) under
// build/screenshots/<name>.png.
void Screenshot(const std::string& name, const Gadget& window = nullptr);
std::string Slurp(const std::string& path);
// Writes lesson n (its keys and values) into the player's lesson file.
void SchreibeLektion(int n, const std::vector<std::pair<const char*, const char*>>& keys);

}  // namespace harness
