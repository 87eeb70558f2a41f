#pragma once
// SystemManager: the application manager. One object, created in the start-up scene
// and kept for the whole run; nearly everything reaches it through its static
// operations. Its operations are grouped by the file that implements them.
#include <cstdint>

class SystemManager {
public:
    // The platform's system-language numbers of the four interface languages.
    enum class SupportLanguages : std::int32_t {
        Japanase = 22,
        English = 10,
        ChineseTraditional = 41,
        ChineseSimplified = 40,
    };

    // Each value is the id of the illustration the event unlocks.
    enum class SpecialEvent : std::int32_t {
        Noting = 0,
        Birthday = 16,
        Driving = 17,
        Illumination = 18,
        Kimono = 19,
        Salvora_Tevri = 20,
        TargetAmount_100000000 = 21,
        TargetAmount_300000000 = 22,
        Complete = 23,
    };

    // --- Interface language (SystemManager_Language.cpp) ---
    // The registered manager's language; Japanase while no manager is registered.
    static SupportLanguages Language();
    // Writes the registered manager's language; does nothing without one.
    static void SetLanguage(SupportLanguages language);

    // Until the manager becomes a scene object, tests and the runner register
    // a plain object; Unregister is called by the object's destructor.
    static void Register(SystemManager* manager);
    static void Unregister(SystemManager* manager);
    static SystemManager* Registered();

    SystemManager() = default;
    ~SystemManager() { Unregister(this); }
    SystemManager(const SystemManager&) = delete;
    SystemManager& operator=(const SystemManager&) = delete;

private:
    SupportLanguages _language = SupportLanguages::Japanase;
};
