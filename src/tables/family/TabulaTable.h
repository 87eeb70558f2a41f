#pragma once
// The shape every table class shares: the row names and the rows in sheet order, the
// row-id enumeration, the two lookups by row id, and finding a row by its own number or by
// a column. A table class derives from TabulaTable<its row class, its generated sheet>,
// keeps its constructor private and gives Instance(), which builds the table on the first
// call only. A row class whose first column is its own number names it in IdColumn().
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "tables/family/ITabulaDB.h"

namespace Tabula {

template <class Row, class Sheet>
class TabulaTable : public ITabulaDB {
public:
    using rowIds = typename Sheet::rowIds;
    using RowType = Row;

    TabulaTable(const TabulaTable&) = delete;
    TabulaTable& operator=(const TabulaTable&) = delete;

    // Entry i is the row-id name of sheet row i.
    const std::vector<std::string> rowNames;
    // Entry i is the row built from sheet row i; the rows never change or move.
    const std::vector<Row> Rows;

    // The row at that position, or nullptr (with a log line).
    const Row* GetRow(rowIds in_RowID) const {
        auto id = static_cast<std::int32_t>(in_RowID);
        if (id >= 0 && static_cast<std::size_t>(id) < Rows.size()) return &Rows[static_cast<std::size_t>(id)];
        engine::Log::Error(std::to_string(id) + " not found: " + std::string(Sheet::name) +
                           " has no row at that position (" + std::to_string(Rows.size()) + " rows)");
        return nullptr;
    }

    // The row whose row-id name is exactly the text, or nullptr (with a log line).
    const Row* GetRow(std::string_view in_RowString) const {
        auto found = positions_.find(in_RowString);
        if (found != positions_.end()) return &Rows[found->second];
        engine::Log::Error(std::string(in_RowString) + " is not a member of the rowIds enumeration.");
        return nullptr;
    }

    // The first row, in sheet order, that accepts pred (or whose column holds value), or
    // nullptr. No log line: what a missing row means is the caller's to say.
    template <class Pred>
        requires std::predicate<const Pred&, const Row&>
    const Row* FindFirst(const Pred& pred) const {
        const auto found = std::find_if(Rows.begin(), Rows.end(), pred);
        return found == Rows.end() ? nullptr : &*found;
    }
    template <class Field, class Value>
    const Row* FindFirst(Field Row::*column, const Value& value) const {
        return FindFirst([&](const Row& row) { return row.*column == value; });
    }
    // The row whose own number (its id column, the number in its row-id name) is id, as the
    // save data holds rows; nullptr (quietly) when there is none.
    const Row* Find(std::int32_t id) const
        requires requires { Row::IdColumn(); }
    {
        return FindFirst(Row::IdColumn(), id);
    }

    const ITabulaRow* GetGenRow(rowIds in_RowID) const { return GetRow(in_RowID); }
    const ITabulaRow* GetGenRow(std::string_view in_RowString) const override { return GetRow(in_RowString); }

protected:
    template <class Cells>
    explicit TabulaTable(const Cells& sheetRows)
        : rowNames(NamesOf(sheetRows)), Rows(RowsOf(sheetRows)), positions_(PositionsOf(rowNames)) {}
    ~TabulaTable() override = default;

private:
    // A lookup by name is one hash lookup; the keys view the names held in rowNames.
    const std::unordered_map<std::string_view, std::size_t> positions_;

    template <class Cells>
    static std::vector<std::string> NamesOf(const Cells& sheetRows) {
        std::vector<std::string> names;
        names.reserve(sheetRows.size());
        for (const auto& row : sheetRows) names.emplace_back(row[0]);
        return names;
    }

    template <class Cells>
    static std::vector<Row> RowsOf(const Cells& sheetRows) {
        std::vector<Row> rows;
        rows.reserve(sheetRows.size());
        for (const auto& row : sheetRows) rows.emplace_back(row[0], CellList(row).subspan(1));
        return rows;
    }

    static std::unordered_map<std::string_view, std::size_t> PositionsOf(const std::vector<std::string>& names) {
        std::unordered_map<std::string_view, std::size_t> positions;
        for (std::size_t i = 0; i < names.size(); ++i) positions.emplace(names[i], i);
        return positions;
    }
};

// True when the sheet's header names the row class's columns, in order.
template <class Row, class Sheet>
constexpr bool HeaderMatches() {
    constexpr auto expected = Row::ColumnNames();
    if (expected.size() != Sheet::columns.size()) return false;
    return std::equal(expected.begin(), expected.end(), Sheet::columns.begin());
}

}  // namespace Tabula
