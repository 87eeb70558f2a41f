#pragma once
// The login-bonus panel's template: a dimmed screen with the sliding body (title, the
// seven day cells in rows of four and three, the first-time boxes of days 3 and 7, and
// the close button, disabled), wired to its LoginBonusPanel. Not yet shown.
class LoginBonusPanel;

namespace menus {

LoginBonusPanel* MakeLoginBonusPanel();

}  // namespace menus
