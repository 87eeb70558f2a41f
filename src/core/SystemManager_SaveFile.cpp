// The save operations the game calls, over the manager's save store (core/save/SaveStore.h),
// and the dialog shown while an unreadable save file is in the way.
#include <algorithm>
#include <climits>
#include <stdexcept>

#include "core/SystemManager.h"
#include "core/TutorialManager.h"
#include "core/net/NetworkDialogs.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "tables/sheets/Levels.h"

SaveStore* SystemManager::Saves() {
    SystemManager* manager = Registered();
    return manager ? &manager->saves_ : nullptr;
}

SaveData& SystemManager::SaveData() {
    SaveStore* store = Saves();
    if (!store) throw std::logic_error("SystemManager::SaveData: no application manager is registered");
    if (!store->Loaded()) throw std::logic_error("SystemManager::SaveData: no save is loaded yet");
    return *store->Data();
}

bool SystemManager::IsRegistedUser() {
    SaveStore* store = Saves();
    return store && store->Loaded();
}

std::string SystemManager::GetSaveDataPath() { return SaveStore::FilePath().string(); }

void SystemManager::LoadingSaveData() {
    SaveStore* store = Saves();
    if (!store) {
        engine::Log::Error("LoadingSaveData: no application manager is registered");
        return;
    }
    if (store->Load() == SaveStore::LoadResult::InTheWay) ShowSaveFileInTheWayDialog();
}

void SystemManager::RegistedUserData() {
    SaveStore* store = Saves();
    if (!store) {
        engine::Log::Error("RegistedUserData: no application manager is registered");
        return;
    }
    engine::PlayerPrefs::DeleteAll();
    TutorialManager::SetScene(TutorialManager::Scene::FirstIntro);
    engine::PlayerPrefs::Flush();  // the emptied store and the fresh file must agree even if the run ends now
    store->StartNew();
    SetSaveData();
}

bool SystemManager::SetSaveData() {
    SaveStore* store = Saves();
    if (!store) {
        engine::Log::Error("Save file not written: no application manager is registered");
        return false;
    }
    return store->Write([](::SaveData&) { CheckSurplusAppealPoint(); });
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
    network::Present(std::move(dialog), "Unreadable save file dialog");
}

void SystemManager::RetryMovingSaveFileAside() {
    SaveStore* store = Saves();
    if (!store || !store->InTheWay()) return;
    if (!store->MoveInTheWayAside()) {
        ShowSaveFileInTheWayDialog();
        return;
    }
    // The session so far, new player and all, finally reaches the file.
    if (store->Loaded()) SetSaveData();
}
