// settings.conf in the data folder as the game reads it: any file gives each setting a value
// (its own or the default), the cipher settings a verdict, and the log no line breaks of its
// own making.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "core/Utilities/Orvell/Encryption/AES.h"
#include "core/Utilities/PlayerSettingsValue.h"
#include "engine/DataFolder.h"
#include "engine/Settings.h"

namespace {

std::filesystem::path gFolder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietEngine();
    gFolder = fuzz::ScratchFolder("settings");
    engine::DataFolder::SetOverride(gFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(gFolder / "settings.conf", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    engine::Settings::Reload();
    using Utilities::PlayerSettingsValue;
    for (const std::string& address : {PlayerSettingsValue::URL_ASSETBUNDLE(), PlayerSettingsValue::URL_INFORMATION_JSON(),
                                       PlayerSettingsValue::URL_APP_PR(), PlayerSettingsValue::URL_BANNERS()})
        fuzz::Require(address.find('\n') == std::string::npos, "a setting is one line");
    PlayerSettingsValue::ContentFolder();
    const std::string problem = Utilities::Orvell::Encryption::AES::SettingsProblem();
    const bool fits = Utilities::Orvell::Encryption::AES::ConfiguredKey().size() == 32 &&
                      Utilities::Orvell::Encryption::AES::ConfiguredIV().size() == 32;
    fuzz::Require(problem.empty() == fits, "a cipher setting is refused exactly when it is not 32 bytes");
    for (const char* name : {"save.cipher-key", "save.cipher-iv", "platform.store", "url.banners"})
        engine::Settings::Source(name);
    return 0;
}
