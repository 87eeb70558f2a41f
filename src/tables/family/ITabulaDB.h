#pragma once
// The uniform view every table gives of its rows.
#include <string_view>

#include "tables/family/ITabulaRow.h"

namespace Tabula {

class ITabulaDB {
public:
    virtual ~ITabulaDB() = default;
    // The row named by the row-id text, or nullptr (with a log line) when there is none.
    virtual const ITabulaRow* GetGenRow(std::string_view in_rowString) const = 0;
};

}  // namespace Tabula
