#include "core/Utilities/Orvell/Encryption/Rijndael.h"

#include <algorithm>
#include <stdexcept>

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

// Row r of the state moves left by kShift[nb][r] columns.
int Shift(int nb, int row) {
    static constexpr int kBy4[4] = {0, 1, 2, 3};
    static constexpr int kBy8[4] = {0, 1, 3, 4};
    return nb == 8 ? kBy8[row] : kBy4[row];
}

void AddRoundKey(std::uint8_t* state, const std::uint8_t* key, int bytes) {
    for (int i = 0; i < bytes; ++i) state[i] ^= key[i];
}

void MixColumns(std::uint8_t* state, int nb) {
    for (int c = 0; c < nb; ++c) {
        std::uint8_t* col = state + 4 * c;
        const std::uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
        const std::uint8_t all = std::uint8_t(a0 ^ a1 ^ a2 ^ a3);
        col[0] = std::uint8_t(a0 ^ all ^ Times2(std::uint8_t(a0 ^ a1)));
        col[1] = std::uint8_t(a1 ^ all ^ Times2(std::uint8_t(a1 ^ a2)));
        col[2] = std::uint8_t(a2 ^ all ^ Times2(std::uint8_t(a2 ^ a3)));
        col[3] = std::uint8_t(a3 ^ all ^ Times2(std::uint8_t(a3 ^ a0)));
    }
}

// The inverse matrix (14 11 13 9) factors as (5 0 4 0) followed by the forward one, so
// each column is premixed with 4 * (a0 ^ a2) and 4 * (a1 ^ a3), then mixed forward.
void InvMixColumns(std::uint8_t* state, int nb) {
    for (int c = 0; c < nb; ++c) {
        std::uint8_t* col = state + 4 * c;
        const std::uint8_t even = Times2(Times2(std::uint8_t(col[0] ^ col[2])));
        const std::uint8_t odd = Times2(Times2(std::uint8_t(col[1] ^ col[3])));
        col[0] ^= even;
        col[1] ^= odd;
        col[2] ^= even;
        col[3] ^= odd;
    }
    MixColumns(state, nb);
}

bool Fail(std::string* error, const char* reason) {
    if (error) *error = reason;
    return false;
}

}  // namespace

Rijndael::Rijndael(std::span<const std::uint8_t> key, std::size_t blockBytes) {
    if (key.size() != 16 && key.size() != 24 && key.size() != 32)
        throw std::invalid_argument("Rijndael key must be 16, 24 or 32 bytes");
    if (blockBytes != 16 && blockBytes != 24 && blockBytes != 32)
        throw std::invalid_argument("Rijndael block must be 16, 24 or 32 bytes");
    nb_ = int(blockBytes / 4);
    nk_ = int(key.size() / 4);
    nr_ = std::max(nb_, nk_) + 6;

    const int words = nb_ * (nr_ + 1);
    roundKeys_.assign(std::size_t(words) * 4, 0);
    std::copy(key.begin(), key.end(), roundKeys_.begin());
    std::uint8_t roundConstant = 1;
    for (int i = nk_; i < words; ++i) {
        std::uint8_t temp[4];
        std::copy_n(&roundKeys_[std::size_t(i - 1) * 4], 4, temp);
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
        for (int k = 0; k < 4; ++k)
            roundKeys_[std::size_t(i) * 4 + k] = std::uint8_t(roundKeys_[std::size_t(i - nk_) * 4 + k] ^ temp[k]);
    }
}

void Rijndael::EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
    const int bytes = nb_ * 4;
    std::uint8_t state[kMaxBlockBytes];
    std::uint8_t moved[kMaxBlockBytes];
    std::copy_n(in, bytes, state);
    AddRoundKey(state, roundKeys_.data(), bytes);
    for (int round = 1; round <= nr_; ++round) {
        // SubBytes and ShiftRows in one pass.
        for (int c = 0; c < nb_; ++c)
            for (int r = 0; r < 4; ++r) moved[r + 4 * c] = kSub[state[r + 4 * ((c + Shift(nb_, r)) % nb_)]];
        if (round != nr_) MixColumns(moved, nb_);
        AddRoundKey(moved, roundKeys_.data() + std::size_t(round) * bytes, bytes);
        std::copy_n(moved, bytes, state);
    }
    std::copy_n(state, bytes, out);
}

void Rijndael::DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
    const int bytes = nb_ * 4;
    std::uint8_t state[kMaxBlockBytes];
    std::uint8_t moved[kMaxBlockBytes];
    std::copy_n(in, bytes, state);
    for (int round = nr_; round >= 1; --round) {
        AddRoundKey(state, roundKeys_.data() + std::size_t(round) * bytes, bytes);
        if (round != nr_) InvMixColumns(state, nb_);
        // Inverse ShiftRows and inverse SubBytes in one pass.
        for (int c = 0; c < nb_; ++c)
            for (int r = 0; r < 4; ++r) moved[r + 4 * ((c + Shift(nb_, r)) % nb_)] = kInvSub[state[r + 4 * c]];
        std::copy_n(moved, bytes, state);
    }
    AddRoundKey(state, roundKeys_.data(), bytes);
    std::copy_n(state, bytes, out);
}

std::vector<std::uint8_t> EncryptCbcPkcs7(const Rijndael& cipher, std::span<const std::uint8_t> iv,
                                          std::span<const std::uint8_t> plain) {
    const std::size_t block = cipher.BlockBytes();
    if (iv.size() != block) throw std::invalid_argument("the vector must be one block long");
    const std::size_t pad = block - plain.size() % block;  // 1 .. block: a full block when aligned
    std::vector<std::uint8_t> data(plain.begin(), plain.end());
    data.insert(data.end(), pad, std::uint8_t(pad));
    const std::uint8_t* previous = iv.data();
    for (std::size_t at = 0; at < data.size(); at += block) {
        for (std::size_t k = 0; k < block; ++k) data[at + k] ^= previous[k];
        cipher.EncryptBlock(&data[at], &data[at]);
        previous = &data[at];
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
    std::vector<std::uint8_t> data(encrypted.size());
    const std::uint8_t* previous = iv.data();
    for (std::size_t at = 0; at < encrypted.size(); at += block) {
        cipher.DecryptBlock(&encrypted[at], &data[at]);
        for (std::size_t k = 0; k < block; ++k) data[at + k] ^= previous[k];
        previous = &encrypted[at];
    }
    const std::size_t pad = data.back();
    if (pad < 1 || pad > block) return Fail(error, "the padding is invalid");
    for (std::size_t k = data.size() - pad; k < data.size(); ++k)
        if (data[k] != pad) return Fail(error, "the padding is invalid");
    data.resize(data.size() - pad);
    plain = std::move(data);
    return true;
}

}  // namespace Utilities::Orvell::Encryption
