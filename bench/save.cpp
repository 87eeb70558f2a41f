// The save file's cost: serialising, enciphering and atomically writing a mid-game save,
// and loading it back. The cipher alone, beside OpenSSL, is in cipher.cpp.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "core/Json/JsonMapper.h"
#include "core/SystemManager.h"
#include "core/Utilities/Orvell/Encryption/AES.h"
#include "engine/DataFolder.h"
#include "engine/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;
using namespace Utilities::Orvell::Encryption;

// A save late in the game: many cards, every product, every thread, a full large table.
class MidGame {
public:
    MidGame() {
        folder_ = fs::temp_directory_path() / ("salvora2-bench-save-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        engine::DataFolder::SetOverride(folder_);
        engine::PlayerPrefs::OpenInMemory();
        SystemManager::Register(&manager_);
        SystemManager::RegistedUserData();
        SaveData& save = SystemManager::SaveData();
        save.UserName = "\xE3\x83\x9F\xE3\x82\xA2 Manager";
        save.Money = 47500000000;
        save.ShopID = 4;
        save.AppealLevel = 9;
        for (int id = 2; id <= 23; ++id) save.UnlockIllusts.push_back({id, Utilities::IllustState::Normal});
        save.ProductLevels.clear();
        for (int id = 1; id <= 24; ++id) save.ProductLevels.push_back({id, 20});
        for (int level = 2; level <= 9; ++level) save.LineData.SetItem("Level", level);
        for (int id = 11; id <= 29; ++id) save.LineData.SetItem(id < 16 ? "Items" : "Event", id);
        for (int area = 0; area < 35; ++area) save.TableData.TableItems.push_back({area % 24 + 1, area});
        for (int id = 1; id <= 21; ++id) save.CanPurchaseItemIDs.push_back(id + 1);
        json_ = JsonMapper::ToJson(save);
    }
    ~MidGame() {
        engine::DataFolder::ClearOverride();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    const std::string& Json() const { return json_; }

private:
    fs::path folder_;
    SystemManager manager_;
    std::string json_;
};

MidGame& Game() {
    static MidGame game;
    return game;
}

void BM_ToJson(benchmark::State& state) {
    Game();
    const SaveData& save = SystemManager::SaveData();
    for (auto _ : state) benchmark::DoNotOptimize(JsonMapper::ToJson(save));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(Game().Json().size()));
}

void BM_FromJson(benchmark::State& state) {
    Game();
    for (auto _ : state) benchmark::DoNotOptimize(JsonMapper::ToObject<SaveData>(Game().Json()));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(Game().Json().size()));
}

void BM_EncryptBase64(benchmark::State& state) {
    Game();
    for (auto _ : state) benchmark::DoNotOptimize(AES::Encrypt(Game().Json()));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(Game().Json().size()));
}

// JSON, cipher and the atomic write with its flush to disk: what a pause or quit costs.
void BM_FullSave(benchmark::State& state) {
    Game();
    for (auto _ : state) benchmark::DoNotOptimize(SystemManager::SetSaveData());
}

// Read, decipher, parse and catch up: what start-up costs.
void BM_Load(benchmark::State& state) {
    Game();
    SystemManager::SetSaveData();
    for (auto _ : state) SystemManager::LoadingSaveData();
}

}  // namespace

BENCHMARK(BM_ToJson);
BENCHMARK(BM_FromJson);
BENCHMARK(BM_EncryptBase64);
BENCHMARK(BM_FullSave);
BENCHMARK(BM_Load);
