// The save file's cipher: the block function against published answers, the chaining and
// padding against OpenSSL, and the Base64 text layer.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/Utilities/Orvell/Encryption/AES.h"
#include "core/Utilities/Orvell/Encryption/Base64.h"
#include "core/Utilities/Orvell/Encryption/Rijndael.h"
#include "engine/Random.h"
#include "engine/Settings.h"

namespace {

using namespace Utilities::Orvell::Encryption;
using Bytes = std::vector<std::uint8_t>;

// Reads the digits two at a time in base 16, so 32 digits make 16 bytes in the order they are
// written. stoi throws on a pair that does not start as a number, which fails the test that asked.
Bytes Hex(std::string_view text) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) bytes.push_back(std::uint8_t(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
    return bytes;
}

// Takes the low 8 bits of one Next64 draw for each byte. After a Seed the bytes depend on the
// order and size of the calls, so adding a call in a test changes the data that follows it.
Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count);
    for (auto& byte : bytes) byte = std::uint8_t(engine::Random::Next64());
    return bytes;
}

// One published answer as hex text. The lengths carry meaning: the test takes the block size from
// plain and the key size from key, so 48 digits of plain ask for a 192-bit block.
struct BlockVector {
    const char* source;
    const char* key;
    const char* plain;
    const char* cipher;
};

// FIPS-197 appendices B and C (AES, 128-bit blocks), and Brian Gladman's Rijndael vector set
// for the larger blocks (key 2b7e1516..., plaintext 3243f6a8...), as carried in the Bouncy
// Castle test suite (RijndaelTest.java).
const BlockVector kBlockVectors[] = {
    {"FIPS-197 B", "2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e0370734",
     "3925841d02dc09fbdc118597196a0b32"},
    {"FIPS-197 C.1", "000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff",
     "69c4e0d86a7b0430d8cdb78070b4c55a"},
    {"FIPS-197 C.2", "000102030405060708090a0b0c0d0e0f1011121314151617", "00112233445566778899aabbccddeeff",
     "dda97ca4864cdfe06eaf70a0ec0d7191"},
    {"FIPS-197 C.3", "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
     "00112233445566778899aabbccddeeff", "8ea2b7ca516745bfeafc49904b496089"},
    {"Gladman 192/256", "2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe",
     "3243f6a8885a308d313198a2e03707344a4093822299f31d", "0ebacf199e3315c2e34b24fcc7c46ef4388aa475d66c194c"},
    {"Gladman 256/128", "2b7e151628aed2a6abf7158809cf4f3c",
     "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
     "7d15479076b69a46ffb3b3beae97ad8313f622f67fedb487de9f06b9ed9c8f19"},
    {"Gladman 256/192", "2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da5",
     "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
     "5d7101727bb25781bf6715b0e6955282b9610e23a43c2eb062699f0ebf5887b2"},
    {"Gladman 256/256", "2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe",
     "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
     "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a"},
};

// The tables, and the processor's AES instructions where this machine has them.
std::vector<Rijndael::Path> PathsHere() {
    // The tables come first and are listed on any machine, so a test looping over the result runs
    // at least once. The question is asked for 32-byte blocks, the size the save file uses.
    std::vector<Rijndael::Path> paths{Rijndael::Path::Tables};
    if (Rijndael::BestPath(32) == Rijndael::Path::ProcessorAes) paths.push_back(Rijndael::Path::ProcessorAes);
    return paths;
}

// The block size handed to the cipher is the byte count of the plain text: 16, 24 or 32.
TEST(RijndaelBlock, MatchesPublishedAnswersForEveryBlockSizeOnEveryPath) {
    for (const Rijndael::Path path : PathsHere()) {
        for (const auto& vector : kBlockVectors) {
            SCOPED_TRACE(std::string(vector.source) + (path == Rijndael::Path::Tables ? " (tables)" : " (AES instructions)"));
            const Bytes key = Hex(vector.key), plain = Hex(vector.plain), expected = Hex(vector.cipher);
            const Rijndael cipher(key, plain.size(), path);
            Bytes out(plain.size());
            cipher.EncryptBlock(plain.data(), out.data());
            EXPECT_EQ(out, expected);
            // Decrypts the published answer and not the bytes made above, so a fault in encryption
            // cannot hide or cause one in decryption.
            cipher.DecryptBlock(expected.data(), out.data());
            EXPECT_EQ(out, plain);
        }
    }
}

