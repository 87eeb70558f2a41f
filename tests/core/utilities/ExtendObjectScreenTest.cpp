// The row helpers that act on screen objects: layer changes and downloaded pictures,
// whose size is checked on their header.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "core/Utilities/ExtendObject.h"
#include "engine/net/WebRequest.h"
#include "engine/render/PixelBuffer.h"
#include "engine/Log.h"
#include "engine/render/Image.h"
#include "engine/widgets/Layers.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "support/WaitUntil.h"

using Utilities::ExtendObject;
using ScreenHelpers = testsupport::EngineTest;

TEST_F(ScreenHelpers, ChangeLayerMovesTheWholeSubtreeAndRefusesUnknownNames) {
    auto* root = testsupport::MakeBox("root", {540, 960});
    auto* child = testsupport::MakeBox("child", {0, 0}, {50, 50}, root);
    auto* grandchild = testsupport::MakeBox("grandchild", {0, 0}, {20, 20}, child);

    // Called on the middle object, so the test shows both directions: the grandchild follows and
    // the root above stays.
    ExtendObject::ChangeLayer(child, "Spotlight");
    EXPECT_EQ(root->layer(), engine::Layers::kDefault);
    EXPECT_EQ(child->layer(), engine::Layers::kSpotlight);
    EXPECT_EQ(grandchild->layer(), engine::Layers::kSpotlight);

    engine::LogCapture log;
    // An unknown name must leave the layer as it was and be reported in the log.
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
    // The refusal comes before any request: after 30 frames there is no picture, no completion
    // call and no path in the server's log.
    runtime.Step(30);
    EXPECT_EQ(image->sprite, nullptr);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(server.RequestedPaths().empty());
}

TEST_F(ScreenHelpers, APictureIsCheckedForItsSizeBeforeItIsDecoded) {
    engine::PixelBuffer small(40, 20);
    ASSERT_TRUE(engine::SavePng(small, folder.path() / "small.png"));
    // A header that promises a bitmap far beyond the limit, and nothing after it.
    std::string huge("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x13\x88\0\0\x13\x88\x08\x06\0\0\0", 29);
    // The explicit length of 29 is needed because the text holds zero bytes. It covers the 8-byte
    // signature, 8 bytes of chunk length and type and the 13 of IHDR, where 0x1388 gives 5000 for
    // width and height.
    std::ofstream(folder.path() / "huge.png", std::ios::binary) << huge;
    testsupport::LoopbackServer server(folder.path(), {}, testsupport::LoopbackServer::Transport::Https);
    // Makes the test server's own certificate acceptable, since these pictures must come over
    // https.
    engine::WebTransfers::SetTrustedCertificatesOverride(server.CertificateFile().string());

    engine::LogCapture log;
    auto* fits = testsupport::MakeBox("fits", {300, 960})->GetComponent<engine::Image>();
    auto* refused = testsupport::MakeBox("refused", {700, 960})->GetComponent<engine::Image>();
    int completions = 0;
    ExtendObject::LoadingTexture(fits, server.BaseUrl() + "/small.png", [&] { ++completions; });
    // Adding 10 instead of 1 tells the callbacks apart: 1 in the end means only the small picture
    // completed, 11 would mean both.
    ExtendObject::LoadingTexture(refused, server.BaseUrl() + "/huge.png", [&] { completions += 10; });
    const auto frame = [&] { runtime.Step(); };
    // Each wait steps the runtime through frame, so the transfers can finish meanwhile; the log
    // line awaited next is the sign that the large header was refused.
    testsupport::WaitUntil([&] { return server.RequestedPaths().size() >= 2; }, std::chrono::seconds(20), frame,
                           std::chrono::milliseconds(10));
    testsupport::WaitUntil([&] { return log.Contains("over 4096 a side"); }, std::chrono::seconds(20), frame,
                           std::chrono::milliseconds(10));
    runtime.Step(5);
    // Reset before the ASSERT below, since a failed ASSERT leaves the test at once and the
    // override would stay for later tests.
    engine::WebTransfers::SetTrustedCertificatesOverride("");
    ASSERT_NE(fits->sprite, nullptr);
    EXPECT_EQ(fits->sprite->texture->width(), 40);
    EXPECT_EQ(refused->sprite, nullptr);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(log.Contains("5000 x 5000, over 4096 a side"));
}
