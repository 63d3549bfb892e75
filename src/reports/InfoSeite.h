// The information page: the archive's template in the current language,
// with the program's version, written into the per-user folder.
#pragma once

#include "platform/text/Text.h"

// One line of the information page: "{VERSION}" becomes the version
// number, then the {{tokens}} are resolved (their texts escaped, as
// LocalizeHtml does).
Text InfoZeile(const Text& line, const Text& version);
// Writes "info.html" into the per-user folder; false (with a console line)
// when the template cannot be read or the page cannot be written.
bool ErstelleInfoHtml(const Text& version);
