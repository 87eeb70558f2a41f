// The full download and the bundle registries, against the content the build generates,
// served over loopback HTTP and read through file://.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>

#include "core/bundles/AssetBundleManager.h"
#include "core/bundles/Utility.h"
#include "core/net/NetTestFrames.h"
#include "engine/AtomicFile.h"
#include "engine/bundles/BundleCache.h"
#include "engine/bundles/BundlePacker.h"
#include "engine/bundles/Sha256.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "support/LoopbackServer.h"
#include "support/TempDataFolder.h"

namespace {

using AssetBundles::AssetBundleManager;
using testsupport::LoopbackServer;

// Content made by the build. Its remote folder is what the loopback server serves and what
// FileRoot points to.
const std::filesystem::path kBuildContent = testsupport::BinaryDir() / "content";
const char* const kItems = "/AssetBundles2/Android/sprites/items";

// What one full download told its callbacks, and how the number of loaded bundles grew from frame
// to frame.
struct Download {
    std::vector<float> progress;
    int completions = 0, errors = 0;
    // After each frame: how many bundles were loaded by then.
    std::vector<std::size_t> loadedAfterFrame;
    // The most bundles that became loaded in one frame.
    std::size_t MostLoadedInOneFrame() const {
        std::size_t most = 0;
        // Compares neighbouring samples, so counts of 1, 2, 2, 3 give 1, and fewer than two
        // samples give 0. The subtraction is unsigned and needs counts that never fall, which
        // holds within one download.
        for (std::size_t i = 1; i < loadedAfterFrame.size(); ++i)
            most = std::max(most, loadedAfterFrame[i] - loadedAfterFrame[i - 1]);
        return most;
    }
};

class BundleTest : public ::testing::Test {
protected:
    // The observer and the override are shared by the whole process. Observers set by the tests
    // refer to variables of the test body, so none may stay in place for the next test.
    ~BundleTest() override {
        engine::WebTransfers::SetSendObserver(nullptr);
        engine::Settings::ClearOverride("content.dir");
    }

    // The start-up's sequence: the shipped manifest, then every bundle from the remote root.
    void ReadManifest() {
        AssetBundleManager::SetSourceAssetBundleDirectory("/AssetBundles2/Android/");
        auto operation = AssetBundleManager::Initialize();
        // An ASSERT leaves only this helper, not the test that called it, and needs a function
        // returning void. DownloadAll returns a value and therefore uses EXPECT.
        ASSERT_TRUE(frames_.StepUntil([&] { return operation->IsDone(); }));
    }
    // eachFrame runs before every frame's check, e.g. to release a held answer.
    Download DownloadAll(const std::string& remoteRoot, const std::function<void()>& eachFrame = {}) {
        Download result;
        ReadManifest();
        // The manifest is read before the remote root is set, so it comes from the shipped content
        // and only the bundles come from the root.
        AssetBundleManager::SetSourceAssetBundleURL(remoteRoot);
        // The starting count, with the manifest bundle already in. Without it, bundles taken on in
        // the first frame would not show as a step.
        result.loadedAfterFrame.push_back(AssetBundleManager::LoadedAssetBundles().size());
        AssetBundleManager::LoadingManifestAssetBundles([&](float p) { result.progress.push_back(p); },
                                                        [&] { ++result.completions; }, [&] { ++result.errors; });
        // Past the ending, until the download left in the background has finished too.
        EXPECT_TRUE(frames_.StepUntil([&] {
            // Runs first, so an answer it releases can still be followed in the frames after, and
            // the wait cannot end before it has had its turn.
            if (eachFrame) eachFrame();
            result.loadedAfterFrame.push_back(AssetBundleManager::LoadedAssetBundles().size());
            // Both parts are needed: the ending is reported while one download may still be
            // running, and no pending downloads alone would not prove that a callback came.
            return result.completions + result.errors > 0 && AssetBundleManager::PendingDownloads() == 0;
        }));
        // Two further frames would show a second ending, which the tests' exact counts would then
        // catch.
        frames_.Step(2);
        return result;
    }
    // Asks for a bundle and gives the outcome as text: the error, "(loaded)", or "(no callback)"
    // if neither callback ran. The answer is read right after the call, so only callbacks made
    // inside it count. Asking adds no reference to the bundle.
    std::string BundleError(const std::string& name) {
        std::string error = "(no callback)";
        AssetBundleManager::LoadingAssetBundle(name, [&](const auto&) { error = "(loaded)"; },
                                               [&](const std::string& text) { error = text; });
        return error;
    }

