// A second Rijndael, written separately and as plainly as the published definition reads:
// the S-box comes from the multiplicative inverse in GF(2^8) and the affine map, MixColumns
// multiplies on the fly, nothing is shared with the game's cipher. Both must agree on random
// keys and blocks for every block size, and on CBC with PKCS#7 at the save file's 256 bits,
// on the tables and on the processor's AES instructions alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/Utilities/Orvell/Encryption/Rijndael.h"
#include "engine/Random.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Multiplies in GF(2^8) by shifting and adding, where adding is XOR. a doubles on each step, and
// when its top bit falls out the 0x1b brings it back into 8 bits. Mul(0x80, 2) skips the first bit
// of b, turns a into 0x1b, and returns that.
std::uint8_t Mul(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    while (b) {
        if (b & 1) product ^= a;
        a = std::uint8_t((a << 1) ^ ((a & 0x80) ? 0x1b : 0));
        b >>= 1;
    }
    return product;
}

// Tries each candidate until the product is 1; for 2 that is 0x8d. Zero has no inverse and stands
// for itself by definition. Each other value has one, so the last return only satisfies the
// language.
std::uint8_t Inverse(std::uint8_t a) {
    if (a == 0) return 0;
    for (int x = 1; x < 256; ++x)
        if (Mul(a, std::uint8_t(x)) == 1) return std::uint8_t(x);
    return 0;
}

// Bit i of the result is the XOR of five bits of the inverse, counted round the byte, with 0x63
// added on top. For input 1 the inverse is 1, the bits give 0x1f, and 0x63 ^ 0x1f = 0x7c.
std::uint8_t SubByte(std::uint8_t a) {
    const std::uint8_t b = Inverse(a);
    std::uint8_t out = 0x63;
    for (int i = 0; i < 8; ++i) {
        const int bit = ((b >> i) ^ (b >> ((i + 4) % 8)) ^ (b >> ((i + 5) % 8)) ^ (b >> ((i + 6) % 8)) ^
                         (b >> ((i + 7) % 8))) & 1;
        out ^= std::uint8_t(bit << i);
    }
    return out;
}

class ReferenceRijndael {
public:
    // Sizes are counted in 4-byte words and the longer of key and block sets the rounds. A 32-byte
    // block with a 16-byte key gives max(8, 4) + 6 = 14 rounds and 8 * 15 = 120 words of round
    // keys.
    ReferenceRijndael(const Bytes& key, int blockBytes) : nb_(blockBytes / 4), nk_(int(key.size()) / 4) {
        nr_ = std::max(nb_, nk_) + 6;
        // Key expansion into words of 4 bytes.
        const int words = nb_ * (nr_ + 1);
        w_.assign(std::size_t(words) * 4, 0);
        for (std::size_t i = 0; i < key.size(); ++i) w_[i] = key[i];
        // Doubled with Mul and not with a shift, because small keys with large blocks use it past
        // 0x80: the 120 words from a 4-word key take 29 steps.
        std::uint8_t rcon = 1;
        for (int i = nk_; i < words; ++i) {
            std::uint8_t t[4];
            for (int k = 0; k < 4; ++k) t[k] = w_[std::size_t(i - 1) * 4 + k];
            if (i % nk_ == 0) {
                // Kept aside because t[0] is overwritten first and the rotation still needs its
                // old value for t[3].
                const std::uint8_t first = t[0];
                t[0] = std::uint8_t(SubByte(t[1]) ^ rcon);
                t[1] = SubByte(t[2]);
                t[2] = SubByte(t[3]);
                t[3] = SubByte(first);
                rcon = Mul(rcon, 2);
            } else if (nk_ > 6 && i % nk_ == 4) {
                // Keys of 8 words get this extra substitution halfway between two rotated words,
                // without rotation or round constant.
                for (auto& byte : t) byte = SubByte(byte);
            }
            for (int k = 0; k < 4; ++k) w_[std::size_t(i) * 4 + k] = w_[std::size_t(i - nk_) * 4 + k] ^ t[k];
        }
    }

