/*
 * Checks, on the shared offscreen application, that Notify records each text in order while in
 * answered-at-once mode, and that the desktop reports a non-zero size.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include "platform/sys/Desktop.h"
#include "platform/sys/Notify.h"
#include "sys/QtApp.h"

TEST(Notify, IsAnsweredAtOnceAndRecordedWhileQtKeepsRunning) {
  TestApp();
  SetAppTitle("Tavrino Vasto");
  SetNotifyAnsweredAtOnce(true);
  bool timer_ran = false;
  // A zero-delay timer fires only when Qt events are processed, and nothing else here runs an
  // event loop, so timer_ran shows that Notify processed them.
  QTimer::singleShot(0, [&] { timer_ran = true; });
  Notify("First message");
  Notify(Text("Umlaut \xC3\xA4 and a | bar"));
  ASSERT_EQ(NotifiedTexts().size(), 2u);
  EXPECT_EQ(NotifiedTexts()[0], Text("First message"));
  EXPECT_EQ(NotifiedTexts()[1], Text("Umlaut \xC3\xA4 and a | bar"));
  EXPECT_TRUE(timer_ran) << "the box's loop must process Qt's own events";
  SetNotifyAnsweredAtOnce(false);
  // Switching the mode off also empties the record.
  EXPECT_TRUE(NotifiedTexts().empty());
}

TEST(Desktop, ReportsTheScreenSize) {
  TestApp();
  EXPECT_GT(DesktopWidth(), 0);
  EXPECT_GT(DesktopHeight(), 0);
}
