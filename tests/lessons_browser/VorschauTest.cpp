// The description page of a lesson or a book: its fields, its bytes, and
// what happens when its template is missing.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include <QElapsedTimer>

#include "AppHarness.h"
#include "BrowserFixture.h"
#include "app/MDI.h"
#include "exercise/RunState.h"
#include "lessons/LektionenBrowser.h"
#include "platform/gui/GadgetData.h"
#include "platform/html/HtmlViewWidget.h"
#include "platform/html/Html.h"
#include "platform/locale/Locale.h"
#include "platform/sys/Notify.h"
#include "reports/LektionHtml.h"
#include "settings/IniClass.h"

using namespace harness;
using namespace browser;

namespace {

// Lessons of a section prefix of their own in the lessons file, so that
// no other test's lessons get in the way.
void SchreibeProbe(const Text& section, const Text& name, const Text& beschreibung) {
  IniClass::Schreiben(BenutzerPfad + "Lektionen.ini", section, "Name", name);
  IniClass::Schreiben(BenutzerPfad + "Lektionen.ini", section, "Beschreibung", beschreibung);
}

// Points the data prefix at a folder of fixtures for the life of a test.
class FixtureData {
 public:
  FixtureData() : saved_(DatenPfad) {
    dir_ = Home().Path() + "/fixture-data-" + std::to_string(++counter_) + "/";
    std::filesystem::create_directories(dir_);
    DatenPfad = Text(dir_);
  }
  ~FixtureData() { DatenPfad = saved_; }
  void Put(const std::string& name, const std::string& bytes) { std::ofstream(dir_ + name, std::ios::binary) << bytes; }

 private:
  Text saved_;
  std::string dir_;
  static inline int counter_ = 0;
};

}  // namespace

