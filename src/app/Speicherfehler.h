// A setting that cannot be saved (a read-only or full disk, a protected
// file) is told to the learner once per run, in a message box in the
// interface language; the program goes on with the value in memory.
#pragma once

// Connects the store's report of failed writes; called before the first
// write of start-up.
void VerbindeSpeicherfehler();
// From here on a failed write is shown at once; one that came earlier in
// start-up (before the language and the windows existed) is shown now.
void SpeicherfehlerZeigen();
