#include "midi/MIDI.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

#include "midi/MidiDienst.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Console.h"
#include "platform/sys/Notify.h"
#include "settings/IniClass.h"

std::deque<std::shared_ptr<MidiMessageTyp>> MIDI::InMessages;
std::shared_ptr<MidiPort> MIDI::MidiOut;
std::shared_ptr<MidiPort> MIDI::MidiIn;
int MIDI::OutStarted = MIDI::NO_CLIENT;
int MIDI::InStarted = MIDI::NO_CLIENT;
std::function<std::unique_ptr<MidiPort>(MidiDirection, const Text&, Text&)> MIDI::CreateClient =
    CreateMidiClient;

namespace {

// What differs between the two directions.
struct Side {
  MidiDirection direction;
  std::shared_ptr<MidiPort>& client;
  int& state;
  std::vector<Text>& ports;  // every port the client listed at the last look, our own included
  Text& openName;            // the port that is open, for a later failure's box
  const char* clientName;
  const char* portName;
  const char* problemLine;
  const char* problemBox;
  const char* impossibleBox;
};

Text outOpenName;
Text inOpenName;
std::vector<Text> outPorts;
std::vector<Text> inPorts;

// The watch on the open input port's presence in the system's list.
bool g_pruefungAngesetzt = false;
int g_naechstePruefung = 0;
bool g_eingangWeg = false;

Side OutSide() {
  return {MidiDirection::Out, MIDI::MidiOut, MIDI::OutStarted, outPorts, outOpenName,
          "Corvane Midi Output Client", "Corvane Midi Output", "PROBLEM WITH MIDI *OUT* PORT",
          "MIDI OUT PROBLEM with ", "NO MIDI OUT POSSIBLE"};
}

Side InSide() {
  return {MidiDirection::In, MIDI::MidiIn, MIDI::InStarted, inPorts, inOpenName,
          "Corvane Midi Input Client", "Corvane Midi Input", "PROBLEM WITH MIDI *IN* PORT",
          "MIDI IN PROBLEM with ", "NO MIDI IN POSSIBLE"};
}

// The ports the client listed, less this program's own: those would loop
// the output back into the input.
std::vector<Text> Offered(Side side) {
  std::vector<Text> names;
  for (const Text& name : side.ports)
    if (!MIDI::IsOwnPort(name)) names.push_back(name);
  return names;
}

// Beside the GUI thread: every port the client lists.
std::vector<Text> AllePorts(MidiPort& client) {
  std::vector<Text> names;
  for (int i = 0, n = client.PortCount(); i < n; ++i) names.push_back(client.PortName(i));
  return names;
}

// Clients that a call which never came back may still use. They are never
// destroyed: closing a client calls into the service that does not answer.
std::vector<std::shared_ptr<MidiPort>>& Behalten() {
  static auto* behalten = new std::vector<std::shared_ptr<MidiPort>>;
  return *behalten;
}

// ---- A look at the service: clients made where there are none, and the
// ports of each listed ------------------------------------------------------

struct Blick {
  std::shared_ptr<MidiPort> client;  // the side's client, or one the look made
  Text fehler;                       // why none could be made
  std::vector<Text> ports;
};

struct Umschau {
  Blick out, in;
};

struct Laufend {
  std::shared_ptr<MidiAuftrag> auftrag;
  std::shared_ptr<Umschau> umschau;
};

// The look of StartUpNebenher, while no one has taken its answer.
Laufend g_startUp;
bool g_startUpGemeldet = true;

Laufend Umschauen() {
  auto u = std::make_shared<Umschau>();
  u->out.client = MIDI::MidiOut;
  u->in.client = MIDI::MidiIn;
  auto create = MIDI::CreateClient;
  const Text outName = OutSide().clientName, inName = InSide().clientName;
  auto auftrag = MidiDienst::Beginne([u, create, outName, inName] {
    const std::tuple<Blick*, MidiDirection, Text> sides[] = {{&u->out, MidiDirection::Out, outName},
                                                             {&u->in, MidiDirection::In, inName}};
    for (const auto& [blick, direction, name] : sides) {
      if (!blick->client) blick->client = create(direction, name, blick->fehler);
      if (blick->client) blick->ports = AllePorts(*blick->client);
    }
  });
  if (!auftrag) return {};
  return {auftrag, u};
}

void Annehmen(Side side, Blick& blick) {
  if (side.state == MIDI::NO_CLIENT) {
    if (!blick.client) {
      Print(Text("no MIDI client for ") + side.clientName + ": " + blick.fehler);
      return;
    }
    side.client = std::move(blick.client);
    side.state = MIDI::NO_PORT;
  }
  side.ports = std::move(blick.ports);
  if (side.state == MIDI::NO_PORT && !Offered(side).empty()) side.state = MIDI::PORTS;
}

void Annehmen(Umschau& u) {
  Annehmen(OutSide(), u.out);
  Annehmen(InSide(), u.in);
}

// The service did not answer in time: the program goes on as it does
// without any MIDI service.
void OhneMidi() {
  for (Side side : {OutSide(), InSide()}) {
    if (side.client) Behalten().push_back(std::move(side.client));
    side.state = MIDI::NO_CLIENT;
    side.ports.clear();
    side.openName = Text();
  }
  g_startUp = {};
}

// Runs the call beside the GUI thread and waits for it at most the
// service's time limit; false when it did not come back in time (or could
// not run), and the program then goes on without MIDI.
bool Neben(std::function<void()> call) {
  if (MidiDienst::Rufe(std::move(call))) return true;
  OhneMidi();
  return false;
}

// Takes the answer of the start-up's look: waiting for it at most until its
// time is up, or only when it is there.
void StartUpAbholen(bool warten) {
  if (!g_startUp.auftrag) return;
  const bool da = warten ? g_startUp.auftrag->Abwarten() : g_startUp.auftrag->Zurueck();
  if (!da) {
    if (warten || g_startUp.auftrag->Ueberfaellig()) OhneMidi();
    return;
  }
  const std::shared_ptr<Umschau> u = std::exchange(g_startUp, {}).umschau;
  Annehmen(*u);
  g_startUpGemeldet = false;
}

// ---- Opening and closing ports beside the GUI thread ----------------------

// The side's open port closed; false when the service did not answer.
bool Schliessen(Side side) {
  std::shared_ptr<MidiPort> client = side.client;
  return Neben([client] { client->Close(); });
}

// How an opening beside the GUI thread ended.
struct Ausgang {
  bool offen = false;
  std::string fehler;  // the library's text when it failed
};

// Opens the side's client on the port beside the GUI thread, closing the
// one open first when asked; nothing when the service did not answer.
std::optional<Ausgang> Oeffnen(Side side, const Text& name, bool erstSchliessen) {
  auto ausgang = std::make_shared<Ausgang>();
  std::shared_ptr<MidiPort> client = side.client;
  const Text ownPort = side.portName;
  if (!Neben([client, name, ownPort, erstSchliessen, ausgang] {
        try {
          if (erstSchliessen) client->Close();
          client->Open(name, ownPort);
          ausgang->offen = true;
        } catch (const std::exception& e) {
          ausgang->fehler = e.what();
        }
      }))
    return std::nullopt;
  return *ausgang;
}

// MIDI::OPEN when the port opened, MIDI::PORTS when it failed (reported),
// MIDI::NO_CLIENT when the service did not answer.
int TryCatch(Side side, const Text& name) {
  const std::optional<Ausgang> ausgang = Oeffnen(side, name, false);
  if (!ausgang) return MIDI::NO_CLIENT;
  if (ausgang->offen) {
    side.openName = name;
    if (side.direction == MidiDirection::In) g_eingangWeg = false;
    return MIDI::OPEN;
  }
  Print(Text(side.problemLine) + Text(ausgang->fehler));
  Notify(Text(side.problemBox) + name);
  return MIDI::PORTS;
}

// The stored name first; else the first port that fits. Ports that are all
// unfit count as no port at all, so nothing is reported.
int OpenByName(Side side, const Text& name) {
  const std::vector<Text> ports = Offered(side);
  bool tried = false;
  for (const Text& port : ports) {
    if (port != name) continue;
    tried = true;
    if (const int state = TryCatch(side, port); state != MIDI::PORTS) return state;
  }
  const auto fallback = std::find_if(ports.begin(), ports.end(), MIDI::FitsAsFallback);
  if (fallback == ports.end() && !tried) return MIDI::NO_PORT;
  if (fallback != ports.end()) {
    if (const int state = TryCatch(side, *fallback); state != MIDI::PORTS) return state;
  }
  Notify(side.impossibleBox);
  return MIDI::FAILED;
}

void Auf(Side side, const Text& name) {
  MIDI::StartUp();
  if (side.state == MIDI::OPEN) {
    if (!Schliessen(side)) return;
    side.state = MIDI::PORTS;
  }
  if (side.state != MIDI::PORTS) return;
  side.state = OpenByName(side, name);
}

// A port that stops working is reported once and then left alone.
void LostPort(Side side, const std::exception& e) {
  Print(Text(side.problemLine) + e.what());
  Notify(Text(side.problemBox) + side.openName);
  side.state = MIDI::FAILED;
}

int Data(int value) { return std::clamp(value, 0, 127); }
int Status(int kind, int channel) { return kind + std::clamp(channel, 1, 16) - 1; }

// Sending only hands the bytes to the library's queue: it never waits on
// the service.
void SendBytes(const std::vector<unsigned char>& bytes) {
  if (MIDI::OutStarted == MIDI::PORTS) MIDI::OutAuf(IniClass::Lesen("", "MIDI", "MidiOutDevice"));
  if (MIDI::OutStarted != MIDI::OPEN) return;
  Print("und raus damit");
  try {
    MIDI::MidiOut->Send(bytes);
  } catch (const std::exception& e) {
    LostPort(OutSide(), e);
  }
}

}  // namespace

