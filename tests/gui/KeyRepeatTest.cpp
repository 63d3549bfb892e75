// A held key repeats; the X server reports the repeats either as presses
// alone or as release-and-press pairs with one time stamp, and Qt marks
// only some of them. The canvas reports one key-down per real press in
// every form, and repeats as key-repeat, which the program ignores.
#include <QKeyEvent>

#include "GuiTestUtil.h"

namespace {

struct Step {
  bool press;
  unsigned long time;
  bool markedRepeat = false;
};

// The wait of a held release for its partner runs on a clock the tests
// drive: Later() lets every held release go, however fast or slow the
// machine runs the test.
class KeyRepeatTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    realClock_ = KeyPartnerClock;
    KeyPartnerClock = [this] { return now_; };
  }
  void TearDown() override {
    Later();
    GuiTest::TearDown();
    KeyPartnerClock = realClock_;
  }
  void Later() { now_ += std::chrono::seconds(1); }

  // Sends the steps for key C to a canvas and returns the key events it
  // reported, as (id, key) pairs.
  std::vector<std::pair<int, int>> Feed(const std::vector<Step>& steps, int key = Qt::Key_C) {
    Gadget w = Window();
    Gadget canvas = CreateCanvas(0, 0, 100, 100, w);
    Drain();
    QWidget* c = GadgetWidget(canvas);
    for (const Step& s : steps) {
      QKeyEvent e(s.press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier,
                  QString(QChar(key)).toLower(), s.markedRepeat);
      e.setTimestamp(s.time);
      QApplication::sendEvent(c, &e);
    }
    Later();
    std::vector<std::pair<int, int>> got;
    for (const Event& e : Only(Drain(), {EVENT_KEYDOWN, EVENT_KEYUP, EVENT_KEYREPEAT})) {
      EXPECT_EQ(e.source, canvas);
      got.push_back({e.id, e.data});
    }
    return got;
  }

  std::chrono::steady_clock::time_point now_;
  std::function<std::chrono::steady_clock::time_point()> realClock_;
};

constexpr int C = 'C';

