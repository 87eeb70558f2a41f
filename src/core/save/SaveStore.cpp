#include "core/save/SaveStore.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "core/Json/JsonMapper.h"
#include "core/Utilities/Orvell/Encryption/AES.h"
#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/WallClock.h"
#include "tables/sheets/Levels.h"

namespace fs = std::filesystem;

namespace {

using Utilities::Orvell::Encryption::AES;

// A file that cannot be read keeps the player's progress for whoever can repair it; the
// new-user path that follows must not overwrite it. False when it stays where it is.
bool MoveAside(const fs::path& file, const std::string& reason) {
    const fs::path base = file.string() + ".unreadable-" + engine::WallClock::Now().Format("yyyyMMdd-HHmmss");
    fs::path target = base;
    std::error_code ec;
    for (int n = 1; fs::exists(target, ec) && n < 1000; ++n) target = base.string() + "-" + std::to_string(n);
    // A rename onto a taken name would replace an earlier copy.
    if (fs::exists(target, ec)) ec = std::make_error_code(std::errc::file_exists);
    else fs::rename(file, target, ec);
    if (ec) {
        engine::Log::Error("Save file " + file.string() + " cannot be read (" + reason +
                           ") and could not be moved aside: " + ec.message() +
                           "; it is kept, and nothing is saved until it is moved or removed");
        return false;
    }
    engine::Log::Warning("Save file " + file.string() + " cannot be read (" + reason + "); moved aside to " +
                         target.filename().string() + "; starting as a new player");
    return true;
}

bool StillThere(const fs::path& file) {
    std::error_code ec;
    return fs::exists(file, ec) || ec;  // a file that cannot even be checked counts as there
}

// A save is a few kilobytes; a file far larger is no save, and reading it whole would only
// cost memory at every start.
constexpr std::size_t kMaxSaveFileBytes = std::size_t(1) << 20;

std::optional<std::string> ReadAtMost(const fs::path& file, std::size_t limit, std::string& reason) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        reason = "the file cannot be opened";
        return std::nullopt;
    }
    std::string text(limit + 1, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    if (in.bad()) {
        reason = "the file cannot be read";
        return std::nullopt;
    }
    text.resize(std::size_t(in.gcount()));
    if (text.size() > limit) {
        reason = "the file is larger than " + std::to_string(limit) + " bytes";
        return std::nullopt;
    }
    return text;
}

std::optional<SaveData> ReadSaveFile(const fs::path& file, std::string& reason) {
    const auto text = ReadAtMost(file, kMaxSaveFileBytes, reason);
    if (!text) return std::nullopt;
    const auto json = AES::Decrypt(*text, &reason);
    if (!json) return std::nullopt;
    auto save = JsonMapper::ToObject<SaveData>(*json, &reason);
    if (!save) reason = "its data does not fit: " + reason;
    return save;
}

}  // namespace

fs::path SaveStore::FilePath() { return engine::DataFolder::Path() / "datas" / "savedata.bin"; }

SaveStore::LoadResult SaveStore::Load() {
    data_.reset();
    inTheWay_ = false;
    const fs::path file = FilePath();
    std::error_code ec;
    if (!fs::exists(file, ec)) return LoadResult::NewPlayer;
    // A cipher setting that is no key says nothing about the file: it is kept, and nothing
    // replaces it while the setting is wrong.
    if (const std::string problem = AES::SettingsProblem(); !problem.empty()) {
        engine::Log::Error("Save file " + file.string() + " is not read: " + problem + "; it is kept as it is");
        inTheWay_ = true;
        return LoadResult::SettingProblem;
    }

    std::string reason;
    auto save = ReadSaveFile(file, reason);
    if (!save) {
        if (MoveAside(file, reason)) return LoadResult::Unreadable;
        inTheWay_ = true;
        return LoadResult::InTheWay;
    }
    data_ = std::make_unique<SaveData>(std::move(*save));
    try {
        data_->ResumeTableItems();
    } catch (const std::exception& ex) {
        // The save stays as the catch-up left it.
        engine::Log::Error(std::string("Save file catch-up failed: ") + ex.what());
    }
    return LoadResult::Loaded;
}

SaveData& SaveStore::StartNew() {
    data_ = std::make_unique<SaveData>();
    return *data_;
}

bool SaveStore::MakeFolder(const fs::path& folder) {
    if (folder == madeFolder_) return true;
    std::string error;
    if (!engine::CreateFolders(folder, engine::FileAccess::OwnerOnly, &error)) {
        engine::Log::Error("Save file not written: its folder cannot be created: " + error);
        return false;
    }
    madeFolder_ = folder;
    return true;
}

bool SaveStore::Write() {
    if (!data_) {
        engine::Log::Error("Save file not written: no save is loaded");
        return false;
    }
    const fs::path file = FilePath();
    if (inTheWay_) {
        if (StillThere(file)) {
            engine::Log::Error("Save file not written: the unreadable save file " + file.string() +
                               " is kept until it is moved or removed");
            return false;
        }
        inTheWay_ = false;  // the player has taken it away
        engine::Log::Info("The unreadable save file is gone; saving resumes");
    }
    try {
        CreditPendingAppealPoints();
        std::string error;
        const auto sealed = AES::Encrypt(JsonMapper::ToJson(*data_), &error);
        if (!sealed) {
            engine::Log::Error("Save file not written: " + error);
            return false;
        }
        if (!MakeFolder(file.parent_path())) return false;
        if (!engine::WriteFileAtomically(file, *sealed, &error)) {
            engine::Log::Error("Save file not written: " + error);
            // The folder may have gone with the data folder; the next write makes it again.
            madeFolder_.clear();
            return false;
        }
        return true;
    } catch (const std::exception& ex) {
        engine::Log::Error(std::string("Save file not written: ") + ex.what());
        return false;
    }
}

bool SaveStore::MoveInTheWayAside() {
    if (!inTheWay_) return true;
    const fs::path file = FilePath();
    if (StillThere(file) && !MoveAside(file, "it could not be read at start-up")) return false;
    inTheWay_ = false;
    return true;
}

void SaveStore::CreditPendingAppealPoints() {
    if (!data_) return;
    SaveData& save = *data_;
    while (pendingAppealPoints >= 1) {
        const Tabula::LevelsRow* current = save.CurrentLevel();
        const Tabula::LevelsRow* next = current ? Tabula::Levels::Instance().Find(current->_LevelID + 1) : nullptr;
        const std::int64_t need = next ? std::int64_t(next->_AppealPoint) - save.AppealPoint : 0;
        if (!next || pendingAppealPoints < need) {
            save.AddAppealPoint(pendingAppealPoints);
            pendingAppealPoints = 0;
            return;
        }
        save.AddAppealPoint(std::int32_t(need));
        save.UnlockCurrentLevelIllust();
        save.LineData.SetItem("Level", next->_LevelID);
        pendingAppealPoints = std::int32_t(std::clamp<std::int64_t>(pendingAppealPoints - need, INT32_MIN, INT32_MAX));
    }
}
