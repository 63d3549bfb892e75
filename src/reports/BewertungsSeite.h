// The evaluation page that ends an examination: performance, grade, pass
// text, face and the result for the teacher, filled into the template of
// the interface language, followed by the closing chord.
#pragma once

#include <string>

#include "platform/text/Text.h"

// The template's name for an interface language: ".en", ".de", ".cz",
// and none for the user's own language.
Text BewertungsVorlage(int sprache);
// The performance in percent: 10 when no life is left; otherwise the
// time allowed against the whole seconds used, 0 when none were used.
// Never negative.
int Leistung(int spielZeit, int maxFalsch, int lebenUebrig, int restzehntel);
// The grade and pass tokens for a performance.
Text NotenToken(int prozent);
Text BestandenToken(int prozent);
// The line with its four-letter fields replaced, left to right. Inserted
// values are never read again as fields, and every value is HTML-escaped.
// The result field shows the hand code; the pass text ends with one mark
// (its own, or a full stop).
Text VorlageFelderFuellen(const Text& line);

// An evaluation page filled when its examination ended. Only its result
// field waits: for the answer of the result server, so the page is held in
// both its forms.
struct Bewertung {
  bool gefuellt = false;  // the template could be read
  // The template has the result field: its line goes to the server.
  bool sendet = false;
  // The result field shows the confirmation or the hand code (a passed
  // examination): which of the two forms is shown waits for the answer.
  bool wartet = false;
  Text zeile;
  std::string gesendet;       // the page when the server took the line
  std::string nichtGesendet;  // the page with the hand code
};
// Fills the template of the language (the English one when the language
// has none) and plays the closing figure; writes nothing. The German page
// writes the time with a decimal comma.
Bewertung ErstelleBewertung(int sprache);
// Writes "Bewertung.html" into the per-user folder in the form the answer
// asks for; false when the page could not be made.
bool SchreibeBewertung(const Bewertung& seite, bool gesendet);
