// The row helpers that act on screen objects: layer changes and downloaded pictures.
#include <gtest/gtest.h>

#include "core/Utilities/ExtendObject.h"
#include "engine/Log.h"
#include "engine/render/Image.h"
#include "engine/widgets/Layers.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

using Utilities::ExtendObject;
using ScreenHelpers = testsupport::EngineTest;

TEST_F(ScreenHelpers, ChangeLayerMovesTheWholeSubtreeAndRefusesUnknownNames) {
    auto* root = testsupport::MakeBox("root", {540, 960});
    auto* child = testsupport::MakeBox("child", {0, 0}, {50, 50}, root);
    auto* grandchild = testsupport::MakeBox("grandchild", {0, 0}, {20, 20}, child);

    ExtendObject::ChangeLayer(child, "Spotlight");
    EXPECT_EQ(root->layer(), engine::Layers::kDefault);
    EXPECT_EQ(child->layer(), engine::Layers::kSpotlight);
    EXPECT_EQ(grandchild->layer(), engine::Layers::kSpotlight);

    engine::LogCapture log;
    ExtendObject::ChangeLayer(child, "spotlight");  // names are exact
    EXPECT_EQ(child->layer(), engine::Layers::kSpotlight);
    EXPECT_TRUE(log.Contains("no render layer named spotlight"));
}

TEST_F(ScreenHelpers, PicturesFromDocumentsMustBeHttps) {
    // The loopback server answers plain http, which an address from a downloaded list may not use.
    testsupport::LoopbackServer server(testsupport::BinaryDir() / "content" / "remote");
    auto* image = testsupport::MakeBox("banner", {540, 960})->GetComponent<engine::Image>();
    int completions = 0;
    ExtendObject::LoadingTexture(image, server.BaseUrl() + "/any.png", [&] { ++completions; });
    runtime.Step(30);
    EXPECT_EQ(image->sprite, nullptr);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(server.RequestedPaths().empty());
}
