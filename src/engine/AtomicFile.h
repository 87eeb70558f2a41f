#pragma once
// Whole-file reads and crash-safe whole-file writes: the new content goes to a
// temporary file in the same folder, is flushed to disk, then renamed over the old.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view content,
                         std::string* error = nullptr);
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Test hook: while set, writes stop after flushing the temporary file, as if the
// process died before the rename, and report failure.
void SimulateCrashBeforeRename(bool enabled);

}  // namespace engine
