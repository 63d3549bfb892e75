#include <gtest/gtest.h>

#include <QImage>
#include <QMenu>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <filesystem>
#include <fstream>
#include <set>

#include "LoopbackServer.h"
#include "TempHome.h"
#include "html/HtmlTestApp.h"
#include "platform/html/Html.h"
#include "platform/html/HtmlViewWidget.h"

namespace {
class HtmlViewWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HtmlTestApp();
    QImage logo(40, 30, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(QString::fromStdString(home.File("logo.png"))));
    Write("leer.html", "<html><head><title>Leer</title></head><body><img id='logo' src='logo.png'></body></html>");
    Write("page.html",
          "<html><head><title>Page</title></head><body>"
          "<a id='link' href='second.html'>next</a> <a id='web' href='https://example.org/page?a=1&b=2'>web</a>"
          "</body></html>");
    Write("second.html", "<html><head><title>Second</title></head><body>two</body></html>");
    parent_ = std::make_unique<QWidget>();
    parent_->resize(640, 440);
    parent_->show();
  }
  void Write(const std::string& name, const std::string& html) { std::ofstream(home.File(name)) << html; }
  Text Path(const std::string& name) { return Text(home.File(name)); }
  static bool Loaded(HtmlViewWidget& v) { return WaitFor([&] { return v.Status() == 0; }); }

  QWidget* Parent() { return parent_.get(); }

  TempHome home;
  std::unique_ptr<QWidget> parent_;
};
}  // namespace

TEST_F(HtmlViewWidgetTest, LoadsALocalPageWithItsImageLazily) {
  HtmlViewWidget view(Parent(), 0, nullptr);
  view.setGeometry(5, 5, 630, 390);
  EXPECT_EQ(view.Engine(), nullptr) << "the engine starts only with the first page";
  EXPECT_EQ(view.Status(), 0);
  view.Go(Path("leer.html"));
  EXPECT_NE(view.Status(), 0) << "loading right after the call";
  ASSERT_TRUE(Loaded(view));
  EXPECT_EQ(view.CurrentUrl(), Path("leer.html"));
  EXPECT_EQ(WebView(view.Engine())->title(), QString("Leer"));
  EXPECT_EQ(RunJs(WebView(view.Engine()), "document.getElementById('logo').naturalWidth").toInt(), 40);
}

TEST_F(HtmlViewWidgetTest, ARewrittenFileIsReadAgain) {
  HtmlViewWidget view(Parent(), 0, nullptr);
  view.setGeometry(5, 5, 630, 390);
  for (const char* word : {"first", "second", "third"}) {
    Write("Lektion.html", std::string("<html><head><title>") + word + "</title></head></html>");
    view.Go(Path("Lektion.html"));
    ASSERT_TRUE(Loaded(view));
    EXPECT_EQ(WebView(view.Engine())->title(), QString(word));
  }
}

TEST_F(HtmlViewWidgetTest, FollowsLinksAndGoesBackAndForward) {
  int reported = 0;
  HtmlViewWidget view(Parent(), 0, [&](const Text&) { ++reported; });
  view.Go(Path("leer.html"));
  ASSERT_TRUE(Loaded(view));
  view.Go(Path("page.html"));
  ASSERT_TRUE(Loaded(view));
  ClickElement(WebView(view.Engine()), "link");
  ASSERT_TRUE(WaitFor([&] { return view.CurrentUrl() == Path("second.html") && view.Status() == 0; }));
  EXPECT_EQ(reported, 0) << "style 0 follows links without reporting them";

  view.Back();
  ASSERT_TRUE(WaitFor([&] { return view.CurrentUrl() == Path("page.html") && view.Status() == 0; }));
  view.Back();
  ASSERT_TRUE(WaitFor([&] { return view.CurrentUrl() == Path("leer.html") && view.Status() == 0; }));
  view.Back();  // nothing before the first page: stays, and is not loading
  EXPECT_EQ(view.Status(), 0);
  EXPECT_EQ(view.CurrentUrl(), Path("leer.html"));
  view.Forward();
  ASSERT_TRUE(WaitFor([&] { return view.CurrentUrl() == Path("page.html") && view.Status() == 0; }));
  EXPECT_EQ(WebView(view.Engine())->title(), QString("Page"));
}

