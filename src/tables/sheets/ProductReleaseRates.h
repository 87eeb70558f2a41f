#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "tables/family/TabulaRow.h"
#include "tables/family/TabulaTable.h"
#include "tables/generated/ProductReleaseRatesRowIds.h"

namespace Tabula {

// The release-rate sheet's one line.
struct ProductReleaseRatesRow final : TabulaRow<ProductReleaseRatesRow> {
    std::string _ProductID;
    std::string _Level;
    std::string _Ratio;

    ProductReleaseRatesRow(std::string_view rowId, CellList cells) { ConvertCells(cells); }

    static constexpr auto Columns() {
        return std::tuple{Column("ProductID", &ProductReleaseRatesRow::_ProductID),
                           Column("Level", &ProductReleaseRatesRow::_Level),
                           Column("Ratio", &ProductReleaseRatesRow::_Ratio)};
    }
};

// A sheet that holds its type line only; no rule reads it.
class ProductReleaseRates final : public TabulaTable<ProductReleaseRatesRow, generated::ProductReleaseRatesSheet> {
public:
    // The one table, built on the first call.
    static const ProductReleaseRates& Instance();

private:
    ProductReleaseRates();
};

}  // namespace Tabula
