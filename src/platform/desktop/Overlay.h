#pragma once
// The layer the desktop stand-ins draw on: one persistent overlay canvas above every
// canvas of the game (ad panels, the store's confirmation, the share toast), built from
// the engine's own widgets, so the stand-ins need nothing of the game's interface.
#include <functional>
#include <string>

#include "engine/render/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/render/Image.h"
#include "engine/widgets/Text.h"

namespace platform::desktop {

// Above the game's dialogs and curtain.
inline constexpr int kOverlaySortingOrder = 200;

// The overlay canvas, made on first use; nullptr without a running engine.
engine::GameObject* OverlayCanvas();

// A node with a plain coloured rectangle of this size, centred at `center` relative to the
// parent's centre.
engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Vec2 center, engine::Vec2 size,
                        engine::Color color);
// A full-screen dim that takes every tap, with a centred window on it; answers the window.
engine::GameObject* ModalWindow(const std::string& name, engine::Vec2 windowSize, engine::Color windowColor);
engine::Text* Label(engine::GameObject* parent, const std::string& text, int fontSize,
                    engine::Color color = engine::Color::white());
// A button named `name`; its click runs onClick.
engine::Button* TextButton(const std::string& name, engine::GameObject* parent, engine::Vec2 center,
                           engine::Vec2 size, const std::string& label, std::function<void()> onClick);

}  // namespace platform::desktop
