// Ending the program: the exit command and closing the main window end the
// process at once and cleanly.
#include "AppHarness.h"
#include "app/MDI.h"

using namespace harness;

TEST(ExitDeathTest, ExitCommandAndMainWindowCloseEndTheProgramCleanly) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Bereit();
  EXPECT_EXIT(Menu(MDI::MENU_EXIT), ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(
      {
        EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, MDI::Window));
        Pump();
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(
      {
        EmitEvent(CreateEvent(EVENT_APPTERMINATE, nullptr));
        Pump();
      },
      ::testing::ExitedWithCode(0), "");
}
