// The save file: Base64 text of the Rijndael-enciphered JSON of the whole SaveData, in
// <data folder>/datas/savedata.bin. Read once at start-up, written whole at new-user
// registration and at every pause and quit of the shop floor.
#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "core/Json/JsonMapper.h"
#include "core/SystemManager.h"
#include "core/TutorialManager.h"
#include "core/Utilities/Orvell/Encryption/AES.h"
#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/WallClock.h"
#include "tables/localize/TabulaStringLocalize.h"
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

SaveData& SystemManager::SaveData() {
    SystemManager* manager = Registered();
    if (!manager) throw std::logic_error("SystemManager::SaveData: no application manager is registered");
    if (!manager->mSaveData) throw std::logic_error("SystemManager::SaveData: no save is loaded yet");
    return *manager->mSaveData;
}

bool SystemManager::IsRegistedUser() {
    SystemManager* manager = Registered();
    return manager && manager->mSaveData;
}

std::string SystemManager::GetSaveDataPath() {
    const fs::path folder = engine::DataFolder::Path() / "datas";
    std::string error;
    if (!engine::CreateFolders(folder, engine::FileAccess::OwnerOnly, &error))
        engine::Log::Error("Save folder " + folder.string() + " cannot be created: " + error);
    return (folder / "savedata.bin").string();
}

void SystemManager::LoadingSaveData() {
    SystemManager* manager = Registered();
    if (!manager) {
        engine::Log::Error("LoadingSaveData: no application manager is registered");
        return;
    }
    manager->mSaveData.reset();
    manager->mSaveFileInTheWay = false;
    const fs::path file = GetSaveDataPath();
    std::error_code ec;
    if (!fs::exists(file, ec)) return;  // a new player
    // A cipher setting that is no key says nothing about the file: it is kept, and nothing
    // replaces it while the setting is wrong.
    if (const std::string problem = AES::SettingsProblem(); !problem.empty()) {
        engine::Log::Error("Save file " + file.string() + " is not read: " + problem + "; it is kept as it is");
        manager->mSaveFileInTheWay = true;
        return;
    }

    std::string reason;
    auto save = ReadSaveFile(file, reason);
    if (!save) {
        if (!MoveAside(file, reason)) {
            manager->mSaveFileInTheWay = true;
            ShowSaveFileInTheWayDialog();
        }
        return;
    }
    manager->mSaveData = std::make_unique<::SaveData>(std::move(*save));
    try {
        manager->mSaveData->ResumeTableItems();
    } catch (const std::exception& ex) {
        // The save stays as the catch-up left it.
        engine::Log::Error(std::string("Save file catch-up failed: ") + ex.what());
    }
}

void SystemManager::RegistedUserData() {
    SystemManager* manager = Registered();
    if (!manager) {
        engine::Log::Error("RegistedUserData: no application manager is registered");
        return;
    }
    engine::PlayerPrefs::DeleteAll();
    TutorialManager::SetScene(TutorialManager::Scene::FirstIntro);
    engine::PlayerPrefs::Flush();  // the emptied store and the fresh file must agree even if the run ends now
    manager->mSaveData = std::make_unique<::SaveData>();
    SetSaveData();
}

bool SystemManager::SetSaveData() {
    if (!IsRegistedUser()) {
        engine::Log::Error("Save file not written: no save is loaded");
        return false;
    }
    SystemManager* manager = Registered();
    if (manager->mSaveFileInTheWay) {
        if (StillThere(GetSaveDataPath())) {
            engine::Log::Error("Save file not written: the unreadable save file " + GetSaveDataPath() +
                               " is kept until it is moved or removed");
            return false;
        }
        manager->mSaveFileInTheWay = false;  // the player has taken it away
        engine::Log::Info("The unreadable save file is gone; saving resumes");
    }
    try {
        CheckSurplusAppealPoint();
        std::string error;
        const auto sealed = AES::Encrypt(JsonMapper::ToJson(SaveData()), &error);
        if (!sealed || !engine::WriteFileAtomically(GetSaveDataPath(), *sealed, &error)) {
            engine::Log::Error("Save file not written: " + error);
            return false;
        }
        return true;
    } catch (const std::exception& ex) {
        engine::Log::Error(std::string("Save file not written: ") + ex.what());
        return false;
    }
}

void SystemManager::CheckSurplusAppealPoint() {
    if (!IsRegistedUser()) return;
    ::SaveData& save = SaveData();
    while (SurplusAppealPoint >= 1) {
        const Tabula::LevelsRow* current = save.CurrentLevel();
        const Tabula::LevelsRow* next = current ? Tabula::Levels::Instance().Find(current->_LevelID + 1) : nullptr;
        const std::int64_t need = next ? std::int64_t(next->_AppealPoint) - save.AppealPoint : 0;
        if (!next || SurplusAppealPoint < need) {
            save.AddAppealPoint(SurplusAppealPoint);
            SurplusAppealPoint = 0;
            return;
        }
        save.AddAppealPoint(std::int32_t(need));
        save.UnlockCurrentLevelIllust();
        save.LineData.SetItem("Level", next->_LevelID);
        SurplusAppealPoint = std::int32_t(std::clamp<std::int64_t>(SurplusAppealPoint - need, INT32_MIN, INT32_MAX));
    }
}

void SystemManager::ShowSaveFileInTheWayDialog() {
    NetworkErrorDialog dialog;
    dialog.yesNo = true;
    dialog.title = TabulaStringLocalize::GetLocalize(Tabula::Languages::rowIds::UnreadableSaveDataMessage);
    dialog.yesLabel = TabulaStringLocalize::GetLocalize(Tabula::Languages::rowIds::Retry);
    dialog.yes = RetryMovingSaveFileAside;
    dialog.noLabel = TabulaStringLocalize::GetLocalize(Tabula::Languages::rowIds::Cancel);
    if (!engine::Hooks::Installed<core::hooks::ShowNetworkErrorDialog>()) {
        engine::Log::Warning("Unreadable save file dialog (no dialog layer to show it)");
        return;
    }
    engine::Hooks::Call<core::hooks::ShowNetworkErrorDialog>(std::move(dialog));
}

void SystemManager::RetryMovingSaveFileAside() {
    SystemManager* manager = Registered();
    if (!manager || !manager->mSaveFileInTheWay) return;
    const fs::path file = GetSaveDataPath();
    if (StillThere(file) && !MoveAside(file, "it could not be read at start-up")) {
        ShowSaveFileInTheWayDialog();
        return;
    }
    manager->mSaveFileInTheWay = false;
    // The session so far, new player and all, finally reaches the file.
    if (IsRegistedUser()) SetSaveData();
}
