// The save file as the game reads it at start-up: Base64 and cipher outside, the JSON of the
// whole save inside, then the launch-time catch-up. Whatever reads must write back, and the
// written text must read again to the same save: otherwise the next save would be lost.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "core/Json/JsonMapper.h"
#include "core/Utilities/Orvell/Encryption/AES.h"
#include "core/save/SaveData.h"

namespace {

using Utilities::Orvell::Encryption::AES;

std::string gKey, gIv;

void ReadLikeTheGame(std::string_view json) {
    auto save = JsonMapper::ToObject<SaveData>(json);
    if (!save) return;
    const std::string written = JsonMapper::ToJson(*save);
    const auto reread = JsonMapper::ToObject<SaveData>(written);
    fuzz::Require(reread.has_value(), "a save that was read reads again once written");
    fuzz::Require(JsonMapper::ToJson(*reread) == written, "a written save reads back to the same save");
    try {
        save->ResumeTableItems();
    } catch (const std::exception&) {
        return;  // the manager logs this and keeps the save as the catch-up left it
    }
    fuzz::Require(JsonMapper::ToObject<SaveData>(JsonMapper::ToJson(*save)).has_value(),
                  "the save after the catch-up can be written and read");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietEngine();
    gKey = AES::ConfiguredKey();
    gIv = AES::ConfiguredIV();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Almost no input survives the cipher's padding check, so the inner JSON is read
    // straight as well: that is where a hostile file does its work.
    ReadLikeTheGame(bytes);
    if (const auto json = AES::Decrypt(bytes, gKey, gIv)) ReadLikeTheGame(*json);
    return 0;
}
