#pragma once
// The player's save as one service: the in-memory SaveData and its file, Base64 text of the
// Rijndael-enciphered JSON of the whole save in <data folder>/datas/savedata.bin. The
// application manager owns one; SystemManager's save operations forward to it.
//
// A file that cannot be read is moved aside (savedata.bin.unreadable-<time>), never
// overwritten; one that cannot be moved stays "in the way", and nothing is written over it
// until it is moved or removed.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/save/SaveData.h"

class SaveStore {
public:
    // <data folder>/datas/savedata.bin. Makes nothing: the folder is made before the first write.
    static std::filesystem::path FilePath();

    enum class LoadResult {
        NewPlayer,       // no file: nothing is loaded
        Loaded,
        Unreadable,      // moved aside: nothing is loaded
        InTheWay,        // unreadable and could not be moved aside: nothing is loaded
        SettingProblem,  // the cipher setting is no key: the file is kept, nothing is loaded
    };
    // Reads the file, then runs the launch-time catch-up; whatever was loaded before is dropped.
    LoadResult Load();
    // A fresh save in memory, replacing any other; written by the next Write.
    SaveData& StartNew();

    bool Loaded() const { return data_ != nullptr; }
    // The loaded save; nullptr while none is.
    SaveData* Data() { return data_.get(); }

    // The pending appeal points credited, then the whole save written atomically. False with
    // one log line when nothing is loaded, an unreadable file is still in the way, or any
    // step fails; memory stays as it is.
    bool Write();

    // Appeal points the item shop has granted but not yet added while its meter runs.
    std::int32_t pendingAppealPoints = 0;
    // Credits pendingAppealPoints level by level: each level reached unlocks its
    // illustration and opens its chat thread; the rest is added at the end.
    void CreditPendingAppealPoints();

    // True while an unreadable file that could not be moved aside is kept.
    bool InTheWay() const { return inTheWay_; }
    // Tries to move that file aside again; true once it is out of the way (or was never there).
    bool MoveInTheWayAside();

private:
    // The save folder, made once for each data folder the store writes into.
    bool MakeFolder(const std::filesystem::path& folder);

    std::unique_ptr<SaveData> data_;
    bool inTheWay_ = false;
    std::filesystem::path madeFolder_;
};
