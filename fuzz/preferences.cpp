// preferences.txt as the game opens it at start: whatever the file holds reads or is left
// out, and what was read is written back and reads again to the same values, so a damaged
// line never spreads to the next write.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "engine/PlayerPrefs.h"

namespace {

namespace prefs = engine::PlayerPrefs;

std::filesystem::path gFolder;

// Every key the game uses, each read as the game reads it.
constexpr const char* kKeys[] = {"Key_TutorialScene", "PrefKey.Review",     "PrefKey.Reviewed", "PrefKey.Informations",
                                 "PrefKey.Tips",      "PrefKey.TextAD",     "PrefKey.TipsIndex", "PrefKey.TextADIndex",
                                 "PrefKey.SPItemCount", "PrefKey.OnlyDiaItem", "SoundVolume_BGM", "SoundVolume_SE",
                                 "Settings_SwitchSound", "Settings_SwitchBGM"};

std::string Snapshot() {
    std::string out;
    for (const char* key : kKeys) {
        out += std::to_string(prefs::GetInt(key, -7)) + "|" + std::to_string(prefs::GetFloat(key, -7.5f)) + "|" +
               prefs::GetString(key, "-") + "\n";
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietEngine();
    gFolder = fuzz::ScratchFolder("preferences");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = gFolder / "preferences.txt";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    prefs::Open(file);
    const std::string read = Snapshot();
    prefs::SetString("fuzz.mark", "x");  // something to write
    fuzz::Require(prefs::Flush(), "the store writes what it read");
    prefs::OpenInMemory();
    prefs::Open(file);
    fuzz::Require(Snapshot() == read, "what was read reads again the same once written");
    prefs::OpenInMemory();
    return 0;
}
