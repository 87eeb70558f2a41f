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
// The band below the game's frame that a bottom banner has to itself (reference units).
inline constexpr float kBannerBand = 110;

// The overlay canvas, made on first use; nullptr without a running engine. It covers the
// game's frame; when the surface has a band below the frame, the band is dark under
// whatever a stand-in puts there, so nothing of the game shows through it.
engine::GameObject* OverlayCanvas();
// A node of the overlay filling the band below the frame (nothing there without a band):
// height 0 puts it under the frame's bottom edge, anchored there.
engine::GameObject* BandNode(const std::string& name, engine::GameObject* parent, float height, engine::Color color);

// A node with a plain coloured rectangle of this size, centred at `center` relative to the
// parent's centre.
engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Vec2 center, engine::Vec2 size,
                        engine::Color color);
// A full-screen dim that takes every tap, with a centred window on it; answers the window.
engine::GameObject* ModalWindow(const std::string& name, engine::Vec2 windowSize, engine::Color windowColor);
// On a phone these panels are the system's own screens and the back key is theirs: it
// presses `button` (the panel's Close or Cancel) of the modal window `window`.
void SetBackKeyButton(engine::GameObject* window, engine::Button* button);
// True while any modal window is open.
bool IsModalOpen();
engine::Text* Label(engine::GameObject* parent, const std::string& text, int fontSize,
                    engine::Color color = engine::Color::white());
// A button named `name`; its click runs onClick.
engine::Button* TextButton(const std::string& name, engine::GameObject* parent, engine::Vec2 center,
                           engine::Vec2 size, const std::string& label, std::function<void()> onClick);

}  // namespace platform::desktop
