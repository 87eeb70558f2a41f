// The save operations the game calls, over the manager's save store (core/save/SaveStore.h),
// and the dialog shown while an unreadable save file is in the way.
#include <stdexcept>

#include "core/SystemManager.h"
#include "core/TutorialManager.h"
#include "core/net/NetworkDialogs.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "tables/localize/TabulaStringLocalize.h"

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
    return store->Write();
}

void SystemManager::CheckSurplusAppealPoint() {
    if (SaveStore* store = Saves()) store->CreditPendingAppealPoints();
}

std::int32_t& SystemManager::SurplusAppealPoint() {
    SaveStore* store = Saves();
    if (!store) throw std::logic_error("SystemManager::SurplusAppealPoint: no application manager is registered");
    return store->pendingAppealPoints;
}

void SystemManager::ShowSaveFileInTheWayDialog() {
    NetworkErrorDialog dialog;
    dialog.yesNo = true;
    dialog.title = TabulaStringLocalize::GetLocalize(Tabula::Languages::rowIds::UnreadableSaveDataMessage);
    dialog.yesLabel = TabulaStringLocalize::GetLocalize(Tabula::Languages::rowIds::Retry);
    dialog.yes = RetryMovingSaveFileAside;
    dialog.noLabel = TabulaStringLocalize::GetLocalize(Tabula::Languages::rowIds::Cancel);
    net::Present(std::move(dialog), "Unreadable save file dialog");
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
