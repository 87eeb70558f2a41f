#include "engine/widgets/Clone.h"

#include <map>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Image.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Outline.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"

namespace engine {
namespace {

using Registry = std::map<std::type_index, ComponentCloner>;

void CopyGraphic(const Graphic& from, Graphic& to) {
    to.color = from.color;
    to.raycastTarget = from.raycastTarget;
}

void CopySelectable(const Selectable& from, Selectable& to) {
    to.interactable = from.interactable;
}

// Registers T with a field copy and, optionally, a reference remap.
template <class T>
void Add(Registry& registry, std::function<void(const T&, T&)> fields,
         std::function<void(T&, const CloneMap&)> remap = {}) {
    ComponentCloner cloner;
    cloner.copy = [fields](const Component& original, GameObject& target) -> Component* {
        T* copy = target.GetComponent<T>();
        if (!copy || typeid(*copy) != typeid(T)) copy = target.AddComponent<T>();
        fields(static_cast<const T&>(original), *copy);
        return copy;
    };
    if (remap) cloner.remap = [remap](Component& copy, const CloneMap& map) { remap(static_cast<T&>(copy), map); };
    registry.emplace(std::type_index(typeid(T)), std::move(cloner));
}

Registry& Cloners() {
    static Registry registry = [] {
        Registry r;
        Add<Image>(r, [](const Image& from, Image& to) {
            CopyGraphic(from, to);
            to.sprite = from.sprite;
            to.preserveAspect = from.preserveAspect;
            to.type = from.type;
            to.fillMethod = from.fillMethod;
            to.fillAmount = from.fillAmount;
            to.fillOrigin = from.fillOrigin;
            to.fillClockwise = from.fillClockwise;
        });
        Add<RawImage>(r, [](const RawImage& from, RawImage& to) {
            CopyGraphic(from, to);
            to.texture = from.texture;
            to.uvRect = from.uvRect;
        });
        Add<Text>(r, [](const Text& from, Text& to) {
            CopyGraphic(from, to);
            to.SetText(from.text());
            to.fontSize = from.fontSize;
            to.fontStyle = from.fontStyle;
            to.face = from.face;
            to.alignment = from.alignment;
            to.wrap = from.wrap;
            to.lineSpacing = from.lineSpacing;
            to.supportRichText = from.supportRichText;
        });
        Add<Outline>(r, [](const Outline& from, Outline& to) {
            to.effectColor = from.effectColor;
            to.effectDistance = from.effectDistance;
            to.useGraphicAlpha = from.useGraphicAlpha;
        });
        Add<CanvasGroup>(r, [](const CanvasGroup& from, CanvasGroup& to) {
            to.alpha = from.alpha;
            to.blocksRaycasts = from.blocksRaycasts;
            to.interactable = from.interactable;
        });
        Add<Button>(r, [](const Button& from, Button& to) {
            CopySelectable(from, to);
            to.onClick = from.onClick;
        });
        Add<Toggle>(
            r,
            [](const Toggle& from, Toggle& to) {
                CopySelectable(from, to);
                to.graphic = from.graphic;
                to.onValueChanged = from.onValueChanged;
                to.SetIsOnWithoutNotify(from.isOn());
            },
            [](Toggle& copy, const CloneMap& map) {
                copy.graphic = map.Map(copy.graphic);
            });
        Add<ToggleGroup>(r, [](const ToggleGroup& from, ToggleGroup& to) { to.allowSwitchOff = from.allowSwitchOff; });
        Add<InputField>(
            r,
            [](const InputField& from, InputField& to) {
                CopySelectable(from, to);
                to.characterLimit = from.characterLimit;
                to.textComponent = from.textComponent;
                to.placeholder = from.placeholder;
                to.onValueChanged = from.onValueChanged;
                to.onEndEdit = from.onEndEdit;
                to.SetText(from.text());
            },
            [](InputField& copy, const CloneMap& map) {
                copy.textComponent = map.Map(copy.textComponent);
                copy.placeholder = map.Map(copy.placeholder);
            });
        Add<ScrollRect>(
            r,
            [](const ScrollRect& from, ScrollRect& to) {
                to.content = from.content;
                to.viewport = from.viewport;
                to.horizontal = from.horizontal;
                to.vertical = from.vertical;
                to.movementType = from.movementType;
                to.elasticity = from.elasticity;
                to.inertia = from.inertia;
                to.decelerationRate = from.decelerationRate;
                to.scrollSensitivity = from.scrollSensitivity;
                to.verticalScrollbar = from.verticalScrollbar;
                to.onValueChanged = from.onValueChanged;
            },
            [](ScrollRect& copy, const CloneMap& map) {
                copy.content = map.Map(copy.content);
                copy.viewport = map.Map(copy.viewport);
                copy.verticalScrollbar = map.Map(copy.verticalScrollbar);
            });
        Add<Scrollbar>(
            r,
            [](const Scrollbar& from, Scrollbar& to) {
                to.handleRect = from.handleRect;
                to.value = from.value;
                to.size = from.size;
            },
            [](Scrollbar& copy, const CloneMap& map) { copy.handleRect = map.Map(copy.handleRect); });
        Add<RectMask2D>(r, [](const RectMask2D&, RectMask2D&) {});
        Add<LayoutElement>(r, [](const LayoutElement& from, LayoutElement& to) {
            to.ignoreLayout = from.ignoreLayout;
            to.preferredWidth = from.preferredWidth;
            to.preferredHeight = from.preferredHeight;
        });
        Add<VerticalLayoutGroup>(r, [](const VerticalLayoutGroup& from, VerticalLayoutGroup& to) {
            to.padding = from.padding;
            to.childAlignment = from.childAlignment;
            to.spacing = from.spacing;
            to.childControlWidth = from.childControlWidth;
            to.childControlHeight = from.childControlHeight;
            to.childForceExpandWidth = from.childForceExpandWidth;
            to.childForceExpandHeight = from.childForceExpandHeight;
        });
        Add<GridLayoutGroup>(r, [](const GridLayoutGroup& from, GridLayoutGroup& to) {
            to.padding = from.padding;
            to.childAlignment = from.childAlignment;
            to.cellSize = from.cellSize;
            to.spacing = from.spacing;
            to.constraint = from.constraint;
            to.constraintCount = from.constraintCount;
        });
        Add<ContentSizeFitter>(r, [](const ContentSizeFitter& from, ContentSizeFitter& to) {
            to.horizontalFit = from.horizontalFit;
            to.verticalFit = from.verticalFit;
        });
        Add<GraphicRaycaster>(r, [](const GraphicRaycaster&, GraphicRaycaster&) {});
        Add<CanvasScaler>(r, [](const CanvasScaler& from, CanvasScaler& to) {
            to.referenceResolution = from.referenceResolution;
            to.matchWidthOrHeight = from.matchWidthOrHeight;
        });
        Add<Canvas>(
            r,
            [](const Canvas& from, Canvas& to) {
                to.renderMode = from.renderMode;
                to.worldCamera = from.worldCamera;
                to.sortingOrder = from.sortingOrder;
            },
            [](Canvas& copy, const CloneMap& map) { copy.worldCamera = map.Map(copy.worldCamera); });
        Add<Camera>(r, [](const Camera& from, Camera& to) {
            to.depth = from.depth;
            to.cullingMask = from.cullingMask;
        });
        Add<SkeletonAnimation>(r, [](const SkeletonAnimation& from, SkeletonAnimation& to) {
            CopyGraphic(from, to);
            to.CopyPoseFrom(from);
        });
        return r;
    }();
    return registry;
}

struct Made {
    const Component* original;
    Component* copy;
};

GameObject* CloneNode(const GameObject& node, GameObject* parent, bool isRoot, CloneMap& map, std::vector<Made>& made) {
    GameObject* copy = GameObject::Create(node.name(), parent);
    // The copy wakes only once it is complete.
    if (isRoot) copy->SetActive(false);
    else copy->SetActive(node.activeSelf());
    map.Add(&node, copy);
    copy->SetLayer(node.layer());
    const auto& from = node.transform();
    auto& to = copy->transform();
    to.anchorMin = from.anchorMin;
    to.anchorMax = from.anchorMax;
    to.pivot = from.pivot;
    to.anchoredPosition = from.anchoredPosition;
    to.sizeDelta = from.sizeDelta;
    to.localScale = from.localScale;
    to.localRotation = from.localRotation;
    to.localRotationY = from.localRotationY;
    for (Component* component : node.components()) {
        if (component->IsDestroyPending()) continue;
        Component* duplicate = nullptr;
        if (auto* cloneable = dynamic_cast<const ICloneable*>(component)) {
            duplicate = cloneable->CloneInto(*copy);
        } else if (auto it = Cloners().find(std::type_index(typeid(*component))); it != Cloners().end()) {
            duplicate = it->second.copy(*component, *copy);
        }
        if (!duplicate) continue;
        duplicate->SetEnabled(component->enabled());
        map.Add(component, duplicate);
        made.push_back({component, duplicate});
    }
    for (GameObject* child : node.children())
        if (!child->IsDestroyPending()) CloneNode(*child, copy, false, map, made);
    return copy;
}

}  // namespace

void RegisterCloner(std::type_index type, ComponentCloner cloner) { Cloners()[type] = std::move(cloner); }

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
    CloneMap map;
    std::vector<Made> made;
    GameObject* copy = CloneNode(original, parent, true, map, made);
    for (const auto& [from, duplicate] : made) {
        if (auto* cloneable = dynamic_cast<ICloneable*>(duplicate)) {
            cloneable->RemapReferences(map);
        } else if (auto it = Cloners().find(std::type_index(typeid(*duplicate))); it != Cloners().end() && it->second.remap) {
            it->second.remap(*duplicate, map);
        }
    }
    // A copied toggle joins the copy of its group; a copy never joins (and so never
    // switches off) a group outside itself.
    for (const auto& [from, duplicate] : made) {
        auto* original = dynamic_cast<const Toggle*>(from);
        auto* toggle = dynamic_cast<Toggle*>(duplicate);
        if (!original || !toggle || !original->group()) continue;
        ToggleGroup* group = map.Map(original->group());
        if (group != original->group()) toggle->SetGroup(group);
    }
    copy->SetActive(original.activeSelf());
    return copy;
}

}  // namespace engine