    testsupport::TempDataFolder folder_;
    testsupport::NetFrames frames_{1.0 / 60.0};
};

std::string HttpRoot(const LoopbackServer& server) { return server.BaseUrl() + "/AssetBundles2/"; }
// Ends in a slash like HttpRoot, since the platform folder and bundle name are put straight after
// it.
std::string FileRoot() { return AssetBundles::Utility::FileUrl(kBuildContent / "remote/AssetBundles2") + "/"; }

class FullDownload : public BundleTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FullDownload, FetchesEveryBundleWithRisingProgressAndTheSecondRunHitsTheCache) {
    const bool overHttp = GetParam();
    LoopbackServer server(kBuildContent / "remote");
    const std::string root = overHttp ? HttpRoot(server) : FileRoot();
    std::size_t sent = 0;
    engine::WebTransfers::SetSendObserver([&](const engine::WebRequest&) { ++sent; });

    const Download first = DownloadAll(root);
    EXPECT_EQ(first.completions, 1);
    EXPECT_EQ(first.errors, 0);
    ASSERT_FALSE(first.progress.empty());
    for (std::size_t i = 1; i < first.progress.size(); ++i) EXPECT_GE(first.progress[i], first.progress[i - 1]);
    // The watcher stops reporting once one download is left, so how close its last value comes
    // to 1 depends on timing; the meter reaches 1 with every bundle in (11 loaded / 10 listed).
    EXPECT_EQ(AssetBundleManager::LoadedAssetBundles().size(), 11u);  // ten bundles and the manifest bundle
    // Ten bundles and the shipped manifest. The server sees only the ten, because the manifest is
    // read from a file over either transport.
    EXPECT_EQ(sent, 11u);
    // They arrive together (from file:// all at once), but each frame takes on one of them only.
    EXPECT_EQ(first.MostLoadedInOneFrame(), 1u);
    if (overHttp) {
        EXPECT_EQ(server.RequestedPaths().size(), 10u);
    }

    // What the screens and the sound manager do with a loaded bundle.
    std::shared_ptr<const engine::Sprite> sprite;
    // The bundle's type is open in this generic lambda, so the call needs the word template. The
    // callback runs inside the call, and sprite can be checked without stepping a frame.
    AssetBundleManager::LoadingAssetBundle("sprites/products",
                                           [&](const auto& bundle) { sprite = bundle->template LoadAsset<engine::Sprite>("id_3.PNG"); });
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture->width(), 256);
    std::string error;
    auto* sounds = AssetBundleManager::GetLoadedAssetBundle("sounds/se", error);
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(error, "");
    const auto clips = sounds->m_AssetBundle->LoadAllAudioClips();
    ASSERT_EQ(clips.size(), 10u);
    // A WAV file begins with these four letters, so the clip carries the sound file's bytes.
    EXPECT_EQ(clips[0]->bytes.substr(0, 4), "RIFF");

    // A new run: the cache under the data folder already holds every bundle.
    AssetBundleManager::ResetAll();
    sent = 0;
    server.ClearRequestLog();
    const Download second = DownloadAll(root);
    EXPECT_EQ(second.completions, 1);
    EXPECT_EQ(sent, 1u) << "only the shipped manifest is read";
    // Holds for both transports; over HTTP it shows that the bundles came from the cache and not
    // from the server.
    EXPECT_TRUE(server.RequestedPaths().empty());
    EXPECT_EQ(AssetBundleManager::LoadedAssetBundles().size(), 11u);
    EXPECT_EQ(second.MostLoadedInOneFrame(), 1u) << "reading the cache is spread over frames too";
}

INSTANTIATE_TEST_SUITE_P(Transports, FullDownload, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "LoopbackHttp" : "FileUrl"; });

