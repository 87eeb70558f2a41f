#include "core/TutorialManager.h"

#include <array>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "tables/sheets/Tutorials.h"

namespace {

using Scene = TutorialManager::Scene;

constexpr std::array<std::string_view, 34> kNames = {
    "Introduction", "FirstIntro",   "BoysGreeting",  "InputName",      "NameRegistered",  "OwnerQuestion",
    "TevriAnswer",  "OwnerCheer",   "TevriThankYou", "FirstIntroFinish", "GameIntro",     "TableProduct",
    "Heart",        "HeartTap",     "EffectHeart",   "Phone",          "MafieEvent",      "AppealUpIntro",
    "AppealUping",  "AppealUped",   "Chat",          "Customers",      "CustomerDetail",  "Menu",
    "NextCustomer", "Shops",        "ShopUpgrade",   "ShopUpgraded",   "Sales",           "Salesed",
    "ProductUpgrade", "ProductUpgraded", "Outro",    "Completed",
};

constexpr int kLast = int(Scene::Completed);

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const auto begin = text.find_first_not_of(kBlanks);
    if (begin == std::string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of(kBlanks) - begin + 1);
}

int Value(Scene scene) { return static_cast<int>(scene); }

}  // namespace

std::string_view TutorialManager::SceneName(Scene scene) {
    const int value = Value(scene);
    return value >= 0 && value <= kLast ? kNames[std::size_t(value)] : std::string_view();
}

std::optional<Scene> TutorialManager::ParseScene(std::string_view text) {
    text = TrimBlanks(text);
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == text) return static_cast<Scene>(i);
    // A step number: only the 34 steps count, so no unnamed value ever becomes current.
    if (text.empty() || text.size() > 3) return std::nullopt;
    int value = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9') return std::nullopt;
        value = value * 10 + (ch - '0');
    }
    if (value > kLast) return std::nullopt;
    return static_cast<Scene>(value);
}

namespace {

// The step as last read from the store: the floor asks for it several times a frame, and
// the text is read and parsed again only once the store has changed.
// readAt 0 is never: the store's count is at least 1 once it is open.
struct KnownScene {
    Scene scene = Scene::Introduction;
    std::uint64_t readAt = 0;
};

KnownScene& Known() {
    static KnownScene known;
    return known;
}

Scene ReadScene() {
    const std::string stored = engine::PlayerPrefs::GetString(TutorialManager::KeyTutorialScene, std::string(kNames[0]));
    if (const auto scene = TutorialManager::ParseScene(stored)) return *scene;
    engine::Log::Warning("TutorialManager: the stored tutorial step \"" + stored +
                         "\" is no step name or number 0-33; reading it as FirstIntro");
    return Scene::FirstIntro;
}

}  // namespace

Scene TutorialManager::GetScene() {
    KnownScene& known = Known();
    if (known.readAt != engine::PlayerPrefs::ChangeCount()) {
        known.scene = ReadScene();
        known.readAt = engine::PlayerPrefs::ChangeCount();
    }
    return known.scene;
}

void TutorialManager::SetScene(Scene scene) {
    const std::string_view name = SceneName(scene);
    if (name.empty()) {
        engine::Log::Error("TutorialManager: " + std::to_string(Value(scene)) + " is no tutorial step; not stored");
        return;
    }
    engine::PlayerPrefs::SetString(KeyTutorialScene, std::string(name));
}

void TutorialManager::NextScene() {
    const Scene current = GetScene();
    if (current == Scene::Completed) return;  // a step past the end would read back as unreadable
    SetScene(static_cast<Scene>(Value(current) + 1));
}

bool TutorialManager::IsFinished() { return GetScene() == Scene::Completed; }

bool TutorialManager::IsIntroTutorials() {
    const int value = Value(GetScene());
    return value >= Value(Scene::Introduction) && value <= Value(Scene::FirstIntroFinish);
}

bool TutorialManager::IsGameTutorials() {
    const int value = Value(GetScene());
    return value >= Value(Scene::GameIntro) && value <= Value(Scene::Outro);
}

const Tabula::TutorialsRow* TutorialManager::GetStartTurotialsRow() {
    return Tabula::Tutorials::Instance().FindFirst(&Tabula::TutorialsRow::_Scene, Value(GetScene()));
}