// The instructions take several blocks at once and the rest one by one, so runs of every
// length around those groups must come out as the tables make them, in place as well.
TEST(RijndaelBlock, ProcessorInstructionsGiveTheTablesBytes) {
    // Without the instructions both ciphers below would run the tables and the comparison would
    // prove nothing.
    if (Rijndael::BestPath(32) != Rijndael::Path::ProcessorAes) GTEST_SKIP() << "no AES instructions here";
    engine::Random::Seed(29);
    for (const std::size_t blockBytes : {16u, 32u}) {
        for (const std::size_t keyBytes : {16u, 24u, 32u}) {
            const Bytes key = RandomBytes(keyBytes);
            const Rijndael tables(key, blockBytes, Rijndael::Path::Tables);
            const Rijndael instructions(key, blockBytes, Rijndael::Path::ProcessorAes);
            // The constructor may settle on another path than the one asked for, so this makes
            // sure the two ciphers really differ before their output is compared.
            ASSERT_EQ(instructions.path(), Rijndael::Path::ProcessorAes);
            for (const std::size_t blocks : {1u, 2u, 3u, 4u, 5u, 7u, 8u, 9u, 12u, 17u}) {
                SCOPED_TRACE(testing::Message() << blockBytes * 8 << "-bit blocks, " << keyBytes * 8 << "-bit key, "
                                                << blocks << " blocks");
                const Bytes data = RandomBytes(blocks * blockBytes);
                Bytes expected(data.size()), out(data.size());
                // Encryption is called once for each block, with at moving in steps of blockBytes;
                // decryption further down gets the whole run in one call, which is where the
                // grouping matters.
                for (std::size_t at = 0; at < data.size(); at += blockBytes) {
                    tables.EncryptBlock(&data[at], &expected[at]);
                    instructions.EncryptBlock(&data[at], &out[at]);
                }
                EXPECT_EQ(out, expected);
                // The random data now serves as ciphertext. A block cipher is a one-to-one map, so
                // any block decrypts to something, and both paths must give the same bytes.
                // expected is overwritten here and holds the decrypted run from now on.
                tables.DecryptBlocks(data.data(), expected.data(), blocks);
                instructions.DecryptBlocks(data.data(), out.data(), blocks);
                EXPECT_EQ(out, expected);
                // Works on a copy with input and output in the same buffer. Code that stored a
                // block before it had read the ones still needed from that group would differ from
                // expected.
                Bytes inPlace = data;
                instructions.DecryptBlocks(inPlace.data(), inPlace.data(), blocks);
                EXPECT_EQ(inPlace, expected);
            }
        }
    }
}

// Each call has one wrong size only: a 20-byte key with a good 16-byte block, then a good 32-byte
// key with a 20-byte block. So each throw can come from one check alone.
TEST(RijndaelBlock, RejectsSizesItDoesNotDefine) {
    const Bytes key(32, 0);
    EXPECT_THROW(Rijndael(Bytes(20, 0), 16), std::invalid_argument);
    EXPECT_THROW(Rijndael(key, 20), std::invalid_argument);
}

