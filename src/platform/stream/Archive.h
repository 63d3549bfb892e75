// In-memory ZIP archives registered by name, read with minizip.
#pragma once

#include <optional>
#include <string>

#include "platform/text/Text.h"

// The bytes of an entry of a registered archive; the entry name is matched
// without regard to case. nullopt when the archive or entry is missing.
std::optional<std::string> ReadArchiveEntry(const Text& archive, const Text& entry);
