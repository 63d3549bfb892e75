// Helpers shared by the GUI layer's tests: draining the queue and
// filtering what came out.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <vector>

#include "platform/gui/GadgetData.h"
#include "platform/gui/GuiBackend.h"

// Lets Qt deliver what is pending, then takes every queued event.
inline std::vector<Event> Drain() {
  std::vector<Event> out;
  for (int i = 0; i < 3; ++i) WaitSystem();
  while (PollEvent() != 0) out.push_back(CurrentEvent());
  return out;
}

// The events of the given ids only (window activation and paint requests
// come and go with showing windows and are left out unless asked for).
inline std::vector<Event> Only(const std::vector<Event>& events, std::initializer_list<int> ids) {
  std::vector<Event> out;
  for (const Event& e : events)
    for (int id : ids)
      if (e.id == id) out.push_back(e);
  return out;
}

inline std::vector<Event> Input(const std::vector<Event>& events) {
  std::vector<Event> out;
  for (const Event& e : events)
    if (e.id != EVENT_WINDOWACTIVATE && e.id != EVENT_GADGETPAINT && e.id != EVENT_MOUSEENTER &&
        e.id != EVENT_MOUSELEAVE && e.id != EVENT_MOUSEMOVE)
      out.push_back(e);
  return out;
}

// A file name in a folder of this test run's own, removed when it ends, so
// that two runs on one machine never share a file.
inline QString TempPath(const QString& name) {
  static QTemporaryDir dir;
  return dir.filePath(name);
}

class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiApplication();
    Drain();
  }
  void TearDown() override {
    for (const Gadget& g : made_) FreeGadget(g);
    Drain();
  }
  // A window freed after the test.
  Gadget Window(int w = 400, int h = 300, int style = WINDOW_TITLEBAR | WINDOW_CLIENTCOORDS,
                const Gadget& parent = nullptr) {
    Gadget g = CreateWindow("test", 50, 50, w, h, parent, style);
    made_.push_back(g);
    return g;
  }
  std::vector<Gadget> made_;
};
