#include "core/Utilities/Orvell/Encryption/AES.h"

#include <cstdint>
#include <span>
#include <vector>

#include "core/Utilities/Orvell/Encryption/Base64.h"
#include "core/Utilities/Orvell/Encryption/Rijndael.h"
#include "engine/Settings.h"

namespace Utilities::Orvell::Encryption {
namespace {

constexpr std::size_t kBytes = 32;

std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

bool SizesFit(std::string_view key, std::string_view iv, std::string* error) {
    if (key.size() == kBytes && iv.size() == kBytes) return true;
    if (error) *error = "the cipher key and vector settings must be 32 characters each";
    return false;
}

}  // namespace

std::string AES::ConfiguredKey() { return engine::Settings::Get("save.cipher-key", "Lp4Tn8Wk2Hs6Qd1Zj9Xe3Vc7Ry5Mb0Fa"); }

std::string AES::ConfiguredIV() { return engine::Settings::Get("save.cipher-iv", "Nq7Bd2Kx9Wm4Tf6Hy1Lz8Pc3Vs5Jr0Ge"); }

std::string AES::SettingsProblem() {
    for (const auto& [name, value] : {std::pair{"save.cipher-key", ConfiguredKey()}, std::pair{"save.cipher-iv", ConfiguredIV()}}) {
        if (value.size() == kBytes) continue;
        const std::string where = engine::Settings::Source(name);
        return std::string("the setting ") + name + (where.empty() ? "" : " (from " + where + ")") +
               " must be 32 characters long, not " + std::to_string(value.size());
    }
    return "";
}

std::optional<std::string> AES::Encrypt(std::string_view text, std::string* error) {
    return Encrypt(text, ConfiguredKey(), ConfiguredIV(), error);
}

std::optional<std::string> AES::Decrypt(std::string_view text, std::string* error) {
    return Decrypt(text, ConfiguredKey(), ConfiguredIV(), error);
}

std::optional<std::string> AES::Encrypt(std::string_view text, std::string_view key, std::string_view iv,
                                        std::string* error) {
    if (!SizesFit(key, iv, error)) return std::nullopt;
    const Rijndael cipher(Bytes(key), BlockSize / 8);
    return Base64::Encode(EncryptCbcPkcs7(cipher, Bytes(iv), Bytes(text)));
}

std::optional<std::string> AES::Decrypt(std::string_view text, std::string_view key, std::string_view iv,
                                        std::string* error) {
    if (!SizesFit(key, iv, error)) return std::nullopt;
    const auto encrypted = Base64::Decode(text);
    if (!encrypted) {
        if (error) *error = "the text is not Base64";
        return std::nullopt;
    }
    const Rijndael cipher(Bytes(key), BlockSize / 8);
    std::vector<std::uint8_t> plain;
    if (!DecryptCbcPkcs7(cipher, Bytes(iv), *encrypted, plain, error)) return std::nullopt;
    return std::string(plain.begin(), plain.end());
}

}  // namespace Utilities::Orvell::Encryption
