#pragma once
// ShareItems: the block of three share buttons (Twitter, Facebook, LINE) in the share-style
// dialog, the settings menu and the customer detail. Twitter and Facebook go through the
// platform's share sheet, with a fresh screen capture attached when TakeCaptureName is
// set; LINE opens the messenger's text-share address with the text and the game's page.
//
// ShareCompletion hears what happened, once per press, on a later frame for the sheet:
// true once the share started; false when it could not start or the capture could not be
// read back (an unreadable capture is never shared).
//
// The buttons are wired when the block wakes (each copy wires its own), so a template's
// block, which never wakes, hands no listeners to its copies.
#include <functional>
#include <memory>
#include <string>

#include "core/Utilities/States.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Clone.h"

// Called after each share press: whether the share went out, and where.
using ShareDelegate = std::function<void(bool isSucceeded, Utilities::ShareType type)>;

class ShareItems : public engine::Component, public engine::Cloneable<ShareItems> {
public:
    // Set by the block's builder (BuildShareButtons).
    engine::Button* btnTwitter = nullptr;
    engine::Button* btnFacebook = nullptr;
    engine::Button* btnLINE = nullptr;
    // May be empty.
    ShareDelegate ShareCompletion;
    // "" shares no capture; else the capture file written before each Twitter or Facebook share.
    std::string TakeCaptureName;

    // The texts in the interface language of the moment the block is made.
    ShareItems();

    const std::string& ShareText() const { return shareText; }
    void ShareText(std::string text) { shareText = std::move(text); }
    const std::string& ShareURL() const { return shareURL; }
    void ShareURL(std::string url) { shareURL = std::move(url); }
    const std::shared_ptr<engine::Texture>& ShareTexture() const { return shareTexture; }
    void ShareTexture(std::shared_ptr<engine::Texture> texture) { shareTexture = std::move(texture); }
    // Fetches the picture at url (120-second time-out); a failure keeps the picture as it was.
    void ShareTextureURL(const std::string& url);
    Utilities::ShareType LastType() const { return type; }

    void OnClickShareTwitter();
    void OnClickShareFacebook();
    void OnClickShareLine();
    void Share(Utilities::ShareType shareType);

    // https://<setting share.line-host, default line.me>/R/msg/text/? and the escaped text.
    static std::string LineShareAddress(const std::string& text);

    static constexpr auto CloneMembers() {
        using namespace engine::clone;
        return std::tuple{Link(&ShareItems::btnTwitter),   Link(&ShareItems::btnFacebook),     Link(&ShareItems::btnLINE),
                          Copy(&ShareItems::ShareCompletion), Copy(&ShareItems::TakeCaptureName), Copy(&ShareItems::shareText),
                          Copy(&ShareItems::shareURL),     Copy(&ShareItems::shareTexture),    Copy(&ShareItems::type)};
    }

protected:
    void Awake() override;

private:
    void ShareWithCapture(Utilities::ShareType shareType);
    void Report(bool isSucceeded, Utilities::ShareType shareType);

    std::string shareText;
    std::string shareURL;
    std::shared_ptr<engine::Texture> shareTexture;
    Utilities::ShareType type = Utilities::ShareType::Twitter;
};
