#pragma once

#include "platform/values/value.h"

// The suite's configuration store. Keys match without regard to case.
namespace qarmo {

/// The stored text, or the default when none is stored.
std::string getConfig(std::string_view key, std::string_view otherwise = "");
/// The same, read as a whole number; a text that is none counts as 0.
int getConfigNumber(std::string_view key, int otherwise = 0);
void setConfig(std::string_view key, const Value& value);

} // namespace qarmo
