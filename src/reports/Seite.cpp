#include "reports/Seite.h"

#include <string>

#include "platform/stream/Stream.h"
#include "platform/sys/Console.h"

bool SeiteAusVorlage(const Text& vorlage, const Text& seite, const std::function<Text(const Text&)>& fuelle) {
  StreamRef in = ReadFile("utf8::" + vorlage);
  if (!in) {
    Print("page template missing: " + vorlage);
    return false;
  }
  std::string page;
  while (!Eof(in)) page += (fuelle(ReadLine(in)) + "\r\n").Utf8();
  CloseFile(in);
  if (!SaveBytes(page, seite)) {
    Print("page not written: " + seite);
    return false;
  }
  return true;
}
