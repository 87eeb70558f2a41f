#pragma once
// One customer's figure drawn in a pose: a stylised guest in a suit (or, for the sibling
// title's heroine, a dress) with a number badge. The customer
// templates are a handful of these poses per animation.
#include <string>

#include "generator/Canvas.h"

namespace content {

// Frame size in pixels: half the figure's 560 x 960 reference units.
inline constexpr int kCustomerFrameW = 280, kCustomerFrameH = 480;

struct CustomerLook {
    int number = 0;
    Rgba accent;           // jacket or dress, as the customer's list picture
    bool dress = false;    // the sibling title's heroine
    bool eventGuest = false;
    bool glasses = false;
};

// Arm angles are radians away from hanging straight down, outwards positive; the forearm's
// angle is absolute, not relative to the upper arm.
struct CustomerPose {
    float lift = 0;     // the whole figure up (negative) in picture pixels
    float crouch = 0;   // 0 standing .. 1 knees bent
    float breath = 0;   // 0 .. 1 chest raised
    float leftUpper = 0.16f, leftFore = 0.1f;
    float rightUpper = 0.16f, rightFore = 0.1f;
    float smile = 0;    // 0 closed .. 1 open
    bool blink = false;
    float sparkle = 0;  // 0 none .. 1 full gold sparkles around the figure
};

// The frame's PNG bytes; a silhouette keeps the outline and hides everything else.
std::string CustomerFrame(Fonts& fonts, const CustomerLook& look, const CustomerPose& pose, bool silhouette);

}  // namespace content
