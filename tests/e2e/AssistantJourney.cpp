// A teacher builds a lesson with the assistant, step by step, saves it,
// finds it in the book of the learner's own exercises and starts it.
#include "Trainer.h"

namespace e2e {
namespace {

class Assistant : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    WriteUserFile("TavrinoVasto.Ini", "[Allgemein]\nUser=Pia\nSprache=0\n[Pia]\nMausZeit=40\n");
  }
  Rect Window() { return X().FindWindow("Create exercise").value_or(Rect{}); }
  // One click on Continue, taken by the program before the next move.
  void Continue() {
    const Rect w = Window();
    X().Click(w.x + 550, w.y + 422);
    if (X().HasWindow("Create exercise")) Settle("Create exercise");
  }
};

TEST_F(Assistant, ATeacherBuildsALessonAndStartsItFromTheOwnBook) {
  Start();
  EnterName("");
  MenuCommand(0, 2);  // Start > Create exercise
  ASSERT_GT(Ready("Create exercise").w, 0) << "the assistant did not open";
  X().Screenshot("assistant-start");

  // Through the steps with what they offer first, until the keyboard page:
  // a click left of the keys takes every key the page offers.
  for (int step = 0; step < 4; ++step) Continue();
  X().Screenshot("assistant-keys");
  const Rect w = Window();
  X().Click(w.x + 3 + 60, w.y + 3 + 260);
  Settle("Create exercise");
  X().Screenshot("assistant-keys-chosen");
  // On with what each step offers first; a name left empty gets the
  // default name when the lesson is saved.
  for (int step = 0; step < 12 && ReadUserFile("MyLesson.ini").empty() && X().HasWindow("Create exercise"); ++step)
    Continue();
  const std::string lessons = ReadUserFile("MyLesson.ini");
  ASSERT_NE(lessons.find("[Lesen 1]"), std::string::npos) << "no lesson saved";
  EXPECT_NE(lessons.find("Name=Lektion User 1"), std::string::npos) << lessons;
  EXPECT_NE(lessons.find("Noten="), std::string::npos) << lessons;
  for (int step = 0; step < 12 && X().HasWindow("Create exercise"); ++step) Continue();
  ASSERT_TRUE(WaitUntil([&] { return !X().HasWindow("Create exercise"); })) << "the assistant did not close";

  // Book 99 holds it: Start > Change exercise book, the last book, OK,
  // then its first lesson, OK.
  // The description page of the row marked tells what the list shows.
  auto describes = [&](const std::string& title) {
    return ReadUserFile("Lektion.html").find("<title>" + title + "</title>") != std::string::npos;
  };
  MenuCommand(0, 0);
  const Rect b = Ready("Change exercise book");
  ASSERT_GT(b.w, 0);
  X().Click(b.x + 100, b.y + 120);
  X().Key("End");
  ASSERT_TRUE(WaitUntil([&] { return describes("Exercise book: My own exercises"); }));
  Settle("Change exercise book");
  X().Click(b.x + 750, b.y + 422);
  ASSERT_TRUE(WaitUntil([&] { return ReadUserFile("TavrinoVasto.Ini").find("Buch=EN 99") != std::string::npos; }));
  ASSERT_TRUE(WaitUntil([&] { return describes("Exercise: Lektion User 1"); }));
  Settle("Select exercise");
  X().Screenshot("assistant-own-book");
  X().Click(b.x + 100, b.y + 120);
  Settle("Select exercise");
  X().Click(b.x + 750, b.y + 422);
  ASSERT_TRUE(WaitUntil([&] { return !X().HasWindow("Select exercise"); })) << "the lesson did not start";
  Settle(kMainTitle);
  X().Screenshot("assistant-lesson-running");
  EXPECT_TRUE(Trainer().Running());
}

}  // namespace
}  // namespace e2e
