// A school whose result server is silent or slow: the list of sent results
// is fetched at every start, and meanwhile the name input is painted, takes
// a name typed at once, and the program ends at once when asked to.
#include <QColor>
#include <chrono>

#include "Trainer.h"

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;
using Pace = LoopbackServer::Pace;

class SlowServer : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    // A known player: no mouse test follows the name.
    WriteUserFile("TavrinoVasto.Ini", "[Allgemein]\nUser=Pia\nSprache=0\n[Pia]\nMausZeit=40\n");
  }
};

// The name input's own grey, away from its gadgets: the window is painted.
bool Painted(XDisplay& x, const Rect& dialog) {
  const QColor c(x.Grab().pixel(dialog.x + 6, dialog.y + dialog.h - 6));
  return std::abs(c.red() - 222) <= 2 && std::abs(c.green() - 222) <= 2 && std::abs(c.blue() - 222) <= 2;
}

TEST_F(SlowServer, TheNameInputTakesANameTypedAtOnceAndTheProgramEndsAtOnce) {
  // Each server holds the list's request for longer than the program's
  // 5 s time-out: so long as it holds it, the request has not ended, and
  // all that happens meanwhile happened while the program waited for it.
  struct Case { const char* what; std::string reply; Pace pace; } cases[] = {
      {"never answers", "", Pace::AtOnce},
      {"drips its status line", HttpReply(200, "CODE|x\n"), Pace::Drip},
      {"answers 200, then drips its body", HttpReply(200, "CODE|x\n" + std::string(40, 'x')), Pace::HeadThenDrip},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LoopbackServer server(c.reply, c.pace);
    Trainer().extraEnv["TAVRINO_RESULT_SERVER"] = server.Url("");
    const auto start = Clock::now();
    Start();
    auto dialog = X().FindWindow(kNameTitle);
    ASSERT_TRUE(dialog) << "no name input; console:\n" << Trainer().Console();
    ASSERT_TRUE(WaitUntil([&] { return server.Waiting() == 1; })) << "the list was never asked for";
    const auto held = Clock::now();

    EXPECT_TRUE(WaitUntil([&] { return Painted(X(), *dialog) || server.Waiting() == 0; }));
    EXPECT_TRUE(Painted(X(), *dialog));
    EXPECT_EQ(server.Waiting(), 1) << "painted only once the request had ended";
    X().Screenshot(std::string("slow-server-name-input-") + (c.pace == Pace::AtOnce ? "silent" : "dripping"));

    // Typed at once: a click into the field, the name, Return.
    X().Click(dialog->x + 180, dialog->y + 102);
    X().Key("ctrl+a");
    X().Type("Pia");
    X().Key("Return");
    EXPECT_TRUE(WaitUntil([&] { return !X().HasWindow(kNameTitle) || server.Waiting() == 0; }));
    EXPECT_FALSE(X().HasWindow(kNameTitle));
    EXPECT_EQ(server.Waiting(), 1) << "the name was taken only once the request had ended";
    const auto closed = Clock::now();
    std::cerr << c.what << ": name input closed " << std::chrono::duration_cast<std::chrono::milliseconds>(closed - start).count()
              << " ms after the start\n";

    // Start > Exit while the request still waits: the program does not
    // wait for it.
    MenuCommand(0, -1);
    EXPECT_EQ(Trainer().WaitForExit(std::chrono::seconds(30)), 0) << Trainer().Console();
    const auto ended = Clock::now();
    EXPECT_LT(ended - held, std::chrono::seconds(5)) << "ended before the request's time-out";
    EXPECT_EQ(server.Requests(), std::vector<std::string>{"GET /code/CodeDaten.txt HTTP/1.1"});
  }
}

}  // namespace
}  // namespace e2e