    // Expects exactly one block of the size given to the constructor. It leaves the key schedule
    // untouched, so one object can encrypt any number of blocks.
    Bytes Encrypt(const Bytes& in) const {
        // state[row][column] = in[row + 4 * column]
        std::vector<std::vector<std::uint8_t>> s(4, std::vector<std::uint8_t>(std::size_t(nb_)));
        for (int c = 0; c < nb_; ++c)
            for (int r = 0; r < 4; ++r) s[r][c] = in[std::size_t(r + 4 * c)];
        // One round key goes in before the first round, which is why the schedule holds nr_ + 1 of
        // them.
        AddRoundKey(s, 0);
        for (int round = 1; round <= nr_; ++round) {
            for (auto& row : s)
                for (auto& byte : row) byte = SubByte(byte);
            // Row r moves left by C_r columns; C_2, C_3 grow for the 256-bit block.
            const int shifts[4] = {0, 1, nb_ == 8 ? 3 : 2, nb_ == 8 ? 4 : 3};
            for (int r = 1; r < 4; ++r) {
                // The shifted row is built apart, since moving it in place would overwrite columns
                // still to be read. With 4 columns and a shift of 1, column 3 takes old column 0.
                std::vector<std::uint8_t> row(static_cast<std::size_t>(nb_));
                for (int c = 0; c < nb_; ++c) row[c] = s[r][(c + shifts[r]) % nb_];
                s[r] = row;
            }
            // The last round leaves out the column mixing, as the cipher defines it.
            if (round != nr_) {
                for (int c = 0; c < nb_; ++c) {
                    // Each of the four new bytes depends on all four old ones, so they are copied
                    // before the first is replaced.
                    const std::uint8_t a0 = s[0][c], a1 = s[1][c], a2 = s[2][c], a3 = s[3][c];
                    s[0][c] = Mul(a0, 2) ^ Mul(a1, 3) ^ a2 ^ a3;
                    s[1][c] = a0 ^ Mul(a1, 2) ^ Mul(a2, 3) ^ a3;
                    s[2][c] = a0 ^ a1 ^ Mul(a2, 2) ^ Mul(a3, 3);
                    s[3][c] = Mul(a0, 3) ^ a1 ^ a2 ^ Mul(a3, 2);
                }
            }
            AddRoundKey(s, round);
        }
        Bytes out(in.size());
        for (int c = 0; c < nb_; ++c)
            for (int r = 0; r < 4; ++r) out[std::size_t(r + 4 * c)] = s[r][c];
        return out;
    }

private:
    void AddRoundKey(std::vector<std::vector<std::uint8_t>>& s, int round) const {
        for (int c = 0; c < nb_; ++c)
            for (int r = 0; r < 4; ++r) s[r][c] ^= w_[std::size_t(round * nb_ + c) * 4 + r];
    }

    // Block and key length in 4-byte words, then the number of rounds, which needs the first two.
    int nb_, nk_, nr_;
    // The round keys end to end, 4 bytes a word and nb_ words a round.
    Bytes w_;
};

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count);
    for (auto& byte : bytes) byte = std::uint8_t(engine::Random::Next64());
    return bytes;
}

}  // namespace

// Eight random trials for each of nine size pairs on both paths. The reference only encrypts, so
// decryption is checked by the way back to the plain text. The path is printed from cipher.path(),
// the one really in use.
TEST(RijndaelReference, AgreesBlockByBlockForEveryKeyAndBlockSize) {
    using Utilities::Orvell::Encryption::Rijndael;
    engine::Random::Seed(20261226);
    for (const Rijndael::Path path : {Rijndael::Path::Tables, Rijndael::Path::ProcessorAes}) {
        for (int keyBytes : {16, 24, 32}) {
            for (int blockBytes : {16, 24, 32}) {
                for (int trial = 0; trial < 8; ++trial) {
                    const Bytes key = RandomBytes(std::size_t(keyBytes));
                    const Bytes plain = RandomBytes(std::size_t(blockBytes));
                    const Rijndael cipher(key, std::size_t(blockBytes), path);  // the tables where the processor lacks AES
                    Bytes encrypted(plain.size()), decrypted(plain.size());
                    cipher.EncryptBlock(plain.data(), encrypted.data());
                    EXPECT_EQ(encrypted, ReferenceRijndael(key, blockBytes).Encrypt(plain))
                        << "key " << keyBytes * 8 << " block " << blockBytes * 8 << " path " << int(cipher.path());
                    cipher.DecryptBlock(encrypted.data(), decrypted.data());
                    EXPECT_EQ(decrypted, plain);
                    Bytes inPlace = plain;  // one buffer for in and out
                    cipher.EncryptBlock(inPlace.data(), inPlace.data());
                    EXPECT_EQ(inPlace, encrypted);
                    cipher.DecryptBlock(inPlace.data(), inPlace.data());
                    EXPECT_EQ(inPlace, plain);
                }
            }
        }
    }
}

TEST(RijndaelReference, AgreesOnChainingAndPaddingAtTheSaveFileBlockSize) {
    using namespace Utilities::Orvell::Encryption;
    engine::Random::Seed(7);
    const Bytes key = RandomBytes(32), iv = RandomBytes(32);
    const ReferenceRijndael reference(key, 32);
    for (std::size_t length : {0u, 1u, 31u, 32u, 33u, 100u}) {
        const Bytes plain = RandomBytes(length);
        // CBC with PKCS#7, spelled out: pad to whole blocks, then chain from the vector.
        Bytes padded = plain;
        // Runs from 1 to 32: 31 bytes get 1, while 0 and 32 get a whole block of 32.
        const std::size_t pad = 32 - plain.size() % 32;
        padded.insert(padded.end(), pad, std::uint8_t(pad));
        // The vector takes the place of the previous ciphertext for the first block; from then on
        // each block is mixed with the one sealed before it.
        Bytes expected, previous = iv;
        for (std::size_t at = 0; at < padded.size(); at += 32) {
            Bytes block(padded.begin() + long(at), padded.begin() + long(at) + 32);
            for (std::size_t k = 0; k < 32; ++k) block[k] ^= previous[k];
            previous = reference.Encrypt(block);
            expected.insert(expected.end(), previous.begin(), previous.end());
        }
        EXPECT_EQ(EncryptCbcPkcs7(Rijndael(key, 32), iv, plain), expected) << length << " bytes";
    }
}
