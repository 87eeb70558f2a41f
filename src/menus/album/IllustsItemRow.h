#pragma once
// One card of the album's grids: its number, the new marker and its picture, or the
// placeholder of a locked card, which cannot be tapped.
#include <functional>
#include <string>

#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "tables/sheets/Illusts.h"

using IllustSelectedDelegate = std::function<void(const Tabula::IllustsRow&)>;

class IllustsItemRow : public engine::Component {
public:
    engine::WeakRef<engine::Text> txtNo;
    engine::WeakRef<engine::Text> txtNew;
    engine::WeakRef<engine::Image> imgIllust;
    engine::WeakRef<engine::Image> imgEmptyIllust;
    engine::WeakRef<engine::Button> button;  // the cell's own
    IllustSelectedDelegate Selected;

    void illust(const Tabula::IllustsRow& row);
    const Tabula::IllustsRow* illust() const { return _illust; }
    void OnClickIllust();

    // "No. 07" for card 7, "No. 6" for the special card SP_6.
    static std::string CardNumber(const Tabula::IllustsRow& row);
    static bool IsSpecial(const Tabula::IllustsRow& row) { return row._UnlockType == 5; }

private:
    const Tabula::IllustsRow* _illust = nullptr;
};

// One full-size page on a carousel cover.
class IllustAlbumDetailItemRow : public engine::Component {
public:
    engine::WeakRef<engine::Image> imgDetailIllust;

    // The packaged picture at once, then the bundle's when it is delivered.
    void illust(const Tabula::IllustsRow& row);
    const Tabula::IllustsRow* illust() const { return _illust; }

private:
    const Tabula::IllustsRow* _illust = nullptr;
};
