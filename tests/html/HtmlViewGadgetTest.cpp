/*
 * Tests the HTML view as a gadget of the GUI layer: it is created inside a window, driven by
 * HtmlViewGo, HtmlViewBack and HtmlViewForward, and polled through HtmlViewStatus until that reads
 * 0. Before each test the fixture writes two pages into a temporary home and opens a window, and
 * it frees that window afterwards. Engine reaches the QWebEngineView behind the gadget's widget,
 * so tests can read the page title and click elements. With HTMLVIEW_NONAVIGATE, a link click
 * arrives as an EVENT_GADGETACTION carrying the link's address, and the view stays on its page.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempHome.h"
#include "html/HtmlTestApp.h"
#include "platform/gui/Gui.h"
#include "platform/gui/GuiBackend.h"
#include "platform/html/Html.h"
#include "platform/html/HtmlViewWidget.h"

namespace {
class HtmlViewGadgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The application must exist before any widget is made; it is built once, and later calls only
    // return it.
    HtmlTestApp();
    std::ofstream(home.File("Leer.html")) << "<html><head><title>Leer</title></head><body>logo</body></html>";
    std::ofstream(home.File("Lektion.html"))
        << "<html><head><title>Lektion</title></head><body><a id='a' href='https://example.org/x'>x</a></body></html>";
    window = CreateWindow("Viewer", 0, 0, 640, 440, nullptr, WINDOW_TITLEBAR | WINDOW_CLIENTCOORDS);
  }
  void TearDown() override { FreeGadget(window); }

  // What the information viewer does: go, then let the system run until
  // the page has loaded.
  static void GoAndWait(const Gadget& view, const Text& page) {
    HtmlViewGo(view, page);
    // The system runs at least once before the status is first read.
    do WaitSystem();
    while (HtmlViewStatus(view) != 0);
  }
  static QWebEngineView* Engine(const Gadget& view) {
    // Engine() is null before the first page, and WebView then gives null too.
    return WebView(static_cast<HtmlViewWidget*>(GadgetWidget(view))->Engine());
  }

  TempHome home;
  Gadget window;
};
}  // namespace

TEST_F(HtmlViewGadgetTest, IsAGadgetOfItsWindowAndLoadsPages) {
  Gadget view = CreateHTMLView(5, 5, 630, 390, window);
  ShowGadget(window);
  EXPECT_EQ(GadgetClass(view), GADGET_HTMLVIEW);
  EXPECT_EQ(GadgetGroup(view), window);
  EXPECT_EQ(GadgetWidth(view), 630);
  // Before any page, the status is 0 and the address is empty.
  EXPECT_EQ(HtmlViewStatus(view), 0);
  EXPECT_EQ(HtmlViewCurrentURL(view), Text());

  // Case differs from the file on disk: the name still finds it.
  GoAndWait(view, Text(home.File("leer.html")));
  EXPECT_EQ(Engine(view)->title(), QString("Leer"));
  EXPECT_EQ(HtmlViewCurrentURL(view), Text(home.File("leer.html")));
  GoAndWait(view, Text(home.File("Lektion.html")));
  EXPECT_TRUE(HtmlViewCurrentURL(view).EndsWith("/Lektion.html"));
  HtmlViewBack(view);
  ASSERT_TRUE(WaitFor([&] { return HtmlViewStatus(view) == 0 && HtmlViewCurrentURL(view).Contains("leer"); }));
  HtmlViewForward(view);
  ASSERT_TRUE(WaitFor([&] { return HtmlViewStatus(view) == 0 && HtmlViewCurrentURL(view).Contains("Lektion"); }));
}

TEST_F(HtmlViewGadgetTest, ALinkClickIsQueuedAsAGadgetActionWithItsAddress) {
  Gadget view = CreateHTMLView(385, 5, 430, 390, window, HTMLVIEW_NONAVIGATE);
  ShowGadget(window);
  GoAndWait(view, Text(home.File("Lektion.html")));
  // Drains the queue, so the action awaited below can only come from the click.
  while (PollEvent() != 0) {
  }
  ClickElement(Engine(view), "a");
  // Each poll takes one event off the queue; the wait ends on the first action from this view, so
  // EventText belongs to that event.
  bool got = WaitFor([&] {
    int id = PollEvent();
    return id == EVENT_GADGETACTION && EventSource() == view;
  });
  ASSERT_TRUE(got);
  EXPECT_EQ(EventText(), Text("https://example.org/x"));
  // With HTMLVIEW_NONAVIGATE the click is only reported, and the view is still on Lektion.html.
  EXPECT_TRUE(HtmlViewCurrentURL(view).EndsWith("/Lektion.html"));
}
