#include "ui/ShellAwaits.h"

#include <utility>

#include "ui/DefaultUI.h"

namespace ui::awaits {

engine::Completion CurtainClose(float timeScale) {
    return {[timeScale](std::function<void()> done) { DefaultUI::CurtainClose(timeScale, std::move(done)); }};
}

engine::Completion CurtainOpen(float timeScale) {
    return {[timeScale](std::function<void()> done) { DefaultUI::CurtainOpen(timeScale, std::move(done)); }};
}

engine::Completion BlackFadeIn(float seconds) {
    return {[seconds](std::function<void()> done) { DefaultUI::BlackFadeIn(seconds, std::move(done)); }};
}

engine::Completion MessageText(std::string message, bool isBoy) {
    return {[message = std::move(message), isBoy](std::function<void()> done) {
        DefaultUI::MessageText(message, std::move(done), isBoy);
    }};
}

engine::Completion Information(bool isSplashShow) {
    return {[isSplashShow](std::function<void()> done) { DefaultUI::ShowInformation(isSplashShow, std::move(done)); }};
}

engine::Completion Tips() {
    return {[](std::function<void()> done) { DefaultUI::ShowTips(std::move(done)); }};
}

}  // namespace ui::awaits
