// The one way results reach the teacher's result server: an HTTP GET of a
// line, used by the evaluation page and by the mouse-speed test alike.
#pragma once

#include "platform/text/Text.h"

// Used when neither the environment nor the settings name a server.
inline constexpr const char* kStandardErgebnisServer = "http://results.tavrino-vasto.example";
// The result server's base address (scheme, host, optional port and path
// prefix, no trailing "/"): where results and mouse times are sent.
inline Text ResultServer = kStandardErgebnisServer;

// The server address to use: the environment variable
// TAVRINO_RESULT_SERVER when set, else the setting "Allgemein"/"ErgebnisServer",
// else the default. An address that is not http:// or https:// is refused
// with a console line and the next source is taken.
Text WaehleErgebnisServer(const char* umgebung, const Text& einstellung);
// Sets ResultServer from the environment and the settings file.
void ErgebnisServerEinstellen();

// The query with every byte except letters, digits and "-._~" written as
// "%XX", so that nothing in a name can end or change the request.
Text QueryKodiert(const Text& query);

// Starts sending server + path + the encoded query as an HTTP GET beside
// the GUI thread and returns the request's number; its answer arrives as
// an EVENT_HTTPANSWER event. The server took the line when the answer is
// ok: a 2xx status within the time-outs, whatever its body does after.
int SendeZeile(const Text& server, const Text& path, const Text& query);
