// Customers: the list picture in the bundle "sprites/customers" (a round portrait with the
// art name), and the figure packaged with the application ("Customers/" + art name, and
// the locked heroine's "_Shadow"). The figures are still plain pictures; the animated
// figure description replaces them in this module once its format exists.
#include "generator/AssetNames.h"
#include "generator/Generator.h"
#include "generator/Palette.h"
#include "tables/sheets/Customers.h"

namespace content {
namespace {

constexpr int kSiblingHeroine = 10;

void DrawFigure(Canvas& canvas, Rgba accent) {
    const float w = float(canvas.width());
    canvas.FillEllipse(w / 2, 930, 170, 24, palette::kShade);
    canvas.FillPolygon({{w / 2 - 90, 330}, {w / 2 + 90, 330}, {w / 2 + 170, 920}, {w / 2 - 170, 920}}, accent);
    canvas.FillRoundedRect(w / 2 - 150, 340, 50, 330, 25, Mix(accent, palette::kInk, 0.25f));
    canvas.FillRoundedRect(w / 2 + 100, 340, 50, 330, 25, Mix(accent, palette::kInk, 0.25f));
    canvas.FillRect(w / 2 - 24, 270, 48, 70, palette::kCream);
    canvas.FillEllipse(w / 2, 190, 110, 120, palette::kCream);
    canvas.FillEllipse(w / 2, 120, 120, 70, Mix(accent, palette::kInk, 0.5f));
    canvas.FillEllipse(w / 2 - 38, 200, 10, 14, palette::kInk);
    canvas.FillEllipse(w / 2 + 38, 200, 10, 14, palette::kInk);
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
        canvas.FillRoundedRect(28, 188, 200, 44, 22, palette::kNight);
        canvas.Text(context.fonts(), row._Object, 128, 210, 26, palette::kWhite, 184);
        context.Stage("sprites/customers", names::CustomerSprite(row._Object), canvas.EncodePng());
    }
}

void GenerateCustomerFigures(GeneratorContext& context) {
    constexpr int kWidth = 480, kHeight = 960;
    for (const auto& row : Tabula::Customers::Instance().Rows) {
        Canvas canvas(kWidth, kHeight);
        DrawFigure(canvas, palette::Accent(row._CustomerID));
        canvas.FillRoundedRect(90, 600, 300, 56, 28, palette::kNight);
        canvas.Text(context.fonts(), row._Object, 240, 628, 32, palette::kWhite, 270);
        context.Resource("Customers/" + row._Object + ".png", canvas.EncodePng());
        if (row._CustomerID == kSiblingHeroine) {
            // The locked heroine is shown as a dark outline of the same figure.
            Canvas shadow(kWidth, kHeight);
            DrawFigure(shadow, palette::Accent(row._CustomerID));
            shadow.Silhouette({20, 22, 40, 230});
            context.Resource("Customers/" + row._Object + "_Shadow.png", shadow.EncodePng());
        }
    }
}

}  // namespace content
