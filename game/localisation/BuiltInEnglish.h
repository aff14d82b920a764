#pragma once
// The text of data/en.json, compiled into the game by the build (the source
// is generated from the file, so the two never differ).
#include <string_view>

std::string_view BuiltInEnglishJson();
