// Today's date as text, with English month and day names whatever the
// user's locale, so that texts built from it can be read back anywhere.
#pragma once

#include <ctime>

#include "platform/text/Text.h"

// Directives: %d day (two digits), %m month (two digits), %Y year,
// %b and %B month name (short, full), %% a percent sign; anything else
// stands as written.
Text FormatDate(const Text& format, const std::tm& when);
// FormatDate of the current local date and time.
Text CurrentDate(const Text& format = "%d %b %Y");
