#pragma once
// A uniform random pick among candidates: each gets a fresh random GUID as its key, the
// list is sorted by key (stable) and the first is taken. nullptr for no candidate.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/Random.h"

namespace shopfloor {

template <class T>
const T* UniformPick(const std::vector<const T*>& candidates) {
    std::vector<std::pair<std::string, const T*>> keyed;
    keyed.reserve(candidates.size());
    for (const T* candidate : candidates) keyed.emplace_back(engine::Random::NewGuid(), candidate);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return keyed.empty() ? nullptr : keyed.front().second;
}

}  // namespace shopfloor
