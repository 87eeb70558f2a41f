#pragma once
// The component that fills the screen text on its object from a key of the language
// table, once, when its object starts. The key comes from the scene data: a key name
// (when not empty it decides) or else a key value (default: the first key).
//
//   label->AddComponent<TabulaTextLocalize>(Tabula::Languages::rowIds::Close);
//   title->AddComponent<TabulaTextLocalize>("AppNameShort");
#include <string>

#include "tables/localize/InterfaceLanguage.h"
#include "engine/loop/Routine.h"
#include "engine/scene/Component.h"
#include "engine/widgets/ITextTarget.h"
#include "tables/sheets/Languages.h"

class TabulaTextLocalize : public engine::Component {
public:
    explicit TabulaTextLocalize(Tabula::Languages::rowIds key = Tabula::Languages::rowIds{}) : mKey(key) {}
    explicit TabulaTextLocalize(std::string stringKey) : mStringKey(std::move(stringKey)) {}

    // The same text as TabulaStringLocalize::GetLocalize for that key.
    static const std::string& Translate(Tabula::Languages::rowIds locarizeKey);

    // The text of this component's key in `language` (not the interface language).
    // A key name that is not a key gives "" without a log line; the key value is no fallback.
    const std::string& GetLocalizedText(Tabula::InterfaceLanguage language);

    // Sets the text in `language` and draws its canvas anew (off for one frame).
    void SetTextWithLanguage(Tabula::InterfaceLanguage language);

protected:
    void Start() override;

private:
    // Points mText at the screen text on this object when it is unset or gone.
    engine::ITextTarget* FindText();
    engine::Routine Refresh();

    engine::ITextTarget* mText = nullptr;
    engine::WeakRef<engine::Object> mTextObject;  // tells whether mText still exists
    std::string mStringKey;
    Tabula::Languages::rowIds mKey{};
    std::string mLocalizedText;
};
