#pragma once
// The web view's pages and pictures come through the game's web client: the manager hands
// this fetcher to the platform layer when it connects the lower layers. The page a caller
// opens keeps the caller's rules (a setting may point at a file); links and pictures inside
// a page are addresses from a download and must be https.
namespace WWWKit {

void InstallWebViewFetcher();

// Seconds a page or picture may take before the load fails.
inline constexpr float kWebViewTimeout = 30.0f;

}  // namespace WWWKit
