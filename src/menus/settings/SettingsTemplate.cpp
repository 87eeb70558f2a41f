// The settings menu's template: the shared menu frame holding one column of rows; the
// banner tiles go into their own container at its foot.
#include "engine/render/Image.h"
#include "engine/widgets/Widgets.h"
#include "menus/settings/Settings.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/look/PanelParts.h"
#include "ui/look/ShellLook.h"
#include "ui/menus/MenuFrameTemplate.h"
#include "ui/share/ShareItemsTemplate.h"

namespace {

using Key = Tabula::Languages::rowIds;
// The layout width for the link buttons, the name row and the share strip. The change button takes
// what the name box leaves of it: 900 - 630 = 270.
constexpr float kRowWidth = 900;

const std::string& Text(Key key) { return TabulaStringLocalize::GetLocalize(key); }

// Fixes only the preferred height, through a LayoutElement; callers place their own content inside
// the returned row.
engine::GameObject* Row(const char* name, engine::GameObject* column, float height) {
    engine::GameObject* row = engine::GameObject::Create(name, column);
    row->AddComponent<engine::LayoutElement>()->preferredHeight = height;
    return row;
}

engine::Text* Heading(const char* name, engine::GameObject* column, const std::string& text) {
    engine::Text* label = ui::look::Label(Row(name, column, 70), text, 40, engine::TextAnchor::MiddleLeft);
    label->color = ui::look::kGold;
    return label;
}

// Returns the button without a listener, so the caller must add the click handler itself, as
// Instantiate does.
engine::Button* LinkButton(const char* name, engine::GameObject* column, Key label) {
    return ui::look::LabelledButton(name, Row(name, column, 120), {0, 0, kRowWidth, 120}, ui::look::kThirdButton, Text(label));
}

// A switch: a caption, then a box whose image and label show ON or OFF.
engine::Button* Switch(const char* name, engine::GameObject* row, float x, const std::string& caption) {
    // All offsets count from x: 160 for the caption, a gap of 20, then a box of 240, so a switch
    // spans 420. The second switch, at x = 450, therefore ends at 870 and stays within the 900 of
    // the row.
    engine::GameObject* captionNode = ui::look::PlacedNode("Caption", row, {x, 0, 160, 110});
    ui::look::Label(captionNode, caption, 40, engine::TextAnchor::MiddleRight);
    engine::GameObject* node = ui::look::PlacedNode(name, row, {x + 180, 0, 240, 110});
    node->AddComponent<engine::Image>();
    auto* button = node->AddComponent<engine::Button>();
    // "ON" is only a starting text, and the image has no sprite yet: nothing here reads the saved
    // sound setting.
    engine::Text* label = ui::look::Label(node, "ON", 44);
    label->fontStyle = engine::text::FontStyle::Bold;
    label->color = ui::look::kPlum;
    return button;
}

engine::InputField* NameField(engine::GameObject* row) {
    engine::GameObject* box = ui::look::PlacedNode("InputName", row, {0, 0, 600, 120});
    box->AddComponent<ui::RoundedPanel>()->SetLook({ui::look::kDeepViolet, ui::look::kGold, 24, 3});
    auto* field = box->AddComponent<engine::InputField>();
    engine::Text* text = ui::look::Label(box, "", 46, engine::TextAnchor::MiddleLeft);
    // With the label stretched over its box, the negative delta makes the text 60 narrower than
    // the box, 540 of 600, so it keeps clear of the rounded border.
    text->gameObject()->transform().sizeDelta = {-60, 0};
    text->supportRichText = false;  // a name is shown as typed
    field->textComponent = text;
    engine::Text* hint = ui::look::Label(box, Text(Key::PlayerNameInput), 40, engine::TextAnchor::MiddleLeft);
    // Same inset as the typed text, so the hint stands where the name will appear.
    hint->gameObject()->transform().sizeDelta = {-60, 0};
    hint->color = ui::look::kSoftText;
    field->placeholder = hint;
    field->characterLimit = Settings::kNameLimit;
    return field;
}

}  // namespace

// Builds the whole tree under an inactive root and fills the menu's fields along the way. The root
// is switched on only at the end, so that nothing wakes while fields such as inputName or
// shareItems are still null.
Settings* Settings::Instantiate() {
    engine::GameObject* root = engine::GameObject::Create("SettingsTemplate");
    root->SetActive(false);
    auto* menu = root->AddComponent<Settings>();
    ui::MenuFrame frame = ui::BuildMenuFrame(*menu, Text(Key::Settings));
    engine::GameObject* column = frame.content;
    // Turns a Settings method into a click handler tied weakly to the menu, so a button's listener
    // does not keep a plain pointer in use after the menu is gone.
    const auto bind = [menu](void (Settings::*click)()) { return engine::BindWeak(menu, [menu, click] { (menu->*click)(); }); };

    // Created empty; only the pointer is kept, for the version text to be set later.
    menu->txtVersion = ui::look::Label(Row("TxtVersion", column, 80), "", 40);

    Heading("PlayerName", column, Text(Key::PlayerName));
    engine::GameObject* nameRow = Row("NameRow", column, 120);
    menu->inputName = NameField(nameRow);
    ui::look::LabelledButton("BtnChange", nameRow, {630, 0, kRowWidth - 630, 120}, ui::look::kConfirmButton, Text(Key::Change))
        ->onClick.AddListener(bind(&Settings::OnClickInputDone));

    Heading("AudioSettings", column, Text(Key::AudioSettings));
    engine::GameObject* soundRow = Row("SoundRow", column, 110);
    // The switches are kept in fields because their look changes with the setting, while the link
    // buttons below are wired and then forgotten.
    menu->btnSE = Switch("BtnSE", soundRow, 0, "SE");
    menu->btnSE->onClick.AddListener(bind(&Settings::OnClickSE));
    menu->btnBGM = Switch("BtnBGM", soundRow, 450, "BGM");
    menu->btnBGM->onClick.AddListener(bind(&Settings::OnClickBGM));

    Heading("AppAbout", column, Text(Key::AppAbout));
    LinkButton("BtnHowToUse", column, Key::AppHowToUse)->onClick.AddListener(bind(&Settings::OnClickHowToUse));
    LinkButton("BtnPrivacyPolicy", column, Key::PrivacyPolicy)->onClick.AddListener(bind(&Settings::OnClickWhatsNew));
    LinkButton("BtnTweet", column, Key::TevriTweet)->onClick.AddListener(bind(&Settings::OnClickTweet));
    LinkButton("BtnContactUs", column, Key::AppInquiry)->onClick.AddListener(bind(&Settings::OnClickContactUs));

    ShareItems* share = ui::BuildShareItems(Row("ShareRow", column, 130), {kRowWidth, 130});
    share->gameObject()->SetActive(true);  // wakes with the menu, wiring its buttons
    menu->shareItems = share;

    Heading("AppRecommendation", column, Text(Key::AppRecommendation));
    // Not made with Row, because a fixed preferred height would not fit a varying number of
    // banners; the layout group stacks them and controls their size instead.
    engine::GameObject* banners = engine::GameObject::Create("Banners", column);
    auto* list = banners->AddComponent<engine::VerticalLayoutGroup>();
    list->spacing = 20;
    list->childControlHeight = true;
    list->childControlWidth = true;
    list->childForceExpandWidth = true;
    menu->contentsParent = banners;
    // A factory function stands in for a prefab: each call creates one banner under the given
    // parent.
    menu->BannersItemPrefab = [](engine::GameObject* parent) { return OrvellBanners::Create(parent); };

    root->SetActive(true);
    return menu;
}
