// The information and help pages from the Options menu: they open, show
// their page, scroll, go back and forth, and close.
#include <set>

#include "Trainer.h"

namespace e2e {
namespace {

class Pages : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    WriteUserFile("TavrinoVasto.Ini", "[Allgemein]\nUser=Pia\nSprache=0\n[Pia]\nMausZeit=40\n");
  }
  // How many pixels of the rectangle differ between two screenshots.
  static int Changed(const QImage& a, const QImage& b, const Rect& r) {
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
  }
  // The screen once the rectangle has stopped changing (three equal looks
  // in a row): a page has finished drawing, or a scroll has ended.
  QImage Still(const Rect& r) {
    QImage last = X().Grab(), now;
    int same = 0;
    EXPECT_TRUE(WaitUntil([&] {
      now = X().Grab();
      same = Changed(last, now, r) == 0 ? same + 1 : 0;
      last = now;
      return same >= 2;
    })) << "the page never came to rest";
    return now;
  }
  // Distinct colours in the rectangle: a page shows text and pictures.
  static int Colours(const QImage& shot, const Rect& r) {
    std::set<QRgb> seen;
    for (int y = r.y; y < r.y + r.h; y += 2)
      for (int x = r.x; x < r.x + r.w; x += 2) seen.insert(shot.pixel(x, y));
    return static_cast<int>(seen.size());
  }
};

TEST_F(Pages, InformationAndHelpOpenScrollGoBackAndClose) {
  Start();
  EnterName("");

  MenuCommand(2, 0);  // Options > Info about
  const Rect info = Ready("Information");
  ASSERT_GT(info.w, 0) << "the information viewer did not open";
  const Rect view{info.x + 5, info.y + 5, 630, 390};
  ASSERT_TRUE(WaitUntil([&] { return Colours(X().Grab(), view) > 20; })) << "the information page stays blank";
  const QImage infoShot = X().Screenshot("pages-information");
  X().Click(info.x + 550, info.y + 422);  // OK
  ASSERT_TRUE(WaitUntil([&] { return !X().HasWindow("Information"); })) << "OK did not close the viewer";

  MenuCommand(2, 3);  // Options > Help
  const Rect help = Ready("Help");
  ASSERT_GT(help.w, 0) << "the help page did not open";
  const Rect page{help.x + 5, help.y + 5, 630, 390};
  ASSERT_TRUE(WaitUntil([&] {
    const QImage now = X().Grab();
    return Colours(now, page) > 20 && Changed(infoShot, now, page) > 2000;
  })) << "the help page does not show";
  const QImage top = Still(page);
  X().Screenshot("pages-help");
  // The page's head, its picture and title, is what tells where the page
  // stands: on a busy machine the text below, and the scroll bar beside
  // it, may still be coming when the page looks at rest.
  const Rect head{page.x, page.y, page.w - 60, 60};

  // A click into the page, then Page Down scrolls it.
  X().Click(help.x + 600, help.y + 300);
  X().Key("Next");
  ASSERT_TRUE(WaitUntil([&] { return Changed(top, X().Grab(), head) > 500; })) << "the page did not scroll";
  X().Screenshot("pages-help-scrolled");

  // A link of the page's contents followed by the keyboard, then Back.
  X().Key("Home");
  ASSERT_TRUE(WaitUntil([&] { return Changed(top, X().Grab(), head) < 200; })) << "Home did not go back up";
  const QImage start = Still(page);
  X().Key("Tab");
  X().Key("Return");
  ASSERT_TRUE(WaitUntil([&] { return Changed(start, X().Grab(), page) > 500; })) << "the link was not followed";
  X().Screenshot("pages-help-link");
  X().Click(help.x + 350, help.y + 422);  // Back
  EXPECT_TRUE(WaitUntil([&] { return Changed(start, X().Grab(), page) < 200; })) << "Back did not return";
  X().Click(help.x + 550, help.y + 422);  // OK
  EXPECT_TRUE(WaitUntil([&] { return !X().HasWindow("Help"); }));
  EXPECT_TRUE(Trainer().Running());
}

}  // namespace
}  // namespace e2e
