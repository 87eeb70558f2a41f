#include "ui/message/MessageWindowTemplate.h"

#include "engine/widgets/Widgets.h"
#include "ui/look/ShellLook.h"

namespace ui {
namespace {

constexpr engine::Vec2 kWindowSize{1000, 400};
constexpr float kPadding = 56;

engine::GameObject* Node(const char* name, engine::GameObject* parent, engine::Vec2 anchor, engine::Vec2 pivot,
                         engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject* node = engine::GameObject::Create(name, parent);
    auto& t = node->transform();
    t.anchorMin = t.anchorMax = anchor;
    t.pivot = pivot;
    t.anchoredPosition = position;
    t.sizeDelta = size;
    return node;
}

engine::Text* AddText(engine::GameObject* node, int size, engine::TextAnchor alignment, engine::Color colour) {
    auto* text = node->AddComponent<engine::Text>();
    text->fontSize = size;
    text->alignment = alignment;
    text->color = colour;
    text->raycastTarget = false;
    return text;
}

}  // namespace

MessageBox* BuildMessageWindow(engine::GameObject* parent, MessageWindowOptions options) {
    engine::GameObject* window = Node("MessageWindow", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, options.position, kWindowSize);
    window->AddComponent<RoundedPanel>()->SetLook(look::kWindow);
    auto* tap = window->AddComponent<engine::Button>();
    auto* box = window->AddComponent<MessageBox>();
    tap->onClick.AddListener(engine::BindWeak(box, [box] { box->OnClickNext(); }));

    const bool label = options.speakerLabel;
    engine::GameObject* message =
        Node("Message", window, {0, 1}, {0, 1}, {kPadding, label ? -76.0f : -kPadding},
             {kWindowSize.x - 2 * kPadding, kWindowSize.y - (label ? 76.0f : kPadding) - 70});
    box->txtMessage = AddText(message, 44, engine::TextAnchor::UpperLeft, look::kText);
    box->txtMessage->lineSpacing = 1.15f;

    if (label) {
        // The tab sits on the window's upper edge, half outside it.
        engine::GameObject* tab = Node("SpeakerTab", window, {0, 1}, {0, 0.5f}, {44, 0}, {380, 86});
        tab->AddComponent<RoundedPanel>()->SetLook(look::kSpeakerTab);
        tab->GetComponent<RoundedPanel>()->raycastTarget = false;
        engine::GameObject* name = Node("Speaker", tab, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {360, 86});
        box->txtCharacterName = AddText(name, 40, engine::TextAnchor::MiddleCenter, look::kText);
        box->txtCharacterName->fontStyle = engine::text::FontStyle::Bold;
    }

    engine::GameObject* arrow = Node("NextArrow", window, {1, 0}, {0.5f, 0.5f}, {-70, 62}, {64, 56});
    AddText(arrow, 46, engine::TextAnchor::MiddleCenter, look::kGold)->SetText("\xE2\x96\xBC");  // ▼
    // The arrow takes no tap of its own: a tap on it lands on the window.
    box->btnNextArrow = arrow->AddComponent<engine::Button>();
    arrow->SetActive(false);
    return box;
}

}  // namespace ui
