#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "tables/family/TabulaRow.h"
#include "tables/family/TabulaTable.h"
#include "tables/generated/ProductsRowIds.h"

namespace Tabula {

// One product the club sells.
struct ProductsRow final : TabulaRow<ProductsRow> {
    std::int32_t _ProductID = 0;
    std::string _Name;
    std::int32_t _Type = 0;
    std::int32_t _ShopLevel = 0;

    ProductsRow(std::string_view rowId, CellList cells) { ConvertCells(cells); }

    static constexpr auto Columns() {
        return std::tuple{Column("ProductID", &ProductsRow::_ProductID),
                           Column("Name", &ProductsRow::_Name),
                           Column("Type", &ProductsRow::_Type),
                           Column("ShopLevel", &ProductsRow::_ShopLevel)};
    }
    static constexpr auto IdColumn() { return &ProductsRow::_ProductID; }
};

// The 24 products: 15 drinks, then 9 foods.
class Products final : public TabulaTable<ProductsRow, generated::ProductsSheet> {
public:
    // The one table, built on the first call.
    static const Products& Instance();

private:
    Products();
};

}  // namespace Tabula
