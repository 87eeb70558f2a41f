#pragma once
// DefaultUI: the one interface root of the process. It is made in the start-up scene,
// outlives every scene load, and owns the layers the rest of the game draws into:
//
//   footer canvas    the footer bar (Footer)                                  order 10
//   change canvas    the change caption of a customer change                  order 15
//   menu canvas      pop-up menus, floating hearts                            order 20
//   curtain canvas   the stage curtain                                        order 24
//   notice canvas    the information page, tips and text ads                  order 26
//   black canvas     the black panel (tutorial dimming, the black fade)       order 28
//   default canvas   dialogs, illustration shows, the login-bonus panel       order 30
//   guide canvas     the guide figure with its message window                 order 50
//   spotlight canvas tutorial highlights, on the "Spotlight" layer            order 52
//   effect canvas    special-event effects, on the "Effect" layer          order 56 or 46
//
// The guide and spotlight canvases draw only while the spotlight camera is on. The
// effect canvas draws while the special-effect camera is on: above the guide at the
// camera's usual depth 91, below it (above dialogs) at 88, which callers set while a
// guide message or a start-up notice must stay above the effects.
//
//   DefaultUI::Create();                                  // once, in the start-up scene
//   DefaultUI::CurtainClose(1, [] { ...; DefaultUI::CurtainOpen(1, {}); });
//   DefaultUI::MessageText(text, [] { DefaultUI::CloseTutorial(); }, true);
//
// Every finish handed to these operations runs at most once, and is dropped when the
// root is gone before it is due; with no root at all it runs at once (with a log line).
// Callers that may go away first wrap their finish with engine::BindWeak.
#include <functional>
#include <string>
#include <vector>

#include "core/SystemManager.h"
#include "core/Utilities/VoidDelegate.h"
#include "engine/Hooks.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/loop/Routine.h"
#include "engine/render/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/Text.h"
#include "ui/presentation/ShowIllustStyle.h"

class Footer;
class MessageBox;
namespace Tabula {
struct IllustsRow;
}

class DefaultUI : public engine::Component {
public:
    // Overlay canvases draw by sorting order (see the table above).
    static constexpr int kFooterCanvasSortingOrder = 10;
    static constexpr int kChangeCanvasSortingOrder = 15;
    static constexpr int kMenuCanvasSortingOrder = 20;
    static constexpr int kCurtainCanvasSortingOrder = 24;
    // The notices open over the closed curtain at the tutorial's end.
    static constexpr int kNoticeCanvasSortingOrder = 26;
    static constexpr int kBlackCanvasSortingOrder = 28;
    static constexpr int kDefaultCanvasSortingOrder = 30;
    // A highlight and its label stay in sight over the guide that talks about them.
    static constexpr int kGuideCanvasSortingOrder = 50;
    static constexpr int kSpotlightCanvasSortingOrder = 52;
    // The special-effect camera: below the guide's camera while a message must stay on top.
    static constexpr float kEffectDepthBelowGuide = 88;
    static constexpr float kEffectDepth = 91;
    static constexpr float kSpotlightDepth = 90;

    // --- Scene data, set in Create ---
    engine::WeakRef<engine::GameObject> defaultCanvas;
    engine::WeakRef<::Footer> mFooter;
    engine::WeakRef<engine::GameObject> blackPanel;   // carries an engine::Image
    engine::WeakRef<engine::GameObject> menuCanvas;
    engine::WeakRef<engine::GameObject> noticeCanvas;
    engine::WeakRef<engine::GameObject> boyCanvas;
    engine::WeakRef<engine::SkeletonAnimation> boyAnimation;
    engine::WeakRef<MessageBox> messageBox;
    engine::WeakRef<engine::Text> txtChange;          // carries a uGUIRichOutline
    engine::WeakRef<engine::Camera> cameraSPEffect;
    engine::WeakRef<engine::SkeletonAnimation> animeCurtain;
    // The finish of the curtain animation in progress; empty when none is pending.
    Utilities::VoidDelegate curtainFinishDelegate;
    engine::WeakRef<engine::Camera> cameraSpotlight;
    engine::WeakRef<engine::GameObject> spotlightCanvas;
    engine::WeakRef<engine::GameObject> SpotlightUITEXTPrefab;  // carries an engine::Text
    engine::WeakRef<engine::GameObject> effectCanvas;

    // --- Process-wide state ---
    // The change caption's pending completion.
    static inline Utilities::VoidDelegate ChangeCompletion;
    // The highlighted objects, in the order they were lifted.
    static inline std::vector<engine::WeakRef<engine::GameObject>> spotLightObjects;

    // --- Accessors (nullptr while no root exists) ---
    static DefaultUI* Instance() { return _instance.Get(); }
    static engine::RectTransform* DefaultCanvas();
    static engine::RectTransform* MenuCanvas();
    // Where the information page, the tips and the text ads open (see the layer table).
    static engine::RectTransform* NoticeCanvas();
    static ::Footer* Footer();
    static engine::GameObject* BoyCanvas();
    static engine::Camera* CameraSPEffect();
    // Where special-event effects go (see the layer table).
    static engine::RectTransform* EffectCanvas();

    // Builds the root with its layers as the start-up scene holds it. A second call makes
    // a duplicate that removes itself; the first root stays.
    static DefaultUI* Create();

