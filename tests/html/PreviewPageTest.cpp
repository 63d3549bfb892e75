// The lesson browser's preview pages, from the shipped templates and style
// sheet, in a view as large as the browser's: a name or a description
// without blanks wraps instead of pushing the page sideways.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "TempHome.h"
#include "html/HtmlTestApp.h"
#include "platform/html/HtmlViewWidget.h"

namespace {

// Reads the file from the source tree's data folder whole, as bytes; a file that cannot be opened
// gives an empty string, which the test rejects.
std::string Shipped(const std::string& name) {
  std::ifstream in(std::string(TV_SOURCE_ROOT "/data/") + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The search resumes after the inserted value, so a value that contains the field is not filled
// again; "a{001}b{001}" with "Lesson" becomes "aLessonbLesson".
void Fill(std::string& page, const std::string& field, const std::string& value) {
  for (size_t at = page.find(field); at != std::string::npos; at = page.find(field, at + value.size()))
    page.replace(at, field.size(), value);
}

TEST(PreviewPageTest, WordsWiderThanThePageWrap) {
  HtmlTestApp();
  TempHome home;
  // The shipped style sheet goes into the same folder as the page written below.
  std::ofstream(home.File("styles.css"), std::ios::binary) << Shipped("styles.css");
  QWidget parent;
  parent.resize(820, 440);
  parent.show();
  HtmlViewWidget view(&parent, 0, nullptr);
  view.setGeometry(385, 5, 430, 390);  // the browser's view
  // 120 letters with no blank, far wider than the 430-pixel view.
  const std::string word(120, 'x');
  struct Case {
    const char* template_;
    const char* nameField;
    const char* textField;
  } cases[] = {{"LektionHtml.vorl", "{001}", "{002}"}, {"BuchHtml.vorl", "{003}", "{004}"}};
  for (const Case& c : cases) {
    // Each template runs twice: once with the long word in the name and once in the description.
    for (bool inName : {false, true}) {
      SCOPED_TRACE(std::string(c.template_) + (inName ? ", a long name" : ", a long description"));
      std::string page = Shipped(c.template_);
      ASSERT_FALSE(page.empty());
      Fill(page, c.nameField, inName ? "Lesson" + word : "Lesson");
      Fill(page, c.textField, inName ? "A short text." : "Notes:" + word + " and more");
      std::ofstream(home.File("Lektion.html"), std::ios::binary) << page;
      view.Go(Text(home.File("Lektion.html")));
      ASSERT_TRUE(WaitFor([&] { return view.Status() == 0; }));
      // A scroll width above the client width means the content is wider than the view.
      const int wide = RunJs(WebView(view.Engine()), "document.documentElement.scrollWidth").toInt();
      const int shown = RunJs(WebView(view.Engine()), "document.documentElement.clientWidth").toInt();
      EXPECT_GT(shown, 0);
      EXPECT_LE(wide, shown) << "the page scrolls sideways";
    }
  }
}

}  // namespace
