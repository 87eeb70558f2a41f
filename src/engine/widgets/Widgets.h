#pragma once
// The interface layer on top of the engine's node tree: include this for all of it.
//
//   Layers and passes   Canvas (sortingOrder, overlay or bound to a Camera), Camera (depth,
//                       cullingMask of Layers), GraphicRaycaster (a canvas's input switch),
//                       CanvasScaler, CameraGate (an overlay canvas shown while its camera
//                       is on), Layers::SetLayerRecursively. See DrawPasses.h.
//   Pictures            engine::Image (render/Image.h), RawImage, RectMask2D; filled images
//                       for meters (FillGeometry.h).
//   Text                Text (rich text, wrapping, alignment, the interface language's face),
//                       Outline (copies under the text; derive to place them differently).
//   Controls            Button (onClick, SetInteractableLook), PressedLook (the held
//                       look), Toggle and ToggleGroup,
//                       InputField (limit in code points), ScrollRect with Scrollbar,
//                       EventTrigger (pointer events to listeners).
//   Layout              VerticalLayoutGroup, GridLayoutGroup, LayoutElement,
//                       ContentSizeFitter, LayoutRebuilder.
//   Copies              Instantiate (Clone.h): a subtree with its widgets; copied buttons
//                       keep calling the original's handlers.
//   Motion              Tweens (engine/tween/Tweens.h), SkeletonAnimation
//                       (engine/anim/SkeletonAnimation.h), ParticleEmitter (bursts, trails).
//
// Coordinates are reference units (1080 x 1920, origin bottom-left, y up), as everywhere.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/CameraGate.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Clone.h"
#include "engine/widgets/DrawPasses.h"
#include "engine/widgets/EventTrigger.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Layers.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Outline.h"
#include "engine/widgets/ParticleEmitter.h"
#include "engine/widgets/PressedLook.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
