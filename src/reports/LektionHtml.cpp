/*
 * Builds the lesson or book description page. Each template line is localized first, and then its
 * first three-digit field is filled from the lessons file or Buch.ini. The whole page is saved at
 * once.
 */
#include "reports/LektionHtml.h"

#include <string>

#include "exercise/Lektion.h"
#include "exercise/RunState.h"
#include "platform/stream/Stream.h"
#include "platform/sys/Console.h"
#include "reports/HtmlText.h"
#include "settings/IniClass.h"

Text LektionHtmlFeld(const Text& line, const Text& sektion, const Text& nr) {
  const int p = line.Instr("{");
  // Instr counts from 1: 0 means no brace, and 1 means a brace in the first column.
  if (p <= 1) return line;
  const Text section = sektion + nr;
  Text value;
  // The three characters after the brace pick the field, so "{003}" gives 3.
  switch (line.Mid(p + 1, 3).ToInt()) {
    case 1: value = HtmlEscape(IniClass::Lesen(LektionenDatei(), section, "Name")); break;
    case 2: value = HtmlEscape(IniClass::Lesen(LektionenDatei(), section, "Beschreibung")); break;
    case 3: value = HtmlEscape(IniClass::Lesen(DatenPfad + "Buch.ini", section, "Name")); break;
    case 4: value = HtmlEscape(IniClass::Lesen(DatenPfad + "Buch.ini", section, "Beschreibung")); break;
    default: value = "!PARSER-ERROR!"; break;
  }
  // Drops "{NNN}": for "a{002}b", p is 2, Left(1) is "a" and Mid(7) is "b".
  return line.Left(p - 1) + value + line.Mid(p + 5);
}

bool ErstelleLektionHtml(const Text& vorlage, const Text& sektion, const Text& nr) {
  StreamRef in = ReadFile("utf8::" + DatenPfad + vorlage);
  if (!in) {
    Print("error  in reading stream " + vorlage);
    return false;
  }
  // The page is put together first and then saved in one go: the view
  // never finds half a page, and a failed write leaves the old one.
  std::string page;
  while (!Eof(in)) page += LektionHtmlFeld(LocalizeHtml(ReadLine(in)), sektion, nr).Utf8() + "\r\n";
  CloseFile(in);
  if (!SaveBytes(page, BenutzerPfad + "Lektion.html")) {
    Print("Cannot write " + BenutzerPfad + "Lektion.html");
    return false;
  }
  return true;
}
