#pragma once
// The tip panel: one game tip per opening, in table order, the position kept in the
// preference store; its check box switches the tips off for the rest of the day.
#include "menus/notices/NoticePanel.h"

class TipsViewPanel : public menus::NoticePanel {
public:
    // A new panel from the template, not yet shown.
    static TipsViewPanel* Instantiate();
    // Places the panel on the menu canvas and shows the next tip.
    void Show();

protected:
    void StoreCheck(bool isLock) override;
};
