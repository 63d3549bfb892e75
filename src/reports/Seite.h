// Generated pages: a template of the archive read line by line, each line
// filled, written into the per-user folder.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/text/Text.h"

// The page as UTF-8, one line per template line, each ended by CR LF; a
// byte-order mark at the template's start is kept. None, with a console
// line, when the template cannot be read.
std::optional<std::string> SeiteFuellen(const Text& vorlage, const std::function<Text(const Text&)>& fuelle);
// Replaces the page whole or not at all; false, with a console line, when
// it cannot be written.
bool SeiteSchreiben(const std::string& bytes, const Text& seite);
// Both: false when the template cannot be read or the page not written.
bool SeiteAusVorlage(const Text& vorlage, const Text& seite, const std::function<Text(const Text&)>& fuelle);
