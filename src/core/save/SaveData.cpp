#include "core/save/SaveData.h"

#include <algorithm>
#include <limits>

#include "core/Utilities/DebugEx.h"
#include "core/Utilities/ExtendObject.h"
#include "core/Utilities/PrefKey.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/WallClock.h"
#include "platform/Analytics.h"
#include "tables/sheets/Customers.h"
#include "tables/sheets/Illusts.h"
#include "tables/sheets/Items.h"
#include "tables/sheets/Levels.h"
#include "tables/sheets/Products.h"
#include "tables/sheets/Shops.h"

using Utilities::IllustState;

namespace {

// Counters are 32-bit; a sum past the range stays at the limit instead of wrapping.
std::int32_t SaturatingAdd(std::int32_t value, std::int32_t amount) {
    const std::int64_t sum = std::int64_t(value) + amount;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return std::int32_t(sum);
}

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

SaveData::SaveData() { Initalize(); }

void SaveData::Initalize() {
    TableData = ::TableData{};
    LineData = ::LineData{};
    LoginData = ::LoginData{};
    Money = 0;
    EventTicket = 0;
    AppealPoint = 0;
    ShopID = 1;
    AppealLevel = 1;
    NextReviewAppealLevel = 4;
    LastShareTime = engine::DateTime::MinValue();
    const engine::DateTime now = engine::WallClock::Now();
    LastMovieEventTime = now.AddDays(-1);
    LastMovieVibeTime = now.AddDays(-1);
    LastMovieIntersTime = engine::DateTime::MinValue();
    LastCustomerEventTime = engine::WallClock::Now();
    UnlockIllusts = {::UnlockIllust{1, IllustState::New}};
    UnlockCustomers.clear();
    ProductLevels = {::ProductLevel{1, 1}, ::ProductLevel{2, 1}, ::ProductLevel{16, 1}};
    CanPurchaseItemIDs = {1};
}

std::string SaveData::PlayerAnimation(TevriAnimeState state) const {
    const char* prefix = state == TevriAnimeState::In ? "in" : state == TevriAnimeState::Out ? "out" : "animation_";
    // The level row's id equals AppealLevel; the number serves even when no row matches.
    const auto* level = CurrentLevel();
    return prefix + std::to_string(level ? level->_LevelID : AppealLevel);
}

const Tabula::LevelsRow* SaveData::CurrentLevel() const {
    return Tabula::Levels::Instance().Find(AppealLevel);
}

const Tabula::ShopsRow* SaveData::CurrentShop() const {
    return Tabula::Shops::Instance().Find(ShopID);
}

const Tabula::CustomersRow* SaveData::NowTableCustomer() const {
    return Tabula::Customers::Instance().Find(TableData.CustomerID);
}

bool SaveData::CanAppReviewLevel() {
    const bool allowed = engine::PlayerPrefs::GetInt(Utilities::PrefKey::Review, 0) == 1;
    Utilities::DebugEx::EditorCode([&] { engine::Log::Info(std::string("PrefKey.Review : ") + TrueOrFalse(allowed)); });
    if (!allowed) return false;
    const bool reviewed = engine::PlayerPrefs::GetInt(Utilities::PrefKey::Reviewed, 0) == 1;
    Utilities::DebugEx::EditorCode([&] { engine::Log::Info(std::string("PrefKey.Reviewed : ") + TrueOrFalse(!reviewed)); });
    if (reviewed) return false;
    Utilities::DebugEx::EditorCode([&] {
        engine::Log::Info("NextReviewAppealLevel : " + std::to_string(NextReviewAppealLevel));
        engine::Log::Info("AppealLevel : " + std::to_string(AppealLevel));
    });
    if (AppealLevel < NextReviewAppealLevel) return false;
    NextReviewAppealLevel = SaturatingAdd(AppealLevel, 1);
    return true;
}

void SaveData::PurchaseItem(const Tabula::ItemsRow& item) {
    const std::int32_t next = SaturatingAdd(item._ItemID, 1);
    for (const std::int32_t id : CanPurchaseItemIDs)
        if (id == next) return;
    CanPurchaseItemIDs.push_back(next);
}

bool SaveData::CanShowItem(const Tabula::ItemsRow& item) const {
    for (const std::int32_t id : CanPurchaseItemIDs)
        if (id == item._ItemID) return true;
    return false;
}

void SaveData::AddAppealPoint(std::int32_t points) {
    AppealPoint = SaturatingAdd(AppealPoint, points);
    // A negative total counts as no points at all, so it still lands on the first level.
    const std::int32_t counted = std::max<std::int32_t>(AppealPoint, 0);
    for (const auto& row : Tabula::Levels::Instance().Rows)
        if (row._AppealPoint <= counted) AppealLevel = row._LevelID;
}

void SaveData::AddDia(std::int32_t amount) { Dia = SaturatingAdd(Dia, amount); }

const Tabula::IllustsRow* SaveData::CurrentLevelIllust() {
    bool recorded = false;
    for (const auto& entry : UnlockIllusts)
        if (entry.IllustID == AppealLevel) recorded = true;
    if (!recorded) UnlockIllust(AppealLevel, IllustState::Lock);
    return Tabula::Illusts::Instance().Find(AppealLevel);
}

void SaveData::UnlockIllust(std::int32_t illustId, IllustState status) {
    for (auto& entry : UnlockIllusts) {
        if (entry.IllustID == illustId) {
            entry.Status = status;
            return;
        }
    }
    UnlockIllusts.push_back(::UnlockIllust{illustId, status});
    platform::CurrentAnalytics().SendCustomEvent(
        {"UnlockIllust", {{"current_level", std::int64_t(AppealLevel)}, {"unlcok_illust_id", std::int64_t(illustId)}}});
}

void SaveData::UnlockCurrentLevelIllust() { UnlockIllust(AppealLevel, IllustState::New); }

std::vector<const Tabula::CustomersRow*> SaveData::EnableCustomers() const {
    std::vector<const Tabula::CustomersRow*> rows;
    for (const auto& row : Tabula::Customers::Instance().Rows)
        if (row._Enable) rows.push_back(&row);
    return rows;
}

std::vector<const Tabula::CustomersRow*> SaveData::AppearanceCustomers() const {
    std::vector<const Tabula::CustomersRow*> rows;
    for (const auto* row : EnableCustomers())
        if (Utilities::ExtendObject::IsCustomerOn(*row, *this)) rows.push_back(row);
    return rows;
}

std::vector<std::int32_t> SaveData::EnableProductIDs(const Tabula::CustomersRow* customer) const {
    const auto stocked = [&](std::int32_t productId) {
        for (const auto& entry : ProductLevels)
            if (entry.ProductID == productId) return true;
        return false;
    };
    std::vector<std::int32_t> ids;
    if (customer) {
        for (const std::int32_t id : customer->_MustProducts)
            if (stocked(id)) ids.push_back(id);
    } else {
        for (const auto& row : Tabula::Products::Instance().Rows)
            if (stocked(row._ProductID)) ids.push_back(row._ProductID);
    }
    return ids;
}

std::vector<const Tabula::ProductsRow*> SaveData::EnableProducts(const Tabula::CustomersRow* customer) const {
    std::vector<const Tabula::ProductsRow*> rows;
    const auto& products = Tabula::Products::Instance();
    for (const std::int32_t id : EnableProductIDs(customer))
        if (const auto* row = products.Find(id)) rows.push_back(row);
    return rows;
}

std::vector<const Tabula::ProductsRow*> SaveData::EnableProducts(std::int32_t customerId) const {
    return EnableProducts(Tabula::Customers::Instance().Find(customerId));
}

std::vector<const Tabula::ProductsRow*> SaveData::EnableNowCustomerProducts() const {
    return EnableProducts(TableData.CustomerID);
}
