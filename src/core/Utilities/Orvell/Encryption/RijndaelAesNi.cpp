#include "core/Utilities/Orvell/Encryption/RijndaelAesNi.h"

#include <cstdlib>

#if defined(__x86_64__) || defined(__i386__)

#include <immintrin.h>

#include <array>
#include <utility>

// Only these functions use the instructions, so the rest of the program runs on any x86.
#define SALVORA_AES_TARGET __attribute__((target("aes,ssse3")))

namespace Utilities::Orvell::Encryption::aesni {
namespace {

// How far ShiftRows moves each row of a 256-bit block.
constexpr int kOffsets[4] = {0, 1, 3, 4};

// For one half of a 256-bit block: the bytes to take from the other half (all bits set),
// and then the shuffle that puts each byte where the instruction's own 128-bit ShiftRows
// picks it up. Both halves use the same two constants; the second half blends the other
// way round. Byte 4 * column + row, as the block lies in memory.
struct HalfMoves {
    std::array<std::uint8_t, 16> fromOther{};
    std::array<std::uint8_t, 16> shuffle{};
};

constexpr HalfMoves Moves(bool inverse) {
    HalfMoves moves;
    for (int row = 0; row < 4; ++row)
        for (int at = 0; at < 4; ++at) {
            // The column of this half the instruction moves the byte at column `at` to ...
            const int column = inverse ? (at + row) % 4 : (at - row + 4) % 4;
            // ... and the column of the whole block the wider ShiftRows wants there.
            const int source = ((inverse ? column - kOffsets[row] : column + kOffsets[row]) + 8) % 8;
            moves.shuffle[std::size_t(4 * at + row)] = std::uint8_t(4 * (source % 4) + row);
            moves.fromOther[std::size_t(4 * (source % 4) + row)] = source >= 4 ? 0xFF : 0;
        }
    return moves;
}

constexpr HalfMoves kForward = Moves(false);
constexpr HalfMoves kInverse = Moves(true);

SALVORA_AES_TARGET inline __m128i Load(const void* at) { return _mm_loadu_si128(static_cast<const __m128i*>(at)); }
SALVORA_AES_TARGET inline void Store(void* at, __m128i value) { _mm_storeu_si128(static_cast<__m128i*>(at), value); }

template <bool Inverse>
SALVORA_AES_TARGET inline __m128i Round(__m128i state, __m128i key) {
    if constexpr (Inverse) return _mm_aesdec_si128(state, key);
    else return _mm_aesenc_si128(state, key);
}

template <bool Inverse>
SALVORA_AES_TARGET inline __m128i LastRound(__m128i state, __m128i key) {
    if constexpr (Inverse) return _mm_aesdeclast_si128(state, key);
    else return _mm_aesenclast_si128(state, key);
}

// Blocks side by side, one per index in L, so the instructions of one overlap the next's;
// the folds spell out every block so that each state stays in a register.
template <bool Inverse, std::size_t... L>
SALVORA_AES_TARGET void Narrow(const std::uint32_t* keys, int rounds, const std::uint8_t* in, std::uint8_t* out,
                               std::index_sequence<L...>) {
    __m128i s[sizeof...(L)];
    const __m128i first = Load(keys);
    ((s[L] = _mm_xor_si128(Load(in + 16 * L), first)), ...);
    for (int round = 1; round < rounds; ++round) {
        const __m128i key = Load(keys + 4 * round);
        ((s[L] = Round<Inverse>(s[L], key)), ...);
    }
    const __m128i last = Load(keys + 4 * rounds);
    (Store(out + 16 * L, LastRound<Inverse>(s[L], last)), ...);
}

// The two halves' inputs to the next instruction: the halves trade the bytes the mask
// picks, then the bytes go where the instruction's ShiftRows finds them. (Plain logic
// trades both ways in four cheap steps; two blend instructions would queue on one unit.)
SALVORA_AES_TARGET inline void Shift(__m128i& a, __m128i& b, __m128i fromOther, __m128i shuffle) {
    const __m128i traded = _mm_and_si128(_mm_xor_si128(a, b), fromOther);
    a = _mm_shuffle_epi8(_mm_xor_si128(a, traded), shuffle);
    b = _mm_shuffle_epi8(_mm_xor_si128(b, traded), shuffle);
}

// 256-bit blocks, each as its halves a (columns 0-3) and b (4-7).
template <bool Inverse, std::size_t... L>
SALVORA_AES_TARGET void Wide(const std::uint32_t* keys, int rounds, const std::uint8_t* in, std::uint8_t* out,
                             std::index_sequence<L...>) {
    const HalfMoves& moves = Inverse ? kInverse : kForward;
    const __m128i fromOther = Load(moves.fromOther.data());
    const __m128i shuffle = Load(moves.shuffle.data());
    __m128i a[sizeof...(L)], b[sizeof...(L)];
    {
        const __m128i ka = Load(keys), kb = Load(keys + 4);
        ((a[L] = _mm_xor_si128(Load(in + 32 * L), ka), b[L] = _mm_xor_si128(Load(in + 32 * L + 16), kb)), ...);
    }
    for (int round = 1; round < rounds; ++round) {
        const __m128i ka = Load(keys + 8 * round), kb = Load(keys + 8 * round + 4);
        ((Shift(a[L], b[L], fromOther, shuffle), a[L] = Round<Inverse>(a[L], ka), b[L] = Round<Inverse>(b[L], kb)),
         ...);
    }
    const __m128i ka = Load(keys + 8 * rounds), kb = Load(keys + 8 * rounds + 4);
    ((Shift(a[L], b[L], fromOther, shuffle), Store(out + 32 * L, LastRound<Inverse>(a[L], ka)),
      Store(out + 32 * L + 16, LastRound<Inverse>(b[L], kb))),
     ...);
}

// Lanes blocks at once: eight 128-bit states or four 256-bit ones fill the registers.
template <bool Inverse, std::size_t Lanes>
SALVORA_AES_TARGET void Blocks(int nb, const std::uint32_t* keys, int rounds, const std::uint8_t* in,
                               std::uint8_t* out) {
    if (nb == 8) Wide<Inverse>(keys, rounds, in, out, std::make_index_sequence<(Lanes + 1) / 2>());
    else Narrow<Inverse>(keys, rounds, in, out, std::make_index_sequence<Lanes>());
}

}  // namespace

bool Available() {
    static const bool available =
        __builtin_cpu_supports("aes") && __builtin_cpu_supports("ssse3");
    return available;
}

SALVORA_AES_TARGET void Encrypt(int nb, const std::uint32_t* keys, int rounds, const std::uint8_t* in,
                                std::uint8_t* out, std::size_t blocks) {
    const std::size_t bytes = std::size_t(nb) * 4;
    for (std::size_t i = 0; i < blocks; ++i) Blocks<false, 1>(nb, keys, rounds, in + i * bytes, out + i * bytes);
}

SALVORA_AES_TARGET void Decrypt(int nb, const std::uint32_t* keys, int rounds, const std::uint8_t* in,
                                std::uint8_t* out, std::size_t blocks) {
    // Counted in 128-bit halves, so a group is eight of them either way.
    const std::size_t lanes = nb == 8 ? 4 : 8;
    const std::size_t bytes = std::size_t(nb) * 4;
    std::size_t i = 0;
    for (; i + lanes <= blocks; i += lanes) Blocks<true, 8>(nb, keys, rounds, in + i * bytes, out + i * bytes);
    for (; i < blocks; ++i) Blocks<true, 1>(nb, keys, rounds, in + i * bytes, out + i * bytes);
}

}  // namespace Utilities::Orvell::Encryption::aesni

#else

namespace Utilities::Orvell::Encryption::aesni {

bool Available() { return false; }
// Never reached: the cipher asks Available() first.
void Encrypt(int, const std::uint32_t*, int, const std::uint8_t*, std::uint8_t*, std::size_t) { std::abort(); }
void Decrypt(int, const std::uint32_t*, int, const std::uint8_t*, std::uint8_t*, std::size_t) { std::abort(); }

}  // namespace Utilities::Orvell::Encryption::aesni

#endif
