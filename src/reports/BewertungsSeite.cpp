#include "reports/BewertungsSeite.h"

#include <algorithm>
#include <optional>

#include "exercise/Lektion.h"
#include "exercise/RunState.h"
#include "midi/TMusiker.h"
#include "platform/locale/Locale.h"
#include "reports/Geheim.h"
#include "reports/HtmlText.h"
#include "reports/Seite.h"
#include "platform/sys/Console.h"
#include "settings/ApiClass.h"
#include "settings/IniClass.h"

namespace {

// The clef system and key the last {ERGB} took, for the next {CODE}.
int gSystem = 0;
int gTonart = 0;
// The result the first {CODE} of a page composed, for every {CODE} of the
// page in both its forms, and the form being filled.
std::optional<Geheim::Ergebnis> gErgebnis;
bool gGesendet = false;
// The decimal mark of the page's language: German writes 2,5.
Text gDezimalzeichen = ".";

const Lektion& AktuelleLektion() {
  static const Lektion keine;
  return Lektion::AktLektion ? *Lektion::AktLektion : keine;
}

int FehlerZahl(const Lektion& l) { return l.MaxFalsch - ZaehlerFalsch; }

// Tenths of a second used; mouse credits can push the end past the start,
// which counts as none used.
int ZehntelGebraucht(const Lektion& l) {
  return static_cast<int>(std::clamp(l.SpielZeit * 10LL - Restzehntel, 0LL, 2000000000LL));
}

Text Ergebnis() {
  const Lektion& l = AktuelleLektion();
  Prozent = Leistung(l.SpielZeit, l.MaxFalsch, ZaehlerFalsch, Restzehntel);
  gSystem = l.System;
  gTonart = l.Transpose != 0 ? l.Transpose : l.Tonart;
  return "";
}

Text Code() {
  if (!gErgebnis) {
    const Lektion& l = AktuelleLektion();
    const Text name = IniClass::Lesen("", "Allgemein", "User");
    const Text book = IniClass::Lesen(DatenPfad + "Buch.ini", IniClass::Lesen("", "Allgemein", "Buch"), "Kurz");
    gErgebnis = Geheim::CryptCode(name, book, Lektion::AktLektionNr, ZehntelGebraucht(l) / 10, Prozent,
                                  FehlerZahl(l), gTonart, gSystem);
  }
  if (Prozent <= 99) return "";
  return LocalizeString("{{Phrase54}}") + ": " + (gGesendet ? LocalizeString("{{Result sent}}") : gErgebnis->handCode);
}

// A sentence ends with one mark: its own when it has one, else a full stop.
Text Satz(const Text& text) {
  return text.EndsWith(".") || text.EndsWith("!") || text.EndsWith("?") ? text : text + ".";
}

// The value of one field; known is false for a name no field has.
Text FeldWert(const Text& name, bool& known) {
  const Lektion& l = AktuelleLektion();
  known = true;
  if (name == "NAME") return l.Name;
  if (name == "ANZA") return Text::FromInt(l.MaxRichtig + l.MaxFalsch - ZaehlerRichtig - ZaehlerFalsch);
  if (name == "MAXI") return Text::FromInt(l.MaxRichtig);
  if (name == "FALS") return Text::FromInt(FehlerZahl(l));
  if (name == "ZEIT") {
    int t = ZehntelGebraucht(l);
    return Text::FromInt(t / 10) + gDezimalzeichen + Text::FromInt(t % 10);
  }
  if (name == "MAXZ") return Text::FromInt(l.SpielZeit);
  if (name == "BILD") return Prozent <= 30 ? "SmilyTraurig" : "SmilyLacht";
  if (name == "ERGB") return Ergebnis();
  if (name == "KOMM") return LocalizeString(NotenToken(Prozent));
  if (name == "BEST") return Satz(LocalizeString(BestandenToken(Prozent)));
  if (name == "CODE") return Code();
  if (name == "PUNK") return Text::FromInt(Prozent);
  if (name == "RTCO") return Geheim::ReturnCode;
  if (name == "ANLY") return Geheim::ReturnAnalyse;
  if (name == "BIAY") return Geheim::PruefSummeOk == 1 ? "SmilyLacht" : "SmilyWut";
  known = false;
  return "";
}

}  // namespace

Text BewertungsVorlage(int sprache) {
  switch (sprache) {
    case 0: return "Bewertung.vorl.en";
    case 1: return "Bewertung.vorl.de";
    case 2: return "Bewertung.vorl.cz";
    default: return "Bewertung.vorl";
  }
}

