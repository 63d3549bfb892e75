// MIDI input and output: one output client and one input client, each
// opening one port chosen by the name stored in the settings, lazily: the
// output at the first message sent, the input at the first poll. Incoming
// messages are queued one per poll in InMessages for the exercise and the
// settings window's input test. Every call into the MIDI library that may
// wait on the MIDI service runs beside the GUI thread with a time limit
// (MidiDienst); sending and taking messages never wait and stay on the GUI
// thread.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "midi/MidiPort.h"
#include "platform/text/Text.h"

struct MidiMessageTyp {
  int Typ = 0;     // upper four bits of the status byte (9 note on, 11 control change, ...)
  int Kanal = 0;   // lower four bits: the channel 0..15
  int Note = 0;    // first data byte; 0 when missing
  int Volume = 0;  // second data byte; 0 when missing
};

class MIDI {
 public:
  // Port states, the same for OutStarted and InStarted.
  enum : int {
    NO_CLIENT = 0,   // no client (none could be made)
    NO_PORT = 1,     // the client sees no usable port
    PORTS = 2,       // ports exist, none is open
    OPEN = 3,        // a port is open
    FAILED = 4,      // opening failed and was reported; final for the run
  };
  static constexpr int DRUM_CHANNEL = 10;

  static std::deque<std::shared_ptr<MidiMessageTyp>> InMessages;
  // Shared with the calls under way beside the GUI thread, which keep a
  // client alive while they use it.
  static std::shared_ptr<MidiPort> MidiOut;
  static std::shared_ptr<MidiPort> MidiIn;
  static int OutStarted;
  static int InStarted;

  // Makes the clients; the RtMidi one unless a test puts in its own.
  static std::function<std::unique_ptr<MidiPort>(MidiDirection, const Text& clientName, Text& error)>
      CreateClient;

  // Creates missing clients and counts their ports; may run any number of
  // times (a device plugged in later is found). Waits for the answer at
  // most the service's time limit; without one the program goes on
  // without MIDI ports.
  static int StartUp();
  // StartUp without waiting, for the start-up: the answer is taken by
  // StartUpAngekommen, or by the next StartUp or opening of a port.
  static int StartUpNebenher();
  // Takes the answer of StartUpNebenher when it has come (or notices that
  // it did not come in time); true once, at the first call after the
  // answer was taken.
  static bool StartUpAngekommen();
  static int OutAuf(const Text& name);
  static int InAuf(const Text& name);
  // 3 when port `index` opened, 2 when it failed (reported in a box).
  static int OutTryCatch(int index);
  static int InTryCatch(int index);
  // The name of port `index` among the ports offered (the program's own
  // left out); "" when there is none.
  static Text ListOutDevices(int index);
  static Text ListInDevices(int index);
  // A port chosen in the settings window, taking effect at once: an open
  // port is closed (the output's sounding notes silenced first) and the
  // chosen one opened; after a failed opening the chosen port is tried.
  // A port not yet opened opens at its first use.
  static int SwitchOut(const Text& name);
  static int SwitchIn(const Text& name);
  // False for the system's loop-back ("Midi Through"), which a learner
  // never means: without a stored name, the first port that fits is
  // opened (and is the one to store).
  static bool FitsAsFallback(const Text& portName);
  // True for this program's own ports, which the lists never offer and
  // which are never opened: they would loop the output into the input.
  static bool IsOwnPort(const Text& portName);
  // Channel 1..16; values outside are brought into range.
  static int SendNote(int channel, int note, int velocity);
  static int SendProgrammChange(int channel, int program);
  // Moves at most one waiting message into InMessages.
  static int Receive();
  // The same for the exercise: messages that cannot be graded (anything
  // but a note-on with a velocity above 1) are dropped up to the next
  // note-on, which is moved into InMessages.
  static int ReceiveNote();
  // Notices, at most about once a second, an open input port that has
  // left the system's list (reported once on the console), and connects
  // it again once a port of its name is back.
  static void EingangPruefen();
  // Milliseconds between two looks at the input port's list.
  static constexpr int EINGANG_PRUEFEN_MS = 1000;
  // The clock the look reads; a test may put in its own.
  static std::function<int()> Uhr;
  static int IsAnyMessage();
  // Removes messages up to the first of `kind` (0: any) and returns it; with
  // no match, the last one removed; null on an empty queue.
  static std::shared_ptr<MidiMessageTyp> GetNextMessage(int kind);

  // Closes and frees both clients, beside the GUI thread with the time
  // limit (after the answer of a StartUpNebenher still under way); both
  // states back to 0.
  static int Close();

 private:
  static int Empfangen(bool nurNoten);
};