TEST_F(BundleTest, A404GivesTheExactErrorAndRetryFetchesOnlyThatBundle) {
    LoopbackServer server(kBuildContent / "remote");
    server.SetFault(kItems, LoopbackServer::Fault::NotFound());
    // The watcher leaves the last download to the background and reports only what failed
    // before it: another bundle is held back until it is the only one left, so the 404 is in.
    const std::string held = "/AssetBundles2/Android/sprites/sofas";
    server.SetFault(held, LoopbackServer::Fault::Hold());
    engine::LogCapture log;
    const Download failed = DownloadAll(HttpRoot(server), [&] {
        // One pending download can only be the held bundle, provided the 404 and the others are
        // in. Releasing it then lets the wait in DownloadAll come to an end.
        if (AssetBundleManager::PendingDownloads() == 1) server.Release(held);
    });
    // One failed bundle fails the whole download: a single error callback and no completion,
    // although the other nine arrive.
    EXPECT_EQ(failed.errors, 1);
    EXPECT_EQ(failed.completions, 0);
    const std::string expected =
        "Failed downloading bundle sprites/items from " + server.BaseUrl() + kItems + ": HTTP 404 Not Found";
    EXPECT_EQ(BundleError("sprites/items"), expected);
    EXPECT_TRUE(log.Contains("[AssetBundleManager] AssetBundleLoadingError [sprites/items]:[" + expected + "]"));
    // Bundles that did arrive stay usable after a failed download.
    EXPECT_EQ(BundleError("sprites/shops"), "(loaded)");

    server.ClearFaults();
    server.ClearRequestLog();
    // No ResetAll in between, so the loaded bundles are still registered and only the missing one
    // is requested.
    const Download retried = DownloadAll(HttpRoot(server));
    EXPECT_EQ(retried.completions, 1);
    EXPECT_EQ(retried.errors, 0);
    EXPECT_EQ(server.RequestedPaths(), std::vector<std::string>{kItems});
    EXPECT_EQ(BundleError("sprites/items"), "(loaded)");
    // Each full download takes one reference to a bundle that is there. shops was in after both,
    // so it has 2; items failed the first time and has 1. The BundleError calls between added
    // none.
    EXPECT_EQ(AssetBundleManager::LoadedAssetBundles().at("sprites/shops").m_ReferencedCount, 2);
    EXPECT_EQ(AssetBundleManager::LoadedAssetBundles().at("sprites/items").m_ReferencedCount, 1);
}

TEST_F(BundleTest, ATamperedCutOrOversizedBundleIsRejectedAndNeverCached) {
    LoopbackServer server(kBuildContent / "remote");
    std::string tampered = *engine::ReadWholeFile(kBuildContent / "remote/AssetBundles2/Android/sprites/items");
    // Flips one bit and keeps the length, so only a check of the contents can notice it.
    tampered[tampered.size() / 2] ^= 0x01;
    server.SetFault(kItems, LoopbackServer::Fault::Replace(tampered));
    server.SetFault("/AssetBundles2/Android/sprites/shops", LoopbackServer::Fault::Truncated());
    server.SetFault("/AssetBundles2/Android/sprites/stamps", LoopbackServer::Fault::Flood());
    server.SetFault("/AssetBundles2/Android/sprites/customers", LoopbackServer::Fault::Replace(tampered + tampered));
    const Download result = DownloadAll(HttpRoot(server));
    // Four bundles fail, but the download as a whole reports one error. The reasons are kept for
    // each bundle and asked for below.
    EXPECT_EQ(result.errors, 1);
    EXPECT_NE(BundleError("sprites/items").find("does not match the manifest"), std::string::npos);
    EXPECT_NE(BundleError("sprites/shops").find("bytes remaining"), std::string::npos);
    // A body past the size the manifest gives is cut off there, however much the server sends.
    const auto& manifest = *AssetBundleManager::AssetBundleManifestObject();
    // One reply floods without end and the other is the wrong bundle twice over. Both must stop at
    // the size the manifest gives for that name.
    for (const std::string name : {"sprites/stamps", "sprites/customers"})
        EXPECT_NE(BundleError(name).find("Response larger than its limit of " + std::to_string(manifest.Find(name)->size) +
                                         " bytes"),
                  std::string::npos)
            << BundleError(name);
    // 64 MiB is a loose upper bound: it shows that the server's flood was cut short, not how many
    // bytes were taken in.
    EXPECT_LT(server.FloodedBytes(), std::size_t(64) << 20);
    // Cache entries are named by the SHA-256 of their contents. The damaged bytes must be stored
    // neither under their own hash nor, as the next line checks, under the hash the manifest
    // promises.
    EXPECT_FALSE(engine::BundleCache::Contains(engine::Sha256Hex(tampered)));
    EXPECT_FALSE(engine::BundleCache::Contains(AssetBundleManager::AssetBundleManifestObject()->GetAssetBundleHash("sprites/items")));
    // An untouched bundle is in the cache, so the two checks above do not pass merely because
    // nothing was stored.
    EXPECT_TRUE(engine::BundleCache::Contains(AssetBundleManager::AssetBundleManifestObject()->GetAssetBundleHash("sprites/sofas")));
}

