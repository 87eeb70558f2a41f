#include "core/events/SpecialEvents.h"

#include <algorithm>

#include "core/save/SaveData.h"
#include "core/Utilities/ExtendObject.h"
#include "tables/sheets/Customers.h"
#include "tables/sheets/Illusts.h"
#include "tables/sheets/Levels.h"
#include "tables/sheets/Products.h"
#include "tables/sheets/Shops.h"

namespace {

using Event = SpecialEvent;

bool IsRecorded(const SaveData& save, Event event) {
    return std::ranges::any_of(save.UnlockIllusts,
                               [event](const UnlockIllust& entry) { return entry.IllustID == static_cast<std::int32_t>(event); });
}

// Top appeal level, top shop, every product stocked, every customer but 9 can come.
bool IsBirthdayDue(const SaveData& save) {
    const auto& levels = Tabula::Levels::Instance().Rows;
    const auto& shops = Tabula::Shops::Instance().Rows;
    if (levels.empty() || save.AppealLevel != levels.back()._LevelID) return false;
    if (shops.empty() || save.ShopID != shops.back()._ShopID) return false;
    if (save.ProductLevels.size() != Tabula::Products::Instance().Rows.size()) return false;
    return std::ranges::all_of(Tabula::Customers::Instance().Rows, [&](const Tabula::CustomersRow& customer) {
        return customer._CustomerID == 9 || Utilities::ExtendObject::IsCustomerOn(customer, save);
    });
}

bool IsTargetAmountDue(const SaveData& save, std::int64_t amount) { return save.Money >= amount && save.AppealLevel > 9; }

// Every regular illustration below the event range has a record.
bool IsCompleteDue(const SaveData& save) {
    const auto& illusts = Tabula::Illusts::Instance().Rows;
    const auto regular = std::ranges::count_if(illusts, [](const Tabula::IllustsRow& row) { return !row._Name.starts_with("SP_"); });
    const auto recorded = std::ranges::count_if(save.UnlockIllusts, [](const UnlockIllust& entry) { return entry.IllustID < 23; });
    return recorded >= regular - 1;
}

}  // namespace

namespace events {

SpecialEvent Due(const SaveData& save, SpecialEvent event) {
    if (IsRecorded(save, event)) return SpecialEvent::Noting;
    switch (event) {
        case SpecialEvent::Birthday: return IsBirthdayDue(save) ? event : SpecialEvent::Noting;
        case SpecialEvent::TargetAmount_100000000: return IsTargetAmountDue(save, 100'000'000) ? event : SpecialEvent::Noting;
        case SpecialEvent::TargetAmount_300000000: return IsTargetAmountDue(save, 300'000'000) ? event : SpecialEvent::Noting;
        case SpecialEvent::Complete: return IsCompleteDue(save) ? event : SpecialEvent::Noting;
        default: return event;  // the caller's own condition decides
    }
}

}  // namespace events
