// The start-up's look for MIDI ports runs beside the GUI thread: its answer
// is taken by the poll or by the next StartUp, and Close lets go of a look
// still under way without waiting for it.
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

TEST_F(MidiTest, CloseLetsGoOfALookUnderWayWhichFreesWhatItMadeItself) {
  auto gate = std::make_shared<Gate>();
  MIDI::CreateClient = GatedClients(gate, out, in);
  in->names = {"Keyboard"};
  MIDI::StartUpNebenher();
  ASSERT_TRUE(gate->Until([&] { return gate->reached == 1; })) << "the look never asked for a client";
  EXPECT_FALSE(MIDI::StartUpAngekommen());
  EXPECT_EQ(MIDI::InStarted, MIDI::NO_CLIENT);

  // As the program's exit does: Close returns while the look still waits,
  // long before its time is up.
  MIDI::Close();
  EXPECT_FALSE(MidiDienst::Stumm()) << "Close waited for the look";

  gate->Set(true);
  ASSERT_TRUE(gate->Until([&] { return gate->freedOn.size() == 2; })) << "the look's clients were never freed";
  for (const std::thread::id& freedOn : gate->freedOn)
    EXPECT_NE(freedOn, std::this_thread::get_id()) << "a client was freed on the GUI thread";
  EXPECT_FALSE(MIDI::StartUpAngekommen());
  EXPECT_EQ(MIDI::InStarted, MIDI::NO_CLIENT);
  EXPECT_EQ(MIDI::OutStarted, MIDI::NO_CLIENT);
}

}  // namespace
