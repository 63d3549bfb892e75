/*
 * Reads the stored "Lehrer" setting and turns its text into a teacher number.
 */
#include "settings/Lehrer.h"

#include "settings/IniClass.h"

int LehrerNummerAus(const Text& stored) {
  int i = 1;
  while (i <= stored.Len() && stored.Asc(i) <= ' ') ++i;
  if (stored.Asc(i) == '+') ++i;
  int value = 0, digits = 0;
  for (; i <= stored.Len() && stored.Asc(i) >= '0' && stored.Asc(i) <= '9'; ++i) {
    // Checked before adding, so value holds at most nine digits and a tenth digit gives 0.
    if (++digits > LEHRER_STELLEN) return 0;
    value = value * 10 + (stored.Asc(i) - '0');
  }
  return value;
}

int LehrerNummer() { return LehrerNummerAus(IniClass::Lesen("", "Allgemein", "Lehrer")); }
