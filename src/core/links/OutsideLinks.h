#pragma once
// The sibling-title check and the links the game opens outside itself, a service of their
// own. SystemManager's link calls forward here.
namespace platform::PackageCheck {
struct Result;
}

namespace links {

// Asks the platform whether the sibling title is installed; the answer comes to the
// package-check listeners later.
void CheckSiblingInstalled();
// The answer says the sibling title is there.
bool IsSiblingFound(const platform::PackageCheck::Result& result);
// Opens the maker's social-network page in the browser (it checks nothing).
void OpenSocialPage();
// Opens a new support mail (a mailto link: subject, device information in the body).
void SendSupportMail();

}  // namespace links
