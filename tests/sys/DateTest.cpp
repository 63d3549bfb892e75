/*
 * Checks that FormatDate and CurrentDate write English month names whatever the locale, and that
 * percent codes they do not know are passed through unchanged.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <ctime>

#include "platform/sys/Date.h"

namespace {
// Only year, month and day are set; every other tm field stays zero, and the formats used here do
// not read them.
std::tm Day(int y, int m, int d) {
  std::tm t{};
  t.tm_year = y - 1900;
  t.tm_mon = m - 1;
  t.tm_mday = d;
  return t;
}
}  // namespace

TEST(Date, FormatsWithEnglishMonthNames) {
  struct Case {
    std::tm when;
    const char* format;
    const char* expected;
  };
  // "%%" must become one percent sign, while an unknown code such as %q and a lone trailing % are
  // copied as they stand.
  const Case cases[] = {
      {Day(2026, 3, 5), "%d %b %Y", "05 Mar 2026"},
      {Day(2026, 1, 31), "%d %b %Y", "31 Jan 2026"},
      {Day(1999, 12, 9), "%d %b %Y", "09 Dec 1999"},
      {Day(2026, 5, 1), "%d %b %Y", "01 May 2026"},
      {Day(2026, 10, 14), "%B/%m %%d", "October/10 %d"},
      {Day(2026, 10, 14), "%q trailing %", "%q trailing %"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDate(c.format, c.when), Text(c.expected)) << c.format;
}

TEST(Date, CurrentDateIsTodayInEnglishUnderAGermanLocale) {
  // Under a German locale the system's own formatting would give "Mär",
  // "Mai", "Okt" or "Dez"; the date text must not change.
  const char* old = std::setlocale(LC_ALL, nullptr);
  std::string saved = old ? old : "C";
  // If neither German locale name is installed, the locale stays unchanged; the date is still
  // checked, and the test then reports a skip.
  bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "de_DE");
  setenv("LC_TIME", "de_DE.UTF-8", 1);

  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char expected[32];
  // The expected text is built by hand from English abbreviations, so 5 March 2026 gives "05 Mar
  // 2026".
  std::snprintf(expected, sizeof expected, "%02d %s %d", local.tm_mday, months[local.tm_mon],
                local.tm_year + 1900);
  Text date = CurrentDate("%d %b %Y");

  // The locale and LC_TIME are put back before the checks, so the German setting cannot leak into
  // later tests.
  unsetenv("LC_TIME");
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(date, Text(expected));
  if (!german) GTEST_SKIP() << "no German locale installed; checked under the C locale only";
}
