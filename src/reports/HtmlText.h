// Text that goes into a generated HTML page: names and descriptions come
// from lesson files a teacher or another program may have written.
#pragma once

#include "platform/text/Text.h"

// The text with "&", "<", ">", '"' and "'" written as character references.
Text HtmlEscape(const Text& text);
