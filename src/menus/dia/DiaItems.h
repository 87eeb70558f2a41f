#pragma once
// The paid-currency shop: the Dia packs, the one-time pack first while it has not been
// bought, and the Dia the player holds. A tapped pack goes to the store; the shop floor's
// grant handler credits it once the store has confirmed.
#include <cstdint>
#include <functional>

#include "engine/widgets/Text.h"
#include "menus/dia/DiaItemRow.h"
#include "ui/menus/PopupMenuBase.h"

class DiaItems : public PopupMenuBase {
public:
    // Shown in every language when the store delivered no product at all.
    static constexpr const char* kEmptyStoreMessage =
        "商品リストが正しく取得されていません。\n端末にアカウント情報が紐付いていない\n場合があります。設定->アカウントで\n確認後再度アプリを起動してください。";

    engine::Text* txtDiaValue = nullptr;
    // Makes one fresh pack row, not yet placed.
    std::function<DiaItemRow*()> diaItemRowPrefab;

    ui::MenuClass menuClass() const override { return ui::MenuClass::DiaItems; }
    void ShowMenu() override;
    void UpdateDia();
    void Selected(const Tabula::DiasRow& row);

protected:
    // Once, after the first fill: a store that described no product is told to the player.
    void Start() override;
    // Dia granted while the shop is open shows at once.
    void Update() override;

private:
    void AddRow(engine::GameObject& contents, const Tabula::DiasRow& pack);
    std::int32_t shownDia_ = -1;
};
