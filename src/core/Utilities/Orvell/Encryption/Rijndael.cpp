#include "core/Utilities/Orvell/Encryption/Rijndael.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "core/Utilities/Orvell/Encryption/RijndaelAesNi.h"

namespace Utilities::Orvell::Encryption {
namespace {

constexpr std::uint8_t RotateLeft(std::uint8_t value, int bits) {
    return std::uint8_t((value << bits) | (value >> (8 - bits)));
}

// Walks the field's multiplicative group with generator 3 and its inverse together, so each
// element meets its inverse, then applies the affine map.
constexpr std::array<std::uint8_t, 256> MakeSubstitution() {
    std::array<std::uint8_t, 256> box{};
    std::uint8_t p = 1, q = 1;
    do {
        p = std::uint8_t(p ^ (p << 1) ^ ((p & 0x80) ? 0x1B : 0));  // p * 3
        q = std::uint8_t(q ^ (q << 1));                              // q / 3
        q = std::uint8_t(q ^ (q << 2));
        q = std::uint8_t(q ^ (q << 4));
        if (q & 0x80) q = std::uint8_t(q ^ 0x09);
        const std::uint8_t affine =
            std::uint8_t(q ^ RotateLeft(q, 1) ^ RotateLeft(q, 2) ^ RotateLeft(q, 3) ^ RotateLeft(q, 4));
        box[p] = std::uint8_t(affine ^ 0x63);
    } while (p != 1);
    box[0] = 0x63;  // zero has no inverse
    return box;
}

constexpr std::array<std::uint8_t, 256> Invert(const std::array<std::uint8_t, 256>& box) {
    std::array<std::uint8_t, 256> inverse{};
    for (int i = 0; i < 256; ++i) inverse[box[i]] = std::uint8_t(i);
    return inverse;
}

constexpr std::array<std::uint8_t, 256> kSub = MakeSubstitution();
constexpr std::array<std::uint8_t, 256> kInvSub = Invert(kSub);
static_assert(kSub[0x00] == 0x63 && kSub[0x01] == 0x7C && kSub[0x53] == 0xED && kSub[0xFF] == 0x16);

constexpr std::uint8_t Times2(std::uint8_t value) {
    return std::uint8_t((value << 1) ^ ((value & 0x80) ? 0x1B : 0));
}

constexpr std::uint8_t Times(std::uint8_t value, int factor) {
    std::uint8_t product = 0;
    for (; factor; factor >>= 1, value = Times2(value))
        if (factor & 1) product = std::uint8_t(product ^ value);
    return product;
}

// A state column as one word whose bytes lie in memory in row order, so a block's bytes
// and the round keys load and store as words on either byte order.
constexpr std::uint32_t Column(std::uint8_t row0, std::uint8_t row1, std::uint8_t row2, std::uint8_t row3) {
    if constexpr (std::endian::native == std::endian::little)
        return std::uint32_t(row0) | std::uint32_t(row1) << 8 | std::uint32_t(row2) << 16 | std::uint32_t(row3) << 24;
    else
        return std::uint32_t(row0) << 24 | std::uint32_t(row1) << 16 | std::uint32_t(row2) << 8 | row3;
}

using Table = std::array<std::uint32_t, 256>;

// Table r maps a byte in row r to its column's share of the round result: the substituted
// byte times column r of the mixing matrix, whose columns are its first one turned down.
constexpr std::array<Table, 4> MakeRoundTables(const std::array<std::uint8_t, 256>& box,
                                               std::array<int, 4> matrixColumn) {
    std::array<Table, 4> tables{};
    for (std::size_t r = 0; r < 4; ++r)
        for (std::size_t x = 0; x < 256; ++x) {
            std::uint8_t share[4];
            for (std::size_t k = 0; k < 4; ++k) share[(k + r) % 4] = Times(box[x], matrixColumn[k]);
            tables[r][x] = Column(share[0], share[1], share[2], share[3]);
        }
    return tables;
}

constexpr std::array<Table, 4> kEncrypt = MakeRoundTables(kSub, {2, 1, 1, 3});
constexpr std::array<Table, 4> kDecrypt = MakeRoundTables(kInvSub, {14, 9, 13, 11});
static_assert(kEncrypt[0][0x00] == Column(0xC6, 0x63, 0x63, 0xA5));
static_assert(kEncrypt[3][0xFF] == Column(0x16, 0x16, 0x3A, 0x2C));
static_assert(kDecrypt[0][0x00] == Column(0x51, 0xF4, 0xA7, 0x50));
static_assert(kDecrypt[1][0xFF] == Column(0x42, 0xD0, 0xB8, 0x57));

using State = std::array<std::uint32_t, 8>;

// Row r of a column word: its byte at memory offset r.
[[gnu::always_inline]] inline std::uint8_t Byte(const State& state, int column, int row) {
    constexpr bool little = std::endian::native == std::endian::little;
    return std::uint8_t(state[std::size_t(column)] >> (little ? 8 * row : 24 - 8 * row));
}

// Row r of the state moves left by Offset(r) columns; rows 2 and 3 move further in the
// 256-bit block.
template <int Nb>
constexpr int Offset(int row) {
    return row == 0 ? 0 : Nb == 8 && row > 1 ? row + 1 : row;
}

// Where row r of column c comes from: the column the shift brings there, from the right on
// the way in and from the left on the way out.
template <int Nb, bool Inverse>
constexpr int Source(int column, int row) {
    return Inverse ? (column + Nb - Offset<Nb>(row)) % Nb : (column + Offset<Nb>(row)) % Nb;
}

// A middle round: shift, substitute and mix through the tables, then add the round key.
// The index sequence spells out every column, so each source is a constant.
template <int Nb, bool Inverse, std::size_t... C>
[[gnu::always_inline]] inline void Round(const State& in, State& out, const std::uint32_t* key,
                                         std::index_sequence<C...>) {
    const auto& t = Inverse ? kDecrypt : kEncrypt;
    ((out[C] = t[0][Byte(in, C, 0)] ^ t[1][Byte(in, Source<Nb, Inverse>(C, 1), 1)] ^
               t[2][Byte(in, Source<Nb, Inverse>(C, 2), 2)] ^ t[3][Byte(in, Source<Nb, Inverse>(C, 3), 3)] ^ key[C]),
     ...);
}

// The last round does not mix: shift, substitute, add the key.
template <int Nb, bool Inverse, std::size_t... C>
[[gnu::always_inline]] inline void LastRound(const State& in, State& out, const std::uint32_t* key,
                                             std::index_sequence<C...>) {
    const auto& box = Inverse ? kInvSub : kSub;
    ((out[C] = Column(box[Byte(in, C, 0)], box[Byte(in, Source<Nb, Inverse>(C, 1), 1)],
                      box[Byte(in, Source<Nb, Inverse>(C, 2), 2)], box[Byte(in, Source<Nb, Inverse>(C, 3), 3)]) ^
               key[C]),
     ...);
}

// Both directions: the decryption keys come last round first and premixed, so the
// inverse cipher has the forward one's shape.
template <int Nb, bool Inverse>
void Cipher(const std::uint32_t* keys, int rounds, const std::uint8_t* in, std::uint8_t* out) {
    constexpr auto columns = std::make_index_sequence<Nb>();
    State a, b;
    std::memcpy(a.data(), in, 4 * Nb);
    for (int c = 0; c < Nb; ++c) a[c] ^= keys[c];
    int round = 1;
    for (; round + 1 < rounds; round += 2) {  // two at a time: the states trade places
        Round<Nb, Inverse>(a, b, keys + round * Nb, columns);
        Round<Nb, Inverse>(b, a, keys + (round + 1) * Nb, columns);
    }
    if (round < rounds) {
        Round<Nb, Inverse>(a, b, keys + round * Nb, columns);
        a = b;
    }
    LastRound<Nb, Inverse>(a, b, keys + rounds * Nb, columns);
    std::memcpy(out, b.data(), 4 * Nb);
}

template <bool Inverse>
void Cipher(int nb, const std::uint32_t* keys, int rounds, const std::uint8_t* in, std::uint8_t* out) {
    switch (nb) {
        case 4: return Cipher<4, Inverse>(keys, rounds, in, out);
        case 6: return Cipher<6, Inverse>(keys, rounds, in, out);
        default: return Cipher<8, Inverse>(keys, rounds, in, out);
    }
}

// InvMixColumns of one round-key column: the decryption tables of the substituted bytes
// undo the substitution and leave only the inverse matrix.
std::uint32_t InvMixColumn(std::uint32_t column) {
    std::uint8_t b[4];
    std::memcpy(b, &column, 4);
    return kDecrypt[0][kSub[b[0]]] ^ kDecrypt[1][kSub[b[1]]] ^ kDecrypt[2][kSub[b[2]]] ^ kDecrypt[3][kSub[b[3]]];
}

bool Fail(std::string* error, const char* reason) {
    if (error) *error = reason;
    return false;
}

}  // namespace

Rijndael::Path Rijndael::BestPath(std::size_t blockBytes) {
    return (blockBytes == 16 || blockBytes == 32) && aesni::Available() ? Path::ProcessorAes : Path::Tables;
}

Rijndael::Rijndael(std::span<const std::uint8_t> key, std::size_t blockBytes)
    : Rijndael(key, blockBytes, BestPath(blockBytes)) {}

Rijndael::Rijndael(std::span<const std::uint8_t> key, std::size_t blockBytes, Path path) {
    if (key.size() != 16 && key.size() != 24 && key.size() != 32)
        throw std::invalid_argument("Rijndael key must be 16, 24 or 32 bytes");
    if (blockBytes != 16 && blockBytes != 24 && blockBytes != 32)
        throw std::invalid_argument("Rijndael block must be 16, 24 or 32 bytes");
    nb_ = int(blockBytes / 4);
    nk_ = int(key.size() / 4);
    nr_ = std::max(nb_, nk_) + 6;
    path_ = path == Path::ProcessorAes ? BestPath(blockBytes) : Path::Tables;

    // The expansion runs on bytes, column by column, as the cipher defines it.
    const int words = nb_ * (nr_ + 1);
    std::uint8_t expanded[kMaxRoundKeyWords * 4];
    std::copy(key.begin(), key.end(), expanded);
    std::uint8_t roundConstant = 1;
    for (int i = nk_; i < words; ++i) {
        std::uint8_t temp[4];
        std::copy_n(&expanded[(i - 1) * 4], 4, temp);
        if (i % nk_ == 0) {
            const std::uint8_t first = temp[0];
            temp[0] = std::uint8_t(kSub[temp[1]] ^ roundConstant);
            temp[1] = kSub[temp[2]];
            temp[2] = kSub[temp[3]];
            temp[3] = kSub[first];
            roundConstant = Times2(roundConstant);
        } else if (nk_ > 6 && i % nk_ == 4) {
            for (auto& byte : temp) byte = kSub[byte];
        }
        for (int k = 0; k < 4; ++k) expanded[i * 4 + k] = std::uint8_t(expanded[(i - nk_) * 4 + k] ^ temp[k]);
    }
    std::memcpy(encryptKeys_.data(), expanded, std::size_t(words) * 4);
    for (int round = 0; round <= nr_; ++round)
        for (int c = 0; c < nb_; ++c) {
            const std::uint32_t column = encryptKeys_[std::size_t((nr_ - round) * nb_ + c)];
            decryptKeys_[std::size_t(round * nb_ + c)] = round == 0 || round == nr_ ? column : InvMixColumn(column);
        }
}

void Rijndael::EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
    if (path_ == Path::ProcessorAes) return aesni::Encrypt(nb_, encryptKeys_.data(), nr_, in, out, 1);
    Cipher<false>(nb_, encryptKeys_.data(), nr_, in, out);
}

