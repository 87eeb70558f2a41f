#pragma once
// The save file's JSON spelling of single values. Compact text; strings escaped per UTF-16
// unit with upper-case \uXXXX for everything outside printable ASCII; single-precision
// numbers in the 15-digit general form with ".0" added to whole values.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/DateTime.h"

namespace Json::Write {

void Null(std::string& out);
void Boolean(std::string& out, bool value);
void Integer(std::string& out, std::int64_t value);
// Widened to double first: 9.5 -> 9.5, 180 -> 180.0, 0.1f -> 0.100000001490116, 1e20f ->
// 1.00000002004088E+20. Infinity and NaN have no JSON form: std::domain_error.
void Single(std::string& out, float value);
// UTF-8 in; bytes that are no valid UTF-8 are written as U+FFFD.
void String(std::string& out, std::string_view utf8);
// "MM/dd/yyyy HH:mm:ss" of the local clock, without fractions.
void DateTime(std::string& out, const engine::DateTime& value);

}  // namespace Json::Write
