// The content of one loaded language.
#pragma once

#include <unordered_map>

#include "platform/text/Text.h"

struct LanguageData {
  Text name;                                // "LanguageId"
  std::unordered_map<Text, Text> texts;     // token (lower case) -> text
};