void Rijndael::DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const { DecryptBlocks(in, out, 1); }

void Rijndael::DecryptBlocks(const std::uint8_t* in, std::uint8_t* out, std::size_t count) const {
    if (path_ == Path::ProcessorAes) return aesni::Decrypt(nb_, decryptKeys_.data(), nr_, in, out, count);
    // The table rounds keep the processor's units busy already: two blocks side by side ran
    // no faster than one after the other.
    const std::size_t bytes = BlockBytes();
    for (std::size_t i = 0; i < count; ++i) Cipher<true>(nb_, decryptKeys_.data(), nr_, in + i * bytes, out + i * bytes);
}

std::vector<std::uint8_t> EncryptCbcPkcs7(const Rijndael& cipher, std::span<const std::uint8_t> iv,
                                          std::span<const std::uint8_t> plain) {
    const std::size_t block = cipher.BlockBytes();
    if (iv.size() != block) throw std::invalid_argument("the vector must be one block long");
    const std::size_t pad = block - plain.size() % block;  // 1 .. block: a full block when aligned
    std::vector<std::uint8_t> data(plain.begin(), plain.end());
    data.insert(data.end(), pad, std::uint8_t(pad));
    // The chain lives in a local block, which nothing else can alias, so the mixing-in
    // runs a word or more at a time.
    std::uint8_t chain[Rijndael::kMaxBlockBytes];
    std::copy_n(iv.data(), block, chain);
    for (std::size_t at = 0; at < data.size(); at += block) {
        for (std::size_t k = 0; k < block; ++k) chain[k] ^= data[at + k];
        cipher.EncryptBlock(chain, chain);
        std::copy_n(chain, block, &data[at]);
    }
    return data;
}