// SP 800-38A F.2.5: CBC-AES256 over four blocks. Our chaining pads, so a fifth block of
// padding follows the published four.
TEST(RijndaelCbc, MatchesTheAes256CbcKnownAnswer) {
    const Bytes key = Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Bytes iv = Hex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = Hex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const Bytes expected = Hex(
        "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
        "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
    const Rijndael cipher(key, 16);
    const Bytes out = EncryptCbcPkcs7(cipher, iv, plain);
    // 64 bytes are already four whole blocks, so PKCS#7 adds a full block of 16 and the result has
    // 80. This has to be an ASSERT, because the next line takes the first 64 bytes by iterator.
    ASSERT_EQ(out.size(), plain.size() + 16);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 64), expected);
    Bytes back;
    ASSERT_TRUE(DecryptCbcPkcs7(cipher, iv, out, back));
    EXPECT_EQ(back, plain);
}

// EVP pads with PKCS#7 unless told otherwise, so its output can be compared directly with
// EncryptCbcPkcs7. Key and vector are passed as bare pointers: the cipher reads 32 bytes of key
// and 16 of vector whatever the vectors hold.
Bytes OpenSslAes256Cbc(const Bytes& key, const Bytes& iv, const Bytes& plain) {
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    // Padding adds between 1 and 16 bytes, so 16 more than the plain text is room enough for both
    // calls.
    Bytes out(plain.size() + 16);
    int length = 0, tail = 0;
    EVP_EncryptInit_ex(context, EVP_aes_256_cbc(), nullptr, key.data(), iv.data());
    EVP_EncryptUpdate(context, out.data(), &length, plain.data(), int(plain.size()));
    // Update writes the whole blocks it has and Final the padded last one, which must go right
    // after them. For 17 bytes each writes 16.
    EVP_EncryptFinal_ex(context, out.data() + length, &tail);
    EVP_CIPHER_CTX_free(context);
    // Cuts the spare room: 17 bytes of plain text had a buffer of 33, and 16 + 16 = 32 are kept.
    // Left uncut, the sizes would not match in the comparison.
    out.resize(std::size_t(length + tail));
    return out;
}

TEST(RijndaelCbc, AgreesWithOpenSslOnRandomDataAt128BitBlocks) {
    engine::Random::Seed(20261226);
    // The lengths sit just below, on and just above the 16-byte block edges, where the pad count
    // jumps from 1 to 16. Zero bytes still give one block, made of padding alone.
    for (const std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 1000u}) {
        SCOPED_TRACE(length);
        const Bytes key = RandomBytes(32), iv = RandomBytes(16), plain = RandomBytes(length);
        const Rijndael cipher(key, 16);
        EXPECT_EQ(EncryptCbcPkcs7(cipher, iv, plain), OpenSslAes256Cbc(key, iv, plain));
    }
}

TEST(RijndaelCbc, PadsOneToThirtyTwoBytesAtTheSaveFileBlockSize) {
    engine::Random::Seed(7);
    const Bytes key = RandomBytes(32), iv = RandomBytes(32);
    const Rijndael cipher(key, 32);
    // 31 bytes need a single pad byte, 0 and 32 need 32 of them, and 33 needs 31. These are the
    // two ends of the range and the step next to it.
    for (const std::size_t length : {0u, 31u, 32u, 33u}) {
        SCOPED_TRACE(length);
        const Bytes plain = RandomBytes(length);
        const Bytes sealed = EncryptCbcPkcs7(cipher, iv, plain);
        // Worked through: 31 / 32 + 1 = 1 block, 33 / 32 + 1 = 2 blocks or 64 bytes.
        EXPECT_EQ(sealed.size(), (length / 32 + 1) * 32);  // aligned text gets a whole pad block
        Bytes back;
        ASSERT_TRUE(DecryptCbcPkcs7(cipher, iv, sealed, back));
        EXPECT_EQ(back, plain);
    }
}

