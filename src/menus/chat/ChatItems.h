#pragma once
// The heroine's chat: every thread seen before shows at once, each followed by a spacer;
// the messages of new threads are then revealed one per tap of the advance button, with
// a spacer and a second's pause between threads. A picture opens the album at its card,
// a sticker the sticker shop. After the reveal the completion show may start.
// In event mode (the visit chat) the seated customer's lines come one every 2 s or per
// tap, and Finish runs a second after the last.
#include <functional>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"
#include "menus/chat/ChatItemsRow.h"
#include "ui/menus/PopupMenuBase.h"

class ChatItems : public PopupMenuBase {
public:
    static constexpr float kEventLineSeconds = 2.0f;
    static constexpr float kChapterPauseSeconds = 1.0f;

    engine::WeakRef<engine::Button> btnClose;
    engine::WeakRef<engine::Button> btnSkip;
    engine::WeakRef<engine::Button> btnAlbum;
    std::function<engine::GameObject*()> ChatItemsSpacePrefab;
    std::function<ChatItemsRow*()> ChatItemsSelfRowPrefab;
    std::function<ChatItemsRow*()> ChatItemsPlayerRowPrefab;
    std::vector<const Tabula::LinesRow*> contentsStock;
    std::vector<const Tabula::EventLinesRow*> eventContentsStock;
    bool IsEventMode = false;
    std::function<void()> Finish;
    bool isSkip = false;

    // A fresh chat from its template (not yet shown); eventMode picks the visit chat's.
    static ChatItems* Instantiate(bool eventMode);

    ui::MenuClass menuClass() const override { return ui::MenuClass::ChatItems; }
    void ShowMenu() override;

    engine::Routine SendMessages();
    engine::Routine SendEventMessages();
    // True when it started the completion show.
    bool CheckCompletion();
    void LineSelected(const Tabula::LinesRow& row);
    void OnClickSkip();
    void OnClickAlbum();

    // The thread key of a message: event type and value ("Level" and 2 give "Level2").
    static std::string ChapterKey(const Tabula::LinesRow& row);

private:
    ChatItemsRow* MakeRow(const Tabula::LinesRow& row);
    ChatItemsRow* MakeEventRow(const Tabula::EventLinesRow& row);
    void Append(engine::GameObject* node);
    void AppendSpacer();
    void Hold(ChatItemsRow* bubble);
    // The content hangs from the view's top (true) or stands on its bottom (false).
    void PivotContent(bool top);
    // Top while the content is still shorter than the view, so the newest stays in view.
    void AdjustPivot();
    void SetButtonsUsable(bool album, bool close);

    engine::tween::TweenHandle blink_;
};
