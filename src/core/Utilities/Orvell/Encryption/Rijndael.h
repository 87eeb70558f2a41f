#pragma once
// The Rijndael block cipher for every block and key size it defines (128, 192 or 256 bits
// each). AES is the 128-bit-block case; the save file uses 256-bit blocks, which common
// cipher libraries do not offer, so the cipher is our own. Rounds run on precomputed tables
// that fold SubBytes and MixColumns into one lookup per byte; decryption uses the
// equivalent inverse cipher, whose middle round keys are premixed. Lookups indexed by data
// are not constant-time, which is fine for a file on the player's own machine. Where the
// processor has AES instructions, 128- and 256-bit blocks run on them instead, with the
// same results.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Utilities::Orvell::Encryption {

class Rijndael {
public:
    static constexpr std::size_t kMaxBlockBytes = 32;

    // How the rounds run: the lookup tables anywhere, or the processor's AES instructions
    // (x86 AES-NI, for 128- and 256-bit blocks).
    enum class Path { Tables, ProcessorAes };
    // The fastest path this processor has for the block size.
    static Path BestPath(std::size_t blockBytes);

    // key: 16, 24 or 32 bytes; blockBytes: 16, 24 or 32. Other sizes throw std::invalid_argument.
    // A path the processor lacks falls back to the tables; path() tells which runs.
    Rijndael(std::span<const std::uint8_t> key, std::size_t blockBytes);
    Rijndael(std::span<const std::uint8_t> key, std::size_t blockBytes, Path path);

    std::size_t BlockBytes() const { return std::size_t(nb_) * 4; }
    int Rounds() const { return nr_; }
    Path path() const { return path_; }

    // One block of BlockBytes() bytes; in and out may be the same buffer.
    void EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const;
    void DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const;
    // count consecutive blocks, several at a time (no block depends on another); in and out
    // may be the same buffer.
    void DecryptBlocks(const std::uint8_t* in, std::uint8_t* out, std::size_t count) const;

private:
    static constexpr std::size_t kMaxRoundKeyWords = 8 * 15;  // 256-bit blocks, 14 rounds

    int nb_;  // block length in 32-bit columns
    int nk_;  // key length in 32-bit words
    int nr_;  // rounds
    Path path_ = Path::Tables;
    // One word per column, its first byte highest; nb_ words per round.
    std::array<std::uint32_t, kMaxRoundKeyWords> encryptKeys_{};
    // The same rounds last to first, the middle ones through InvMixColumns.
    std::array<std::uint32_t, kMaxRoundKeyWords> decryptKeys_{};
};

// Cipher-block chaining with PKCS#7 padding (1 to block-size bytes, each holding the count).
std::vector<std::uint8_t> EncryptCbcPkcs7(const Rijndael& cipher, std::span<const std::uint8_t> iv,
                                          std::span<const std::uint8_t> plain);
// False with a reason when the length is no whole number of blocks or the padding is wrong.
bool DecryptCbcPkcs7(const Rijndael& cipher, std::span<const std::uint8_t> iv,
                     std::span<const std::uint8_t> encrypted, std::vector<std::uint8_t>& plain,
                     std::string* error = nullptr);

}  // namespace Utilities::Orvell::Encryption
