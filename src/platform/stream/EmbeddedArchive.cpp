/*
 * Registers the archive linked into the program as DATEN.ZIP, sized by the distance between its
 * start and end symbols.
 */
#include "platform/stream/Stream.h"

extern "C" const unsigned char tv_daten_zip_start[];
extern "C" const unsigned char tv_daten_zip_end[];

void RegisterEmbeddedArchive() {
  RegisterArchive("DATEN.ZIP", tv_daten_zip_start, static_cast<size_t>(tv_daten_zip_end - tv_daten_zip_start));
}