bool MIDI::FitsAsFallback(const Text& portName) { return !portName.Contains("Through"); }

// A port is named "<client>:<port>" (ALSA adds " <client id>:<port id>");
// JACK names a second client of a name already taken "<name>-01". Another
// copy of this program has the same client names; its ports are no
// instrument either.
bool MIDI::IsOwnPort(const Text& portName) {
  const int colon = portName.Instr(":");
  if (colon == 0) return false;
  const Text client = portName.Left(colon - 1);
  for (Side side : {OutSide(), InSide()}) {
    const Text own = side.clientName;
    if (client == own) return true;
    if (!client.StartsWith(own + "-")) continue;
    const Text number = client.Mid(own.Len() + 2);
    bool digits = !number.Empty();
    for (int i = 1; i <= number.Len(); ++i) digits = digits && number.Asc(i) >= '0' && number.Asc(i) <= '9';
    if (digits) return true;
  }
  return false;
}

int MIDI::StartUp() {
  // The start-up's look, when still under way, comes first.
  StartUpAbholen(true);
  const Laufend look = Umschauen();
  if (!look.auftrag || !look.auftrag->Abwarten()) {
    OhneMidi();
    return 0;
  }
  Annehmen(*look.umschau);
  return 0;
}

int MIDI::StartUpNebenher() {
  StartUpAbholen(true);
  g_startUp = Umschauen();
  return 0;
}

