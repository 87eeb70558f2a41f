#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "tables/family/TabulaRow.h"
#include "tables/family/TabulaTable.h"
#include "tables/generated/IncidenceProductsRowIds.h"

namespace Tabula {

// One shop product's share of one shop customer's orders, in percent.
struct IncidenceProductsRow final : TabulaRow<IncidenceProductsRow> {
    std::int32_t _IncidenceProductID = 0;
    std::int32_t _ShopCustomerID = 0;
    std::int32_t _ShopProductID = 0;
    float _Incidence = 0.0f;

    IncidenceProductsRow(std::string_view rowId, CellList cells) { ConvertCells(cells); }

    static constexpr auto Columns() {
        return std::tuple{Column("IncidenceProductID", &IncidenceProductsRow::_IncidenceProductID),
                           Column("ShopCustomerID", &IncidenceProductsRow::_ShopCustomerID),
                           Column("ShopProductID", &IncidenceProductsRow::_ShopProductID),
                           Column("Incidence", &IncidenceProductsRow::_Incidence)};
    }
    static constexpr auto IdColumn() { return &IncidenceProductsRow::_IncidenceProductID; }
};

// Order shares per shop customer; no rule of the game reads them.
class IncidenceProducts final : public TabulaTable<IncidenceProductsRow, generated::IncidenceProductsSheet> {
public:
    // The one table, built on the first call.
    static const IncidenceProducts& Instance();

private:
    IncidenceProducts();
};

}  // namespace Tabula
