// The content the build generates: every asset name the game forms from its tables exists,
// the manifest describes the shipped bundles, and generating again gives the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "core/net/DocumentAddress.h"
#include "engine/AtomicFile.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/bundles/BundleArchive.h"
#include "engine/bundles/BundlePacker.h"
#include "engine/bundles/Sha256.h"
#include "engine/render/OutsidePicture.h"
#include "engine/render/Texture.h"
#include "support/TempDataFolder.h"
#include "tables/sheets/Customers.h"
#include "tables/sheets/Illusts.h"
#include "tables/sheets/Items.h"
#include "tables/sheets/Lines.h"
#include "tables/sheets/Products.h"
#include "tables/sheets/Shops.h"

namespace {

const std::filesystem::path kContent = testsupport::BinaryDir() / "content";

class GeneratedContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const auto manifestBundle = engine::ReadWholeFile(kContent / "StreamingAssets/AssetBundles2/Android/Android");
        ASSERT_TRUE(manifestBundle) << "the build has not generated " << kContent;
        const auto archive = engine::BundleArchive::Parse(*manifestBundle);
        ASSERT_TRUE(archive);
        const auto* asset = archive->Find(engine::kManifestAssetName);
        ASSERT_NE(asset, nullptr);
        manifest_ = new engine::AssetBundleManifest(*engine::AssetBundleManifest::Parse(archive->Bytes(*asset)));
        bundles_ = new std::map<std::string, engine::BundleArchive>();
        for (const auto& name : manifest_->GetAllAssetBundles()) {
            auto bytes = engine::ReadWholeFile(kContent / "remote/AssetBundles2/Android" / name);
            ASSERT_TRUE(bytes) << name;
            ASSERT_EQ(engine::Sha256Hex(*bytes), manifest_->GetAssetBundleHash(name)) << name;
            ASSERT_EQ(bytes->size(), manifest_->Find(name)->size) << name;
            auto parsed = engine::BundleArchive::Parse(std::move(*bytes));
            ASSERT_TRUE(parsed) << name;
            bundles_->emplace(name, std::move(*parsed));
        }
    }
    static void TearDownTestSuite() {
        delete manifest_;
        delete bundles_;
    }

    // Missing asset names of one bundle, as the screens ask for them (letter case ignored).
    static std::vector<std::string> Missing(const std::string& bundle, const std::vector<std::string>& names,
                                            engine::AssetKind kind = engine::AssetKind::Texture) {
        std::vector<std::string> missing;
        const auto it = bundles_->find(bundle);
        for (const auto& name : names) {
            const auto* entry = it == bundles_->end() ? nullptr : it->second.Find(name);
            if (!entry || entry->kind != kind) missing.push_back(name);
        }
        return missing;
    }

    // One picture of a bundle, decoded; empty when it is missing.
    static engine::PixelBuffer Picture(const std::string& bundleName, const std::string& name) {
        const engine::BundleArchive& bundle = bundles_->at(bundleName);
        const auto* asset = bundle.Find(name);
        EXPECT_NE(asset, nullptr) << name;
        const std::string_view bytes = asset ? bundle.Bytes(*asset) : std::string_view{};
        auto texture = engine::Texture::LoadMemory({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        return texture ? texture->ReadPixels() : engine::PixelBuffer{};
    }

    static std::string Numbered(const char* prefix, int id) { return prefix + std::to_string(id) + ".png"; }

    static inline engine::AssetBundleManifest* manifest_ = nullptr;
    static inline std::map<std::string, engine::BundleArchive>* bundles_ = nullptr;
};

TEST_F(GeneratedContent, ManifestListsTheTenBundlesInDownloadOrder) {
    EXPECT_EQ(manifest_->GetAllAssetBundles(),
              (std::vector<std::string>{"sprites/products", "sprites/sofas", "sprites/shops", "sprites/items",
                                        "sprites/illusts", "sprites/stamps", "sprites/customers", "sounds/bgm",
                                        "sounds/se", "sounds/loopse"}));
}

TEST_F(GeneratedContent, EveryPictureTheTablesNameExists) {
    std::vector<std::string> products, productsLower, sofas, shops, items, illusts, stamps, customers;
    for (const auto& row : Tabula::Products::Instance().Rows) {
        products.push_back(Numbered("ID_", row._ProductID));
        products.push_back("ID_" + std::to_string(row._ProductID) + "_Shadow.png");  // the silhouette
        productsLower.push_back(Numbered("id_", row._ProductID));  // the start-up preload's spelling
    }
    for (const auto& row : Tabula::Shops::Instance().Rows) {
        sofas.push_back(Numbered("ID_", row._ShopID));
        shops.push_back(Numbered("id_", row._ShopID));
    }
    for (const auto& row : Tabula::Items::Instance().Rows)
        if (row._Type != 3) items.push_back(Numbered("id_", row._ItemID));  // special items share a template picture
    for (const auto& row : Tabula::Illusts::Instance().Rows) illusts.push_back(Numbered("ID_", row._IllustsID));
    for (const auto& row : Tabula::Lines::Instance().Rows) {
        if (row._MessageType == "Image") illusts.push_back("ID_" + row._MessageValue + ".png");
        if (row._MessageType == "Stamp") {
            char name[16];
            std::snprintf(name, sizeof name, "%02d.png", std::stoi(row._MessageValue));
            stamps.push_back(name);
        }
    }
    for (const auto& row : Tabula::Customers::Instance().Rows)
        if (row._Enable) customers.push_back(row._Object + ".png");
    ASSERT_FALSE(stamps.empty());

    EXPECT_EQ(Missing("sprites/products", products), std::vector<std::string>{});
    EXPECT_EQ(Missing("sprites/products", productsLower), std::vector<std::string>{});
    EXPECT_EQ(Missing("sprites/sofas", sofas), std::vector<std::string>{});
    EXPECT_EQ(Missing("sprites/shops", shops), std::vector<std::string>{});
    EXPECT_EQ(Missing("sprites/items", items), std::vector<std::string>{});
    EXPECT_EQ(Missing("sprites/illusts", illusts), std::vector<std::string>{});
    EXPECT_EQ(Missing("sprites/stamps", stamps), std::vector<std::string>{});
    EXPECT_EQ(Missing("sprites/customers", customers), std::vector<std::string>{});
}

TEST_F(GeneratedContent, ProductPicturesCarryNoNameAndTheirSilhouettesAreWhite) {
    const auto picture = [](const std::string& name) { return Picture("sprites/products", name); };
    for (const auto& row : Tabula::Products::Instance().Rows) {
        const std::string id = "ID_" + std::to_string(row._ProductID);
        const engine::PixelBuffer product = picture(id + ".png");
        const engine::PixelBuffer shadow = picture(id + "_Shadow.png");
        ASSERT_FALSE(product.empty() || shadow.empty()) << id;
        // Below the glass and the plate, where a name band would stand, the picture is clear.
        float below = 0;
        for (int y = product.height * 232 / 256; y < product.height; ++y)
            for (int x = 0; x < product.width; ++x) below = std::max(below, product.At(x, y).a);
        EXPECT_LT(below, 0.02f) << id << " has something drawn under the product";
        bool white = true;
        for (int y = 0; y < shadow.height; ++y)
            for (int x = 0; x < shadow.width; ++x) {
                const engine::Color c = shadow.At(x, y);
                white = white && (c.a < 0.02f || (c.r > 0.98f && c.g > 0.98f && c.b > 0.98f));
            }
        EXPECT_TRUE(white) << id << "_Shadow.png";
    }
}

TEST_F(GeneratedContent, CardPicturesCarryNoName) {
    // A locked card is shown as "???" and the screens write the name in the player's language,
    // so the picture's foot, under the figure, holds nothing but the card's own shading.
    for (const auto& row : Tabula::Illusts::Instance().Rows) {
        const engine::PixelBuffer card = Picture("sprites/illusts", Numbered("ID_", row._IllustsID));
        ASSERT_FALSE(card.empty()) << row._IllustsID;
        float spread = 0;
        for (int y = card.height * 860 / 960; y < card.height * 884 / 960; ++y) {
            const engine::Color first = card.At(card.width / 5, y);
            for (int x = card.width / 5; x < card.width * 4 / 5; ++x) {
                const engine::Color c = card.At(x, y);
                spread = std::max({spread, std::abs(c.r - first.r), std::abs(c.g - first.g), std::abs(c.b - first.b)});
            }
        }
        EXPECT_LT(spread, 0.03f) << "card " << row._IllustsID << " has something written across its foot";
    }
}

TEST_F(GeneratedContent, CustomerPicturesCarryNoName) {
    // The list writes a customer's name in the player's language (or "???" before the first
    // visit), so the portrait holds no lettering but the number, drawn dark on gold.
    for (const auto& row : Tabula::Customers::Instance().Rows) {
        const engine::PixelBuffer portrait = Picture("sprites/customers", row._Object + ".png");
        ASSERT_FALSE(portrait.empty()) << row._Object;
        int white = 0;
        for (int y = 0; y < portrait.height; ++y)
            for (int x = 0; x < portrait.width; ++x) {
                const engine::Color c = portrait.At(x, y);
                white += c.a > 0.9f && c.r > 0.97f && c.g > 0.97f && c.b > 0.97f;
            }
        EXPECT_EQ(white, 0) << row._Object << " has white lettering on it";
    }
}

TEST_F(GeneratedContent, EverySoundNameExistsAsAClipOfItsBundle) {
    const auto clips = [](std::vector<std::string> names) {
        for (auto& name : names) name += ".wav";
        return names;
    };
    EXPECT_EQ(Missing("sounds/se",
                      clips({"system_ok", "system_cancel", "text_key_type", "level_up", "chat_message", "heart_get",
                             "heart_button", "table_product_advent", "table_product_get", "table_cheer"}),
                      engine::AssetKind::Audio),
              std::vector<std::string>{});
    EXPECT_EQ(Missing("sounds/loopse", clips({"phone_vibration"}), engine::AssetKind::Audio), std::vector<std::string>{});
    EXPECT_EQ(Missing("sounds/bgm", clips({"table", "table_event"}), engine::AssetKind::Audio), std::vector<std::string>{});
}

// The customer figures are animated templates, checked in CustomerFiguresTest.cpp.
TEST_F(GeneratedContent, PackagedPicturesExistForEveryCard) {
    // A packaged resource is named without its file extension.
    const auto exists = [](const std::filesystem::path& folder, const std::string& stem) {
        std::error_code ec;
        for (const auto& item : std::filesystem::directory_iterator(kContent / "Resources" / folder, ec))
            if (item.path().stem() == stem) return true;
        return false;
    };
    for (const auto& row : Tabula::Illusts::Instance().Rows)
        EXPECT_TRUE(exists("Sprites/Illusts", "ID_" + std::to_string(row._IllustsID))) << row._IllustsID;
}

// Offline the lists are read from the content folder, so their pictures must be there too,
// named beside them, and pass the check every downloaded picture passes.
TEST_F(GeneratedContent, TheWebListsNameOnlyPicturesBesideThem) {
    const auto folder = kContent / "web" / "json";
    std::vector<std::string> pictures;
    const auto banners = nlohmann::json::parse(*engine::ReadWholeFile(folder / "banners.json"));
    for (const auto& tile : banners) pictures.push_back(tile.at("image").get<std::string>());
    const auto promotion = nlohmann::json::parse(*engine::ReadWholeFile(folder / "app_pr.json"));
    for (const auto& tile : promotion.at("Android")) pictures.push_back(tile.at("icon").get<std::string>());
    EXPECT_EQ(pictures.size(), 5u);
    for (const std::string& picture : pictures) {
        EXPECT_TRUE(WWWKit::StaysBesideDocument(picture)) << picture;
        const auto bytes = engine::ReadWholeFile(folder / picture);
        ASSERT_TRUE(bytes) << picture;
        std::string why;
        EXPECT_TRUE(engine::CheckOutsidePicture(*bytes, &why)) << picture << ": " << why;
    }
}

TEST_F(GeneratedContent, GeneratingAgainGivesTheSameBytes) {
    testsupport::TempDataFolder folder;
    const auto tool = testsupport::BinaryDir() / "content-tools/salvora_content_gen";
    const std::string command = "'" + tool.string() + "' --out '" + folder.path().string() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // The bundles' staging and the resources packaged with the game (customer figures, cards).
    for (const char* part : {"staging", "Resources"}) {
        std::size_t compared = 0;
        for (const auto& item : std::filesystem::recursive_directory_iterator(kContent / part)) {
            if (!item.is_regular_file()) continue;
            const auto relative = std::filesystem::relative(item.path(), kContent);
            EXPECT_EQ(engine::ReadWholeFile(item.path()), engine::ReadWholeFile(folder.path() / relative)) << relative;
            ++compared;
        }
        EXPECT_GT(compared, 0u) << part;
    }
}

}  // namespace