bool MIDI::StartUpAngekommen() {
  StartUpAbholen(false);
  return !std::exchange(g_startUpGemeldet, true);
}

int MIDI::OutAuf(const Text& name) {
  Auf(OutSide(), name);
  if (OutStarted == OPEN) Print("midi port erfolg reich offen: " + outOpenName);
  else Print("midi out state=" + Text::FromInt(OutStarted));
  return 0;
}

int MIDI::InAuf(const Text& name) {
  Auf(InSide(), name);
  return 0;
}

int MIDI::OutTryCatch(int index) { return TryCatch(OutSide(), ListOutDevices(index)) == OPEN ? OPEN : PORTS; }
int MIDI::InTryCatch(int index) { return TryCatch(InSide(), ListInDevices(index)) == OPEN ? OPEN : PORTS; }

namespace {

Text Listed(Side side, int index) {
  if (side.state <= MIDI::NO_PORT || index < 0) return Text();
  const std::vector<Text> ports = Offered(side);
  return index < static_cast<int>(ports.size()) ? ports[index] : Text();
}

// Whether a port chosen while the program runs is to be opened now: an
// open port makes way for it, and after a failed opening the chosen port
// is tried. Otherwise it opens at the first use, as at start-up.
bool ReadyToSwitch(Side side) {
  if (side.state == MIDI::OPEN) return true;
  if (side.state != MIDI::FAILED) return false;
  if (!Schliessen(side)) return false;
  side.state = MIDI::PORTS;
  return true;
}

// Notes still sounding on a port about to be closed would hang there.
void SilenceAll() {
  try {
    for (unsigned char status = 0xB0; status <= 0xBF; ++status) MIDI::MidiOut->Send({status, 123, 0});
  } catch (const std::exception& e) {
    Print(Text("all notes off failed: ") + e.what());
  }
}

}  // namespace

Text MIDI::ListOutDevices(int index) { return Listed(OutSide(), index); }
Text MIDI::ListInDevices(int index) { return Listed(InSide(), index); }

int MIDI::SwitchOut(const Text& name) {
  if (OutStarted == OPEN) SilenceAll();
  if (ReadyToSwitch(OutSide())) OutAuf(name);
  return 0;
}

int MIDI::SwitchIn(const Text& name) {
  if (ReadyToSwitch(InSide())) InAuf(name);
  return 0;
}

int MIDI::SendNote(int channel, int note, int velocity) {
  const std::vector<unsigned char> bytes{static_cast<unsigned char>(Status(0x90, channel)),
                                         static_cast<unsigned char>(Data(note)),
                                         static_cast<unsigned char>(Data(velocity))};
  Print("SendNote kanal=" + Text::FromInt(channel) + " note=" + Text::FromInt(note) +
        " vol=" + Text::FromInt(velocity));
  SendBytes(bytes);
  return 0;
}

