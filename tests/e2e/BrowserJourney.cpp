// A pupil changes the exercise book, picks a lesson that leaves its key
// open, picks a key on the circle of fifths, and the run starts in it.
#include "Trainer.h"

namespace e2e {
namespace {

class Browser : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    WriteUserFile("TavrinoVasto.Ini", "[Allgemein]\nUser=Pia\nSprache=0\n[Pia]\nMausZeit=40\n");
  }
  // Whether the browser's description page (written for the row marked)
  // has this title, as "Exercise book: ..." or "Exercise: ...".
  bool Describes(const std::string& title) {
    return ReadUserFile("Lektion.html").find("<title>" + title + "</title>") != std::string::npos;
  }
  // Marks the `row`-th entry (from 0) of the browser's list, reads its
  // description (titled `title`) and confirms; the window's title tells
  // books from lessons.
  void ChooseRow(int row, const std::string& title, const std::string& window = "Select exercise") {
    const Rect browser = Ready(window);
    X().Click(browser.x + 100, browser.y + 120);  // the first row
    X().Key("Home");
    for (int i = 0; i < row; ++i) X().Key("Down");
    ASSERT_TRUE(WaitUntil([&] { return Describes(title); })) << "the row shows no \"" << title << "\"";
    Settle(window);
    X().Click(browser.x + 750, browser.y + 422);  // OK
  }
};

TEST_F(Browser, ABookALessonWithAnOpenKeyAndAKeyOnTheCircleStartTheRunInThatKey) {
  Start();
  EnterName("");

  MenuCommand(0, 0);  // Start > Change exercise book
  ASSERT_TRUE(X().FindWindow("Change exercise book")) << "the lesson browser did not open";
  ASSERT_TRUE(WaitUntil([&] { return Describes("Exercise book: Treble clef"); }));
  X().Screenshot("browser-books");
  ChooseRow(2, "Exercise book: Keys and both staves", "Change exercise book");
  ASSERT_TRUE(WaitUntil([&] { return ReadUserFile("TavrinoVasto.Ini").find("Buch=EN 3") != std::string::npos; }))
      << ReadUserFile("TavrinoVasto.Ini");
  // The browser goes on to the lessons of the new book, on its first one.
  ASSERT_TRUE(WaitUntil([&] { return Describes("Exercise: The grand staff"); }));
  Settle("Select exercise");
  X().Screenshot("browser-lessons");
  ChooseRow(1, "Exercise: A scale of your choice");  // its key is left open
  const Rect circle = Ready("Select key");
  ASSERT_GT(circle.w, 0) << "the key chooser did not open";
  X().Screenshot("browser-key-chooser");
  // D lies on the circle at four o'clock from the top, two sharps.
  X().Click(circle.x + 393, circle.y + 99);
  ASSERT_TRUE(WaitUntil([&] { return !X().HasWindow("Select key") && !X().HasWindow("Select exercise"); }))
      << "the windows stayed open";
  Settle(kMainTitle);
  X().Screenshot("browser-run-in-d");
  EXPECT_TRUE(Trainer().Running());
}

}  // namespace
}  // namespace e2e
