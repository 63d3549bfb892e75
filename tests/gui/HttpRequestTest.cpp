// Requests beside the GUI thread: each answer comes into the event queue on
// its own, while a request to a server that never answers keeps waiting.
#include <pthread.h>

#include <chrono>
#include <cstdlib>
#include <map>

#include "GuiTestUtil.h"
#include "LoopbackServer.h"
#include "platform/gui/Requests.h"

namespace {

using HttpRequestTest = GuiTest;

// Takes events (a timer keeps the wait short) until `done` holds or a
// generous deadline passes; the answers that came, by request.
template <typename Done>
std::map<int, HttpAnswer> Answers(Done done) {
  std::map<int, HttpAnswer> answers;
  Gadget timer = CreateTimer(50);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!done(answers) && std::chrono::steady_clock::now() < deadline) {
    if (WaitEvent() == EVENT_HTTPANSWER) {
      EXPECT_FALSE(EventSource());
      answers[EventData()] = TakeHttpAnswer(EventData());
    }
  }
  FreeGadget(timer);
  return answers;
}

TEST_F(HttpRequestTest, EachAnswerArrivesAsAnEventOfItsOwn) {
  LoopbackServer list(HttpReply(200, "CODE|a\nCODE|b\n")), refused(HttpReply(404, "")), silent("");
  const int fromList = StartHttpGet(Text(list.Url("/code/CodeDaten.txt")), HttpWant::Body);
  const int fromSilent = StartHttpGet(Text(silent.Url("/code/code.php?code=x")), HttpWant::Status);
  const int fromRefused = StartHttpGet(Text(refused.Url("/code/code.php?code=y")), HttpWant::Status);
  EXPECT_NE(fromList, fromSilent);
  EXPECT_NE(fromSilent, fromRefused);

  auto answers = Answers([&](const auto& a) { return a.count(fromList) && a.count(fromRefused); });
  ASSERT_TRUE(answers.count(fromList) && answers.count(fromRefused));
  EXPECT_TRUE(answers[fromList].ok);
  EXPECT_EQ(answers[fromList].body, "CODE|a\nCODE|b\n");
  EXPECT_FALSE(answers[fromRefused].ok);
  EXPECT_FALSE(answers.count(fromSilent)) << "the silent server still holds its request";
  EXPECT_FALSE(TakeHttpAnswer(fromList).ok) << "an answer is taken once";
  EXPECT_FALSE(TakeHttpAnswer(fromSilent).ok) << "no answer before its event";

  // The silent server's request ends with its time-out, and says so.
  answers = Answers([&](const auto& a) { return a.count(fromSilent) > 0; });
  ASSERT_TRUE(answers.count(fromSilent));
  EXPECT_FALSE(answers[fromSilent].ok);
  EXPECT_EQ(silent.Requests(), std::vector<std::string>{"GET /code/code.php?code=x HTTP/1.1"});
}

using HttpRequestDeathTest = GuiTest;

// 0 stands for "no request" to whoever waits for an answer (the evaluation
// page would show its hand code at once): no request is numbered 0, the
// first of a run included, so each is checked in a fresh process.
TEST_F(HttpRequestDeathTest, NoRequestIsNumberedZero) {
  auto run = [] {
    for (int i = 0; i < 3; ++i)
      if (StartHttpGet("http://127.0.0.1:1/code/code.php?code=x", HttpWant::Status) == 0) return false;
    return true;
  };
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::_Exit(run() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST_F(HttpRequestDeathTest, WithoutAThreadToBeHadTheRequestFailsAtOnce) {
  auto run = [] {
    // Every thread made from now on asks for more stack than any machine
    // has, so none can be made.
    pthread_attr_t huge;
    pthread_attr_init(&huge);
    pthread_attr_setstacksize(&huge, size_t{1} << 46);
    pthread_setattr_default_np(&huge);
    const int request = StartHttpGet("http://127.0.0.1:1/code/code.php?code=x", HttpWant::Status);
    while (int id = PollEvent()) {
      if (id == EVENT_HTTPANSWER) return EventData() == request && !TakeHttpAnswer(request).ok;
    }
    return false;
  };
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::_Exit(run() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

}  // namespace
