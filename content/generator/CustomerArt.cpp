// Customers: the list picture in the bundle "sprites/customers" (a round portrait with the
// customer's number), and the animated figure packaged with the application ("Customers/" + art
// name, and the locked heroine's "_Shadow" as a dark silhouette). The floor plays "wait"
// once when a customer leaves or arrives, "animation" looped while it is seated, and
// "start" once for an event guest's entrance.
#include <vector>

#include "characters/FigureWriter.h"
#include "generator/AssetNames.h"
#include "generator/CustomerFigure.h"
#include "generator/Generator.h"
#include "generator/Palette.h"
#include "tables/sheets/Customers.h"

namespace content {
namespace {

constexpr int kSiblingHeroine = 10;
// The event entrance listens for the end of "start" only once the curtain has opened
// (1.0 s), so "start" must outlast it by more than a stalled frame (1/3 s).
constexpr double kStartSeconds = 1.6;

CustomerLook LookOf(const Tabula::CustomersRow& row) {
    CustomerLook look;
    look.number = row._CustomerID;
    look.accent = palette::Accent(row._CustomerID);
    look.dress = row._CustomerID == kSiblingHeroine;
    look.eventGuest = row._MustLevel == 0;
    look.glasses = !look.dress && row._CustomerID % 4 == 2;
    return look;
}

void WriteFigure(GeneratorContext& context, const std::string& folder, const CustomerLook& look, bool silhouette) {
    FigureWriter figure(folder, 2.0 * kCustomerFrameW, 2.0 * kCustomerFrameH, 0.5, 0.0);
    const auto frame = [&](const std::string& name, const CustomerPose& pose) {
        return figure.Frame(name + ".png", CustomerFrame(context.fonts(), look, pose, silhouette));
    };
    // Every animation ends on the standing pose, so a finished one holds a calm figure.
    const std::string stand = frame("stand", {});

    CustomerPose in{.breath = 0.5f}, full{.breath = 1}, out{.breath = 0.5f, .blink = true};
    for (CustomerPose* pose : {&in, &full, &out}) {
        pose->leftUpper += pose->breath * 0.04f;
        pose->rightUpper += pose->breath * 0.04f;
    }
    figure.Animation("animation", 2.0, {stand, frame("breathe_0", in), frame("breathe_1", full), frame("breathe_2", out)});

    // A wave of the right hand: hello on arrival, goodbye on leaving.
    const CustomerPose raise{.rightUpper = 0.6f, .rightFore = 2.3f, .smile = 0.5f};
    const CustomerPose waveA{.rightUpper = 1.2f, .rightFore = 2.75f, .smile = 1};
    const CustomerPose waveB{.rightUpper = 1.2f, .rightFore = 3.35f, .smile = 1};
    const std::string raised = frame("wave_0", raise), a = frame("wave_1", waveA), b = frame("wave_2", waveB);
    figure.Animation("wait", 1.5, {raised, a, b, a, raised, stand});

    // The event guest's entrance: crouch, jump, land, arms up among gold sparkles.
    const CustomerPose crouch{.crouch = 1, .leftUpper = 0.35f, .leftFore = 0.3f, .rightUpper = 0.35f, .rightFore = 0.3f};
    const CustomerPose jump{.lift = -26, .leftUpper = 2.2f, .leftFore = 2.7f, .rightUpper = 2.2f, .rightFore = 2.7f,
                            .smile = 1, .sparkle = 0.3f};
    const CustomerPose land{.crouch = 0.6f, .leftUpper = 2.3f, .leftFore = 2.8f, .rightUpper = 2.3f, .rightFore = 2.8f,
                            .smile = 1, .sparkle = 0.6f};
    const CustomerPose tada{.leftUpper = 2.2f, .leftFore = 2.7f, .rightUpper = 2.2f, .rightFore = 2.7f, .smile = 1,
                            .sparkle = 1};
    const CustomerPose hold{.leftUpper = 2.2f, .leftFore = 2.7f, .rightUpper = 2.2f, .rightFore = 2.7f, .smile = 1,
                            .blink = true, .sparkle = 0.7f};
    const CustomerPose lower{.leftUpper = 0.7f, .leftFore = 0.9f, .rightUpper = 0.7f, .rightFore = 0.9f, .smile = 0.5f,
                             .sparkle = 0.3f};
    figure.Animation("start", kStartSeconds,
                     {frame("start_0", crouch), frame("start_1", jump), frame("start_2", land), frame("start_3", tada),
                      frame("start_4", hold), frame("start_5", lower), stand});
    figure.Write(context);
}

}  // namespace

void GenerateCustomerPictures(GeneratorContext& context) {
    constexpr int kSize = 256;
    for (const auto& row : Tabula::Customers::Instance().Rows) {
        Canvas canvas(kSize, kSize);
        const Rgba accent = palette::Accent(row._CustomerID);
        canvas.FillEllipse(128, 128, 124, 124, palette::kNight);
        canvas.FillEllipse(128, 128, 112, 112, Mix(accent, palette::kWhite, 0.35f));
        canvas.FillEllipse(128, 210, 84, 60, accent);
        canvas.FillEllipse(128, 112, 48, 52, palette::kCream);
        canvas.FillEllipse(128, 74, 52, 28, Mix(accent, palette::kInk, 0.5f));
        // The number only: the list writes the customer's name in the player's language.
        canvas.FillEllipse(200, 200, 30, 30, palette::kNight);
        canvas.FillEllipse(200, 200, 25, 25, palette::kGold);
        canvas.Text(context.fonts(), std::to_string(row._CustomerID), 200, 200, 30, palette::kNight, 44);
        context.Stage("sprites/customers", names::CustomerSprite(row._Object), canvas.EncodePng());
    }
}

void GenerateCustomerFigures(GeneratorContext& context) {
    for (const auto& row : Tabula::Customers::Instance().Rows) {
        const CustomerLook look = LookOf(row);
        WriteFigure(context, "Customers/" + row._Object, look, false);
        // The locked heroine is shown as a dark outline of the same figure.
        if (row._CustomerID == kSiblingHeroine) WriteFigure(context, "Customers/" + row._Object + "_Shadow", look, true);
    }
}

}  // namespace content
