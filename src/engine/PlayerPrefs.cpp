#include "engine/PlayerPrefs.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <variant>

#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"

namespace engine::PlayerPrefs {
namespace {

constexpr const char* kHeader = "salvora2-preferences 1";

using Value = std::variant<int, float, std::string>;

struct Store {
    bool opened = false;
    bool inMemory = false;
    bool dirty = false;
    std::uint64_t changes = 0;
    bool failed = false;     // the last write failed and nothing changed since
    std::string lastError;   // of the last failed write, said once until a write succeeds
    std::filesystem::path file;
    std::map<std::string, Value> values;
};

Store& Raw() {
    static Store store;
    return store;
}

std::string Escape(const std::string& text) {
    std::string out;
    for (char ch : text) {
        switch (ch) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += ch;
        }
    }
    return out;
}

std::string Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        switch (text[++i]) {
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: out += text[i];
        }
    }
    return out;
}

void Load(Store& store) {
    ++store.changes;
    store.values.clear();
    const auto content = ReadWholeFile(store.file);
    if (!content) return;
    std::istringstream in(*content);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) {
        Log::Warning("Preferences file " + store.file.string() + " is not readable; starting empty");
        return;
    }
    while (std::getline(in, line)) {
        const auto tab1 = line.find('\t');
        const auto tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string::npos) continue;
        const std::string type = line.substr(0, tab1);
        const std::string key = Unescape(line.substr(tab1 + 1, tab2 - tab1 - 1));
        const std::string value = Unescape(line.substr(tab2 + 1));
        if (type == "i") store.values[key] = int(std::strtol(value.c_str(), nullptr, 10));
        else if (type == "f") store.values[key] = std::strtof(value.c_str(), nullptr);
        else if (type == "s") store.values[key] = value;
    }
}

Store& Get() {
    Store& store = Raw();
    if (!store.opened) {
        store.opened = true;
        store.file = DefaultFile();
        Load(store);
    }
    return store;
}

template <typename T>
T Read(const std::string& key, const T& defaultValue) {
    Store& store = Get();
    const auto it = store.values.find(key);
    if (it == store.values.end()) return defaultValue;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return defaultValue;
}

void Write(const std::string& key, Value value) {
    Store& store = Get();
    store.values[key] = std::move(value);
    store.dirty = true;
    ++store.changes;
    store.failed = false;
}

}  // namespace

int GetInt(const std::string& key, int defaultValue) { return Read<int>(key, defaultValue); }
float GetFloat(const std::string& key, float defaultValue) { return Read<float>(key, defaultValue); }
std::string GetString(const std::string& key, const std::string& defaultValue) {
    return Read<std::string>(key, defaultValue);
}
void SetInt(const std::string& key, int value) { Write(key, value); }
void SetFloat(const std::string& key, float value) { Write(key, value); }
void SetString(const std::string& key, const std::string& value) { Write(key, value); }
bool HasKey(const std::string& key) { return Get().values.count(key) != 0; }

void DeleteKey(const std::string& key) {
    Store& store = Get();
    if (store.values.erase(key)) {
        store.dirty = true;
        ++store.changes;
        store.failed = false;
    }
}

void DeleteAll() {
    Store& store = Get();
    store.values.clear();
    store.dirty = true;
    ++store.changes;
    store.failed = false;
}

std::uint64_t ChangeCount() { return Get().changes; }

bool Flush() {
    Store& store = Get();
    if (!store.dirty || store.inMemory) {
        store.dirty = false;
        return true;
    }
    std::string content = std::string(kHeader) + "\n";
    for (const auto& [key, value] : store.values) {
        if (const int* i = std::get_if<int>(&value)) {
            content += "i\t" + Escape(key) + "\t" + std::to_string(*i) + "\n";
        } else if (const float* f = std::get_if<float>(&value)) {
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%.9g", double(*f));
            content += "f\t" + Escape(key) + "\t" + buffer + "\n";
        } else {
            content += "s\t" + Escape(key) + "\t" + Escape(std::get<std::string>(value)) + "\n";
        }
    }
    std::string error;
    if (!WriteFileAtomically(store.file, content, &error)) {
        if (error != store.lastError) Log::Error("Could not save preferences: " + error);
        store.lastError = error;
        store.failed = true;
        return false;
    }
    if (!store.lastError.empty()) Log::Info("Preferences are saved again");
    store.lastError.clear();
    store.failed = false;
    store.dirty = false;
    return true;
}

bool FlushIfChanged() {
    if (Get().failed) return false;
    return Flush();
}

void Open(const std::filesystem::path& file) {
    Store& store = Raw();
    if (store.opened) Flush();
    store.opened = true;
    store.inMemory = false;
    store.dirty = false;
    store.failed = false;
    store.lastError.clear();
    store.file = file;
    Load(store);
}

void OpenInMemory() {
    Store& store = Raw();
    store.opened = true;
    store.inMemory = true;
    store.dirty = false;
    store.file.clear();
    store.values.clear();
    ++store.changes;
}

std::filesystem::path File() { return Get().file; }
std::filesystem::path DefaultFile() { return DataFolder::Path() / "datas" / "preferences.txt"; }

}  // namespace engine::PlayerPrefs
