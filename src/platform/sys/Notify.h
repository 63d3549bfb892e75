// A modal message box; under tests it is answered at once and recorded.
#pragma once

#include "platform/text/Text.h"

void Notify(const Text& text);
