#pragma once
// The save file's cipher: Rijndael with a 256-bit key and 256-bit blocks, chained blocks,
// PKCS#7 padding, and Base64 text outside. The key and the vector are settings
// ("save.cipher-key", "save.cipher-iv", 32 ASCII characters each) whose defaults are the
// values the game ships with; files can only be read with the values they were written with.
#include <optional>
#include <string>
#include <string_view>

namespace Utilities::Orvell::Encryption {

class AES {
public:
    static constexpr int KeySize = 256;
    static constexpr int BlockSize = 256;

    // UTF-8 text -> Base64 of the ciphertext. No result (and a reason) when the configured
    // key or vector is not 32 bytes long.
    static std::optional<std::string> Encrypt(std::string_view text, std::string* error = nullptr);
    // Base64 (blanks and line ends ignored) -> deciphered text. No result, with a reason that
    // never shows key material, for bad Base64, a length that is no whole number of blocks,
    // or padding that does not check (the usual sign of another key).
    static std::optional<std::string> Decrypt(std::string_view text, std::string* error = nullptr);

    // The same with explicit key and vector bytes (32 each).
    static std::optional<std::string> Encrypt(std::string_view text, std::string_view key, std::string_view iv,
                                              std::string* error = nullptr);
    static std::optional<std::string> Decrypt(std::string_view text, std::string_view key, std::string_view iv,
                                              std::string* error = nullptr);

    static std::string ConfiguredKey();
    static std::string ConfiguredIV();
    // What is wrong with the configured key or vector, naming the setting, where it is set
    // and why (never its value); "" when both are 32 bytes long.
    static std::string SettingsProblem();
};

}  // namespace Utilities::Orvell::Encryption
