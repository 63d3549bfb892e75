// Connects the exercise to the parts above it: MIDI input and echoes, the
// countdown's phrase.
#pragma once

void VerbindeTeile();
