// Where the user's data lives and where the program file is.
#pragma once

#include "platform/text/Text.h"

// $XDG_DATA_HOME, else $HOME/.local/share; no trailing separator.
Text GetUserAppDir();
// The running program file's full path.
Text AppFile();
