#pragma once
// The shape every row class shares. A row class lists its columns once, in column
// order, in a static constexpr Columns() (see Column below); conversion on
// construction and the whole text view follow from that list.
//
//   struct ShopsRow final : TabulaRow<ShopsRow> {
//       std::int32_t _ShopID = 0;
//       ...
//       ShopsRow(std::string_view rowId, CellList cells) { ConvertCells(cells); }
//       static constexpr auto Columns() { return std::tuple{Column("ShopID", &ShopsRow::_ShopID), ...}; }
//   };
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "tables/family/CellConversion.h"
#include "tables/family/ITabulaRow.h"

namespace Tabula {

// The cells of one sheet row, in column order (without the row id).
using CellList = std::span<const std::string_view>;

// Text cells are trimmed; only the English column of the language table keeps its cell as it stands.
enum class CellText { Trimmed, AsIs };

template <class Row, class Field>
struct ColumnOf {
    std::string_view name;  // without the leading underscore
    Field Row::*field;
    CellText text = CellText::Trimmed;
};

template <class Row, class Field>
constexpr ColumnOf<Row, Field> Column(std::string_view name, Field Row::*field, CellText text = CellText::Trimmed) {
    return {name, field, text};
}

template <class Row>
class TabulaRow : public ITabulaRow {
public:
    // Rows are compared by identity, so they are never copied.
    TabulaRow(const TabulaRow&) = delete;
    TabulaRow& operator=(const TabulaRow&) = delete;
    TabulaRow(TabulaRow&&) noexcept = default;
    TabulaRow& operator=(TabulaRow&&) noexcept = default;

    static constexpr int ColumnCount() { return static_cast<int>(std::tuple_size_v<decltype(Row::Columns())>); }

    int Length() const { return ColumnCount(); }

    std::string operator[](int i) const { return GetStringDataByIndex(i); }

    // The text of column `index` (0-based, column order); "" outside 0 .. Length - 1.
    std::string GetStringDataByIndex(int index) const {
        std::string text;
        int i = 0;
        ForEachColumn([&](const auto& column) {
            if (i++ == index) text = cells::Text(Self().*column.field);
        });
        return text;
    }

    std::string GetStringData(std::string_view colID) const override {
        std::string text;
        ForEachColumn([&](const auto& column) {
            if (column.name == colID) text = cells::Text(Self().*column.field);
        });
        return text;
    }

    // "{Name : value} " for each column, in column order.
    std::string ToString() const {
        std::string text;
        ForEachColumn([&](const auto& column) {
            text += '{';
            text += column.name;
            text += " : ";
            text += cells::Text(Self().*column.field);
            text += "} ";
        });
        return text;
    }

    // The column names in column order, as the sheet's header names them.
    static constexpr auto ColumnNames() {
        return std::apply(
            [](const auto&... column) { return std::array<std::string_view, sizeof...(column)>{column.name...}; },
            Row::Columns());
    }

protected:
    TabulaRow() = default;
    ~TabulaRow() override = default;

    // Converts each cell into its field; a missing cell counts as empty.
    void ConvertCells(CellList sheetCells) {
        std::size_t i = 0;
        ForEachColumn([&](const auto& column) {
            std::string_view cell = i < sheetCells.size() ? sheetCells[i] : std::string_view();
            ++i;
            auto& field = static_cast<Row&>(*this).*column.field;
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, std::string>) {
                if (column.text == CellText::AsIs) {
                    field = std::string(cell);
                    return;
                }
            }
            cells::Convert(column.name, cell, field);
        });
    }

private:
    const Row& Self() const { return static_cast<const Row&>(*this); }

    template <class Visit>
    static void ForEachColumn(Visit&& visit) {
        std::apply([&](const auto&... column) { (visit(column), ...); }, Row::Columns());
    }
};

}  // namespace Tabula
