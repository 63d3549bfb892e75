// Where the user's data lives and where the program file is.
#pragma once

#include "platform/text/Text.h"

// $HOME, else the home folder of the user database; only an absolute
// folder counts. Empty when the user has none.
Text GetHomeDir();
// $XDG_DATA_HOME, else the home folder + "/.local/share"; no trailing
// separator. Empty when neither is known.
Text GetUserAppDir();
// The running program file's full path as it was at the first call: the
// same for the whole run, whatever happens to the file meanwhile.
Text AppFile();
