#include <QThread>

#include "GuiTestUtil.h"

namespace {

using EventQueueTest = GuiTest;

TEST_F(EventQueueTest, KeepsOrderAndMergesOnlyEqualConsecutiveTicksMovesAndSizes) {
  Gadget a = Window();
  Gadget b = Window();
  Gadget slider = CreateSlider(10, 10, 100, 20, a);
  Drain();
  struct Posted {
    int id;
    Gadget source;
    int data;
  } posted[] = {
      {EVENT_TIMERTICK, a, 1}, {EVENT_TIMERTICK, a, 2},      // merge: the later wins
      {EVENT_MOUSEMOVE, a, 3}, {EVENT_MOUSEMOVE, a, 4},      // merge
      {EVENT_MOUSEMOVE, b, 5},                              // other source: kept
      {EVENT_WINDOWSIZE, a, 6}, {EVENT_WINDOWSIZE, a, 7},    // merge
      {EVENT_WINDOWMOVE, a, 8}, {EVENT_WINDOWMOVE, a, 9},    // merge
      {EVENT_GADGETACTION, a, 10}, {EVENT_GADGETACTION, a, 11},  // actions never merge
      {EVENT_KEYDOWN, a, 65}, {EVENT_KEYDOWN, a, 65},        // nor keys
      {EVENT_TIMERTICK, a, 12},                             // not consecutive with the first ticks
      {EVENT_GADGETACTION, slider, 13}, {EVENT_GADGETACTION, slider, 14},  // a slider's latest value says all
  };
  for (const Posted& p : posted) EmitEvent(CreateEvent(p.id, p.source, p.data));
  std::vector<int> data;
  while (PollEvent() != 0) data.push_back(EventData());
  EXPECT_EQ(data, (std::vector<int>{2, 4, 5, 7, 9, 10, 11, 65, 65, 12, 14}));
}

TEST_F(EventQueueTest, EmittedEventIsHandledAfterTheEmittingHandler) {
  Gadget dialog = Window();
  Drain();
  EmitEvent(CreateEvent(EVENT_GADGETACTION, dialog, 5));
  ASSERT_EQ(WaitEvent(), EVENT_GADGETACTION);
  // The handler of that action closes its window by emitting a close...
  EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, dialog));
  // ...and still runs with the window shown and its own event current.
  EXPECT_EQ(EventID(), EVENT_GADGETACTION);
  EXPECT_EQ(EventData(), 5);
  EXPECT_TRUE(GadgetWidget(dialog)->isVisible());
  ASSERT_EQ(WaitEvent(), EVENT_WINDOWCLOSE);
  EXPECT_EQ(EventSource(), dialog);
  EXPECT_TRUE(GadgetWidget(dialog)->isVisible());  // the program decides what a close does
}

TEST_F(EventQueueTest, EventCarriesAllItsFields) {
  Gadget w = Window();
  Drain();
  EmitEvent(CreateEvent(EVENT_MOUSEDOWN, w, MOUSE_RIGHT, MODIFIER_SHIFT, 12, 34, "extra"));
  ASSERT_EQ(WaitEvent(), EVENT_MOUSEDOWN);
  EXPECT_EQ(EventSource(), w);
  EXPECT_EQ(EventData(), MOUSE_RIGHT);
  EXPECT_EQ(EventMods(), MODIFIER_SHIFT);
  EXPECT_EQ(EventX(), 12);
  EXPECT_EQ(EventY(), 34);
  EXPECT_EQ(EventText(), "extra");
  EXPECT_EQ(PollEvent(), 0);
  EXPECT_EQ(EventID(), 0);
}

TEST_F(EventQueueTest, TimerTicksArriveAndDoNotPileUp) {
  Gadget timer = CreateTimer(200.0);
  made_.push_back(timer);
  ASSERT_EQ(WaitEvent(), EVENT_TIMERTICK);
  EXPECT_EQ(EventSource(), timer);
  int first = EventData();
  QThread::msleep(60);  // a slow handler: several periods pass
  auto ticks = Only(Drain(), {EVENT_TIMERTICK});
  ASSERT_FALSE(ticks.empty());
  EXPECT_LE(ticks.size(), 2u);
  EXPECT_GT(ticks.back().data, first);
  DisableGadget(timer);  // a stopped timer sends nothing more
  Drain();
  QThread::msleep(30);
  EXPECT_TRUE(Only(Drain(), {EVENT_TIMERTICK}).empty());
}

TEST_F(EventQueueTest, WaitSystemHandsNoProgramEventOver) {
  Gadget w = Window();
  Drain();
  EmitEvent(CreateEvent(EVENT_GADGETACTION, w, 1));
  WaitSystem();
  WaitSystem();
  EXPECT_EQ(EventID(), 0);
  EXPECT_EQ(PollEvent(), EVENT_GADGETACTION);
}

}  // namespace
