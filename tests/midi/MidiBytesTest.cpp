// The bytes of every message sent and how received bytes are read.
#include "MidiFixture.h"

namespace {

struct SendCase {
  const char* what;
  int kind;  // 9 note, 12 program change
  // channel is 1-based when sending: 1 gives status 0x90 and 16 gives 0x9F. The table expects 0
  // and 17 to be pulled to those ends, and data bytes 200 and -5 to become 127 and 0.
  int channel, a, b;
  Bytes bytes;
};

class MidiSendTest : public MidiTest, public ::testing::WithParamInterface<SendCase> {};

TEST_P(MidiSendTest, BytesSent) {
  const SendCase& c = GetParam();
  OpenFakeOutput();
  // Any kind but 9 sends a program change, and b is not passed to it.
  if (c.kind == 9) MIDI::SendNote(c.channel, c.a, c.b);
  else MIDI::SendProgrammChange(c.channel, c.a);
  // Exactly one message must be recorded, so a program change is checked as one two-byte message.
  ASSERT_EQ(out->sent.size(), 1u);
  EXPECT_EQ(out->sent[0], c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MidiSendTest,
    ::testing::Values(SendCase{"NoteOff", 9, 1, 60, 0, {0x90, 60, 0}},
                      SendCase{"Channel16", 9, 16, 60, 100, {0x9F, 60, 100}},
                      SendCase{"ChannelZeroKeptInRange", 9, 0, 60, 100, {0x90, 60, 100}},
                      SendCase{"DataKeptInRange", 9, 17, 200, -5, {0x9F, 127, 0}},
                      // Two bytes only: a trailing zero would become a second
                      // program change to program 0.
                      SendCase{"ProgramChange", 12, 10, 5, 0, {0xC9, 5}},
                      SendCase{"ProgramKeptInRange", 12, -3, 130, 0, {0xC0, 127}}),
    [](const ::testing::TestParamInfo<SendCase>& info) { return std::string(info.param.what); });

struct ReceiveCase {
  const char* what;
  Bytes bytes;
  // The table expects Typ to be the status byte's high nibble and Kanal its low nibble, 0-based
  // unlike sending: 0x9F gives 9 and 15, 0xC3 gives 12 and 3.
  MidiMessageTyp message;
};

class MidiReceiveTest : public MidiTest, public ::testing::WithParamInterface<ReceiveCase> {};

TEST_P(MidiReceiveTest, MessageRead) {
  const ReceiveCase& c = GetParam();
  in->names = {"Keyboard"};
  // The whole entry is one incoming message; the ExtraBytesIgnored case expects only its first
  // three bytes to be read.
  in->incoming.push_back(c.bytes);
  MIDI::StartUp();
  MIDI::Receive();
  ASSERT_EQ(MIDI::IsAnyMessage(), 1);
  const MidiMessageTyp& m = *MIDI::InMessages.front();
  EXPECT_EQ(m.Typ, c.message.Typ);
  EXPECT_EQ(m.Kanal, c.message.Kanal);
  EXPECT_EQ(m.Note, c.message.Note);
  EXPECT_EQ(m.Volume, c.message.Volume);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MidiReceiveTest,
    ::testing::Values(ReceiveCase{"NoteOnVelocityZero", {0x90, 60, 0}, {9, 0, 60, 0}},
                      ReceiveCase{"NoteOnChannel16", {0x9F, 72, 99}, {9, 15, 72, 99}},
                      ReceiveCase{"OneByteClock", {0xF8}, {15, 8, 0, 0}},
                      ReceiveCase{"TwoByteProgramChange", {0xC3, 5}, {12, 3, 5, 0}},
                      ReceiveCase{"ExtraBytesIgnored", {0xB0, 7, 100, 1, 2}, {11, 0, 7, 100}}),
    [](const ::testing::TestParamInfo<ReceiveCase>& info) { return std::string(info.param.what); });

TEST_F(MidiTest, OneMessageIsTakenPerPoll) {
  in->names = {"Keyboard"};
  in->incoming = {{0x90, 60, 90}, {0x90, 62, 90}};
  MIDI::StartUp();
  MIDI::Receive();
  EXPECT_EQ(MIDI::IsAnyMessage(), 1);
  MIDI::Receive();
  // The third poll finds nothing left to take, so the count stays at two.
  MIDI::Receive();
  EXPECT_EQ(MIDI::IsAnyMessage(), 2);
}

std::shared_ptr<MidiMessageTyp> Message(int typ, int note) {
  auto m = std::make_shared<MidiMessageTyp>();
  m->Typ = typ;
  m->Note = note;
  return m;
}

TEST_F(MidiTest, GetNextMessageDropsEverythingUpToTheMatch) {
  // An empty queue gives nullptr.
  EXPECT_EQ(MIDI::GetNextMessage(9), nullptr);

  // With no message of type 9, every message is removed and the last one is returned.
  MIDI::InMessages = {Message(11, 1), Message(11, 2)};
  auto m = MIDI::GetNextMessage(9);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->Typ, 11) << "no match: the last one removed";
  EXPECT_EQ(m->Note, 2);
  EXPECT_EQ(MIDI::IsAnyMessage(), 0);

  // A match removes the messages before it and itself, and leaves those after it queued.
  MIDI::InMessages = {Message(11, 1), Message(9, 60), Message(11, 3)};
  m = MIDI::GetNextMessage(9);
  EXPECT_EQ(m->Note, 60);
  ASSERT_EQ(MIDI::IsAnyMessage(), 1);
  EXPECT_EQ(MIDI::GetNextMessage(0)->Note, 3);
}

}  // namespace
