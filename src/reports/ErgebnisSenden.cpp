/*
 * Chooses the result server's address and sends result lines to it. WaehleErgebnisServer tries the
 * trimmed environment value, then the trimmed setting, then the default, and strips trailing
 * slashes. ErgebnisServerEinstellen stores that choice in ResultServer. SendeZeile percent-encodes
 * the query and starts a GET whose status comes back later as an event.
 */
#include "reports/ErgebnisSenden.h"

#include <cstdlib>

#include "platform/gui/Requests.h"
#include "platform/sys/Console.h"
#include "settings/IniClass.h"

namespace {

// Only a plain web address is taken: anything else (a file path, another
// scheme) would make the request do something else than send a line.
bool IstWebAdresse(const Text& address) {
  Text lower = address.Lower();
  return (lower.StartsWith("http://") && lower.Len() > 7) || (lower.StartsWith("https://") && lower.Len() > 8);
}

Text OhneSchraegstrich(Text address) {
  while (address.EndsWith("/")) address = address.Left(address.Len() - 1);
  return address;
}

}  // namespace

Text WaehleErgebnisServer(const char* umgebung, const Text& einstellung) {
  // The environment comes first; a null pointer (variable unset) counts as empty, and the setting
  // is tried next.
  const Text quellen[] = {umgebung ? Text(umgebung).Trim() : Text(), einstellung.Trim()};
  for (const Text& address : quellen) {
    if (address.Empty()) continue;
    if (IstWebAdresse(address)) return OhneSchraegstrich(address);
    Print("result server: \"" + address + "\" is not an http:// or https:// address, ignored");
  }
  return kStandardErgebnisServer;
}

void ErgebnisServerEinstellen() {
  ResultServer = WaehleErgebnisServer(std::getenv("TAVRINO_RESULT_SERVER"),
                                      IniClass::Lesen("", "Allgemein", "ErgebnisServer"));
}

Text QueryKodiert(const Text& query) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Works on the UTF-8 bytes, so a non-ASCII letter becomes two or more escapes.
  for (unsigned char c : query.Utf8()) {
    bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '_' || c == '.' || c == '~';
    if (unreserved) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      // High nibble, then low nibble: a space (0x20) becomes "%20", and the UTF-8 byte 0xC3
      // becomes "%C3".
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    }
  }
  return Text(out);
}

int SendeZeile(const Text& server, const Text& path, const Text& query) {
  return StartHttpGet(server + path + QueryKodiert(query), HttpWant::Status);
}
