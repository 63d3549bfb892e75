/*
 * Expands a few strftime-like directives with its own English month table, so the result does not
 * depend on the C locale; CurrentDate feeds it the local time.
 */
#include "platform/sys/Date.h"

#include <cstdio>

namespace {
const char* const kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};

Text TwoDigits(int value) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", value);
  return Text(buf);
}

Text MonthName(int month, bool full) {
  // A tm_mon outside 0 to 11 gives "?" instead of indexing past the table.
  if (month < 0 || month > 11) return Text("?");
  Text name(kMonths[month]);
  return full ? name : name.Left(3);
}
}  // namespace

Text FormatDate(const Text& format, const std::tm& when) {
  Text out;
  const int n = format.Len();
  for (int i = 1; i <= n; ++i) {
    int c = format.Asc(i);
    // A lone "%" as the last character is copied as written.
    if (c != '%' || i == n) {
      out += format.Mid(i, 1);
      continue;
    }
    int d = format.Asc(++i);
    switch (d) {
      case 'd': out += TwoDigits(when.tm_mday); break;
      case 'm': out += TwoDigits(when.tm_mon + 1); break;
      case 'Y': out += Text::FromInt(when.tm_year + 1900); break;
      case 'b': out += MonthName(when.tm_mon, false); break;
      case 'B': out += MonthName(when.tm_mon, true); break;
      case '%': out += "%"; break;
      // An unknown directive is copied with its percent sign, so "%x" stays "%x".
      default: out += format.Mid(i - 1, 2); break;
    }
  }
  return out;
}

Text CurrentDate(const Text& format) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return FormatDate(format, local);
}