int Leistung(int spielZeit, int maxFalsch, int lebenUebrig, int restzehntel) {
  if (static_cast<double>(maxFalsch - lebenUebrig) >= static_cast<double>(maxFalsch)) return 10;
  // In 64 bits: a hand-edited lesson may give any time.
  long long sekunden = (spielZeit * 10LL - restzehntel) / 10;
  if (sekunden <= 0) return 0;
  return static_cast<int>(std::clamp(spielZeit * 100LL / sekunden, 0LL, 1000000LL));
}

Text NotenToken(int prozent) {
  if (prozent > 150) return "{{First class performance}}";
  if (prozent >= 126) return "{{Very good}}";
  if (prozent >= 100) return "{{Good}}";
  if (prozent >= 88) return "{{NearlyGood}}";
  if (prozent >= 76) return "{{Respectable}}";
  if (prozent >= 68) return "{{NearlyRespectable}}";
  if (prozent >= 51) return "{{Satisfactory}}";
  if (prozent >= 38) return "{{NearlySatisfactory}}";
  if (prozent >= 26) return "{{Unsatisfactory}}";
  return "{{Very poor/fail}}";
}

Text BestandenToken(int prozent) {
  if (prozent > 99) return "{{Phrase48}}";
  if (prozent >= 93) return "{{Phrase55}}";
  if (prozent >= 86) return "{{Phrase56}}";
  if (prozent >= 79) return "{{Phrase57}}";
  return "{{Phrase49}}";
}

namespace {

Text FelderFuellen(const Text& line) {
  Text out;
  int from = 1;
  for (;;) {
    int p = line.Instr("{", from);
    if (p == 0) break;
    out += line.Mid(from, p - from);
    // A field is "{", four characters and "}"; any other "{" is text.
    if (line.Mid(p + 5, 1) != "}" || line.Mid(p + 1, 4).Contains("{")) {
      out += "{";
      from = p + 1;
      continue;
    }
    Text name = line.Mid(p + 1, 4);
    bool known;
    Text value = FeldWert(name, known);
    out += known ? HtmlEscape(value) : HtmlEscape("!PARSER-ERROR!" + name + "!");
    from = p + 6;
  }
  return out + line.Mid(from);
}

}  // namespace

Text VorlageFelderFuellen(const Text& line) {
  // A line on its own composes a result of its own.
  gErgebnis.reset();
  gGesendet = false;
  return FelderFuellen(line);
}

Bewertung ErstelleBewertung(int sprache) {
  Text vorlage = DatenPfad + BewertungsVorlage(sprache);
  // A language without its own template (Czech) shows the English page
  // rather than none.
  if (!ApiClass::FileExists(vorlage) && sprache != 0) {
    Print("page template missing: " + vorlage + "; the English one is used");
    vorlage = DatenPfad + BewertungsVorlage(0);
  }
  Bewertung seite;
  gErgebnis.reset();
  gGesendet = false;
  gDezimalzeichen = vorlage.EndsWith(".de") ? "," : ".";
  if (auto ohne = SeiteFuellen(vorlage, FelderFuellen)) {
    seite.gefuellt = true;
    seite.nichtGesendet = std::move(*ohne);
    seite.gesendet = seite.nichtGesendet;
    if (gErgebnis) {
      // The same template once more, with the confirmation in the result
      // field; every other field gives what it gave the first time.
      seite.sendet = true;
      seite.zeile = gErgebnis->zeile;
      gGesendet = true;
      if (auto mit = SeiteFuellen(vorlage, FelderFuellen)) seite.gesendet = std::move(*mit);
      seite.wartet = seite.gesendet != seite.nichtGesendet;
    }
  }
  gErgebnis.reset();
  gGesendet = false;
  gDezimalzeichen = ".";
  if (Prozent > 30) {
    TMusiker::PlayAkkord(24, 28, 31, 36, 0, 750, 0);
  } else {
    TMusiker::PlayAkkord(24, 11, 10, 9, 0, 750, 0);
    TMusiker::PlayAkkord(8, 7, 6, 5, 0, 1750, 0);
  }
  return seite;
}

bool SchreibeBewertung(const Bewertung& seite, bool gesendet) {
  const std::string& bytes = gesendet ? seite.gesendet : seite.nichtGesendet;
  return seite.gefuellt && SeiteSchreiben(bytes, BenutzerPfad + "Bewertung.html");
}
