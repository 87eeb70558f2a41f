// Decoded pictures outlive their last use only within the shelf's budget, least recently
// used first, and never while this frame or the last one drew them.
#include <gtest/gtest.h>

#include <vector>

#include "engine/AtomicFile.h"
#include "engine/render/RecentPictures.h"
#include "engine/render/Texture.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Follows pictures through the shelf with weak pointers: once a test's own reference is gone, an
// expired pointer means the shelf let go. Touch marks a use, Step moves the frames on, and
// SetBudget sets how many bytes may stay. The shelf is shared by the whole process, so the fixture
// empties it before and after a test and puts the default budget back.
class RecentPicturesTest : public testsupport::EngineTest {
protected:
    RecentPicturesTest() {
        RecentPictures::Clear();
        Step();   // inside the run's frames
    }
    ~RecentPicturesTest() override {
        RecentPictures::Clear();
        RecentPictures::SetBudget(RecentPictures::kDefaultBudget);
    }
    // A picture touched now and held by nobody else: alive only while the shelf keeps it.
    std::weak_ptr<Texture> Used() {
        auto picture = Texture::Solid(64, 64, Color(0.2f, 0.4f, 0.6f, 0.5f));
        RecentPictures::Touch(picture);
        return picture;
    }
    // Measured on a real texture, so the budgets follow whatever size the texture reports.
    static std::size_t PictureBytes() { return Texture::Solid(64, 64, Color::red())->bytes(); }
};

TEST_F(RecentPicturesTest, TheLeastRecentlyUsedGoOnceTheBudgetIsPassed) {
    RecentPictures::SetBudget(3 * PictureBytes());
    std::vector<std::weak_ptr<Texture>> pictures;
    for (int i = 0; i < 3; ++i) {
        pictures.push_back(Used());
        // Moves on far enough that the picture is no longer protected as recently drawn; otherwise
        // the budget could not push it out.
        Step(3);
    }
    for (const auto& picture : pictures) EXPECT_FALSE(picture.expired()) << "within the budget";
    RecentPictures::Touch(pictures[0].lock());   // used again: now the most recent
    Step(3);
    // A fourth picture exceeds the room for three. Picture 0 was just renewed, so the order of age
    // is 1, 2, 0 and picture 1 goes, already during this touch.
    pictures.push_back(Used());
    EXPECT_FALSE(pictures[0].expired());
    EXPECT_TRUE(pictures[1].expired()) << "the least recently used went";
    EXPECT_FALSE(pictures[2].expired());
    EXPECT_EQ(RecentPictures::keptBytes(), 3 * PictureBytes());
}

TEST_F(RecentPicturesTest, APictureDrawnThisFrameOrTheLastStaysWhateverTheBudget) {
    RecentPictures::SetBudget(0);
    const auto drawn = Used();
    EXPECT_FALSE(drawn.expired()) << "this frame";
    Step();
    // Touching another picture makes the shelf apply its budget again; with a budget of 0, only
    // the recent use protects the first one.
    Used();
    EXPECT_FALSE(drawn.expired()) << "the frame before";
    Step(2);
    Used();
    EXPECT_TRUE(drawn.expired()) << "two frames on, over the budget";
}

TEST_F(RecentPicturesTest, APictureSomeoneStillHoldsOutlivesTheShelf) {
    // A shared pointer this time: clearing the shelf drops its reference but not this one.
    auto held = Texture::Solid(8, 8, Color::blue());
    RecentPictures::Touch(held);
    RecentPictures::Clear();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->ReadPixels().At(3, 3).b, 1.0f);
}

TEST_F(RecentPicturesTest, PicturesDecodedForDrawingAreCountedAtTheirSizeByTheFramesEnd) {
    PixelBuffer pixels(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) pixels.Set(x, y, Color(x / 63.0f, y / 63.0f, 0.5f, 1));
    const auto file = folder.path() / "picture.png";
    ASSERT_TRUE(SavePng(pixels, file));
    const std::string bytes = ReadWholeFile(file).value();
    // 16384 bytes each, so the budget below has room for two of the four once they are decoded.
    const std::size_t decoded = 64u * 64u * 4u;
    RecentPictures::SetBudget(2 * decoded);
    std::vector<std::weak_ptr<Texture>> pictures;
    for (int i = 0; i < 4; ++i) {
        auto picture = Texture::LoadMemoryWhenShown(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        RecentPictures::Touch(picture);
        pictures.push_back(picture);
    }
    Step(3);
    for (const auto& picture : pictures) ASSERT_FALSE(picture.expired()) << "still encoded: small enough to keep";
    // The touches are three steps old by now, so the pictures have no protection as recently
    // touched.
    for (const auto& picture : pictures) picture.lock()->image();   // drawn: decoded
    // Decoding raises the count at once, to the decoded size alone, yet drops nothing: 65536 bytes
    // stand against a budget of 32768 until the frame ends.
    EXPECT_EQ(RecentPictures::keptBytes(), 4 * decoded);
    Step();
    EXPECT_LE(RecentPictures::keptBytes(), 2 * decoded) << "back within the budget at the frame's end";
    EXPECT_TRUE(pictures[0].expired()) << "the least recently used went";
    EXPECT_FALSE(pictures[3].expired());
}

}  // namespace
