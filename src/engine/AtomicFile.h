#pragma once
// Whole-file reads and crash-safe whole-file writes: the new content goes to a
// temporary file in the same folder, is flushed to disk (unless asked not to), then
// renamed over the old.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Who may read what the game writes: the player's data is the user's alone (files 0600,
// folders 0700); files the player asks for somewhere else follow the umask.
enum class FileAccess { OwnerOnly, Everyone };

// Creates the folder and any missing folders above it; false (with the reason) when the
// folder is not there afterwards.
bool CreateFolders(const std::filesystem::path& folder, FileAccess access, std::string* error = nullptr);

// Whether a write waits for the disk. A file that is checked whenever it is read, and only
// fetched again when a power cut spoilt it, need not hold the frame up for as long as the
// disk takes: no reader sees half of it either way.
enum class Durability { Flushed, Unflushed };

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view content,
                         std::string* error = nullptr, FileAccess access = FileAccess::OwnerOnly,
                         Durability durability = Durability::Flushed);
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Where WriteFileAtomically puts the new content of file before renaming it over file.
std::filesystem::path TemporaryFileFor(const std::filesystem::path& file);

}  // namespace engine
