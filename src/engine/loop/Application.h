#pragma once
// The application as a whole: quitting, opening links with the system, pause state.
#include <functional>
#include <string>
#include <string_view>

namespace engine::Application {

// Ends the run at the end of this frame through the quit notification: OnApplicationQuit
// on every component of the active objects, the preference store flushed, then the loop
// stops. Window close, SIGINT and SIGTERM go the same way.
void Quit();
// True from Quit until the runtime ends.
bool isQuitting();
// True while the window is minimised or without focus (OnApplicationPause(true) was sent).
bool isPaused();

// Opens an https or mailto link with the system opener (SDL's, which starts xdg-open
// without a shell, the link as one argument). Anything else is refused with a log line. Answers
// whether the opener was started.
bool OpenURL(const std::string& url);
// Whether OpenURL would hand this link on: the scheme is https or mailto (any case) and
// the text holds no blank or control character.
bool IsOpenableUrl(std::string_view url);

// Replaces the system opener (tests record the links instead); an empty function puts
// the system opener back. Answers the previous one. The check above still applies.
using UrlOpener = std::function<bool(const std::string& url)>;
UrlOpener SetUrlOpener(UrlOpener opener);

// The player's data folder (engine::DataFolder::Path) as text.
std::string persistentDataPath();

}  // namespace engine::Application
