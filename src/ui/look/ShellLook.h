#pragma once
// The shell's colours and faces in one place, so dialogs, the message window and the
// later panels share one look: deep plum frames with a gold rim, rose for the action
// that goes ahead, slate for the one that steps back.
#include "engine/render/Math.h"
#include "ui/look/RoundedPanel.h"

namespace ui::look {

inline constexpr engine::Color kDim{0.03f, 0.01f, 0.06f, 0.62f};
inline constexpr engine::Color kPlum = engine::Color::FromBytes(0x2b, 0x1a, 0x3f, 0xf5);
inline constexpr engine::Color kGold = engine::Color::FromBytes(0xe8, 0xc3, 0x6a);
inline constexpr engine::Color kRose = engine::Color::FromBytes(0xe8, 0x5d, 0x8a);
inline constexpr engine::Color kSlate = engine::Color::FromBytes(0x5b, 0x56, 0x78);
inline constexpr engine::Color kDeepViolet = engine::Color::FromBytes(0x3c, 0x2a, 0x57);
inline constexpr engine::Color kText = engine::Color::white();
inline constexpr engine::Color kSoftText = engine::Color::FromBytes(0xff, 0xdc, 0xe8);

inline constexpr PanelLook kFrame{kPlum, kGold, 40, 5};
inline constexpr PanelLook kConfirmButton{kRose, engine::Color::clear(), 32, 0};
inline constexpr PanelLook kCancelButton{kSlate, engine::Color::clear(), 32, 0};
inline constexpr PanelLook kThirdButton{kDeepViolet, kRose, 30, 4};
inline constexpr PanelLook kWindow{kPlum, kGold, 36, 4};
inline constexpr PanelLook kSpeakerTab{kRose, engine::Color::clear(), 26, 0};

}  // namespace ui::look
