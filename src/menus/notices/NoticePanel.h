#pragma once
// What the tip panel and the text-advertisement panel have in common: one entry text, the
// not-today check box and the close button, full screen over the menu canvas. Each kind
// says what its entry is and which once-a-day switch its box sets.
#include <functional>

#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace menus {

class NoticePanel : public engine::Component {
public:
    engine::Text* txtValue = nullptr;
    engine::Image* imgCheckbox = nullptr;
    engine::Text* txtCheckbox = nullptr;
    std::function<void()> Close;
    bool isOnCheck = false;
    engine::Color ColorOn{1.0f, 0.9098039f, 0.0f, 1.0f};
    engine::Color ColorOff{0.5019608f, 0.5019608f, 0.5019608f, 1.0f};

    void OnClickCheckBox();
    void OnClickClose();

protected:
    // The panel joins the menu canvas, filling it.
    void Place();
    virtual void StoreCheck(bool isLock) = 0;

private:
    bool closed_ = false;
};

// Builds the panel's nodes around a component of type T (a NoticePanel) and wires its
// buttons; withLink makes the entry text a button (wired by the caller).
struct NoticeParts {
    engine::GameObject* root = nullptr;
    engine::Button* btnLink = nullptr;
};
NoticeParts BuildNoticePanel(const char* name, NoticePanel* (*attach)(engine::GameObject*), bool withLink);

}  // namespace menus
