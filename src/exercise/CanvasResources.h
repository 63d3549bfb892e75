// Fonts, the shadow image and the info text that start-up loads for the
// main canvas and the exercise's drawing uses.
#pragma once

#include "platform/draw/Draw.h"
#include "platform/text/Text.h"

inline ImageFont SchriftKlein;    // "arial.ttf" at 24 pixels: info box, button labels
inline ImageFont SchriftDigital;  // "Digital Readout Upright.ttf" at 70 pixels: counters
inline Image SchattenBild;        // "Schatten.png": pieces of the drop shadow
inline Text InfoText;             // title and version in the info box
