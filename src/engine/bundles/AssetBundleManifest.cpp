#include "engine/bundles/AssetBundleManifest.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <set>

#include "engine/bundles/Sha256.h"

namespace engine {
namespace {

constexpr const char* kFormat = "salvora.bundle-manifest";
constexpr int kVersion = 1;

bool IsNameChar(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '.' ||
           ch == '_' || ch == '-';
}

std::optional<AssetBundleManifest> Fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return std::nullopt;
}

}  // namespace

bool IsValidBundleName(std::string_view name) {
    if (name.empty() || name.size() > 255) return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = name.find('/', start);
        const std::string_view segment = name.substr(start, slash == std::string_view::npos ? name.npos : slash - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        for (char ch : segment)
            if (!IsNameChar(ch)) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::optional<AssetBundleManifest> AssetBundleManifest::Parse(std::string_view text, std::string* error) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return Fail(error, "manifest is not a JSON object");
    const auto format = json.find("format");
    if (format == json.end() || !format->is_string() || format->get<std::string>() != kFormat)
        return Fail(error, "manifest format is not " + std::string(kFormat));
    if (!json.contains("version") || !json["version"].is_number_integer() || json["version"].get<int>() != kVersion)
        return Fail(error, "unsupported manifest version");
    if (!json.contains("bundles") || !json["bundles"].is_array()) return Fail(error, "manifest has no bundle list");

    std::vector<BundleManifestEntry> entries;
    std::set<std::string> names;
    for (const auto& item : json["bundles"]) {
        if (!item.is_object()) return Fail(error, "manifest bundle entry is not an object");
        BundleManifestEntry entry;
        const auto name = item.find("name");
        const auto hash = item.find("sha256");
        const auto size = item.find("size");
        const auto dependencies = item.find("dependencies");
        if (name == item.end() || !name->is_string() || !IsValidBundleName(name->get<std::string>()))
            return Fail(error, "manifest bundle entry has an invalid name");
        entry.name = name->get<std::string>();
        if (hash == item.end() || !hash->is_string() || !IsSha256Hex(hash->get<std::string>()))
            return Fail(error, "bundle " + entry.name + " has an invalid sha256");
        entry.sha256 = hash->get<std::string>();
        if (size == item.end() || !size->is_number_unsigned()) return Fail(error, "bundle " + entry.name + " has an invalid size");
        entry.size = size->get<std::uint64_t>();
        if (dependencies != item.end()) {
            if (!dependencies->is_array()) return Fail(error, "bundle " + entry.name + " has an invalid dependency list");
            for (const auto& dependency : *dependencies) {
                if (!dependency.is_string() || !IsValidBundleName(dependency.get<std::string>()))
                    return Fail(error, "bundle " + entry.name + " has an invalid dependency name");
                entry.dependencies.push_back(dependency.get<std::string>());
            }
        }
        if (!names.insert(entry.name).second) return Fail(error, "bundle " + entry.name + " is listed twice");
        entries.push_back(std::move(entry));
    }
    for (const auto& entry : entries)
        for (const auto& dependency : entry.dependencies)
            if (!names.count(dependency))
                return Fail(error, "bundle " + entry.name + " depends on unlisted bundle " + dependency);
    return AssetBundleManifest(std::move(entries));
}

std::string AssetBundleManifest::ToText() const {
    nlohmann::ordered_json bundles = nlohmann::ordered_json::array();
    for (const auto& entry : entries_) {
        nlohmann::ordered_json item;
        item["name"] = entry.name;
        item["sha256"] = entry.sha256;
        item["size"] = entry.size;
        item["dependencies"] = entry.dependencies;
        bundles.push_back(std::move(item));
    }
    nlohmann::ordered_json json;
    json["format"] = kFormat;
    json["version"] = kVersion;
    json["bundles"] = std::move(bundles);
    return json.dump(2) + "\n";
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const auto& entry : entries_) names.push_back(entry.name);
    return names;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundlesWithVariant() const {
    std::vector<std::string> names;
    for (const auto& entry : entries_)
        if (entry.name.find('.') != std::string::npos) names.push_back(entry.name);
    return names;
}

const BundleManifestEntry* AssetBundleManifest::Find(std::string_view bundle) const {
    for (const auto& entry : entries_)
        if (entry.name == bundle) return &entry;
    return nullptr;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view bundle) const {
    const auto* entry = Find(bundle);
    return entry ? entry->dependencies : std::vector<std::string>{};
}

std::string AssetBundleManifest::GetAssetBundleHash(std::string_view bundle) const {
    const auto* entry = Find(bundle);
    return entry ? entry->sha256 : std::string();
}

std::map<std::string, std::vector<std::string>> CompleteDependencies(
    const std::map<std::string, std::vector<std::string>>& direct) {
    std::map<std::string, std::vector<std::string>> complete;
    for (const auto& [bundle, _] : direct) {
        // Breadth first, so nearer dependencies come first; cycles end at visited names.
        std::vector<std::string> list;
        std::set<std::string> visited{bundle};
        std::deque<std::string> queue{bundle};
        while (!queue.empty()) {
            const std::string current = queue.front();
            queue.pop_front();
            const auto it = direct.find(current);
            if (it == direct.end()) continue;
            for (const auto& dependency : it->second)
                if (visited.insert(dependency).second) {
                    list.push_back(dependency);
                    queue.push_back(dependency);
                }
        }
        complete[bundle] = std::move(list);
    }
    return complete;
}

}  // namespace engine
