#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "tables/family/TabulaRow.h"
#include "tables/family/TabulaTable.h"
#include "tables/generated/ProductGrowthRatesRowIds.h"

namespace Tabula {

// What one product earns and costs at one rank. Prices are decimal text: they exceed 32 bits.
struct ProductGrowthRatesRow final : TabulaRow<ProductGrowthRatesRow> {
    std::int32_t _Product_ID = 0;
    std::int32_t _Level = 0;
    std::string _SellingPrice;
    std::string _PurchasePrice;

    ProductGrowthRatesRow(std::string_view rowId, CellList cells) { ConvertCells(cells); }

    static constexpr auto Columns() {
        return std::tuple{Column("Product_ID", &ProductGrowthRatesRow::_Product_ID),
                           Column("Level", &ProductGrowthRatesRow::_Level),
                           Column("SellingPrice", &ProductGrowthRatesRow::_SellingPrice),
                           Column("PurchasePrice", &ProductGrowthRatesRow::_PurchasePrice)};
    }
};

// Selling and purchase prices of every product at ranks 1-30.
class ProductGrowthRates final : public TabulaTable<ProductGrowthRatesRow, generated::ProductGrowthRatesSheet> {
public:
    // The one table, built on the first call.
    static const ProductGrowthRates& Instance();

private:
    ProductGrowthRates();
};

}  // namespace Tabula