TEST_F(KeyRepeatTest, EveryFormOfHeldKeyGivesOneKeyDown) {
  struct Case {
    const char* form;
    std::vector<Step> steps;
    std::vector<std::pair<int, int>> want;
  };
  const std::vector<Case> cases = {
      {"presses alone, none marked",
       {{true, 1000}, {true, 1500}, {true, 1533}, {true, 1566}, {false, 1600}},
       {{EVENT_KEYDOWN, C}, {EVENT_KEYREPEAT, C}, {EVENT_KEYREPEAT, C}, {EVENT_KEYREPEAT, C}, {EVENT_KEYUP, C}}},
      {"release-and-press pairs with one time stamp, none marked",
       {{true, 1000}, {false, 1500}, {true, 1500}, {false, 1533}, {true, 1533}, {false, 1700}},
       {{EVENT_KEYDOWN, C}, {EVENT_KEYREPEAT, C}, {EVENT_KEYREPEAT, C}, {EVENT_KEYUP, C}}},
      {"pairs that Qt marked as repeats",
       {{true, 1000}, {false, 1500, true}, {true, 1500, true}, {false, 1700}},
       {{EVENT_KEYDOWN, C}, {EVENT_KEYREPEAT, C}, {EVENT_KEYUP, C}}},
      {"mixed: a marked pair, then presses alone",
       {{true, 1000}, {false, 1500, true}, {true, 1500, true}, {true, 1533}, {false, 1600}},
       {{EVENT_KEYDOWN, C}, {EVENT_KEYREPEAT, C}, {EVENT_KEYREPEAT, C}, {EVENT_KEYUP, C}}},
      {"two real taps: the second press has a time of its own",
       {{true, 1000}, {false, 1080}, {true, 1200}, {false, 1290}},
       {{EVENT_KEYDOWN, C}, {EVENT_KEYUP, C}, {EVENT_KEYDOWN, C}, {EVENT_KEYUP, C}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    EXPECT_EQ(Feed(c.steps), c.want);
  }
}

TEST_F(KeyRepeatTest, APairSplitAcrossTwoReadsIsARepeatWhileItsPressCanStillCome) {
  // The X server sends both halves at once, but Qt may read the press from
  // the connection a moment after it has handled the release, with a tick
  // of the program in between. The wait for the press runs on a clock the
  // test drives: a press within it pairs, one after it is a new press.
  struct Case {
    int gapMs;
    std::vector<int> want;
  } cases[] = {
      {5, {EVENT_KEYDOWN, EVENT_KEYREPEAT, EVENT_KEYREPEAT, EVENT_KEYREPEAT, EVENT_KEYUP}},
      {30, {EVENT_KEYDOWN, EVENT_KEYUP, EVENT_KEYDOWN, EVENT_KEYUP, EVENT_KEYDOWN, EVENT_KEYUP, EVENT_KEYDOWN,
            EVENT_KEYUP}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gapMs);
    Gadget w = Window();
    Gadget canvas = CreateCanvas(0, 0, 100, 100, w);
    Drain();
    QWidget* widget = GadgetWidget(canvas);
    auto send = [&](QEvent::Type type, unsigned long time) {
      QKeyEvent e(type, Qt::Key_D, Qt::NoModifier, "d");
      e.setTimestamp(time);
      QApplication::sendEvent(widget, &e);
    };
    std::vector<int> ids;
    auto take = [&] {
      while (PollEvent() != 0)
        if (EventID() == EVENT_KEYDOWN || EventID() == EVENT_KEYUP || EventID() == EVENT_KEYREPEAT)
          ids.push_back(EventID());
    };
    send(QEvent::KeyPress, 10000);
    take();
    for (unsigned long t : {10500ul, 10533ul, 10566ul}) {
      send(QEvent::KeyRelease, t);
      now_ += std::chrono::milliseconds(c.gapMs);
      EmitEvent(CreateEvent(EVENT_TIMERTICK, nullptr));
      take();
      send(QEvent::KeyPress, t);
      take();
    }
    send(QEvent::KeyRelease, 10700);
    Later();
    take();
    EXPECT_EQ(ids, c.want);
  }
}

TEST_F(KeyRepeatTest, AReleaseWithoutPartnerArrivesOnItsOwn) {
  // The release is held back only while a press could still pair with it:
  // once none can, the held arrow key ends.
  Gadget w = Window();
  Gadget canvas = CreateCanvas(0, 0, 100, 100, w);
  Drain();
  QWidget* c = GadgetWidget(canvas);
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  down.setTimestamp(500);
  QApplication::sendEvent(c, &down);
  QKeyEvent up(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
  up.setTimestamp(900);
  QApplication::sendEvent(c, &up);
  Later();
  auto keys = Only(Drain(), {EVENT_KEYDOWN, EVENT_KEYUP, EVENT_KEYREPEAT});
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].id, EVENT_KEYDOWN);
  EXPECT_EQ(keys[1].id, EVENT_KEYUP);
  EXPECT_EQ(keys[1].data, KEY_UP);

  // A press of the same key afterwards, even with the release's time
  // stamp, is a new press: the release has already been reported.
  QKeyEvent again(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  again.setTimestamp(900);
  QApplication::sendEvent(c, &again);
  auto next = Only(Drain(), {EVENT_KEYDOWN, EVENT_KEYREPEAT});
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0].id, EVENT_KEYDOWN);
}

TEST_F(KeyRepeatTest, AKeyReleasedElsewhereIsNoLongerHeld) {
  // The key goes up while a text field has the keyboard: the canvas never
  // sees the release, but its next press is a new press.
  Gadget w = Window();
  Gadget canvas = CreateCanvas(0, 0, 100, 100, w);
  Gadget field = CreateTextField(0, 120, 100, 24, w);
  Drain();
  QKeyEvent down(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier, "e");
  down.setTimestamp(100);
  QApplication::sendEvent(GadgetWidget(canvas), &down);
  QKeyEvent up(QEvent::KeyRelease, Qt::Key_E, Qt::NoModifier, "e");
  up.setTimestamp(200);
  QApplication::sendEvent(GadgetWidget(field), &up);
  QKeyEvent again(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier, "e");
  again.setTimestamp(300);
  QApplication::sendEvent(GadgetWidget(canvas), &again);
  auto keys = Only(Drain(), {EVENT_KEYDOWN, EVENT_KEYREPEAT});
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].id, EVENT_KEYDOWN);
  EXPECT_EQ(keys[1].id, EVENT_KEYDOWN);
}

}  // namespace