// A save sealed on one path opens on the other, whatever its length (the unchaining runs
// eight bytes a step with a tail).
TEST(RijndaelCbc, EveryPathOpensWhatTheOthersSeal) {
    engine::Random::Seed(2029);
    const Bytes key = RandomBytes(32), iv = RandomBytes(32);
    const auto paths = PathsHere();
    for (const std::size_t length : {0u, 1u, 31u, 32u, 100u, 255u, 4096u, 5000u}) {
        SCOPED_TRACE(length);
        const Bytes plain = RandomBytes(length);
        // The tables' output is the yardstick. Where the processor has no AES instructions, paths
        // holds the tables alone and the loops below only check them against themselves.
        const Bytes sealed = EncryptCbcPkcs7(Rijndael(key, 32, Rijndael::Path::Tables), iv, plain);
        for (const Rijndael::Path sealer : paths) {
            EXPECT_EQ(EncryptCbcPkcs7(Rijndael(key, 32, sealer), iv, plain), sealed);
            for (const Rijndael::Path opener : paths) {
                Bytes back;
                ASSERT_TRUE(DecryptCbcPkcs7(Rijndael(key, 32, opener), iv, sealed, back));
                EXPECT_EQ(back, plain);
            }
        }
    }
}

TEST(RijndaelCbc, RefusesCiphertextThatCannotBeOurs) {
    const Bytes key(32, 1), iv(32, 2);
    const Rijndael cipher(key, 32);
    Bytes plain;
    std::string error;
    // Sealed text is never empty, since even empty plain text gets a block of padding; so empty
    // input is refused and not read as an empty save.
    EXPECT_FALSE(DecryptCbcPkcs7(cipher, iv, Bytes{}, plain, &error));
    // 33 bytes are one block and one byte over, which chaining cannot produce. The message must
    // speak of blocks, which tells this refusal from the padding one below.
    EXPECT_FALSE(DecryptCbcPkcs7(cipher, iv, Bytes(33, 0), plain, &error));
    EXPECT_NE(error.find("blocks"), std::string::npos);

    // Hand-made last blocks whose padding is wrong: a zero count, a count over the block,
    // and a count whose bytes disagree.
    const auto sealLastBlock = [&](Bytes block) {
        // Does by hand what CBC does for a first block, XOR with the vector and then encrypt, but
        // adds no padding. Decryption therefore gets back exactly the bytes chosen here, bad count
        // included. The block is passed by value, so the caller's copy stays as it was.
        for (std::size_t k = 0; k < 32; ++k) block[k] ^= iv[k];
        cipher.EncryptBlock(block.data(), block.data());
        return block;
    };
    Bytes zero(32, 'a');
    zero[31] = 0;
    // Every byte is 33, so the bytes agree with the count and only the check against the block
    // size of 32 can refuse it.
    Bytes tooLong(32, 33);
    Bytes mixed(32, 'a');
    mixed[31] = 3;
    mixed[30] = 3;  // mixed[29] stays 'a'
    for (const Bytes& block : {zero, tooLong, mixed}) {
        // Emptied for each block, so that a message left by an earlier refusal cannot satisfy the
        // check.
        error.clear();
        EXPECT_FALSE(DecryptCbcPkcs7(cipher, iv, sealLastBlock(block), plain, &error));
        EXPECT_NE(error.find("padding"), std::string::npos);
    }
    // The counterpart of mixed: the last three bytes are 3, so the padding holds, 32 - 3 = 29
    // bytes remain, and the refusals above are shown to come from the padding and not from the
    // hand-made sealing.
    Bytes good(32, 'a');
    good[31] = good[30] = good[29] = 3;
    ASSERT_TRUE(DecryptCbcPkcs7(cipher, iv, sealLastBlock(good), plain));
    EXPECT_EQ(plain.size(), 29u);
}

