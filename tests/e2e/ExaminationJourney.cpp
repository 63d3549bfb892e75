// A pupil takes an examination on the MIDI keyboard: the countdown, right
// and wrong notes, the end by the number of questions, the evaluation page
// and the result line at the teacher's server.
#include <filesystem>
#include <cctype>
#include <cstdlib>
#include <thread>

#include "Trainer.h"
#include "reports/CodeDecoder.h"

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
    WriteUserFile("TavrinoVasto.Ini", "[Allgemein]\nUser=Pia\nBuch=EN 99\nSprache=0\n[Pia]\nMausZeit=40\n");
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
  // Right notes until the questions run out, as a pupil plays on.
  for (int i = 0; i < 12 && !X().HasWindow("Information"); ++i) Play(60, 120);
  auto page = X().FindWindow("Information", std::chrono::seconds(5));
  if (!page) X().Screenshot("examination-no-page");
  ASSERT_TRUE(page) << "no evaluation page; console:\n" << Trainer().Console();

  // The viewer opens first and shows the page once it is written.
  EXPECT_TRUE(WaitUntil([&] { return ReadUserFile("Bewertung.html").find("Middle C only") != std::string::npos; }));
  X().Screenshot("examination-evaluation");
  bool sent = false;
  for (const std::string& r : Requests()) sent |= r.find("/code/code.php?code=CODE") != std::string::npos;
  EXPECT_TRUE(sent) << "the result line never reached the server";
  // The answers sounded on the MIDI output: note-ons of middle C.
  int echoes = 0;
  for (const auto& m : Heard()) echoes += m.size() == 3 && (m[0] & 0xF0) == 0x90 && m[1] == 60 && m[2] > 0;
  EXPECT_GE(echoes, 1);
}

TEST_F(Examination, WithTheServerDownThePageShowsACodeThatReadsBackAsTheResult) {
  Trainer().extraEnv["TAVRINO_RESULT_SERVER"] = "http://127.0.0.1:1";  // nothing listens there
  Start();
  EnterName("");
  StartExamination();
  for (int i = 0; i < 12 && !X().HasWindow("Information"); ++i) Play(60, 120);
  ASSERT_TRUE(X().FindWindow("Information", std::chrono::seconds(5))) << "no evaluation page";

  // The code as the page shows it, after "Secret Code for teacher: ".
  const std::string label = "Secret Code for teacher: ";
  WaitUntil([&] { return ReadUserFile("Bewertung.html").find(label) != std::string::npos; });
  const std::string html = ReadUserFile("Bewertung.html");
  X().Screenshot("examination-code");
  const size_t at = html.find(label);
  ASSERT_NE(at, std::string::npos) << html;
  std::string code;
  for (size_t i = at + label.size(); i < html.size() && html[i] != '<' && !std::isspace(html[i]); ++i) code += html[i];
  const GelesenerCode read = LiesCode(code, 3, true);
  EXPECT_TRUE(read.pruefsummeStimmt) << code;
  EXPECT_EQ(read.name, "PIA") << code;
  EXPECT_EQ(read.lektion, 1) << code;
  EXPECT_EQ(read.fehler, 0) << code;
  EXPECT_EQ(read.system, 1) << code;
  EXPECT_GE(read.leistungZehner, 10) << code;  // all questions in time: 100 % or more
}

}  // namespace
}  // namespace e2e
