#pragma once
// TutorialManager: where the player stands in the tutorial.
#include <cstdint>
#include <optional>
#include <string_view>

namespace Tabula {
struct TutorialsRow;
}

class TutorialManager {
public:
    // The tutorial steps: 0-9 run in the intro scene, 10-32 on the shop floor,
    // 33 ends the tutorial. The tutorial pages' scene column holds these values.
    enum class Scene : std::int32_t {
        Introduction = 0,
        FirstIntro = 1,
        BoysGreeting = 2,
        InputName = 3,
        NameRegistered = 4,
        OwnerQuestion = 5,
        TevriAnswer = 6,
        OwnerCheer = 7,
        TevriThankYou = 8,
        FirstIntroFinish = 9,
        GameIntro = 10,
        TableProduct = 11,
        Heart = 12,
        HeartTap = 13,
        EffectHeart = 14,
        Phone = 15,
        MafieEvent = 16,
        AppealUpIntro = 17,
        AppealUping = 18,
        AppealUped = 19,
        Chat = 20,
        Customers = 21,
        CustomerDetail = 22,
        Menu = 23,
        NextCustomer = 24,
        Shops = 25,
        ShopUpgrade = 26,
        ShopUpgraded = 27,
        Sales = 28,
        Salesed = 29,
        ProductUpgrade = 30,
        ProductUpgraded = 31,
        Outro = 32,
        Completed = 33,
    };

    // --- Tutorial progress (TutorialManager.cpp) ---
    // The step lives in the preference store under this key, as the step's name.
    static constexpr const char* KeyTutorialScene = "Key_TutorialScene";

    // The stored step; a missing key reads as Introduction. A stored text that is no step
    // name (case-sensitive, blanks around it ignored) and no step number 0-33 is logged and
    // reads as FirstIntro; the stored text is left as it is.
    static Scene GetScene();
    static void SetScene(Scene scene);
    // The next step; Completed stays Completed.
    static void NextScene();
    static bool IsFinished();        // Completed
    static bool IsIntroTutorials();  // steps 0-9
    static bool IsGameTutorials();   // steps 10-32
    // The first page of the current step in the tutorial table, or nullptr (Completed has none).
    static const Tabula::TutorialsRow* GetStartTurotialsRow();

    // The step's name as stored ("HeartTap"), and the reverse; no result for other texts.
    static std::string_view SceneName(Scene scene);
    static std::optional<Scene> ParseScene(std::string_view text);
};
