// A MIDI service that does not answer, as JACK does once a client died
// holding the lock of its shared metadata: the first call that is not back
// when its time is up leaves the program without MIDI for the rest of the
// run, says so once, and nothing waits on the service again.
#include <string>

#include "midi/GatedClients.h"
#include "midi/MidiDienst.h"
#include "midi/MidiFixture.h"

namespace {

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST_F(MidiTest, AServiceThatDoesNotAnswerInTimeIsLeftAloneForTheRun) {
  auto gate = std::make_shared<Gate>();
  gate->Set(true);
  MIDI::CreateClient = GatedClients(gate, out, in);
  out->names = {"Synth"};
  in->names = {"Keyboard"};
  Setting("MidiOutDevice", "Synth");
  Setting("MidiInDevice", "Keyboard");
  MIDI::StartUp();
  ASSERT_EQ(MIDI::InStarted, MIDI::PORTS);
  ASSERT_EQ(MIDI::OutStarted, MIDI::PORTS);

  // The service stops answering; the first poll opens the input port.
  gate->Set(false);
  ::testing::internal::CaptureStderr();
  MIDI::Receive();  // back once the opening's time is up
  EXPECT_TRUE(MidiDienst::Stumm());
  EXPECT_EQ(MIDI::OutStarted, MIDI::NO_CLIENT);
  EXPECT_EQ(MIDI::InStarted, MIDI::NO_CLIENT);
  EXPECT_EQ(MIDI::ListOutDevices(0), "");
  EXPECT_EQ(MIDI::ListInDevices(0), "");

  // Everything the program does with MIDI goes on without asking the
  // service: no call reaches the library again.
  MIDI::StartUp();
  MIDI::StartUpNebenher();
  EXPECT_FALSE(MIDI::StartUpAngekommen());
  MIDI::SendProgrammChange(1, 5);
  MIDI::SendNote(1, 60, 100);
  MIDI::Receive();
  MIDI::SwitchOut("Synth");
  MIDI::SwitchIn("Keyboard");
  MIDI::Close();
  EXPECT_EQ(MIDI::IsAnyMessage(), 0);
  EXPECT_TRUE(out->sent.empty());
  EXPECT_TRUE(NotifiedTexts().empty());
  {
    std::lock_guard<std::mutex> hold(gate->lock);
    EXPECT_EQ(gate->reached, 3) << "two clients made, one opening";
  }
  EXPECT_EQ(Count(::testing::internal::GetCapturedStderr(), "the MIDI service does not answer"), 1u);

  // Freeing a client would call into the service that does not answer:
  // neither client is ever freed, also once the late opening comes back,
  // which changes nothing.
  gate->Set(true);
  ASSERT_TRUE(gate->Until([&] { return gate->passed == 3; })) << "the late opening never came back";
  MIDI::StartUp();
  std::lock_guard<std::mutex> hold(gate->lock);
  EXPECT_TRUE(gate->freedOn.empty());
  EXPECT_EQ(MIDI::OutStarted, MIDI::NO_CLIENT);
  EXPECT_EQ(MIDI::InStarted, MIDI::NO_CLIENT);
}

}  // namespace
