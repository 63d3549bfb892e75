// A shipped lesson book as the installed one, so that LadeLektion finds its
// lessons.
#pragma once

// datei: a lesson file of data/, such as "Tonarten.ini.en".
void BuchInstalliert(const char* datei);
