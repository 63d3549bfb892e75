/*
 * Fills a page template line by line through the caller's function and writes the result. Filling
 * and writing also work apart, so a page can be held in memory before it is written.
 */
#include "reports/Seite.h"

#include "platform/stream/Stream.h"
#include "platform/sys/Console.h"

std::optional<std::string> SeiteFuellen(const Text& vorlage, const std::function<Text(const Text&)>& fuelle) {
  StreamRef in = ReadFile("utf8::" + vorlage);
  if (!in) {
    Print("page template missing: " + vorlage);
    return std::nullopt;
  }
  std::string page;
  while (!Eof(in)) page += (fuelle(ReadLine(in)) + "\r\n").Utf8();
  CloseFile(in);
  return page;
}

bool SeiteSchreiben(const std::string& bytes, const Text& seite) {
  if (SaveBytes(bytes, seite)) return true;
  Print("page not written: " + seite);
  return false;
}

bool SeiteAusVorlage(const Text& vorlage, const Text& seite, const std::function<Text(const Text&)>& fuelle) {
  auto page = SeiteFuellen(vorlage, fuelle);
  // No write is attempted when the template could not be read, so the old page stays.
  return page && SeiteSchreiben(*page, seite);
}
