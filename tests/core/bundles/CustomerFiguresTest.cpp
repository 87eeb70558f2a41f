// The customers' animated figures packaged with the game: one template per art name of
// the table (and the locked heroine's shadow), each with the animations the floor plays,
// frames that decode and move, and a figure that draws where its node stands.
#include <gtest/gtest.h>

#include <set>

#include "engine/AtomicFile.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/render/PixelBuffer.h"
#include "engine/widgets/Canvas.h"
#include "support/EngineFixture.h"
#include "tables/sheets/Customers.h"

namespace {

const std::filesystem::path kFigures = testsupport::BinaryDir() / "content/Resources/Customers";
const std::string kShadow = "Tevri_Shadow";

std::vector<std::string> TemplateNames() {
    std::vector<std::string> names;
    for (const auto& row : Tabula::Customers::Instance().Rows) names.push_back(row._Object);
    names.push_back(kShadow);
    return names;
}

std::shared_ptr<const engine::anim::SkeletonData> LoadTemplate(const std::string& name) {
    return engine::anim::SkeletonData::Load(kFigures / name / "skeleton.json");
}

TEST(CustomerFigures, EveryTemplateHasTheFloorsAnimationsWithFramesThatMove) {
    const auto curtain = engine::anim::SkeletonData::Load(kFigures.parent_path() / "Characters/Curtain/skeleton.json");
    ASSERT_TRUE(curtain) << "the build has not generated " << kFigures.parent_path();
    const auto* opening = curtain->Find("out");
    ASSERT_NE(opening, nullptr);

    for (const auto& name : TemplateNames()) {
        SCOPED_TRACE(name);
        const auto figure = LoadTemplate(name);
        ASSERT_TRUE(figure);
        for (const char* animation : {"wait", "animation", "start"}) {
            SCOPED_TRACE(animation);
            const auto* clip = figure->Find(animation);
            ASSERT_NE(clip, nullptr);
            std::set<std::string> pictures;
            for (const auto& frame : clip->frames) {
                const auto bytes = engine::ReadWholeFile(figure->folder / frame);
                ASSERT_TRUE(bytes) << frame;
                ASSERT_TRUE(engine::LoadPng(figure->folder / frame)) << frame;
                pictures.insert(*bytes);
            }
            EXPECT_GE(pictures.size(), 2u) << "an animation whose frames are all alike does not move";
        }
        // The event entrance listens for the end of "start" only once the curtain is open;
        // ending in the same frame (up to 1/3 s long) could go unheard.
        EXPECT_GT(figure->Find("start")->duration, opening->duration + 1.0f / 3.0f);
    }
}

TEST(CustomerFigures, TheLockedHeroinesShadowShowsOnlyADarkOutline) {
    const auto figure = LoadTemplate(kShadow);
    ASSERT_TRUE(figure);
    std::set<std::string> files;
    for (const auto& [name, clip] : figure->animations) files.insert(clip.frames.begin(), clip.frames.end());
    for (const auto& file : files) {
        const auto pixels = engine::LoadPng(figure->folder / file);
        ASSERT_TRUE(pixels) << file;
        std::size_t covered = 0;
        for (int y = 0; y < pixels->height; ++y)
            for (int x = 0; x < pixels->width; ++x) {
                const auto* p = &pixels->rgba[(std::size_t(y) * pixels->width + x) * 4];
                if (p[3] == 0) continue;
                ++covered;
                ASSERT_LE(std::max({p[0], p[1], p[2]}), 48) << file << " shows colour at " << x << "," << y;
            }
        EXPECT_GT(covered, std::size_t(pixels->width) * pixels->height / 10) << file << " holds no figure";
    }
}

class CustomerFigureOnScreen : public testsupport::EngineTest {};

TEST_F(CustomerFigureOnScreen, StandsOnItsNodeAndBreathesWhileSeated) {
    engine::Canvas* canvas = engine::Canvas::Create("Canvas");
    engine::GameObject* seat = engine::GameObject::Create("Customer", canvas->gameObject());
    seat->transform().anchoredPosition = {0, -560};   // the node stands at (540, 400)
    auto* figure = seat->AddComponent<engine::SkeletonAnimation>();
    ASSERT_TRUE(figure->Load(kFigures / "Rovizev"));
    figure->state().SetAnimation(0, "animation", true);

    Step();
    const auto standing = runtime->ReadPixels();
    // Reference points, y up; the figure is 560 x 960 with its feet on the node.
    const auto at = [&](float x, float y) { return standing->At(int(x), int(1920 - y)); };
    const engine::Color face = at(540, 1160), shoe = at(488, 452);
    EXPECT_NEAR(face.r, 1.0f, 0.02f);
    EXPECT_NEAR(face.g, 244 / 255.0f, 0.02f);
    EXPECT_NEAR(face.b, 224 / 255.0f, 0.02f);
    EXPECT_NE(shoe, engine::Color::black());
    EXPECT_EQ(at(540, 1330), engine::Color::black()) << "nothing above the head";
    EXPECT_EQ(at(540, 390), engine::Color::black()) << "nothing below the node";
    EXPECT_EQ(at(280, 760), engine::Color::black()) << "nothing beside the figure";

    Step(40);   // the breath drawn in: a later frame of the loop differs
    EXPECT_NE(runtime->ReadPixels()->rgba, standing->rgba);
}

}  // namespace
