// A modal message box; under tests it is answered at once and recorded.
#pragma once

#include <vector>

#include "platform/text/Text.h"

// Shows the text in a modal information box with an OK button and returns
// when the user has closed it. Qt keeps processing its own events
// meanwhile; the program's queued events wait. Without a GUI application
// the text goes to the console.
void Notify(const Text& text);
// The title of every message box: the program's name.
void SetAppTitle(const Text& title);

// Test hook: while on, every box is shown and answered at once, and its
// text is appended to NotifiedTexts().
void SetNotifyAnsweredAtOnce(bool on);
const std::vector<Text>& NotifiedTexts();
