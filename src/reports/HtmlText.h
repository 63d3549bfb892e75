// Text that goes into a generated HTML page: names and descriptions come
// from lesson files a teacher or another program may have written.
#pragma once

#include "platform/text/Text.h"

// The text with "&", "<", ">", '"' and "'" written as character references.
Text HtmlEscape(const Text& text);

// The template line with each {{token}} replaced by its text in the
// current language, escaped as HtmlEscape does and with "{" written as a
// reference too: a language file (a user's own among them) gives the page
// text, never markup, script or a field of the template.
Text LocalizeHtml(const Text& line);