TEST_F(BundleTest, ADamagedCacheEntryIsFetchedAgainOnTheNextRun) {
    ASSERT_EQ(DownloadAll(FileRoot()).completions, 1);
    const std::string hash = AssetBundleManager::AssetBundleManifestObject()->GetAssetBundleHash("sprites/items");
    ASSERT_TRUE(engine::BundleCache::Contains(hash));
    // The file keeps its name, which is the expected hash, while its contents no longer fit. The
    // stream is a temporary, so it is closed and written out by the end of this statement, before
    // the second run reads it.
    std::ofstream(engine::BundleCache::Folder() / hash, std::ios::binary | std::ios::trunc) << "damaged";

    AssetBundleManager::ResetAll();
    std::vector<std::string> sent;
    // Set after the first download, so the list holds only the second run's requests.
    engine::WebTransfers::SetSendObserver([&](const engine::WebRequest& request) { sent.push_back(request.url()); });
    const Download second = DownloadAll(FileRoot());
    EXPECT_EQ(second.completions, 1);
    ASSERT_EQ(sent.size(), 2u) << "the shipped manifest and the damaged bundle";
    // The manifest comes first, so the second request is the bundle. The other nine are taken from
    // the cache.
    EXPECT_EQ(sent[1], FileRoot() + "Android/sprites/items");
    EXPECT_EQ(BundleError("sprites/items"), "(loaded)");
    // Load is asked rather than Contains, because a file with the right name was there even while
    // it was damaged.
    EXPECT_TRUE(engine::BundleCache::Load(hash).has_value()) << "stored anew";
}

TEST_F(BundleTest, WithoutAManifestNothingIsRequestedAndTheDownloadFails) {
    engine::Settings::SetOverride("content.dir", (folder_.path() / "empty").string());
    engine::LogCapture log;
    // Initialize is done even when there is no manifest to read; the operation ends, and the
    // missing manifest shows only in the log and in the null object.
    ReadManifest();
    EXPECT_TRUE(log.Contains("Failed downloading bundle Android from file://"));
    EXPECT_EQ(AssetBundleManager::AssetBundleManifestObject(), nullptr);
    AssetBundleManager::LoadAssetBundle("sprites/items");
    EXPECT_TRUE(log.Contains("Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()"));
    Download result;
    // The error callback runs inside the call, so the counts can be checked without a frame in
    // between.
    AssetBundleManager::LoadingManifestAssetBundles([&](float) {}, [&] { ++result.completions; }, [&] { ++result.errors; });
    EXPECT_EQ(result.errors, 1);
    EXPECT_EQ(result.completions, 0);
}

// A content folder of its own: bundles with dependencies, a variant and a broken file.
class CustomContent : public BundleTest {
protected:
    // Each entry is a bundle's name with its dependencies, and the bytes of its archive. The
    // packed folder becomes content.dir, so this has to run before ReadManifest; the fixture's
    // destructor takes the override back.
    void Pack(std::vector<std::pair<engine::BundleSpec, std::string>> archives) {
        const auto packed = engine::PackArchives(std::move(archives));
        engine::WritePackedContent(packed, folder_.path() / "content", "Android");
        engine::Settings::SetOverride("content.dir", (folder_.path() / "content").string());
    }
    // The asset bytes are no real picture. That does no harm as long as a test only loads the
    // bundle and does not load the texture out of it.
    static std::string Archive(const std::string& asset) {
        return engine::WriteBundleArchive({{asset, engine::AssetKind::Texture, "not decoded here"}});
    }
};

