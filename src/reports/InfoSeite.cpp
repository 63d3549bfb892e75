/*
 * Builds the information page: each line of the archive's info.html gets the version and then its
 * tokens, and the page goes to the per-user folder.
 */
#include "reports/InfoSeite.h"

#include "exercise/RunState.h"
#include "reports/HtmlText.h"
#include "reports/Seite.h"

Text InfoZeile(const Text& line, const Text& version) { return LocalizeHtml(line.Replace("{VERSION}", version)); }

bool ErstelleInfoHtml(const Text& version) {
  return SeiteAusVorlage(DatenPfad + "info.html", BenutzerPfad + "info.html",
                         [&](const Text& line) { return InfoZeile(line, version); });
}