// The plain texts from zero to six bytes go through each tail length: one byte left over gives two
// equal signs, two give one, none gives none. The last case reaches the two signs of the alphabet:
// FB FF FE splits into the 6-bit values 62, 63, 63, 62, which are + / / +.
TEST(Base64, EncodesTheStandardAlphabetWithPadding) {
    const struct {
        std::string plain, text;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xfe", "+//+"}};
    for (const auto& c : cases) {
        const Bytes bytes(c.plain.begin(), c.plain.end());
        EXPECT_EQ(Base64::Encode(bytes), c.text);
        // Decode returns an optional, so the empty text must give an empty list of bytes and not a
        // failure.
        EXPECT_EQ(Base64::Decode(c.text), bytes) << c.text;
    }
}

// The bad texts fail in different ways: a group of three digits, a foreign character, a digit
// after an equal sign, a single digit (6 bits, less than a byte), text after the padding, the
// minus of the URL alphabet, and padding with no digits.
TEST(Base64, SkipsBlanksAndLineEndsButNothingElse) {
    EXPECT_EQ(Base64::Decode(" Zm9v\r\nYmFy\n\t"), Bytes({'f', 'o', 'o', 'b', 'a', 'r'}));
    for (const char* bad : {"Zm9", "Zm9v!", "Zg=a", "Z===", "Zg==Zm9v", "Zm-v", "===="})
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
}

// Overrides in engine::Settings outlive the test that sets them. TearDown also runs when an ASSERT
// leaves a test early, so the next one starts again from the shipped key and vector.
class SaveCipher : public ::testing::Test {
protected:
    void TearDown() override { engine::Settings::ClearOverrides(); }
};

TEST_F(SaveCipher, RoundTripsTextWithTheShippedSettings) {
    // 29 bytes: the backslash escapes are plain characters here, and the last two bytes are one
    // UTF-8 letter, which must come back untouched. With 3 bytes of padding that makes one block
    // of 32.
    const std::string text = "{\"UserName\":\"\\u30DF\\u30A2\"}\xC3\xA9";
    const auto sealed = AES::Encrypt(text);
    ASSERT_TRUE(sealed);
    // The Base64 text must be one unbroken line, although the reader would skip blanks and line
    // ends.
    EXPECT_EQ(sealed->find_first_of("\r\n "), std::string::npos);
    EXPECT_EQ(Base64::Decode(*sealed)->size(), (text.size() / 32 + 1) * 32);
    EXPECT_EQ(AES::Decrypt(*sealed), text);
    EXPECT_EQ(AES::Decrypt(*sealed + "\n"), text);  // a line end after the text is harmless
    EXPECT_EQ(AES::Encrypt(text), sealed);          // same vector every time: same file
}

TEST_F(SaveCipher, FailsForAnotherKeyBadBase64AndBadLength) {
    const auto sealed = AES::Encrypt(std::string(100, 'x'));
    ASSERT_TRUE(sealed);
    std::string error;
    // This key has the required 32 characters, so the length check lets it through and the failure
    // has to come from the padding after decryption. About one wrong key in 256 happens to leave a
    // last byte of 1, which is valid padding; the inputs here are fixed, so the outcome repeats,
    // but another text or key may need a second choice.
    engine::Settings::SetOverride("save.cipher-key", "Zz9Yy8Xx7Ww6Vv5Uu4Tt3Ss2Rr1Qq0Pp");
    EXPECT_FALSE(AES::Decrypt(*sealed, &error));
    EXPECT_NE(error.find("padding"), std::string::npos);
    // Back to the shipped key, so the two refusals below are caused by their text alone.
    engine::Settings::ClearOverrides();

    EXPECT_FALSE(AES::Decrypt("not base64 at all!", &error));
    EXPECT_EQ(error, "the text is not Base64");
    EXPECT_FALSE(AES::Decrypt(Base64::Encode(Bytes(48, 7)), &error));  // one and a half blocks
}

// The value has 18 characters where 32 are needed. The message has to name the wanted length but
// not repeat the value, since the setting is part of the cipher's secret.
TEST_F(SaveCipher, RefusesKeySettingsOfTheWrongLengthWithoutShowingThem) {
    engine::Settings::SetOverride("save.cipher-iv", "short-vector-value");
    std::string error;
    EXPECT_FALSE(AES::Encrypt("x", &error));
    EXPECT_EQ(error.find("short-vector-value"), std::string::npos);
    EXPECT_NE(error.find("32"), std::string::npos);
}

}  // namespace
