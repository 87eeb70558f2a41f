#include "tables/localize/TabulaTextLocalize.h"

#include <algorithm>

#include "engine/Log.h"
#include "tables/localize/LanguageColumn.h"
#include "tables/localize/TabulaStringLocalize.h"

const std::string& TabulaTextLocalize::Translate(Tabula::Languages::rowIds locarizeKey) {
    return TabulaStringLocalize::GetLocalize(locarizeKey);
}

const std::string& TabulaTextLocalize::GetLocalizedText(Tabula::InterfaceLanguage language) {
    mLocalizedText.clear();
    const auto& table = Tabula::Languages::Instance();
    const Tabula::LanguagesRow* row = nullptr;
    if (mStringKey.empty()) {
        row = table.GetRow(mKey);
    } else {
        // A name from the scene data that is not a key leaves the text empty, quietly.
        if (std::find(table.rowNames.begin(), table.rowNames.end(), mStringKey) == table.rowNames.end())
            return mLocalizedText;
        row = table.GetRow(mStringKey);
    }
    if (!row) return mLocalizedText;
    mLocalizedText = Tabula::LanguageColumn(*row, language);
    return mLocalizedText;
}

void TabulaTextLocalize::SetTextWithLanguage(Tabula::InterfaceLanguage language) {
    engine::ITextTarget* text = FindText();
    if (!text) return;
    text->SetText(GetLocalizedText(language));
    StartCoroutine(Refresh());
}

void TabulaTextLocalize::Start() {
    engine::ITextTarget* text = FindText();
    if (!text) return;
    text->SetText(GetLocalizedText(Tabula::Localization::CurrentLanguage()));
}

engine::ITextTarget* TabulaTextLocalize::FindText() {
    if (!mTextObject) {
        mText = GetComponent<engine::ITextTarget>();
        mTextObject = dynamic_cast<engine::Object*>(mText);
        if (!mTextObject) {
            mText = nullptr;
            engine::Log::Error("TabulaTextLocalize on " + name() + " finds no screen text on its object");
        }
    }
    return mText;
}

engine::Routine TabulaTextLocalize::Refresh() {
    engine::WeakRef<engine::Object> target = mTextObject;
    engine::ITextTarget* text = mText;
    text->SetCanvasEnabled(false);
    co_await engine::WaitForNextFrame{};
    if (target) text->SetCanvasEnabled(true);
}
