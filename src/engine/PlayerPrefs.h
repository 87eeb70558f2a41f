#pragma once
// The preference store: integers, floats and texts by key, kept in a file in the
// data folder. Changes are held in memory and written atomically by Flush, which
// the frame loop calls (FlushIfChanged) at the end of every frame that changed something,
// and at quit.
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine::PlayerPrefs {

// A read of a missing key, or of a key stored with another type, gives the default.
int GetInt(const std::string& key, int defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0.0f);
std::string GetString(const std::string& key, const std::string& defaultValue = "");
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();

// Moves on whenever what the store holds may have changed (a write, a delete, another file
// opened), so a caller that keeps a value it parsed knows when to read it again.
std::uint64_t ChangeCount();

// Writes pending changes; false when the file cannot be written. A failure is logged once
// until a write succeeds again, however often it repeats.
bool Flush();
// The same, except that a write that failed is tried again only once something changed:
// the frame loop's end of every frame, which must not retry a broken folder each frame.
bool FlushIfChanged();
inline bool Save() { return Flush(); }

// Where the store lives. The first use opens the default file (DefaultFile());
// Open flushes the current store and loads another file; OpenInMemory keeps no file.
void Open(const std::filesystem::path& file);
void OpenInMemory();
std::filesystem::path File();
std::filesystem::path DefaultFile();

}  // namespace engine::PlayerPrefs
