// The save file's cost: serialising, enciphering and atomically writing a mid-game save,
// and loading it back; OpenSSL's AES-256-CBC on the same bytes gives the scale of our
// Rijndael (128-bit blocks for a like-for-like comparison, 256-bit as the file uses).
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "core/Json/JsonMapper.h"
#include "core/SystemManager.h"
#include "core/Utilities/Orvell/Encryption/AES.h"
#include "core/Utilities/Orvell/Encryption/Rijndael.h"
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

const std::vector<std::uint8_t>& Key() {
    static const std::vector<std::uint8_t> key(32, 0x5A);
    return key;
}

std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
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

void BM_OurRijndaelCbc(benchmark::State& state) {
    Game();
    const std::size_t block = std::size_t(state.range(0));
    const Rijndael cipher(Key(), block);
    const std::vector<std::uint8_t> iv(block, 0x11);
    for (auto _ : state) benchmark::DoNotOptimize(EncryptCbcPkcs7(cipher, iv, Bytes(Game().Json())));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(Game().Json().size()));
}

void BM_OpenSslAes256Cbc(benchmark::State& state) {
    Game();
    const std::vector<std::uint8_t> iv(16, 0x11);
    const auto plain = Bytes(Game().Json());
    std::vector<std::uint8_t> out(plain.size() + 16);
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    for (auto _ : state) {
        int length = 0, tail = 0;
        EVP_EncryptInit_ex(context, EVP_aes_256_cbc(), nullptr, Key().data(), iv.data());
        EVP_EncryptUpdate(context, out.data(), &length, plain.data(), int(plain.size()));
        EVP_EncryptFinal_ex(context, out.data() + length, &tail);
        benchmark::DoNotOptimize(out.data());
    }
    EVP_CIPHER_CTX_free(context);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(plain.size()));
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
BENCHMARK(BM_OurRijndaelCbc)->Arg(16)->Arg(32);
BENCHMARK(BM_OpenSslAes256Cbc);
BENCHMARK(BM_FullSave);
BENCHMARK(BM_Load);
