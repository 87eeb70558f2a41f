#pragma once
// Header: the game scene's status bar: money, Dia and the appeal level, each in the
// "#,0" form. Callers run UpdateState after changing any of them.
//
//   header = ui::BuildHeader(gameCanvas);   // ui/header/HeaderTemplate.h, when the scene is built
//   SystemManager::SaveData().Money += price;
//   header->UpdateState();
#include "engine/scene/Component.h"
#include "engine/widgets/Text.h"

class Header : public engine::Component {
public:
    engine::Text* txtMoney = nullptr;
    engine::Text* txtDia = nullptr;
    engine::Text* txtLevel = nullptr;

    // From SaveData; does nothing before a save is loaded.
    void UpdateState();

protected:
    void Start() override { UpdateState(); }
};
