// Generated pages: a template of the archive read line by line, each line
// filled, written into the per-user folder.
#pragma once

#include <functional>

#include "platform/text/Text.h"

// Writes the page as UTF-8, one line per template line, each ended by
// CR LF; a byte-order mark at the template's start is written out again.
// The page is replaced whole or not at all. False, with a console line,
// when the template cannot be read or the page cannot be written.
bool SeiteAusVorlage(const Text& vorlage, const Text& seite, const std::function<Text(const Text&)>& fuelle);