TEST(Preview, FieldsTakeNamesAndDescriptionsEscaped) {
  SchreibeProbe("Feld 1", "Dur & Moll <b>\"1\"</b>", "It's {002} here");
  const Text buchName = IniClass::Lesen(DatenPfad + "Buch.ini", "EN 2", "Name");
  const struct {
    const char* line;
    Text sektion;
    const char* nr;
    Text expected;
  } cases[] = {
      {" {001}", "Feld ", "1", " Dur &amp; Moll &lt;b&gt;&quot;1&quot;&lt;/b&gt;"},
      {"<p> {002}</p>", "Feld ", "1", "<p> It&#39;s {002} here</p>"},  // a value is never filled again
      {"{001} first column", "Feld ", "1", "{001} first column"},
      {"no field at all", "Feld ", "1", "no field at all"},
      {" {001} and {002}", "Feld ", "1", " Dur &amp; Moll &lt;b&gt;&quot;1&quot;&lt;/b&gt; and {002}"},
      {" {003}", "EN ", "2", " " + buchName},
      {" {009}", "EN ", "2", " !PARSER-ERROR!"},
      {" {abc}", "EN ", "2", " !PARSER-ERROR!"},
      {" {001}", "Feld ", "77", " "},  // a lesson that is not there leaves the field empty
      {"x {", "Feld ", "1", "x !PARSER-ERROR!"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LektionHtmlFeld(c.line, c.sektion, c.nr), c.expected) << c.line;
}

TEST(Preview, ThePageHasOneCrLfLinePerTemplateLine) {
  SchreibeProbe("Seite 4", "Ünïcödé", "Zwei < drei");
  FixtureData data;
  data.Put("LektionHtml.vorl",
           "\xEF\xBB\xBF<h1>{{Lesson}}:</h1>\r\n"
           " {001}\n"
           "\n"
           "<p> {002}</p>\n"
           "{002}\n"
           "last line without end");
  ASSERT_TRUE(ErstelleLektionHtml("LektionHtml.vorl", "Seite ", "4"));
  EXPECT_EQ(Slurp(UserDir() + "Lektion.html"),
            "\xEF\xBB\xBF<h1>Exercise:</h1>\r\n"
            " \xC3\x9Cn\xC3\xAF" "c\xC3\xB6" "d\xC3\xA9\r\n"
            "\r\n"
            "<p> Zwei &lt; drei</p>\r\n"
            "{002}\r\n"
            "last line without end\r\n");
}

TEST(Preview, AMissingTemplateLeavesThePageAsItWas) {
  ASSERT_TRUE(ErstelleLektionHtml("BuchHtml.vorl", "EN ", "1"));
  const std::string before = Slurp(UserDir() + "Lektion.html");
  ASSERT_NE(before.find(IniClass::Lesen(DatenPfad + "Buch.ini", "EN 1", "Name").Utf8()), std::string::npos);
  FixtureData empty;
  EXPECT_FALSE(ErstelleLektionHtml("BuchHtml.vorl", "EN ", "1"));
  EXPECT_EQ(Slurp(UserDir() + "Lektion.html"), before) << "no truncated page";
}

TEST(Preview, TheShippedTemplatesDescribeBooksAndLessons) {
  ASSERT_TRUE(ErstelleLektionHtml("BuchHtml.vorl", "EN ", "3"));
  std::string page = Slurp(UserDir() + "Lektion.html");
  EXPECT_NE(page.find("Exercise book:"), std::string::npos);
  EXPECT_NE(page.find(IniClass::Lesen(DatenPfad + "Buch.ini", "EN 3", "Beschreibung").Utf8()), std::string::npos);
  EXPECT_EQ(page.find("{{"), std::string::npos) << "every token resolved";
  EXPECT_EQ(page.find("{00"), std::string::npos) << "every field filled";

  SchreibeProbe("Vorlage 1", "<script>alert(1)</script>", "A & B");
  ASSERT_TRUE(ErstelleLektionHtml("LektionHtml.vorl", "Vorlage ", "1"));
  page = Slurp(UserDir() + "Lektion.html");
  EXPECT_EQ(page.find("<script>"), std::string::npos);
  EXPECT_NE(page.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
  EXPECT_NE(page.find(" A &amp; B\r\n"), std::string::npos);
  EXPECT_NE(page.find("Description:"), std::string::npos);
}

// A user's own language file is text on the page: neither markup nor
// script nor a field of the template, in the page written and in the
// page the preview shows.
TEST(Preview, ALanguageFileWithMarkupGivesThePageTextOnly) {
  const std::string file = UserDir() + "own-language.ini";
  std::ofstream(file, std::ios::binary)
      << "[LanguageDefinition]\nLanguageId=Own\n"
         "Lesson=<img src=x onerror=\"document.title='ran'\">Les{001}son\n"
         "Description=<script>document.title='ran'</script>A & B\n"
         "Language code=en\" onload=\"document.title='ran'\n";
  const Language eigene = LoadLanguage(Text(file));
  ASSERT_TRUE(eigene);
  const Language vorher = LocalizationLanguage();
  SetLocalizationLanguage(eigene);
  Bereit();
  ASSERT_TRUE(BuchWaehlen(1));
  SchreibeProbe("Lesen 1", "Mine", "Text");

  ASSERT_TRUE(ErstelleLektionHtml("LektionHtml.vorl", "Lesen ", "1"));
  const std::string page = Slurp(UserDir() + "Lektion.html");
  EXPECT_EQ(page.find("<img src=x"), std::string::npos) << page;
  EXPECT_EQ(page.find("<script"), std::string::npos) << page;
  EXPECT_NE(page.find("<html lang=\"en&quot; onload=&quot;document.title=&#39;ran&#39;\">"), std::string::npos)
      << page;
  EXPECT_NE(page.find("<title>&lt;img src=x onerror=&quot;document.title=&#39;ran&#39;&quot;&gt;Les&#123;001}son: "
                      "Mine</title>"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find("&lt;script&gt;document.title=&#39;ran&#39;&lt;/script&gt;A &amp; B:"), std::string::npos)
      << page;

  // As the learner meets it: the preview of the highlighted lesson.
  ASSERT_TRUE(WaehleEintrag(1));
  auto* view = static_cast<HtmlViewWidget*>(LektionenBrowser::HtmlView->widget.data());
  ASSERT_TRUE(view && view->Engine());
  // The engine view's page title, read through its property: the engine
  // module's headers stay out of the program's tests.
  const QString titel = "<img src=x onerror=\"document.title='ran'\">Les{001}son: Mine";
  QElapsedTimer clock;
  clock.start();
  while (view->Engine()->property("title").toString() != titel && clock.elapsed() < 30000) WaitSystem();
  EXPECT_EQ(view->Engine()->property("title").toString(), titel);
  EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, LektionenBrowser::Window));
  Pump();
  SetLocalizationLanguage(vorher);
  std::filesystem::remove(file);
  LektionenBrowser::InstalliereBuch(1);
}

// A page that cannot be written (a read-only or full per-user folder; here
// the page itself is read-only, which holds for root too) leaves no blank
// preview without a word: the learner is told once per run, whatever is
// highlighted after, and the preview is the empty page, never the stale
// description of another lesson.
TEST(Preview, APageThatCannotBeWrittenIsToldOnce) {
  Bereit();
  ASSERT_TRUE(BuchWaehlen(1));
  const std::string page = UserDir() + "Lektion.html";
  const std::string before = Slurp(page);
  const size_t boxes = NotifiedTexts().size();
  chmod(page.c_str(), 0444);
  std::vector<Text> shown;
  for (int nr : {2, 3}) {
    ASSERT_TRUE(WaehleEintrag(nr));
    WarteAufVorschau();
    shown.push_back(HtmlViewCurrentURL(LektionenBrowser::HtmlView));
  }
  EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, LektionenBrowser::Window));
  Pump();
  Menu(MDI::MENU_CHANGE);
  WarteAufVorschau();
  shown.push_back(HtmlViewCurrentURL(LektionenBrowser::HtmlView));
  chmod(page.c_str(), 0644);
  EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, LektionenBrowser::Window));
  Pump();

  EXPECT_EQ(Slurp(page), before);
  EXPECT_EQ(shown, std::vector<Text>(3, BenutzerPfad + "Leer.html"));
  ASSERT_EQ(NotifiedTexts().size(), boxes + 1) << "told once per run";
  EXPECT_EQ(NotifiedTexts().back(), LocalizeString("{{PreviewNotWritten}}") + "\n\n" + BenutzerPfad + "Lektion.html");
  EXPECT_TRUE(NotifiedTexts().back().StartsWith("The description of the exercise cannot be shown"));
}
