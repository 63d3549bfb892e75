// Connects the exercise to the parts above it: MIDI input, the sound of
// answers, the countdown's phrase and the method menu.
#pragma once

void VerbindeTeile();
