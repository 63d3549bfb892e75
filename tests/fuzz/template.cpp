// The evaluation page's field filler on any template line and any lesson
// name: it always ends, and nothing of the name reaches the page as markup.
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "exercise/Lektion.h"
#include "exercise/RunState.h"
#include "reports/BewertungsSeite.h"
#include "reports/ErgebnisSenden.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BenutzerPfad = FuzzDir() + "/";
  ResultServer = "http://127.0.0.1:1";  // a {CODE} field must never reach out
  const std::string text(reinterpret_cast<const char*>(data), size);
  // The first line names the lesson; the others are template lines.
  const size_t cut = text.find('\n');
  auto lesson = Lektion::CreateLektion();
  lesson->Name = Text(text.substr(0, cut));
  lesson->SpielZeit = 60;
  lesson->MaxRichtig = 10;
  lesson->MaxFalsch = 3;
  Lektion::SetAktLektion(lesson);
  size_t start = cut == std::string::npos ? text.size() : cut + 1;
  int lines = 0;
  while (start < text.size() && lines++ < 32) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const Text filled = VorlageFelderFuellen(Text(text.substr(start, end - start)));
    // A name with markup is escaped: its "<" never stands in the page
    // unless the template line itself brought one.
    if (lesson->Name.Contains("<") && !Text(text.substr(start, end - start)).Contains("<") && filled.Contains("<"))
      std::abort();
    start = end + 1;
  }
  return 0;
}