TEST_F(HtmlViewWidgetTest, NoNavigateReportsTheClickedAddressAndStays) {
  std::vector<Text> links;
  HtmlViewWidget view(Parent(), HTMLVIEW_NONAVIGATE, [&](const Text& url) { links.push_back(url); });
  view.setGeometry(5, 5, 630, 390);
  view.Go(Path("page.html"));
  ASSERT_TRUE(Loaded(view));
  ClickElement(WebView(view.Engine()), "link");
  ASSERT_TRUE(WaitFor([&] { return links.size() == 1; }));
  WaitFor([] { return false; }, 600);  // two clicks in a row would make a double click
  ClickElement(WebView(view.Engine()), "web");
  ASSERT_TRUE(WaitFor([&] { return links.size() == 2; })) << links.size();
  EXPECT_EQ(links[0], Text("file://" + home.File("second.html")));
  EXPECT_EQ(links[1], Text("https://example.org/page?a=1&b=2"));
  WaitFor([] { return false; }, 300);
  EXPECT_EQ(view.CurrentUrl(), Path("page.html"));
  EXPECT_EQ(WebView(view.Engine())->title(), QString("Page"));
}

TEST_F(HtmlViewWidgetTest, TheWaitEndsOnAPageThatNeverLoads) {
  LoopbackServer silent("");  // accepts and never answers
  HtmlViewWidget::SetLoadTimeLimit(1500);
  HtmlViewWidget view(Parent(), 0, nullptr);
  view.setGeometry(5, 5, 630, 390);
  view.Go(Text(silent.Url("/never.html")));
  QElapsedTimer clock;
  clock.start();
  ASSERT_TRUE(WaitFor([&] { return view.Status() == 0; }, 10000));
  EXPECT_GE(clock.elapsed(), 1000);
  HtmlViewWidget::SetLoadTimeLimit(10000);
}

TEST_F(HtmlViewWidgetTest, StatusFollowsTheLastOfTwoQuickNavigations) {
  HtmlViewWidget view(Parent(), 0, nullptr);
  view.setGeometry(5, 5, 630, 390);
  for (int round = 0; round < 5; ++round) {
    view.Go(Path("leer.html"));
    view.Go(Path("second.html"));
    ASSERT_TRUE(Loaded(view));
    EXPECT_EQ(view.CurrentUrl(), Path("second.html"));
    EXPECT_EQ(WebView(view.Engine())->title(), QString("Second")) << "round " << round;
  }
}

TEST_F(HtmlViewWidgetTest, NoScriptOfAPageRuns) {
  // Each would have run by the end of the load: the inline script while
  // the page is read, the image's error and the page's load handlers
  // before the load counts as finished.
  Write("script.html",
        "<html><head><title>Static</title><script>document.title='inline';</script></head>"
        "<body onload=\"document.title='onload'\"><img src='missing.png' onerror=\"document.title='onerror'\">"
        "<a id='link' href='second.html'>next</a></body></html>");
  HtmlViewWidget view(Parent(), 0, nullptr);
  view.setGeometry(5, 5, 630, 390);
  view.Go(Path("script.html"));
  ASSERT_TRUE(Loaded(view));
  EXPECT_EQ(WebView(view.Engine())->title(), QString("Static"));
  // Links, back and forward need no script.
  ClickElement(WebView(view.Engine()), "link");
  ASSERT_TRUE(WaitFor([&] { return view.CurrentUrl() == Path("second.html") && view.Status() == 0; }));
  view.Back();
  ASSERT_TRUE(WaitFor([&] { return view.CurrentUrl() == Path("script.html") && view.Status() == 0; }));
  EXPECT_EQ(WebView(view.Engine())->title(), QString("Static"));
}

