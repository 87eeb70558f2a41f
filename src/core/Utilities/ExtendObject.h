#pragma once
// Game rules asked of one table row: a product's rank and prices and its rank-up, whether a
// customer can come, an illustration's state, a customer's order and stay intervals. The
// one-argument forms work on the registered manager's save (SystemManager::SaveData); the
// forms with a save work on that one.
#include <cstdint>
#include <string>

#include "core/Utilities/States.h"
#include "core/Utilities/VoidDelegate.h"

class SaveData;
namespace engine {
class GameObject;
class Image;
class RawImage;
class WebAddress;
}  // namespace engine
namespace Tabula {
struct CustomersRow;
struct IllustsRow;
struct ItemsRow;
struct ProductsRow;
}  // namespace Tabula

namespace Utilities {

struct ExtendObject {
    // The product's rank, 0 when it is not stocked.
    static std::int32_t GetCurrentLevel(const Tabula::ProductsRow& product);
    static std::int32_t GetCurrentLevel(const Tabula::ProductsRow& product, const SaveData& save);
    // What one order earns at the current rank (rank 1 when not stocked).
    static std::int64_t GetCurrentSellingPrice(const Tabula::ProductsRow& product);
    static std::int64_t GetCurrentSellingPrice(const Tabula::ProductsRow& product, const SaveData& save);
    // The price of the next rank (rank 1 when not stocked); -1 at the top rank.
    static std::int64_t GetCurrentPurchasePrice(const Tabula::ProductsRow& product);
    static std::int64_t GetCurrentPurchasePrice(const Tabula::ProductsRow& product, const SaveData& save);
    // Buys the next rank: pays its price and raises the rank, stocking the product at rank 1
    // the first time. The caller has checked the money and that a next rank exists.
    static void LevelUp(const Tabula::ProductsRow& product);
    static void LevelUp(const Tabula::ProductsRow& product, SaveData& save);

    // Customer 10 comes once illustration 20 is recorded (in any state); every other
    // customer once each product it wants is stocked.
    static bool IsCustomerOn(const Tabula::CustomersRow& customer);
    static bool IsCustomerOn(const Tabula::CustomersRow& customer, const SaveData& save);
    // Customer 10, the sibling title's heroine.
    static bool IsCustomerTevri(const Tabula::CustomersRow& customer);
    // Regular customers order every 9.5 s and stay 180 s; event customers 0.1 s and 10 s.
    static float ProductCallTime(const Tabula::CustomersRow& customer);
    static float CustomerChangeTime(const Tabula::CustomersRow& customer);

    // The recorded state of the illustration, Lock when it is not recorded.
    static IllustState State(const Tabula::IllustsRow& illust);
    static IllustState State(const Tabula::IllustsRow& illust, const SaveData& save);
    // Items bought with game money only.
    static bool IsFree(const Tabula::ItemsRow& item);

    // Shows a picture downloaded from url (https) in image once it has arrived, then calls
    // completion. The request lives on the image's own object and gives up after 120 s; a
    // failed or timed-out download changes nothing and skips the completion.
    static void LoadingTexture(engine::Image* image, const std::string& url, VoidDelegate completion = nullptr);
    static void LoadingTexture(engine::RawImage* image, const std::string& url, VoidDelegate completion = nullptr);
    // The same from an address whose origin the caller knows (a picture beside its list).
    static void LoadingTexture(engine::Image* image, const engine::WebAddress& address, VoidDelegate completion = nullptr);
    static void LoadingTexture(engine::RawImage* image, const engine::WebAddress& address,
                               VoidDelegate completion = nullptr);
    // Moves object and everything below it to the named render layer ("Spotlight", "Pickup").
    static void ChangeLayer(engine::GameObject* object, const std::string& layerName);
};

}  // namespace Utilities
