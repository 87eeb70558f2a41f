#pragma once
// The text-advertisement panel: one headline of the running platform per opening, in
// table order; tapping the headline opens its article, the check box switches the panel
// off for the rest of the day.
#include <string>

#include "menus/notices/NoticePanel.h"

class TextADPanel : public menus::NoticePanel {
public:
    std::string url;

    static TextADPanel* Instantiate();
    void Show();
    void OnClickShowAD();

protected:
    void StoreCheck(bool isLock) override;
};