TEST_F(CustomContent, DependenciesVariantsAndABundleThatIsNoBundle) {
    Pack({{{"ui/menu", {"ui/atlas.sd"}}, Archive("menu.png")},
          {{"ui/atlas.hd", {}}, Archive("atlas.png")},
          {{"ui/atlas.sd", {}}, Archive("atlas.png")},
          {{"broken", {}}, "this is not a bundle"}});
    LoopbackServer server(folder_.path() / "content/remote");
    const std::string atlas = "/AssetBundles2/Android/ui/atlas.hd";
    // menu asks for ui/atlas.sd, but the hd archive is the one held back. That its arrival decides
    // when menu is usable shows that hd was really chosen.
    server.SetFault(atlas, LoopbackServer::Fault::Hold());
    engine::LogCapture log;
    ReadManifest();
    AssetBundleManager::SetSourceAssetBundleURL(HttpRoot(server));
    AssetBundleManager::LoadAssetBundle("ui/menu");
    // No active variant: the dependency becomes the first bundle of its base name, with a warning.
    EXPECT_TRUE(log.Contains("Ambigious asset bundle variant chosen because there was no matching active variant: ui/atlas.hd"));
    ASSERT_TRUE(frames_.StepUntil([&] { return AssetBundleManager::LoadedAssetBundles().count("ui/menu") == 1; }));
    // menu itself is registered by now. Loaded and usable are different things: a bundle is handed
    // out only once its dependencies are in too.
    EXPECT_EQ(BundleError("ui/menu"), "loaded assetbundle is null") << "its dependency is still on its way";
    int calls = 0;
    // Without an error callback a bundle that is not ready gives no answer at all. The request is
    // not kept for later either, so the caller has to ask again.
    AssetBundleManager::LoadingAssetBundle("ui/menu", [&](const auto&) { ++calls; });
    EXPECT_EQ(calls, 0);
    server.Release(atlas);
    ASSERT_TRUE(frames_.StepUntil([&] { return AssetBundleManager::PendingDownloads() == 0; }));
    EXPECT_EQ(BundleError("ui/menu"), "(loaded)");

    AssetBundleManager::LoadAssetBundle("broken");
    ASSERT_TRUE(frames_.StepUntil([&] { return AssetBundleManager::PendingDownloads() == 0; }));
    // The bytes arrive just as they were packed, so the download itself succeeds; the failure
    // comes from opening them as an archive.
    EXPECT_EQ(BundleError("broken"), "broken is not a valid asset bundle.");
}

TEST_F(CustomContent, WithOneBundleTheWatcherEndsAtOnceBeforeTheBundleArrives) {
    Pack({{{"only", {}}, Archive("a.png")}});
    LoopbackServer server(folder_.path() / "content/remote");
    // Slow enough that the bundle is still on its way during the checks right after the call.
    server.SetFault("/AssetBundles2/Android/only", LoopbackServer::Fault::Delay(std::chrono::milliseconds(200)));
    ReadManifest();
    AssetBundleManager::SetSourceAssetBundleURL(HttpRoot(server));
    Download result;
    AssetBundleManager::LoadingManifestAssetBundles([&](float p) { result.progress.push_back(p); },
                                                    [&] { ++result.completions; }, [&] { ++result.errors; });
    // One download is pending from the start, and the watcher stops at one. Completion therefore
    // does not mean that the last bundle is loaded, as the next BundleError shows.
    EXPECT_EQ(result.completions, 1) << "inside the call";
    EXPECT_TRUE(result.progress.empty());
    EXPECT_EQ(BundleError("only"), "loaded assetbundle is null");
    ASSERT_TRUE(frames_.StepUntil([&] { return AssetBundleManager::PendingDownloads() == 0; }));
    EXPECT_EQ(BundleError("only"), "(loaded)");
}

TEST_F(CustomContent, AnEmptyBundleListFailsTheDownloadWithoutARequest) {
    Pack({});
    LoopbackServer server(folder_.path() / "content/remote");
    ReadManifest();
    // The manifest is there and lists nothing, which sets this apart from the case without a
    // manifest, though both end in an error.
    ASSERT_NE(AssetBundleManager::AssetBundleManifestObject(), nullptr);
    AssetBundleManager::SetSourceAssetBundleURL(HttpRoot(server));
    Download result;
    AssetBundleManager::LoadingManifestAssetBundles([&](float p) { result.progress.push_back(p); },
                                                    [&] { ++result.completions; }, [&] { ++result.errors; });
    // Gives a late completion or a second error the time to show up.
    frames_.Step(3);
    EXPECT_EQ(result.errors, 1);
    EXPECT_EQ(result.completions, 0);
    EXPECT_TRUE(result.progress.empty());
    EXPECT_TRUE(server.RequestedPaths().empty());
}

