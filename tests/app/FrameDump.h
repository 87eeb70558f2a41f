#pragma once
// The node dumps a scripted run writes (the step `dump FILE`): one entry per drawn node, in
// draw order, with its path, its rectangle and its text.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/AtomicFile.h"

namespace apptest {

// The dump in file; null when there is none or it does not read.
inline nlohmann::json ReadDump(const std::filesystem::path& file) {
    const auto text = engine::ReadWholeFile(file);
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
}

// The nth node (in draw order, from 0) whose path ends with the suffix.
inline const nlohmann::json* NodeAt(const nlohmann::json& dump, const std::string& suffix, int n = 0) {
    for (const auto& node : dump["nodes"])
        if (node["path"].get<std::string>().ends_with(suffix) && n-- == 0) return &node;
    return nullptr;
}

// Whether a node's path holds the part anywhere.
inline bool HasNodeUnder(const nlohmann::json& dump, const std::string& part) {
    for (const auto& node : dump["nodes"])
        if (node["path"].get<std::string>().find(part) != std::string::npos) return true;
    return false;
}

// The texts of every node whose path ends with the suffix, in draw order.
inline std::vector<std::string> TextsAt(const nlohmann::json& dump, const std::string& suffix) {
    std::vector<std::string> texts;
    for (const auto& node : dump["nodes"])
        if (node["path"].get<std::string>().ends_with(suffix) && node.contains("text"))
            texts.push_back(node["text"].get<std::string>());
    return texts;
}

}  // namespace apptest
