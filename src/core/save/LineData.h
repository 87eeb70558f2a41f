#pragma once
// The heroine's chat threads, in the order they were first opened.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/Json/JsonMembers.h"

namespace Tabula {
struct LinesRow;
}

// One thread: the event that opened it and whether it holds unread messages.
struct LineItem {
    std::optional<std::string> EventType;  // "Level", "Items", "Event" or "Special"
    std::int32_t EventValue = 0;           // a level id for "Level", an illustration id otherwise
    bool IsNew = false;

    // The thread's messages in play order: the chat rows of this event type and value.
    std::vector<const Tabula::LinesRow*> GetLinesRows() const;

    static constexpr auto JsonMembers() {
        return std::tuple{Json::Member("EventType", &LineItem::EventType),
                          Json::Member("EventValue", &LineItem::EventValue),
                          Json::Member("IsNew", &LineItem::IsNew)};
    }
};

struct LineData {
    std::vector<LineItem> Items;

    // Marks the thread new, adding it at the end the first time.
    void SetItem(const std::string& eventType, std::int32_t eventValue);
    // Threads with unread messages: the chat badge.
    std::int32_t BadgeCount() const;

    static constexpr auto JsonMembers() { return std::tuple{Json::Member("Items", &LineData::Items)}; }
};