// A viewer that is not shown has no engine and no page process: a page
// sent to it meanwhile waits, and shows once its window is shown.
TEST_F(HtmlViewWidgetTest, AViewWhoseWindowIsHiddenStartsNoEngine) {
  HtmlViewWidget view(Parent(), 0, nullptr);
  view.setGeometry(5, 5, 630, 390);
  view.show();  // as a gadget of a window is
  view.Go(Path("leer.html"));
  ASSERT_TRUE(Loaded(view));
  ASSERT_NE(view.Engine(), nullptr);
  Parent()->hide();
  EXPECT_EQ(view.Engine(), nullptr) << "hiding lets the engine go";
  view.Go(Path("second.html"));
  EXPECT_EQ(view.Engine(), nullptr) << "a page for the hidden view started the engine";
  EXPECT_EQ(view.Status(), 0);
  EXPECT_EQ(view.CurrentUrl(), Path("second.html"));
  Parent()->show();
  ASSERT_TRUE(WaitFor([&] { return view.Engine() && view.Status() == 0 && view.CurrentUrl() == Path("second.html"); }));
  EXPECT_EQ(WebView(view.Engine())->title(), QString("Second"));
}

// The viewer offers no menu of the engine (its "view source" and "save
// page" in English, whatever the interface language), and nothing the
// engine does writes outside the folder the program gives it: a download a
// page asks for (a link to a file it cannot show) is refused, and names no
// other folder.
TEST_F(HtmlViewWidgetTest, NoMenuOfTheEngineAndNoDownload) {
  const std::string own = home.File("own/");
  std::filesystem::create_directories(own);
  HtmlViewWidget::SetWriteFolder(Text(own));
  Write("files.html",
        "<html><head><title>Files</title></head><body><p style='height:200px'>text</p>"
        "<a id='file' href='data.bin'>file</a> <a id='link' href='second.html'>next</a></body></html>");
  std::ofstream(home.File("data.bin"), std::ios::binary) << std::string(4096, '\0');
  auto everything = [&] {
    std::set<std::string> paths;
    for (const auto& e : std::filesystem::recursive_directory_iterator(home.Path())) paths.insert(e.path().string());
    return paths;
  };
  const std::set<std::string> before = everything();
  HtmlViewWidget view(Parent(), 0, nullptr);
  view.setGeometry(5, 5, 630, 390);
  view.Go(Path("files.html"));
  ASSERT_TRUE(Loaded(view));
  QWebEngineView* web = WebView(view.Engine());

  struct MenuWatch : QObject {
    bool shown = false;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Show && qobject_cast<QMenu*>(o)) shown = true;
      return false;
    }
  } menus;
  qApp->installEventFilter(&menus);
  QWidget* target = web->focusProxy() ? web->focusProxy() : web;
  QTest::mouseClick(target, Qt::RightButton, Qt::NoModifier, QPoint(60, 60));
  // The engine handles its input in order: once the click on the link has
  // led to its page, the right click before it has been handled too.
  ClickElement(web, "link");
  EXPECT_TRUE(WaitFor([&] { return view.CurrentUrl() == Path("second.html") && view.Status() == 0; }));
  qApp->removeEventFilter(&menus);
  EXPECT_FALSE(menus.shown) << "the engine's own menu showed";

  std::vector<QString> folders;
  QObject::connect(web->page()->profile(), &QWebEngineProfile::downloadRequested, web,
                   [&](QWebEngineDownloadRequest* d) { folders.push_back(d->downloadDirectory()); });
  view.Back();
  ASSERT_TRUE(WaitFor([&] { return view.CurrentUrl() == Path("files.html") && view.Status() == 0; }));
  ClickElement(web, "file");
  ASSERT_TRUE(WaitFor([&] { return folders.size() == 1; }));
  for (const QString& folder : folders)
    EXPECT_TRUE(std::filesystem::equivalent(folder.toStdString(), own)) << folder.toStdString();
  // A download makes its folder before it is asked for.
  EXPECT_EQ(everything(), before) << "nothing written, no folder made";
  HtmlViewWidget::SetWriteFolder(Text());
}
