#pragma once
// DefaultUI: the one interface root of the process. It is made in the start-up scene,
// outlives every scene load, and owns the layers the rest of the game draws into. So far
// it holds the default canvas (the parent of every dialog) and the dialog manager with
// the dialog template; the menu, guide and spotlight canvases, the curtain and the footer
// join it later, each as one more layer built in Create.
//
//   DefaultUI::Create();                                  // once, in the start-up scene
//   panel->SetParent(DefaultUI::DefaultCanvas()->gameObject(), false);
//
// While the root lives, the application manager's quit question and network-error
// dialog are shown as real dialogs (ui/dialog/SystemDialogs.h).
#include <functional>

#include "engine/render/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class DefaultUI : public engine::Component {
public:
    // Overlay canvases draw by sorting order; menus (a later layer) sit below this one,
    // so a dialog opened from a menu covers it.
    static constexpr int kDefaultCanvasSortingOrder = 30;

    // Set in Create (the root's scene data).
    engine::WeakRef<engine::GameObject> defaultCanvas;

    // The default canvas, or nullptr while no root exists.
    static engine::RectTransform* DefaultCanvas();
    // The root, or nullptr.
    static DefaultUI* Instance() { return _instance.Get(); }

    // Builds the root with its layers as the start-up scene holds it. A second call makes
    // a duplicate that removes itself; the first root stays.
    static DefaultUI* Create();

    // --- Information page, tips, text ads and the review prompt (DefaultUI_Information.cpp) ---
    // Each step ends by running Close exactly once, whatever happens, so start-up and the
    // tutorial's end can wait for it.
    static void ShowInformation(bool isSplashShow, std::function<void()> Close);
    static void ShowTips(std::function<void()> Close);
    static void ShowTextAD(std::function<void()> Close);
    static void ShowAppReviewDialog();
    // The tip and text-advertisement panels live in the menus, above this layer; the menus
    // set these when they start. Unset: a log line, and Close runs at once.
    using PanelOpener = std::function<void(std::function<void()> Close)>;
    static inline PanelOpener TipsViewPanelPrefab;
    static inline PanelOpener TextADPanelPrefab;
    // The header's refresh after a review's reward; the shop floor sets it.
    static inline std::function<void()> HeaderUpdateStateHook;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::WeakRef<DefaultUI> _instance;
};
