#pragma once
// Makes every atomic write of one file fail while it lives, before anything is renamed over
// the file: a folder stands where the temporary file would be made. Works for any user, root
// included, where taking away permissions would not.
#include <filesystem>
#include <system_error>

#include "engine/AtomicFile.h"

namespace testsupport {

class ScopedBlockedWrite {
public:
    explicit ScopedBlockedWrite(const std::filesystem::path& file) : blocker_(engine::TemporaryFileFor(file)) {
        std::filesystem::create_directories(blocker_);
    }
    ~ScopedBlockedWrite() {
        std::error_code ec;
        std::filesystem::remove_all(blocker_, ec);
    }
    ScopedBlockedWrite(const ScopedBlockedWrite&) = delete;
    ScopedBlockedWrite& operator=(const ScopedBlockedWrite&) = delete;

private:
    std::filesystem::path blocker_;
};

}  // namespace testsupport
