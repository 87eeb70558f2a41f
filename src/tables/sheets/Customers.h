#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "tables/family/TabulaRow.h"
#include "tables/family/TabulaTable.h"
#include "tables/generated/CustomersRowIds.h"

namespace Tabula {

// One customer of the club.
struct CustomersRow final : TabulaRow<CustomersRow> {
    std::int32_t _CustomerID = 0;
    std::string _Name;
    std::string _Description;
    std::string _Object;
    std::int32_t _MustLevel = 0;
    std::vector<std::int32_t> _MustProducts;
    bool _Enable = false;

    CustomersRow(std::string_view rowId, CellList cells) { ConvertCells(cells); }

    static constexpr auto Columns() {
        return std::tuple{Column("CustomerID", &CustomersRow::_CustomerID),
                           Column("Name", &CustomersRow::_Name),
                           Column("Description", &CustomersRow::_Description),
                           Column("Object", &CustomersRow::_Object),
                           Column("MustLevel", &CustomersRow::_MustLevel),
                           Column("MustProducts", &CustomersRow::_MustProducts),
                           Column("Enable", &CustomersRow::_Enable)};
    }
    static constexpr auto IdColumn() { return &CustomersRow::_CustomerID; }
};

// The thirteen customers: 1-9 regulars, 10 the sibling title's heroine, 11-13 event customers.
class Customers final : public TabulaTable<CustomersRow, generated::CustomersSheet> {
public:
    // The one table, built on the first call.
    static const Customers& Instance();

private:
    Customers();
};

}  // namespace Tabula
