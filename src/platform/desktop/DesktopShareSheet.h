#pragma once
// The share sheet as a desktop offers it: the network's own https share page, opened in
// the browser through the system opener with the message as its text, and a short toast
// over the game saying what happened. The picture stays where the game keeps it (its
// capture in "datas"); a web share page cannot take a file.
//
// Settings: share.twitter-page and share.facebook-page (the address the escaped message is
// appended to).
#include "platform/ShareSheet.h"

namespace platform::desktop {

class DesktopShareSheet final : public ShareSheet {
public:
    // Seconds the toast stays.
    static constexpr float kToastSeconds = 2.5f;

    void Share(const ShareRequest& request, std::function<void(bool launched)> done) override;

    // The share page for a package pattern and message; "" for a pattern it does not know.
    static std::string SharePageUrl(const std::string& packagePattern, const std::string& message);
};

// The toast node is "ShareToast" on the stand-ins' overlay.
void ShowToast(const std::string& text, float seconds);

}  // namespace platform::desktop
