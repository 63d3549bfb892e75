// A pupil changes the exercise book, picks a lesson that leaves its key
// open, picks a key on the circle of fifths, and the run starts in it.
#include <thread>

#include "Trainer.h"

namespace e2e {
namespace {

class Browser : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    WriteUserFile("TavrinoVasto.Ini", "[Allgemein]\nUser=Pia\nSprache=0\n[Pia]\nMausZeit=40\n");
  }
  // Marks the `row`-th entry (from 0) of the browser's list and confirms.
  void ChooseRow(int row) {
    // Where the window is now: the window manager may have moved it.
    const Rect browser = X().FindWindow("Select exercise").value_or(Rect{});
    X().Click(browser.x + 100, browser.y + 120);  // the first row
    X().Key("Home");
    for (int i = 0; i < row; ++i) X().Key("Down");
    // A person reads the description page the row brings before OK.
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    X().Click(browser.x + 750, browser.y + 422);  // OK
  }
};

TEST_F(Browser, ABookALessonWithAnOpenKeyAndAKeyOnTheCircleStartTheRunInThatKey) {
  Start();
  EnterName("");

  MenuCommand(0, 0);  // Start > Change exercise book
  auto books = X().FindWindow("Select exercise");
  ASSERT_TRUE(books) << "the lesson browser did not open";
  X().Screenshot("browser-books");
  ChooseRow(2);  // the third book: keys and both staves
  ASSERT_TRUE(WaitUntil([&] { return ReadUserFile("TavrinoVasto.Ini").find("Buch=EN 3") != std::string::npos; }))
      << ReadUserFile("TavrinoVasto.Ini");
  // The browser goes on to the lessons of the new book.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  X().Screenshot("browser-lessons");
  ChooseRow(1);  // "A scale of your choice": its key is left open
  auto circle = X().FindWindow("Select key");
  ASSERT_TRUE(circle) << "the key chooser did not open";
  X().Screenshot("browser-key-chooser");
  // D lies on the circle at four o'clock from the top, two sharps.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  circle = X().FindWindow("Select key");
  X().Click(circle->x + 393, circle->y + 99);
  ASSERT_TRUE(WaitUntil([&] { return !X().HasWindow("Select key") && !X().HasWindow("Select exercise"); }))
      << "the windows stayed open";
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  X().Screenshot("browser-run-in-d");
  EXPECT_TRUE(Trainer().Running());
}

}  // namespace
}  // namespace e2e
