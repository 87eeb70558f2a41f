#pragma once
// The whole persisted state of one player, held by SystemManager for the life of the
// process and written to the save file whole. Members are public: the other parts of the
// game change them directly. The member names, types and order are the save file's format.
//
// Texts are optional because a file may hold null for them; the game itself always stores
// a text. Records and lists are never absent: a null in the file leaves their constructor
// value.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/Json/JsonMembers.h"
#include "core/Utilities/States.h"
#include "core/save/LineData.h"
#include "core/save/LoginData.h"
#include "core/save/SystemData.h"
#include "core/save/TableData.h"
#include "core/save/UnlockRecords.h"
#include "engine/DateTime.h"

namespace Tabula {
struct CustomersRow;
struct IllustsRow;
struct ItemsRow;
struct LevelsRow;
struct ProductsRow;
struct ShopsRow;
}  // namespace Tabula

// The heroine's animation kinds.
enum class TevriAnimeState : std::int32_t {
    Normal = 0,
    In = 1,
    Out = 2,
};

class SaveData {
public:
    ::SystemData SystemData;
    std::int64_t Money = 0;
    std::int32_t ShopID = 1;
    std::int32_t Dia = 0;
    std::int32_t EventTicket = 0;
    std::int32_t AppealPoint = 0;
    std::int32_t AppealLevel = 1;
    std::optional<std::string> UserName = std::string();
    std::int32_t NextReviewAppealLevel = 4;
    ::TableData TableData;
    ::LineData LineData;
    ::LoginData LoginData;
    engine::DateTime LastShareTime;
    engine::DateTime LastMovieEventTime;
    engine::DateTime LastMovieVibeTime;
    engine::DateTime LastMovieIntersTime;
    engine::DateTime LastCustomerEventTime;
    std::vector<::UnlockIllust> UnlockIllusts;
    std::vector<::UnlockCustomer> UnlockCustomers;  // kept in the file; nothing adds to it
    std::vector<::ProductLevel> ProductLevels;
    std::vector<std::int32_t> CanPurchaseItemIDs;
    // The store order ids of bought packs already credited here whose consumption the store
    // has not confirmed yet: a pack found unconsumed at the next start is not credited twice.
    std::vector<std::string> GrantedPurchases;

    // A complete fresh save: a new install identity, then Initalize.
    SaveData();

    // Resets the game state; Dia, UserName and SystemData stay.
    void Initalize();

    // --- Time rules (SaveData_TimeRules.cpp); all read the local clock when asked ---
    bool IsShareBonus() const;  // never shared, or last shared on another day of the month
    void TakeShareBonus();      // stamps now, one more event ticket
    bool CanMovieEvent() const;  // the movie bonus's cooldown has passed
    void PlayMovieEvent();
    bool CanMovieVibration() const;  // the movie button may shake again
    void PlayMovieVibration();
    // Whether the movie interstitial may be offered at this customer change. Once the
    // tutorial is done it advances the interstitial counter on every call.
    bool CanMovieInterstital();
    void DontDisplayTodayMovieInterstital();  // the player's not-again-today choice
    bool CanCustomerSpecialEvent() const;     // a timed event customer may come
    void PlayCustomerSpecialEvent();

    // --- Queries and rules (SaveData.cpp) ---
    std::string PlayerAnimation(TevriAnimeState state) const;  // "in3", "out3", "animation_3"
    const Tabula::LevelsRow* CurrentLevel() const;      // nullptr when no row has the id
    const Tabula::ShopsRow* CurrentShop() const;
    const Tabula::CustomersRow* NowTableCustomer() const;
    // Whether the store-review prompt is due at this level; when it is, it is not offered
    // again before the next level.
    bool CanAppReviewLevel();
    void PurchaseItem(const Tabula::ItemsRow& item);  // reveals the item after it
    bool CanShowItem(const Tabula::ItemsRow& item) const;
    // Adds the points and sets the level their new total reaches (several at once if so).
    void AddAppealPoint(std::int32_t points);
    void AddDia(std::int32_t amount);
    // The current level's illustration row; records it as Lock first when it is absent.
    const Tabula::IllustsRow* CurrentLevelIllust();
    // Records the illustration or changes its state; a new record sends the analytics event
    // "UnlockIllust" with "current_level" and "unlcok_illust_id".
    void UnlockIllust(std::int32_t illustId, Utilities::IllustState status);
    void UnlockCurrentLevelIllust();
    std::vector<const Tabula::CustomersRow*> EnableCustomers() const;      // regular customers
    std::vector<const Tabula::CustomersRow*> AppearanceCustomers() const;  // of those, the ones who can come
    // Stocked product ids the customer wants, in its list's order; with no customer, every
    // stocked product id in table order.
    std::vector<std::int32_t> EnableProductIDs(const Tabula::CustomersRow* customer) const;
    std::vector<const Tabula::ProductsRow*> EnableProducts(const Tabula::CustomersRow* customer) const;
    std::vector<const Tabula::ProductsRow*> EnableProducts(std::int32_t customerId) const;
    std::vector<const Tabula::ProductsRow*> EnableNowCustomerProducts() const;

    // --- Launch-time catch-up (SaveData_CatchUp.cpp) ---
    // Credits the time since the last login-bonus check to the table: the customer
    // countdown runs down (not below 20 s, or 5 s when already below 20) and the orders
    // that fell due are placed on the lowest free areas. Orders in the file on a duplicate
    // or out-of-range area are dropped first.
    void ResumeTableItems();

    static constexpr auto JsonMembers() {
        return std::tuple{Json::Member("SystemData", &SaveData::SystemData),
                          Json::Member("Money", &SaveData::Money),
                          Json::Member("ShopID", &SaveData::ShopID),
                          Json::Member("Dia", &SaveData::Dia),
                          Json::Member("EventTicket", &SaveData::EventTicket),
                          Json::Member("AppealPoint", &SaveData::AppealPoint),
                          Json::Member("AppealLevel", &SaveData::AppealLevel),
                          Json::Member("UserName", &SaveData::UserName),
                          Json::Member("NextReviewAppealLevel", &SaveData::NextReviewAppealLevel),
                          Json::Member("TableData", &SaveData::TableData),
                          Json::Member("LineData", &SaveData::LineData),
                          Json::Member("LoginData", &SaveData::LoginData),
                          Json::Member("LastShareTime", &SaveData::LastShareTime),
                          Json::Member("LastMovieEventTime", &SaveData::LastMovieEventTime),
                          Json::Member("LastMovieVibeTime", &SaveData::LastMovieVibeTime),
                          Json::Member("LastMovieIntersTime", &SaveData::LastMovieIntersTime),
                          Json::Member("LastCustomerEventTime", &SaveData::LastCustomerEventTime),
                          Json::Member("UnlockIllusts", &SaveData::UnlockIllusts),
                          Json::Member("UnlockCustomers", &SaveData::UnlockCustomers),
                          Json::Member("ProductLevels", &SaveData::ProductLevels),
                          Json::Member("CanPurchaseItemIDs", &SaveData::CanPurchaseItemIDs),
                          Json::MemberUnlessEmpty("GrantedPurchases", &SaveData::GrantedPurchases)};
    }
};
