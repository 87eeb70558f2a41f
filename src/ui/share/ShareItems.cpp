/*
 * Carries a press on a share button through to one report of how it went. A Twitter or Facebook
 * press may first wait for a screen capture, which becomes the stored picture before the share
 * sheet is asked; a LINE press goes straight to opening an address. Text, address and picture are
 * kept in the block, so a share sends whatever they hold when it starts.
 */
#include "ui/share/ShareItems.h"

#include "core/SystemManager.h"
#include "core/Utilities/PlayerSettingsValue.h"
#include "core/net/WWWClient.h"
#include "core/sound/SoundManager.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Url.h"
#include "engine/loop/Application.h"
#include "engine/scene/GameObject.h"
#include "platform/ShareSheet.h"
#include "tables/localize/TabulaStringLocalize.h"

namespace {

using Key = Tabula::Languages::rowIds;
using Utilities::ShareType;

}  // namespace

ShareItems::ShareItems()
    : shareText(TabulaStringLocalize::GetLocalize(Key::TutorialTevriMessage1) + "\n" +
                TabulaStringLocalize::GetLocalize(Key::TutorialTevriMessage2)),
      shareURL(Utilities::PlayerSettingsValue::URL_SHARE()) {}

void ShareItems::Awake() {
    // A button left null is skipped, so a block may carry fewer than three.
    const auto wire = [this](engine::Button* button, void (ShareItems::*click)()) {
        if (button) button->onClick.AddListener(engine::BindWeak(this, [this, click] { (this->*click)(); }));
    };
    wire(btnTwitter, &ShareItems::OnClickShareTwitter);
    wire(btnFacebook, &ShareItems::OnClickShareFacebook);
    wire(btnLINE, &ShareItems::OnClickShareLine);
}

void ShareItems::OnClickShareTwitter() {
    SoundManager::PlaySE(SE::System_OK);
    ShareWithCapture(ShareType::Twitter);
}

void ShareItems::OnClickShareFacebook() {
    SoundManager::PlaySE(SE::System_OK);
    ShareWithCapture(ShareType::Facebook);
}

void ShareItems::OnClickShareLine() {
    SoundManager::PlaySE(SE::System_OK);
    // No capture here: the LINE address carries only text, so a picture would go unused.
    Share(ShareType::LINE);
}

void ShareItems::ShareWithCapture(ShareType shareType) {
    // Without a capture name the picture already stored, if there is one, goes along instead.
    if (TakeCaptureName.empty()) {
        Share(shareType);
        return;
    }
    SystemManager::TakeCapture(TakeCaptureName, engine::BindWeak(this, [this, shareType](std::shared_ptr<engine::Texture> picture) {
                                   // A failed capture ends the press here. Share is not reached,
                                   // so the stored picture and LastType stay as they were.
                                   if (!picture) {
                                       Report(false, shareType);
                                       return;
                                   }
                                   shareTexture = std::move(picture);
                                   Share(shareType);
                               }));
}

std::string ShareItems::LineShareAddress(const std::string& text) {
    return "https://" + engine::Settings::Get("share.line-host", "line.me") + "/R/msg/text/?" + engine::EscapeURL(text);
}

// Called directly, this plays no sound and takes no capture, even when TakeCaptureName is set.
void ShareItems::Share(ShareType shareType) {
    const std::string caption = TabulaStringLocalize::GetLocalize(Key::AppNameLong);
    // Set before the attempt, so LastType also names a share that then fails to start.
    type = shareType;
    if (shareType == ShareType::LINE) {
        // Reported within this same call, unlike the sheet's answer. The line break joining text
        // and address is escaped along with the rest, so it stays inside the query.
        Report(engine::Application::OpenURL(LineShareAddress(shareText + "\n" + shareURL)), shareType);
        return;
    }
    platform::ShareRequest request{caption, shareText, shareTexture, shareType == ShareType::Twitter ? "twi" : "facebook.katana"};
    platform::CurrentShareSheet().Share(request, engine::BindWeak(this, [this, shareType](bool launched) {
                                            Report(launched, shareType);
                                        }));
}

void ShareItems::Report(bool isSucceeded, ShareType shareType) {
    if (!isSucceeded) engine::Log::Warning("The share did not start");
    // The listener is optional; a failure is logged with or without one.
    if (ShareCompletion) ShareCompletion(isSucceeded, shareType);
}

void ShareItems::ShareTextureURL(const std::string& url) {
    // Addresses come from the callers' code or settings, never from a downloaded document.
    WWWKit::WWWClient client(this, engine::WebAddress::Configured(url));
    client.Timeout(120);
    client.OnDone(engine::BindWeak(this, [this](const std::shared_ptr<engine::WebRequest>& response) {
        std::string error;
        // The picture is replaced only on success, and a share begun before the answer arrives
        // goes out with the earlier one.
        if (auto picture = WWWKit::TextureOf(*response, &error)) shareTexture = std::move(picture);
        else engine::Log::Warning("The share picture is no picture: " + error);
    }));
    // Sent last, once the time-out and the handler are in place.
    client.Request();
}