bool DecryptCbcPkcs7(const Rijndael& cipher, std::span<const std::uint8_t> iv,
                     std::span<const std::uint8_t> encrypted, std::vector<std::uint8_t>& plain,
                     std::string* error) {
    const std::size_t block = cipher.BlockBytes();
    if (iv.size() != block) throw std::invalid_argument("the vector must be one block long");
    if (encrypted.empty() || encrypted.size() % block != 0)
        return Fail(error, "the ciphertext is not a whole number of blocks");
    // No block's deciphering waits for another's: all go at once, then each is unchained
    // with the ciphertext before it.
    std::vector<std::uint8_t> data(encrypted.size());
    cipher.DecryptBlocks(encrypted.data(), data.data(), encrypted.size() / block);
    for (std::size_t k = 0; k < block; ++k) data[k] ^= iv[k];
    // Eight bytes a step through locals: a byte store could alias the vector itself, which
    // would keep the compiler from widening a byte loop.
    const std::uint8_t* previous = encrypted.data();
    std::uint8_t* unchained = data.data() + block;
    const std::size_t count = data.size() - block;
    std::size_t k = 0;
    for (; k + 8 <= count; k += 8) {
        std::uint64_t word, before;
        std::memcpy(&word, unchained + k, 8);
        std::memcpy(&before, previous + k, 8);
        word ^= before;
        std::memcpy(unchained + k, &word, 8);
    }
    for (; k < count; ++k) unchained[k] ^= previous[k];
    const std::size_t pad = data.back();
    if (pad < 1 || pad > block) return Fail(error, "the padding is invalid");
    for (std::size_t k = data.size() - pad; k < data.size(); ++k)
        if (data[k] != pad) return Fail(error, "the padding is invalid");
    data.resize(data.size() - pad);
    plain = std::move(data);
    return true;
}

}  // namespace Utilities::Orvell::Encryption
