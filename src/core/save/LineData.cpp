#include "core/save/LineData.h"

#include "tables/sheets/Lines.h"

std::vector<const Tabula::LinesRow*> LineItem::GetLinesRows() const {
    std::vector<const Tabula::LinesRow*> rows;
    if (!EventType) return rows;
    for (const auto& row : Tabula::Lines::Instance().Rows)
        if (row._EventType == *EventType && row._EventValue == EventValue) rows.push_back(&row);
    return rows;
}

void LineData::SetItem(const std::string& eventType, std::int32_t eventValue) {
    for (auto& item : Items) {
        if (item.EventType == eventType && item.EventValue == eventValue) {
            item.IsNew = true;
            return;
        }
    }
    Items.push_back(LineItem{eventType, eventValue, true});
}

std::int32_t LineData::BadgeCount() const {
    std::int32_t count = 0;
    for (const auto& item : Items)
        if (item.IsNew) ++count;
    return count;
}