    // --- Screen operations ---
    // "out" opens the curtain, "in" closes it. A time scale of 0 freezes the curtain on the
    // animation's first frame and runs Finish at once; any other keeps Finish as the one
    // pending finish (replacing, unrun, an earlier one) until the animation completes.
    static void CurtainOpen(float timeScale, Utilities::VoidDelegate Finish);
    static void CurtainClose(float timeScale, Utilities::VoidDelegate Finish);
    static void SetActiveBlack(bool isActive);
    // Opaque black fading out over time seconds; Finish 0.1 s after the fade.
    static void BlackFadeIn(float time, Utilities::VoidDelegate Finish);
    static void SetActiveFooter(bool isActive);
    // The change caption grows in for 2 s, then hides and runs Completion.
    static void ChangeCall(Utilities::VoidDelegate Completion);

    // --- Guide ---
    // Every page of the current tutorial scene; Finish after the closing tap.
    static void ShowTutorial(Utilities::VoidDelegate Finish);
    // One message, spoken by the waiter with the figure shown (isBoy) or by the owner.
    static void MessageText(const std::string& message, Utilities::VoidDelegate Finish, bool isBoy);
    // Hides the guide canvas (the messages never hide it themselves).
    static void CloseTutorial();

    // --- Spotlight ---
    // Lifts lightingObject (or a copy of it) above the black panel, with a bobbing label
    // above (isTop) or below it when text is not "".
    static void SpotlightUI(engine::GameObject* lightingObject, const std::string& text, bool isTop, bool isCopy);
    // Puts one highlight away, or all of them for nullptr.
    static void ResetSpotlightUI(engine::GameObject* lightingObject);

    // ===== Pop-up menus (DefaultUI_Menus.cpp) and the special-event presentation
    // (DefaultUI_SpecialEffect.cpp) =====
    // Openers: at most one menu of each class; a second call while one is open does
    // nothing. The templates come from the slots of ui::MenuTemplates.
    static void ShowProductMenu();
    static void ShowCustomer();
    static void ShowChat();
    // An event chat list; Finish is its ChatItems.Finish. Nothing while any chat list is open.
    static void ShowEventChat(Utilities::VoidDelegate Finish);
    // row null: the album's grid; else the album opened on that illustration.
    static void ShowAlbum(const Tabula::IllustsRow* row);
    static void ShowDiaItems();
    static void ShowItems();
    static void ShowSettings();
    static void ShowShop();
    static void ShowLoginBonus(Utilities::VoidDelegate onCmpletion);
    // The opening and closing steps every menu shares.
    static void _OpenMenu(bool showHeaderAD, bool showInterAD);
    static void _CloseMenus();
    // Closes every open menu, except the item shop while its level-up runs and the chat
    // list under an open album (then only the album closes); always hides the banner.
    static void CloseMenus();
    // True while a menu is open.
    static bool IsOpenMenus() { return isOpenMenus_; }
    // Setting it takes effect only while a menu is open (a guide message over a menu
    // clears it and sets it again afterwards).
    static void SetIsOpenMenus(bool isOpen);
    // The header banner: hidden before the tutorial ends or when !isActive; shown when
    // !isBackground; on coming back to the foreground shown only over a banner menu.
    static void IsActiveAdHeader(bool isActive, bool isBackground);
    // Called on every menu, curtain and pause change; has no effect.
    static void IsActiveAdNatural(bool isActive);

    // Records a special event (its illustration as New, its "Event" chat thread) and
    // presents the big ones; see DefaultUI_SpecialEffect.cpp. Either callback may be empty.
    static void ShowSpecialEffect(SystemManager::SpecialEvent specialEvent, Utilities::VoidDelegate Provisional,
                                  Utilities::VoidDelegate Finish);
    // A new illustration show on the default canvas; completed runs once when it ends.
    static void ShowIllustAnimation(ShowIllustStyle style, Utilities::VoidDelegate completed);
    // The presentation routine ShowSpecialEffect starts on the root.
    engine::Routine PlayAnimations(ShowIllustStyle style, Utilities::VoidDelegate Finish);
    // ===== end of pop-up menus and special-event presentation =====

    // --- Engine-called steps ---
    void OnCompleteCurtainAnimation();
    void ChangeStart();

    // --- Information page, tips, text ads and the review prompt (DefaultUI_Information.cpp) ---
    // Each step ends by running Close exactly once, whatever happens, so start-up and the
    // tutorial's end can wait for it.
    static void ShowInformation(bool isSplashShow, std::function<void()> Close);
    static void ShowTips(std::function<void()> Close);
    static void ShowTextAD(std::function<void()> Close);
    static void ShowAppReviewDialog();
    // The tip and text-advertisement panels live in the menus, above this layer; the menus
    // fill these slots when they start. Unfilled: a log line, and Close runs at once.
    using PanelOpener = engine::HookSlot<void(std::function<void()> Close)>;
    struct TipsViewPanelPrefab : PanelOpener {};
    struct TextADPanelPrefab : PanelOpener {};
    // The header's refresh after a review's reward; the application fills it.
    struct HeaderUpdateStateHook : engine::HookSlot<void()> {};

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void PlayCurtain(const char* animation, float timeScale, Utilities::VoidDelegate finish);
    void GuideFinished(Utilities::VoidDelegate finish);
    void RemoveHighlight(engine::GameObject* target);
    // Where the guide stands on screen while it is shown: its window and its figure.
    std::vector<engine::Rect> GuideAreas() const;

    static inline engine::WeakRef<DefaultUI> _instance;
    // What each highlight was lifted from (itself, or the original of a copy).
    static inline std::vector<engine::WeakRef<engine::GameObject>> spotLightSources_;
    static inline bool isOpenMenus_ = false;
    engine::HookTokens coreHooks_;  // what the core asks of the root, while it lives
    int curtainHandler_ = 0;
    int blackFades_ = 0;             // black fades still running
    engine::Color blackRest_;        // the panel's colour before the first of them
};
