// A port chosen while the program runs: which port is open afterwards,
// what the old one last heard, and which boxes the learner sees.
#include "MidiFixture.h"

namespace {

struct SwitchCase {
  const char* what;
  MidiDirection direction;
  std::vector<Text> ports;
  const char* stored;          // the port named in the settings at start
  bool used;                   // a note sent or a poll made before the choice
  std::set<int> failingBefore; // ports whose opening fails before the choice
  std::set<int> failingAfter;  // and from the choice on
  const char* chosen;
  int opensAtChoice;           // openings the choice itself tries
  bool silenced;               // the old output heard all-notes-off on every channel
  int state;                   // after the choice and the next use
  int open;                    // the port open then, -1 none
  std::vector<Text> boxes;     // all, in order
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.what; }

class MidiSwitchTest : public MidiTest, public ::testing::WithParamInterface<SwitchCase> {};

std::vector<Bytes> AllNotesOff() {
  std::vector<Bytes> off;
  for (unsigned char status = 0xB0; status <= 0xBF; ++status) off.push_back({status, 123, 0});
  return off;
}

TEST_P(MidiSwitchTest, TheChosenPortIsUsedAtOnce) {
  const SwitchCase& c = GetParam();
  const bool isOut = c.direction == MidiDirection::Out;
  const char* key = isOut ? "MidiOutDevice" : "MidiInDevice";
  std::shared_ptr<FakeSide> side = isOut ? out : in;
  auto use = [&] {
    if (isOut) {
      MIDI::SendNote(1, 60, 100);
    } else {
      in->incoming.push_back({0x90, 60, 100});
      MIDI::Receive();
    }
  };
  side->names = c.ports;
  side->failing = c.failingBefore;
  Setting(key, c.stored);
  MIDI::StartUp();
  if (c.used) use();
  in->incoming.clear();
  MIDI::InMessages.clear();
  side->sent.clear();
  side->failing = c.failingAfter;
  const size_t opens = side->opens.size();

  // As the settings window does: store the choice, then switch.
  Setting(key, c.chosen);
  if (isOut) MIDI::SwitchOut(c.chosen);
  else MIDI::SwitchIn(c.chosen);
  EXPECT_EQ(side->opens.size() - opens, static_cast<size_t>(c.opensAtChoice));
  EXPECT_EQ(side->sent, c.silenced ? AllNotesOff() : std::vector<Bytes>{});

  side->sent.clear();
  use();
  EXPECT_EQ(isOut ? MIDI::OutStarted : MIDI::InStarted, c.state);
  EXPECT_EQ(side->open, c.open);
  EXPECT_EQ(NotifiedTexts(), c.boxes);
  // What is played or played in goes through the port now open.
  const std::vector<Bytes> note{{0x90, 60, 100}};
  if (isOut) EXPECT_EQ(side->sent, c.open >= 0 ? note : std::vector<Bytes>{});
  else EXPECT_EQ(MIDI::IsAnyMessage(), c.open >= 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MidiSwitchTest,
    ::testing::Values(
        SwitchCase{"OutOpenGoesToTheChosen", MidiDirection::Out, {"A", "B"}, "A", true, {}, {}, "B", 1, true, 3, 1, {}},
        SwitchCase{"InOpenGoesToTheChosen", MidiDirection::In, {"A", "B"}, "A", true, {}, {}, "B", 1, false, 3, 1, {}},
        // A chosen port that fails is handled as at start-up: the first
        // port that fits is opened in its place.
        SwitchCase{"OutChosenFailsFallsBack", MidiDirection::Out, {"A", "B"}, "A", true, {}, {1}, "B", 2, true, 3, 0,
                   {"MIDI OUT PROBLEM with B"}},
        SwitchCase{"InNoPortOpens",
                   MidiDirection::In,
                   {"A", "B"},
                   "A",
                   true,
                   {},
                   {0, 1},
                   "B",
                   2,
                   false,
                   4,
                   -1,
                   {"MIDI IN PROBLEM with B", "MIDI IN PROBLEM with A", "NO MIDI IN POSSIBLE"}},
        // Not opened yet: the chosen port opens at the first use, as any.
        SwitchCase{"OutNotYetOpenWaits", MidiDirection::Out, {"A", "B"}, "A", false, {}, {}, "B", 0, false, 3, 1, {}},
        SwitchCase{"InNotYetOpenWaits", MidiDirection::In, {"A", "B"}, "A", false, {}, {}, "B", 0, false, 3, 1, {}},
        // After a failed opening the learner's choice is tried.
        SwitchCase{"OutFailedTriesTheChosen",
                   MidiDirection::Out,
                   {"A", "B"},
                   "A",
                   true,
                   {0, 1},
                   {},
                   "B",
                   1,
                   false,
                   3,
                   1,
                   {"MIDI OUT PROBLEM with A", "MIDI OUT PROBLEM with A", "NO MIDI OUT POSSIBLE"}},
        SwitchCase{"InNoPortNothingHappens", MidiDirection::In, {}, "", true, {}, {}, "B", 0, false, 1, -1, {}}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.what); });

}  // namespace
