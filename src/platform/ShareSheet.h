#pragma once
// The platform's native share sheet: a title, a message, an optional picture and the
// package-name pattern of the apps the sheet may offer ("twi", "facebook.katana"). The
// answer (whether the sheet could start) comes on a later frame, never inside the call.
//
// The sheet in use is a NoShareSheet (nothing can be shared) until the build installs one:
// the desktop sheet (platform/desktop/DesktopShareSheet.h) or a test's scripted sheet.
#include <functional>
#include <memory>
#include <string>

#include "engine/loop/MainThreadQueue.h"
#include "engine/render/Texture.h"

namespace platform {

struct ShareRequest {
    std::string title;
    std::string message;
    std::shared_ptr<engine::Texture> picture;  // none: a text-only share
    std::string packagePattern;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    // done(launched) on a later frame.
    virtual void Share(const ShareRequest& request, std::function<void(bool launched)> done) = 0;
};

class NoShareSheet final : public ShareSheet {
public:
    void Share(const ShareRequest&, std::function<void(bool)> done) override {
        if (done) engine::MainThreadQueue::Post([done = std::move(done)] { done(false); });
    }
};

ShareSheet& CurrentShareSheet();
// Replaces the sheet; nullptr goes back to a NoShareSheet.
void SetShareSheet(std::unique_ptr<ShareSheet> sheet);

}  // namespace platform
