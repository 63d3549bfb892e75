#include "reports/Geheim.h"

#include <algorithm>

#include "exercise/Lektion.h"
#include "platform/gui/Requests.h"
#include "platform/sys/Console.h"
#include "platform/sys/Date.h"
#include "platform/sys/Random.h"
#include "settings/Lehrer.h"

namespace {

// The letter of a value: 'A' + value while that is printable ASCII ('A' to
// '~', 0 to 61). Lessons and wrong answers go up to 99, so from 62 on the
// letters go on with the accented letters of Latin-1 in their order,
// leaving out the signs × and ÷ (À is 62, æ is 99): every character of a
// code can be read and copied by hand.
Text Buchstabe(int value) {
  constexpr int kAscii = '~' - 'A' + 1;
  if (value < kAscii) return Text::Chr('A' + value);
  int code = 0xC0 + (value - kAscii);
  if (code >= 0xD7) ++code;  // ×
  if (code >= 0xF7) ++code;  // ÷
  return Text::Chr(code);
}

Text ZweiStellen(int value) {
  return Buchstabe(value / Geheim::CODE_RADIX) + Buchstabe(value % Geheim::CODE_RADIX);
}

// A passed examination used at most its lesson's time, and no lesson asks
// for more time than the code carries.
static_assert(kMaxSpielZeit <= Geheim::MAX_CODE_SECONDS);

// A negative time (mouse credits beyond the time elapsed) means nothing
// was used; the code holds at most MAX_CODE_SECONDS.
int CodeSekunden(int time) { return std::clamp(time, 0, Geheim::MAX_CODE_SECONDS); }

// Where the list download went, for the console.
Text ListenAdresse;

}  // namespace

int Geheim::MonatAusDatum(const Text& date) {
  int p = Text("JAN,FEB,MAR,APR,MAY,JUN,JUL,AUG,SEP,OCT,NOV,DEC").Instr(date.Mid(4, 3).Upper());
  if (date.Mid(4, 3).Len() != 3 || p == 0) return 1;
  return 1 + (p - 1) / 4;
}

Text Geheim::ErgebnisZeile(const Text& date, const Text& name, const Text& book, int lesson, int time,
                           int performance, int wrong, int key, int system, int teacher) {
  return "CODE|" + date + "|" + name + "|" + book + "|" + Text::FromInt(lesson) + "|" + Text::FromInt(std::max(0, time)) +
         "|" + Text::FromInt(performance) + "|" + Text::FromInt(wrong) + "|" + Text::FromInt(key) + "|" +
         Text::FromInt(system) + "|" + Text::FromInt(teacher);
}

Text Geheim::HandCode(const Text& date, const Text& name, const Text& book, int lesson, int time, int performance,
                      int wrong, int key, int system) {
  Text code = performance < 260 ? Buchstabe(performance / 10) : Text("Z");
  code += Buchstabe(lesson);
  code += ZweiStellen(date.Left(2).ToInt() + MONTH_FACTOR * MonatAusDatum(date));
  code += Buchstabe(key);
  Text upper = name.Left(3).Upper();
  for (int i = 1; i <= upper.Len(); ++i) code += Buchstabe((upper.Asc(i) - 'A' + NAME_SHIFT) % 26);
  code += ZweiStellen(CodeSekunden(time));
  code += Buchstabe(system);
  code += book;
  code += Buchstabe(wrong);
  int sum = 0;
  for (int i = 1; i <= code.Len(); ++i) sum += code.Asc(i);
  return code + Buchstabe(sum % CHECKSUM_MODULUS);
}

Text Geheim::Gruppieren(const Text& code, const std::function<int()>& ziehe) {
  Text result;
  Text rest = code;
  for (;;) {
    int l = ziehe();
    if (rest.Len() < l) break;
    result += rest.Left(l) + "-";
    rest = rest.Mid(l + 1);
    if (rest.Len() <= l) break;
  }
  result += rest;
  if (result.EndsWith("-")) result = result.Left(result.Len() - 1);
  return result;
}

Geheim::Ergebnis Geheim::CryptCode(const Text& name, const Text& book, int lesson, int time, int performance,
                                   int wrong, int key, int system) {
  const Text date = CurrentDate("%d %b %Y");
  const int teacher = LehrerNummer();
  return {ErgebnisZeile(date, name, book, lesson, time, performance, wrong, key, system, teacher),
          Gruppieren(HandCode(date, name, book, lesson, time, performance, wrong, key, system), [] { return Rand(2, 4); })};
}

void Geheim::LadeCodeServerListe(const Text& address) {
  ListenAdresse = address;
  ListenAnfrage = StartHttpGet(address + "/code/CodeDaten.txt", HttpWant::Body);
}

void Geheim::CodeListeErhalten(const HttpAnswer& antwort) {
  ListenAnfrage = 0;
  if (!antwort.ok) {
    Print("result list: not loaded from " + ListenAdresse);
    return;
  }
  CodeListe = CodeZeilen(antwort.body);
  Print("result list: " + Text::FromInt(static_cast<long long>(CodeListe.size())) + " lines");
}

std::vector<Text> Geheim::CodeZeilen(const std::string& liste) {
  std::vector<Text> kept;
  for (const Text& raw : Text(liste).Split("\n")) {
    Text line = raw.EndsWith("\r") ? raw.Left(raw.Len() - 1) : raw;
    if (line.Left(5) == "CODE|") kept.push_back(line);
  }
  std::reverse(kept.begin(), kept.end());
  return kept;
}
