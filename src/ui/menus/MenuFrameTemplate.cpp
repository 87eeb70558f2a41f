#include "ui/menus/MenuFrameTemplate.h"

#include "engine/widgets/Widgets.h"
#include "ui/look/RoundedPanel.h"
#include "ui/look/ShellLook.h"

namespace ui {
namespace {

constexpr float kSide = 40, kTop = 190, kBottom = 60;   // the frame inside the menu canvas
constexpr float kTitleHeight = 150;
constexpr float kScrollbarWidth = 16;

// Fills the parent, less the given insets.
void Inset(engine::GameObject* node, float left, float bottom, float right, float top) {
    auto& t = node->transform();
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 1};
    t.pivot = {0.5f, 0.5f};
    t.sizeDelta = {-(left + right), -(bottom + top)};
    t.anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
}

engine::GameObject* Node(const char* name, engine::GameObject* parent) { return engine::GameObject::Create(name, parent); }

void BuildScrollbar(engine::GameObject* scrollNode, uGUIRichScrollRect& scroll) {
    engine::GameObject* bar = Node("Scrollbar", scrollNode);
    auto& t = bar->transform();
    t.anchorMin = {1, 0};
    t.anchorMax = {1, 1};
    t.pivot = {1, 0.5f};
    t.sizeDelta = {kScrollbarWidth, -24};
    t.anchoredPosition = {-6, 0};
    auto* scrollbar = bar->AddComponent<engine::Scrollbar>();
    engine::GameObject* area = Node("SlidingArea", bar);
    area->transform().StretchToParent();
    engine::GameObject* handle = Node("Handle", area);
    // The handle the scroll view fades: the first image under the sliding area.
    auto* image = handle->AddComponent<engine::Image>();
    image->color = look::kGold;
    image->raycastTarget = false;
    scrollbar->handleRect = handle;
    scroll.verticalScrollbar = scrollbar;
}

}  // namespace

MenuFrame BuildMenuFrame(PopupMenuBase& menu, const std::string& title) {
    MenuFrame built;
    engine::GameObject* root = menu.gameObject();
    root->transform().StretchToParent();
    auto* dim = root->AddComponent<engine::Image>();
    dim->color = look::kDim;

    engine::GameObject* frame = Node("Frame", root);
    Inset(frame, kSide, kBottom, kSide, kTop);
    frame->AddComponent<RoundedPanel>()->SetLook(look::kFrame);
    built.frame = frame;

    engine::GameObject* caption = Node("TxtTitle", frame);
    auto& ct = caption->transform();
    ct.anchorMin = {0, 1};
    ct.anchorMax = {1, 1};
    ct.pivot = {0.5f, 1};
    ct.sizeDelta = {-280, kTitleHeight};
    ct.anchoredPosition = {0, 0};
    built.title = caption->AddComponent<engine::Text>();
    built.title->fontSize = 60;
    built.title->fontStyle = engine::text::FontStyle::Bold;
    built.title->alignment = engine::TextAnchor::MiddleCenter;
    built.title->color = look::kText;
    built.title->raycastTarget = false;
    built.title->SetText(title);

    engine::GameObject* close = Node("BtnClose", frame);
    auto& xt = close->transform();
    xt.anchorMin = xt.anchorMax = {1, 1};
    xt.pivot = {0.5f, 0.5f};
    xt.sizeDelta = {110, 110};
    xt.anchoredPosition = {-75, -75};
    close->AddComponent<RoundedPanel>()->SetLook({look::kRose, engine::Color::clear(), 55, 0});
    built.btnClose = close->AddComponent<engine::Button>();
    engine::GameObject* cross = Node("TxtClose", close);
    cross->transform().StretchToParent();
    auto* crossText = cross->AddComponent<engine::Text>();
    crossText->fontSize = 64;
    crossText->fontStyle = engine::text::FontStyle::Bold;
    crossText->alignment = engine::TextAnchor::MiddleCenter;
    crossText->color = look::kText;
    crossText->raycastTarget = false;
    crossText->SetText("×");
    built.btnClose->onClick.AddListener(engine::BindWeak(&menu, [&menu] { menu.OnClickClose(); }));

    engine::GameObject* scrollNode = Node("ScrollView", frame);
    Inset(scrollNode, 30, 30, 30, kTitleHeight);
    auto* catcher = scrollNode->AddComponent<engine::Image>();
    catcher->color = engine::Color::clear();  // catches the drags between the rows
    built.scroll = scrollNode->AddComponent<uGUIRichScrollRect>();
    engine::GameObject* viewport = Node("Viewport", scrollNode);
    Inset(viewport, 0, 0, kScrollbarWidth + 16, 0);
    viewport->AddComponent<engine::RectMask2D>();
    engine::GameObject* content = Node("Content", viewport);
    auto& nt = content->transform();
    nt.anchorMin = {0, 1};
    nt.anchorMax = {1, 1};
    nt.pivot = {0.5f, 1};
    nt.sizeDelta = {0, 0};
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 20;
    column->childControlHeight = true;
    column->childControlWidth = true;
    column->childForceExpandWidth = true;
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    built.scroll->viewport = viewport;
    built.scroll->content = content;
    BuildScrollbar(scrollNode, *built.scroll);
    built.content = content;
    menu.contentsParent = content;
    return built;
}

}  // namespace ui
