// The description page of a lesson or an exercise book: a page template
// of the archive with its {{tokens}} resolved and its three-digit fields
// filled, written as "Lektion.html" into the per-user folder.
#pragma once

#include "platform/text/Text.h"

// The line with its first three-digit field ("{001}" to "{004}") filled
// from section `sektion` + `nr`: 1 and 2 the lesson's name and description
// in the per-user lessons file, 3 and 4 the book's name and description in
// "Buch.ini"; any other number gives "!PARSER-ERROR!". A line without a
// "{", or with its first "{" in the first column, stays as it is. The
// values are escaped for HTML, and only one field of a line is filled, so
// a name that looks like a field stays text.
Text LektionHtmlFeld(const Text& line, const Text& sektion, const Text& nr);

// Writes "Lektion.html" from the archive's template `vorlage`, one line
// (UTF-8, CR LF) per template line. False, with the page left as it was,
// when the template cannot be read or the page cannot be written.
bool ErstelleLektionHtml(const Text& vorlage, const Text& sektion, const Text& nr);
