// The open OpenAL output: a real device when one opens, else a null
// output (a loopback device whose mix is rendered and dropped at real-time
// pace, so that channels still play to their end and finish).
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

// True when a context is current (opening it first when needed).
bool EnsureOutput();
// Counts up every time the output is closed: ids of buffers and sources
// made under an older generation are no longer valid.
unsigned OutputGeneration();
void CloseOutput();
// Stops the mixing of the open output (rest) or starts it again; a resting
// output costs no processor time. Repeated calls change nothing.
void RestOutput(bool rest);
