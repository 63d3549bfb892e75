// A pupil takes an examination on the MIDI keyboard: the countdown, right
// and wrong notes, the end by the number of questions, the evaluation page
// and the result line at the teacher's server.
#include <filesystem>
#include <cctype>
#include <cstdlib>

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

  // Single notes, then the examination step: six seconds of countdown,
  // during which no note counts.
  void StartExamination() {
    MenuCommand(1, 0);   // Method > Single notes
    MenuCommand(1, -2);  // Method > 3. Examination
  }
  // Whether the sink heard the note as the echo of an answer.
  bool Echoed(int note, size_t from) {
    const auto heard = Heard();
    for (size_t i = from; i < heard.size(); ++i)
      if (heard[i].size() == 3 && (heard[i][0] & 0xF0) == 0x90 && heard[i][1] == note && heard[i][2] > 0) return true;
    return false;
  }
  // Right answers, as a pupil plays on, until the evaluation page opens.
  void PlayUntilThePage() {
    EXPECT_TRUE(PlayUntil(60, [&] { return X().HasWindow("Information"); }, std::chrono::milliseconds(300)))
        << "no evaluation page; console:\n" << Trainer().Console();
  }
};

TEST_F(Examination, OnTheMidiKeyboardEndsWithItsPageAndTheResultAtTheServer) {
  Start();
  EnterName("");
  StartExamination();
  // A wrong note costs a life once the examination runs: only then does it
  // sound back, being no note of the lesson.
  const size_t before = Heard().size();
  EXPECT_TRUE(PlayUntil(62, [&] { return Echoed(62, before); })) << "the wrong note was never graded";
  X().Screenshot("examination-running");
  PlayUntilThePage();
  auto page = X().FindWindow("Information");
  if (!page) X().Screenshot("examination-no-page");
  ASSERT_TRUE(page) << "no evaluation page; console:\n" << Trainer().Console();

  // The viewer opens first and shows the page once it is written.
  EXPECT_TRUE(WaitUntil([&] { return ReadUserFile("Bewertung.html").find("Middle C only") != std::string::npos; }));
  X().Screenshot("examination-evaluation");
  EXPECT_TRUE(WaitUntil([&] {
    for (const std::string& r : Requests())
      if (r.find("/code/code.php?code=CODE") != std::string::npos) return true;
    return false;
  })) << "the result line never reached the server";
  // The answers sounded on the MIDI output: note-ons of middle C.
  EXPECT_TRUE(WaitUntil([&] { return Echoed(60, before); }));
}

TEST_F(Examination, WithTheServerDownThePageShowsACodeThatReadsBackAsTheResult) {
  Trainer().extraEnv["TAVRINO_RESULT_SERVER"] = "http://127.0.0.1:1";  // nothing listens there
  Start();
  EnterName("");
  StartExamination();
  PlayUntilThePage();
  ASSERT_TRUE(X().FindWindow("Information")) << "no evaluation page";

  // The code as the page shows it, after "Secret Code for teacher: ".
  const std::string label = "Secret Code for teacher: ";
  EXPECT_TRUE(WaitUntil([&] { return ReadUserFile("Bewertung.html").find(label) != std::string::npos; }));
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
