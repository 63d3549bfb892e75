#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <fstream>

#include "TempHome.h"
#include "platform/gui/Gui.h"
#include "platform/gui/GuiBackend.h"
#include "platform/html/Html.h"

namespace {

// The colour at the middle of the view, once its page shows it; waits for
// the engine's compositor, which runs after the load has finished.
QRgb ShownMiddle(const Gadget& view, QRgb wanted) {
  QElapsedTimer clock;
  clock.start();
  QRgb seen = 0;
  while (clock.elapsed() < 15000) {
    QImage shot = GrabGadget(view);
    if (!shot.isNull()) seen = shot.pixel(shot.width() / 2, shot.height() / 2) & 0xffffff;
    if (seen == (wanted & 0xffffff)) break;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return seen;
}

}  // namespace

// The program's own application set-up keeps GL out of the process; the
// view must still compose and show its pages, one after another.
TEST(PageShownTest, TheViewShowsEachPageItLoads) {
  TempHome home;
  struct Page {
    const char* name;
    QRgb colour;
  } pages[] = {{"green.html", qRgb(30, 200, 50)}, {"blue.html", qRgb(20, 40, 220)}};
  Gadget window = CreateWindow("Viewer", 0, 0, 400, 300, nullptr, WINDOW_TITLEBAR | WINDOW_CLIENTCOORDS);
  Gadget view = CreateHTMLView(0, 0, 400, 300, window);
  ShowGadget(window);
  for (const Page& page : pages) {
    std::ofstream(home.File(page.name))
        << "<html><body style='margin:0;background:" << QColor(page.colour).name().toStdString()
        << "'></body></html>";
    HtmlViewGo(view, Text(home.File(page.name)));
    while (HtmlViewStatus(view) != 0) WaitSystem();
    EXPECT_EQ(ShownMiddle(view, page.colour), page.colour & 0xffffff) << page.name;
  }
  FreeGadget(window);
}
