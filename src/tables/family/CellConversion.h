#pragma once
// Turning a sheet cell into a field when a table is built, and a field back into text
// for the rows' text view. A cell that does not convert logs one error line naming the
// column and the cell, and the field keeps its default; building never stops.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tabula::cells {

// The text without the Unicode white space (White_Space property, the ideographic space
// included) at either end; inner white space stays.
std::string_view TrimWhiteSpace(std::string_view text);

// Culture-independent number reading: optional blanks around, an optional leading sign,
// decimal digits (and for a float a decimal point "." and an exponent).
bool ParseInt32(std::string_view cell, std::int32_t& value);
bool ParseFloat(std::string_view cell, float& value);
// "true" or "false" in any letter case, white space around allowed.
bool ParseBool(std::string_view cell, bool& value);

// `column` is the column's name without the underscore.
void Convert(std::string_view column, std::string_view cell, std::int32_t& field);
void Convert(std::string_view column, std::string_view cell, float& field);
void Convert(std::string_view column, std::string_view cell, bool& field);
// Parts split at ","; empty parts are dropped, a bad part adds 0 and logs that part.
void Convert(std::string_view column, std::string_view cell, std::vector<std::int32_t>& field);
// Trimmed text.
void Convert(std::string_view column, std::string_view cell, std::string& field);

std::string Text(std::int32_t value);
std::string Text(float value);                            // shortest form that reads back the same
std::string Text(bool value);                             // "True" or "False"
std::string Text(const std::string& value);               // unchanged
std::string Text(const std::vector<std::int32_t>& value);  // "2,3,4"

}  // namespace Tabula::cells