// Two bytes: a third would be read as a second program change (program 0)
// by encoders that apply running status.
int MIDI::SendProgrammChange(int channel, int program) {
  const std::vector<unsigned char> bytes{static_cast<unsigned char>(Status(0xC0, channel)),
                                         static_cast<unsigned char>(Data(program))};
  Print("sende PROGRAM CHANGE " + Text::FromInt(channel) + " " + Text::FromInt(program));
  SendBytes(bytes);
  return 0;
}

namespace {

bool Bewertbar(const std::vector<unsigned char>& bytes) {
  return bytes.size() >= 3 && (bytes[0] >> 4) == 9 && bytes[2] > 1;
}

// Takes the oldest waiting message; false when none waits (or the port
// failed, which is reported).
bool Nehmen(std::vector<unsigned char>& bytes) {
  try {
    return MIDI::MidiIn->Take(bytes);
  } catch (const std::exception& e) {
    LostPort(InSide(), e);
    return false;
  }
}

}  // namespace

int MIDI::Receive() { return Empfangen(false); }

int MIDI::ReceiveNote() { return Empfangen(true); }

int MIDI::Empfangen(bool nurNoten) {
  if (InStarted == PORTS) InAuf(IniClass::Lesen("", "MIDI", "MidiInDevice"));
  if (InStarted == OPEN) EingangPruefen();
  if (InStarted != OPEN) return 0;
  std::vector<unsigned char> bytes;
  // A keyboard sending aftertouch or a moving wheel sends a hundred
  // messages a second; taken one per poll they would hold back every
  // note behind them. What cannot be graded is dropped up to the next
  // note-on.
  do {
    if (!Nehmen(bytes)) return 0;
  } while (nurNoten && !Bewertbar(bytes));
  auto m = std::make_shared<MidiMessageTyp>();
  m->Typ = bytes[0] >> 4;
  m->Kanal = bytes[0] & 15;
  if (bytes.size() > 1) m->Note = bytes[1];
  if (bytes.size() > 2) m->Volume = bytes[2];
  InMessages.push_back(std::move(m));
  return 0;
}

int MIDI::IsAnyMessage() { return static_cast<int>(InMessages.size()); }

std::shared_ptr<MidiMessageTyp> MIDI::GetNextMessage(int kind) {
  std::shared_ptr<MidiMessageTyp> m;
  while (!InMessages.empty()) {
    m = InMessages.front();
    InMessages.pop_front();
    if (kind == 0 || m->Typ == kind) break;
  }
  return m;
}

int MIDI::Close() {
  // A look under way is waited for as any call is: the process may end
  // right after, and a JACK client cut off in the middle of opening can
  // leave JACK waiting for ever.
  StartUpAbholen(true);
  g_startUpGemeldet = true;
  std::vector<std::shared_ptr<MidiPort>> offen, alle;
  for (Side side : {OutSide(), InSide()}) {
    if (side.state == OPEN) offen.push_back(side.client);
    if (side.client) alle.push_back(std::move(side.client));
    side.state = NO_CLIENT;
    side.ports.clear();
    side.openName = Text();
  }
  if (alle.empty()) return 0;
  // Closing a port lets its last messages leave; the clients are freed on
  // the call's thread too, since freeing one closes it.
  Neben([offen = std::move(offen), alle = std::move(alle)]() mutable {
    for (const auto& client : offen) client->Close();
    offen.clear();
    alle.clear();
  });
  return 0;
}

// ---- An input port that goes and comes back ---------------------------------
// A keyboard unplugged takes its port out of the system's list; our port
// stays open but hears nothing. Plugged in again, its port comes back
// under the same name but is not connected to ours until we connect again.
std::function<int()> MIDI::Uhr = [] { return MilliSecs(); };

void MIDI::EingangPruefen() {
  if (InStarted != OPEN || !MidiIn) return;
  const int now = Uhr();
  if (g_pruefungAngesetzt && now - g_naechstePruefung < 0) return;
  g_pruefungAngesetzt = true;
  g_naechstePruefung = now + EINGANG_PRUEFEN_MS;
  std::shared_ptr<MidiPort> client = MidiIn;
  auto ports = std::make_shared<std::vector<Text>>();
  if (!Neben([client, ports] { *ports = AllePorts(*client); })) return;
  const bool da = std::find(ports->begin(), ports->end(), inOpenName) != ports->end();
  if (!da) {
    if (!g_eingangWeg) Print("MIDI input " + inOpenName + " is gone; it is connected again when it is back");
    g_eingangWeg = true;
    return;
  }
  if (!g_eingangWeg) return;
  const std::optional<Ausgang> ausgang = Oeffnen(InSide(), inOpenName, true);
  if (!ausgang) return;
  if (!ausgang->offen) {
    Print(Text("MIDI input ") + inOpenName + " could not be connected again: " + Text(ausgang->fehler));
    return;
  }
  g_eingangWeg = false;
  Print("MIDI input " + inOpenName + " is back and connected again");
}
