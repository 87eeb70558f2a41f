#include "core/Utilities/ExtendObject.h"

#include <charconv>
#include <string>

#include "core/SystemManager.h"
#include "core/Utilities/GameSettings.h"
#include "core/Utilities/ItemType.h"
#include "core/save/SaveData.h"
#include "engine/Log.h"
#include "tables/sheets/Customers.h"
#include "tables/sheets/Illusts.h"
#include "tables/sheets/Items.h"
#include "tables/sheets/ProductGrowthRates.h"
#include "tables/sheets/Products.h"

namespace Utilities {
namespace {

constexpr std::int32_t kTevriCustomerId = 10;
constexpr std::int32_t kTevriIllustId = 20;

const Tabula::ProductGrowthRatesRow* PriceRow(std::int32_t productId, std::int32_t rank) {
    return Tabula::ProductGrowthRates::Instance().FindFirst(
        [&](const Tabula::ProductGrowthRatesRow& row) { return row._Product_ID == productId && row._Level == rank; });
}

// Prices are decimal text in the table because they exceed 32 bits.
std::optional<std::int64_t> Price(const std::string& text) {
    std::int64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        engine::Log::Error("ProductGrowthRates: the price \"" + text + "\" is no whole number");
        return std::nullopt;
    }
    return value;
}

// A rank the table has a row for, or 0 (not stocked). A save file can hold any 32-bit rank;
// one outside the table is refused here, before "rank + 1" could overflow.
bool RankInTable(std::int32_t productId, std::int32_t rank) {
    if (rank == 0 || PriceRow(productId, rank)) return true;
    engine::Log::Error("ProductGrowthRates: product " + std::to_string(productId) + " has no rank " +
                       std::to_string(rank) + "; the saved rank is refused");
    return false;
}

// The rank of the product's first entry, 0 without one.
std::int32_t RankOf(const SaveData& save, std::int32_t productId) {
    for (const auto& entry : save.ProductLevels)
        if (entry.ProductID == productId) return entry.Level;
    return 0;
}

ProductLevel* FindLevel(SaveData& save, std::int32_t productId) {
    for (auto& entry : save.ProductLevels)
        if (entry.ProductID == productId) return &entry;
    return nullptr;
}

}  // namespace

std::int32_t ExtendObject::GetCurrentLevel(const Tabula::ProductsRow& product) {
    return GetCurrentLevel(product, SystemManager::SaveData());
}

std::int32_t ExtendObject::GetCurrentLevel(const Tabula::ProductsRow& product, const SaveData& save) {
    return RankOf(save, product._ProductID);
}

std::int64_t ExtendObject::GetCurrentSellingPrice(const Tabula::ProductsRow& product) {
    return GetCurrentSellingPrice(product, SystemManager::SaveData());
}

std::int64_t ExtendObject::GetCurrentSellingPrice(const Tabula::ProductsRow& product, const SaveData& save) {
    const std::int32_t rank = GetCurrentLevel(product, save);
    if (!RankInTable(product._ProductID, rank)) return 0;
    const auto* row = PriceRow(product._ProductID, rank == 0 ? 1 : rank);
    if (!row) {
        engine::Log::Error("ProductGrowthRates: no selling price for product " + std::to_string(product._ProductID) +
                           " at rank 1");
        return 0;
    }
    return Price(row->_SellingPrice).value_or(0);
}

std::int64_t ExtendObject::GetCurrentPurchasePrice(const Tabula::ProductsRow& product) {
    return GetCurrentPurchasePrice(product, SystemManager::SaveData());
}

std::int64_t ExtendObject::GetCurrentPurchasePrice(const Tabula::ProductsRow& product, const SaveData& save) {
    const std::int32_t rank = GetCurrentLevel(product, save);
    if (!RankInTable(product._ProductID, rank)) return -1;
    const auto* row = PriceRow(product._ProductID, rank == 0 ? 1 : rank + 1);
    if (!row) return -1;  // the top rank
    return Price(row->_PurchasePrice).value_or(-1);
}

void ExtendObject::LevelUp(const Tabula::ProductsRow& product) { LevelUp(product, SystemManager::SaveData()); }

void ExtendObject::LevelUp(const Tabula::ProductsRow& product, SaveData& save) {
    // The top rank has no next price (-1): buying it would add money and pass rank 30.
    const std::int64_t price = GetCurrentPurchasePrice(product, save);
    if (price < 0) {
        engine::Log::Error("Product " + std::to_string(product._ProductID) + " is at its top rank; no rank-up");
        return;
    }
    save.Money -= price;
    if (auto* entry = FindLevel(save, product._ProductID)) ++entry->Level;
    else save.ProductLevels.push_back(ProductLevel{product._ProductID, 1});
}

bool ExtendObject::IsCustomerOn(const Tabula::CustomersRow& customer) {
    return IsCustomerOn(customer, SystemManager::SaveData());
}

bool ExtendObject::IsCustomerOn(const Tabula::CustomersRow& customer, const SaveData& save) {
    if (IsCustomerTevri(customer)) {
        for (const auto& entry : save.UnlockIllusts)
            if (entry.IllustID == kTevriIllustId) return true;
        return false;
    }
    for (const std::int32_t productId : customer._MustProducts)
        if (RankOf(save, productId) == 0) return false;
    return true;
}

bool ExtendObject::IsCustomerTevri(const Tabula::CustomersRow& customer) {
    return customer._CustomerID == kTevriCustomerId;
}

float ExtendObject::ProductCallTime(const Tabula::CustomersRow& customer) {
    return customer._Enable ? GameSettings::ProductCallTime : GameSettings::EventProductCallTime;
}

float ExtendObject::CustomerChangeTime(const Tabula::CustomersRow& customer) {
    return customer._Enable ? GameSettings::CustomerChangeTime : GameSettings::EventCustomerChangeTime;
}

IllustState ExtendObject::State(const Tabula::IllustsRow& illust) { return State(illust, SystemManager::SaveData()); }

IllustState ExtendObject::State(const Tabula::IllustsRow& illust, const SaveData& save) {
    for (const auto& entry : save.UnlockIllusts)
        if (entry.IllustID == illust._IllustsID) return entry.Status;
    return IllustState::Lock;
}

bool ExtendObject::IsFree(const Tabula::ItemsRow& item) { return item._Type == static_cast<std::int32_t>(ItemType::Free); }

}  // namespace Utilities
