#pragma once
// The uniform text view every table row gives of its columns.
#include <string>
#include <string_view>

namespace Tabula {

class ITabulaRow {
public:
    virtual ~ITabulaRow() = default;
    // The column whose name (without the leading underscore) is exactly colID, as text;
    // "" for any other name.
    virtual std::string GetStringData(std::string_view in_colID) const = 0;
};

}  // namespace Tabula
