#pragma once
// The one source of randomness: seedable, so tests and replays are repeatable.
#include <cstdint>
#include <string>

namespace engine::Random {

void Seed(std::uint64_t seed);
// Seeds from the operating system's entropy (the default at start).
void SeedFromEntropy();

std::uint64_t Next64();
// minInclusive <= value < maxExclusive; gives minInclusive when the range is empty.
int Range(int minInclusive, int maxExclusive);
// minInclusive <= value <= maxInclusive.
float Range(float minInclusive, float maxInclusive);
// 0 <= value <= 1.
float Value();
// A random (version 4) GUID as lower-case 8-4-4-4-12 hexadecimal text.
std::string NewGuid();

}  // namespace engine::Random
