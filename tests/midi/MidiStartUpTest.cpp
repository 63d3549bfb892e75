// The start-up's look for MIDI ports runs beside the GUI thread: its answer
// is taken by the poll, by the next StartUp or by Close.
#include "MidiFixture.h"
#include "WaitUntil.h"
#include "midi/GatedClients.h"
#include "midi/MidiDienst.h"

namespace {

TEST_F(MidiTest, TheStartUpsAnswerIsTakenByThePollOrByStartUpAndReportedOnce) {
  in->names = {"Keyboard"};
  MIDI::StartUpNebenher();
  ASSERT_TRUE(tests::WaitUntil([] { return MIDI::StartUpAngekommen(); }));
  EXPECT_EQ(MIDI::InStarted, MIDI::PORTS);
  EXPECT_EQ(MIDI::OutStarted, MIDI::NO_PORT);
  EXPECT_EQ(MIDI::ListInDevices(0), "Keyboard");
  EXPECT_FALSE(MIDI::StartUpAngekommen()) << "reported twice";

  // StartUp waits for a look under way and takes its answer, which the
  // next poll still reports.
  MIDI::Close();
  MIDI::StartUpNebenher();
  MIDI::StartUp();
  EXPECT_EQ(MIDI::InStarted, MIDI::PORTS);
  EXPECT_TRUE(MIDI::StartUpAngekommen());
  EXPECT_FALSE(MIDI::StartUpAngekommen());
}

// As at the program's end: what the look brings is closed, and freed
// beside the GUI thread, whether or not it has come when Close is called.
TEST_F(MidiTest, CloseAfterTheStartUpsLookFreesWhatItBroughtBesideTheGuiThread) {
  auto gate = std::make_shared<Gate>();
  gate->Set(true);
  MIDI::CreateClient = GatedClients(gate, out, in);
  in->names = {"Keyboard"};
  MIDI::StartUpNebenher();
  MIDI::Close();
  EXPECT_FALSE(MidiDienst::Stumm());
  EXPECT_FALSE(MIDI::StartUpAngekommen()) << "an answer was left for the poll";
  EXPECT_EQ(MIDI::InStarted, MIDI::NO_CLIENT);
  EXPECT_EQ(MIDI::OutStarted, MIDI::NO_CLIENT);
  std::lock_guard<std::mutex> hold(gate->lock);
  ASSERT_EQ(gate->freedOn.size(), 2u);
  for (const std::thread::id& freedOn : gate->freedOn)
    EXPECT_NE(freedOn, std::this_thread::get_id()) << "a client was freed on the GUI thread";
}

}  // namespace
