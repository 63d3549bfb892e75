// Opening a web address in the user's browser.
#pragma once

#include "platform/text/Text.h"

// Starts the system's browser on an http or https address and returns at
// once. The address is handed over as one argument, never through a
// shell; any other kind of address is refused. False when nothing was
// started.
bool OpenURL(const Text& address);
