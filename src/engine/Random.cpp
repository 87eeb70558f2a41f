#include "engine/Random.h"

#include <random>

namespace engine::Random {
namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void Seed(std::uint64_t seed) { Generator().seed(seed); }

void SeedFromEntropy() {
    std::random_device device;
    Generator().seed((std::uint64_t(device()) << 32) ^ device());
}

std::uint64_t Next64() { return Generator()(); }

int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(Generator());
}

float Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Value() { return float(double(Next64() >> 11) / double((1ULL << 53) - 1)); }

std::string NewGuid() {
    unsigned char bytes[16];
    for (int i = 0; i < 16; i += 8) {
        const std::uint64_t word = Next64();
        for (int k = 0; k < 8; ++k) bytes[i + k] = static_cast<unsigned char>(word >> (8 * k));
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static const char* kHex = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0F];
    }
    return text;
}

}  // namespace engine::Random
