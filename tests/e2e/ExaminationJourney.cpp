// A pupil takes an examination on the MIDI keyboard: the countdown, right
// and wrong notes, the end by the number of questions, the evaluation page
// and the result line at the teacher's server.
#include <filesystem>
#include <thread>

#include "Trainer.h"

namespace e2e {
namespace {

// The pupil's own book holds one lesson whose every note is middle C, so
// that the keyboard knows the right answer without reading the staff.
const char* const kOneNoteLesson =
    "[Lesen 1]\nName=Middle C only\nNoten=22\nTonart=0\nTranspose=0\nSystem=1\nIntervall=7\nZweiHand=0\n"
    "SpielZeit=60\nMaxRichtig=4\nMaxFalsch=3\nLevel=1\n";

class Examination : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    WriteUserFile("TavrinoVasto.Ini", "[Allgemein]\nUser=Pia\nBuch=99\nSprache=0\n[Pia]\nMausZeit=40\n");
    WriteUserFile("MyLesson.ini", kOneNoteLesson);
    UseTestMidiDevices(true);
  }

  // Single notes, then the examination step: six seconds of countdown.
  void StartExamination() {
    MenuCommand(1, 0);   // Method > Single notes
    MenuCommand(1, -2);  // Method > 3. Examination
    std::this_thread::sleep_for(std::chrono::milliseconds(6600));
  }
};

TEST_F(Examination, OnTheMidiKeyboardEndsWithItsPageAndTheResultAtTheServer) {
  Start();
  EnterName("");
  StartExamination();
  X().Screenshot("examination-running");
  Play(60);
  Play(62);  // one wrong note costs a life
  Play(60);
  Play(60);
  Play(60);
  auto page = X().FindWindow("Information", std::chrono::seconds(5));
  ASSERT_TRUE(page) << "no evaluation page; console:\n" << Trainer().Console();
  X().Screenshot("examination-evaluation");

  const std::string html = ReadUserFile("Bewertung.html");
  EXPECT_NE(html.find("Middle C only"), std::string::npos);
  bool sent = false;
  for (const std::string& r : Requests()) sent |= r.find("/code/code.php?code=CODE") != std::string::npos;
  EXPECT_TRUE(sent) << "the result line never reached the server";
  // The answers sounded on the MIDI output: note-ons of middle C.
  int echoes = 0;
  for (const auto& m : Heard()) echoes += m.size() == 3 && (m[0] & 0xF0) == 0x90 && m[1] == 60 && m[2] > 0;
  EXPECT_GE(echoes, 1);
}

}  // namespace
}  // namespace e2e
