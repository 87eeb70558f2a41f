#pragma once
// Rijndael rounds on the processor's AES instructions (x86 AES-NI with SSSE3 and SSE4.1),
// for 128-bit blocks (plain AES rounds) and 256-bit blocks. An AES instruction works on a
// 128-bit state, so a 256-bit block runs as its two halves: before each round the bytes the
// wider ShiftRows moves across the halves are blended over and shuffled into the places the
// instruction's own ShiftRows takes them from, which leaves SubBytes, MixColumns and the
// round key to the instruction as they are. The round keys are the table cipher's own.
#include <cstddef>
#include <cstdint>

namespace Utilities::Orvell::Encryption::aesni {

// Whether this processor has the instructions (always false off x86).
bool Available();

// blocks consecutive blocks of nb columns (4 or 8), in and out may be the same buffer.
// keys: the forward round keys, or the equivalent inverse cipher's for Decrypt.
void Encrypt(int nb, const std::uint32_t* keys, int rounds, const std::uint8_t* in, std::uint8_t* out,
             std::size_t blocks);
// Decrypts several blocks at once: they do not depend on each other.
void Decrypt(int nb, const std::uint32_t* keys, int rounds, const std::uint8_t* in, std::uint8_t* out,
             std::size_t blocks);

}  // namespace Utilities::Orvell::Encryption::aesni
