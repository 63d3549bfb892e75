// Diagnostic lines for the console; never seen in normal use.
#pragma once

#include "platform/text/Text.h"

void Print(const Text& line);