TEST_F(CustomContent, ProgressSampledEveryFrameRisesWhileBundlesFinishOneByOne) {
    constexpr int kBundles = 5;
    std::vector<std::pair<engine::BundleSpec, std::string>> archives;
    for (int i = 0; i < kBundles; ++i)
        archives.push_back({{"b" + std::to_string(i), {}}, Archive("a" + std::to_string(i) + ".png")});
    Pack(std::move(archives));
    LoopbackServer server(folder_.path() / "content/remote");
    const auto path = [](int i) { return "/AssetBundles2/Android/b" + std::to_string(i); };
    // Every answer is held from the start, so the order and pace of arrival are set by the test
    // alone.
    for (int i = 0; i < kBundles; ++i) server.SetFault(path(i), LoopbackServer::Fault::Hold());
    ReadManifest();
    AssetBundleManager::SetSourceAssetBundleURL(HttpRoot(server));

    struct Sample {
        float progress;
        std::size_t loaded, pending;
    };
    std::vector<Sample> samples;
    Download result;
    AssetBundleManager::LoadingManifestAssetBundles(
        [&](float p) {
            // Takes the counts at the same moment as the progress value, so the two can be
            // compared exactly later on.
            samples.push_back({p, AssetBundleManager::LoadedAssetBundles().size(), AssetBundleManager::PendingDownloads()});
        },
        [&] { ++result.completions; }, [&] { ++result.errors; });
    // The answers are let out one by one, each a few frames after the one before it is in.
    int released = 0, framesSinceIn = 0;
    ASSERT_TRUE(frames_.StepUntil([&] {
        result.loadedAfterFrame.push_back(AssetBundleManager::LoadedAssetBundles().size());
        // The manifest bundle is the 1. At first 1 == 1 + 0, so after three frames b0 is released;
        // then the count must reach 2 and stay there for three frames before b1 goes, and so on.
        // While a bundle is on its way the frame count stays at 0.
        const bool previousIn = AssetBundleManager::LoadedAssetBundles().size() == std::size_t(1 + released);
        framesSinceIn = previousIn ? framesSinceIn + 1 : 0;
        if (released < kBundles && framesSinceIn >= 3) {
            server.Release(path(released++));
            framesSinceIn = 0;
        }
        // The watcher completes with one bundle still pending, so the wait goes on until the last
        // answer has been released and taken in.
        return result.completions > 0 && AssetBundleManager::PendingDownloads() == 0;
    }));
    EXPECT_EQ(result.completions, 1);
    EXPECT_EQ(result.errors, 0);
    EXPECT_EQ(result.MostLoadedInOneFrame(), 1u);

    ASSERT_FALSE(samples.empty());
    std::set<float> distinct;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        SCOPED_TRACE(i);
        const Sample& s = samples[i];
        // Loaded bundles (the manifest bundle among them) count whole, pending ones in part.
        EXPECT_GE(s.progress, float(s.loaded) / kBundles);
        // With two bundles in, loaded is 3 and pending 3, so the value lies between 3/5 = 0.6 and
        // 6/5 = 1.2. The bound can pass 1 because the manifest bundle is counted but not listed.
        EXPECT_LE(s.progress, float(s.loaded + s.pending) / kBundles);
        if (i > 0) {
            EXPECT_GE(s.progress, samples[i - 1].progress) << "never goes back";
        }
        distinct.insert(s.progress);
    }
    // The watcher reports with 5, 4, 3 and 2 bundles pending, for about three frames or more each.
    // That makes some twelve samples, and ten leaves a little room.
    EXPECT_GE(samples.size(), 10u) << "one value a frame while the bundles come in";
    // Whole bundles alone give the four levels 0.2, 0.4, 0.6 and 0.8; three are asked for.
    EXPECT_GE(distinct.size(), std::size_t(kBundles - 2)) << "it moves as each bundle arrives";
    EXPECT_GE(samples.back().pending, 2u) << "the watcher reports while two or more are pending";
}

}  // namespace
