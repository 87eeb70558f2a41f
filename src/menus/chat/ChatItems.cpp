/*
 * Runs the chat as a queue that a coroutine reveals. ShowMenu turns seen threads into bubbles at
 * once, queues the rows of new ones in contentsStock and starts SendMessages; event mode queues
 * its own lines for SendEventMessages instead. Each queued bubble is built hidden, waits for
 * isSkip, which OnClickSkip sets, and then moves into the content. After the last message
 * CheckCompletion may start the completion show, which shows this chat again when it ends.
 */
#include "menus/chat/ChatItems.h"

#include <charconv>

#include "core/SystemManager.h"
#include "core/TutorialManager.h"
#include "core/sound/SoundManager.h"
#include "engine/loop/Time.h"
#include "engine/tween/Tweens.h"
#include "menus/common/BundleSprite.h"
#include "menus/common/MenuLinks.h"
#include "tables/sheets/EventLines.h"
#include "tables/sheets/Illusts.h"
#include "ui/DefaultUI.h"

namespace {

// Tints every graphic inside a button, the button's own included.
void Tint(engine::Button* button, bool enabled) {
    if (!button) return;
    button->SetInteractableLook(enabled);
}

}  // namespace

std::string ChatItems::ChapterKey(const Tabula::LinesRow& row) { return row._EventType + std::to_string(row._EventValue); }

void ChatItems::Append(engine::GameObject* node) {
    if (!node) return;
    engine::GameObject* contents = contentsParent.Get();
    if (!contents) {
        // With nowhere to go the node is destroyed, as no one else would take it over.
        engine::Destroy(node);
        return;
    }
    node->SetParent(contents, false);
    node->transform().localScale = {1, 1};
    node->transform().anchoredPosition = {0, 0};
    // Bubbles from Hold arrive inactive, so this is what reveals them, once they have their place.
    node->SetActive(true);
}

void ChatItems::Hold(ChatItemsRow* bubble) {
    if (!bubble) return;
    bubble->gameObject()->SetActive(false);
    bubble->gameObject()->SetParent(gameObject(), false);
}

void ChatItems::AppendSpacer() {
    if (ChatItemsSpacePrefab) Append(ChatItemsSpacePrefab());
}

ChatItemsRow* ChatItems::MakeRow(const Tabula::LinesRow& row) {
    // Only "Reply" takes the right-hand bubble here; pictures and stickers go left with "Send".
    // Event lines are the other way round: there "Send" stands on the right.
    const auto& maker = ChatItemsRow::IsPlayerSide(row._MessageType) ? ChatItemsPlayerRowPrefab : ChatItemsSelfRowPrefab;
    ChatItemsRow* bubble = maker ? maker() : nullptr;
    if (!bubble) return nullptr;
    bubble->Line(row);
    bubble->Selected = engine::BindWeak(this, [this](const Tabula::LinesRow& selected) { LineSelected(selected); });
    return bubble;
}

ChatItemsRow* ChatItems::MakeEventRow(const Tabula::EventLinesRow& row) {
    const auto& maker = ChatItemsRow::IsEventSelfSide(row._Type) ? ChatItemsSelfRowPrefab : ChatItemsPlayerRowPrefab;
    ChatItemsRow* bubble = maker ? maker() : nullptr;
    if (bubble) bubble->EventLine(row);
    return bubble;
}

void ChatItems::PivotContent(bool top) {
    engine::GameObject* contents = contentsParent.Get();
    if (!contents) return;
    auto& t = contents->transform();
    const float edge = top ? 1.0f : 0.0f;
    // Anchors and pivot share one edge, so offset 0 rests the content on it and new bubbles make
    // it grow away from that edge: downward from the top, upward from the bottom.
    t.anchorMin.y = t.anchorMax.y = edge;
    t.pivot.y = edge;
    t.anchoredPosition.y = 0;
}

void ChatItems::AdjustPivot() {
    engine::GameObject* contents = contentsParent.Get();
    if (!contents || !contents->parent()) return;
    // Negative while there is room left: content of 600 in a view of 1000 gives -400 and hangs
    // from the top, 1400 gives 400 and stands on the bottom. An exact fit counts as bottom.
    const float shortfall = contents->transform().rect().height - contents->parent()->transform().rect().height;
    PivotContent(shortfall < 0);
}

void ChatItems::SetButtonsUsable(bool album, bool close) {
    if (engine::Button* button = btnAlbum.Get()) Tint(button, album);
    if (engine::Button* button = btnClose.Get()) Tint(button, close);
}

void ChatItems::ShowMenu() {
    PopupMenuBase::ShowMenu();
    contentsStock.clear();
    eventContentsStock.clear();
    if (IsEventMode) {
        const int customer = SystemManager::SaveData().TableData.CustomerID;
        for (const auto& line : Tabula::EventLines::Instance().Rows)
            if (line._CustomerID == customer) eventContentsStock.push_back(&line);
        PivotContent(true);
        StartCoroutine(SendEventMessages());
        return;
    }
    // A blink that is still running is kept, so reopening the chat does not stack a second tween
    // on the label.
    if (engine::Button* skip = btnSkip.Get(); skip && skip->gameObject()->activeSelf() && !blink_.IsActive()) {
        if (auto* label = skip->gameObject()->GetComponentInChildren<engine::Text>())
            blink_ = engine::Tweens::AlphaTo(label, 0, 1).SetLoop(engine::tween::LoopType::PingPong);
    }
    ::SaveData& save = SystemManager::SaveData();
    for (LineItem& thread : save.LineData.Items) {
        const auto rows = thread.GetLinesRows();
        if (thread.IsNew) {
            contentsStock.insert(contentsStock.end(), rows.begin(), rows.end());
            // Marked as seen when queued, not when revealed: if the chat is closed halfway, the
            // next opening shows the whole thread at once.
            thread.IsNew = false;
            continue;
        }
        for (const Tabula::LinesRow* row : rows)
            if (ChatItemsRow* bubble = MakeRow(*row)) Append(bubble->gameObject());
        AppendSpacer();
    }
    for (LineItem& thread : save.LineData.Items) thread.IsNew = false;
    menus::link::UpdateLineBadge();

    engine::GameObject* contents = contentsParent.Get();
    if (contentsStock.empty()) {
        PivotContent(false);
        CheckCompletion();
        return;
    }
    // Older bubbles already in the content put it on the bottom edge; a chat with only new
    // messages starts at the top.
    PivotContent(!(contents && contents->childCount() > 0));
    StartCoroutine(SendMessages());
}

engine::Routine ChatItems::SendMessages() {
    SetButtonsUsable(false, false);
    // Starting from the first message's key keeps a spacer from opening the reveal. With keys
    // Level1, Level1, Level2 only the third message gets the spacer and the pause.
    std::string chapter = contentsStock.empty() ? std::string() : ChapterKey(*contentsStock.front());
    // A copy: the completion show empties the queue, and a rebuild refills it.
    const std::vector<const Tabula::LinesRow*> queue = contentsStock;
    for (const Tabula::LinesRow* row : queue) {
        menus::SetShown(btnSkip.Get(), true);
        // Reset for each message, so one tap reveals one bubble. A tap during the pause between
        // threads is kept and reveals the next message as soon as the pause ends.
        isSkip = false;
        const std::string key = ChapterKey(*row);
        if (key != chapter) {
            AppendSpacer();
            co_await engine::WaitForSeconds{kChapterPauseSeconds};
        }
        ChatItemsRow* bubble = MakeRow(*row);
        engine::WeakRef<engine::GameObject> held = bubble ? bubble->gameObject() : nullptr;
        // Kept hidden under the chat until its tap, so closing the chat takes it along.
        Hold(bubble);
        while (!isSkip) co_await engine::WaitForNextFrame{};
        // The weak reference is checked again because the wait has no time limit and the bubble
        // may be gone by now. If none could be made, the tap is still awaited and only the append
        // is skipped.
        if (engine::GameObject* node = held.Get()) Append(node);
        SoundManager::PlaySE(SE::Chat_Message);
        chapter = key;
        co_await engine::WaitForNextFrame{};
        // Measured a frame after the append, so that the layout can take in the new bubble first.
        AdjustPivot();
    }
    menus::SetShown(btnSkip.Get(), false);
    const bool completionStarted = CheckCompletion();
    if (TutorialManager::GetScene() == TutorialManager::Scene::Chat) {
        co_await engine::WaitForSeconds{1.0f};
        SetButtonsUsable(true, true);
        menus::link::ShowTutorial();
        co_return;
    }
    // Once the completion show is started the close button stays off, since CheckCompletion has
    // just disabled it and the chat is to be shown again.
    SetButtonsUsable(true, !completionStarted);
}

engine::Routine ChatItems::SendEventMessages() {
    const std::vector<const Tabula::EventLinesRow*> queue = eventContentsStock;
    for (const Tabula::EventLinesRow* line : queue) {
        menus::SetShown(btnSkip.Get(), true);
        isSkip = false;
        ChatItemsRow* bubble = MakeEventRow(*line);
        engine::WeakRef<engine::GameObject> held = bubble ? bubble->gameObject() : nullptr;
        Hold(bubble);
        float timer = kEventLineSeconds;
        // Whichever comes first, the tap or the 2 s running out, ends the wait; at 60 frames a
        // second that is about 120 passes.
        while (!isSkip && timer > 0) {
            co_await engine::WaitForNextFrame{};
            timer -= engine::Time::deltaTime();
        }
        if (engine::GameObject* node = held.Get()) Append(node);
        co_await engine::WaitForNextFrame{};
        AdjustPivot();
    }
    menus::SetShown(btnSkip.Get(), false);
    co_await engine::WaitForSeconds{1.0f};
    if (Finish) Finish();
}

bool ChatItems::CheckCompletion() {
    menus::SetShown(btnSkip.Get(), false);
    // Noting means there is no show to start: the queue and the close button are left as they are.
    if (SystemManager::SpecialEventCheck(SystemManager::SpecialEvent::Complete) == SystemManager::SpecialEvent::Noting)
        return false;
    if (engine::Button* button = btnClose.Get()) Tint(button, false);
    contentsStock.clear();
    // The chat may be closed during the second's delay or the show itself, so the callbacks hold
    // it weakly. The show does not depend on it; only the showing again does.
    engine::WeakRef<ChatItems> self = this;
    SystemManager::CallWaitForSeconds(1.0f, [self] {
        DefaultUI::ShowSpecialEffect(SystemManager::SpecialEvent::Complete, {}, [self] {
            // Closed meanwhile: the card and its thread wait for the next opening.
            if (ChatItems* chat = self.Get()) chat->Show();
        });
    });
    return true;
}

void ChatItems::LineSelected(const Tabula::LinesRow& row) {
    engine::Button* album = btnAlbum.Get();
    // Pictures follow the album button: while it is not interactable, as during the reveal, a tap
    // on one does nothing and makes no sound.
    if (album && !album->interactable) return;
    SoundManager::PlaySE(SE::System_OK);
    int id = 0;
    // A value that does not begin with a number leaves id at 0, and the album opens only if the
    // table has a row for the id.
    std::from_chars(row._MessageValue.data(), row._MessageValue.data() + row._MessageValue.size(), id);
    if (const Tabula::IllustsRow* illust = Tabula::Illusts::Instance().Find(id)) DefaultUI::ShowAlbum(illust);
}

void ChatItems::OnClickSkip() {
    isSkip = true;
    // Hidden until the coroutine shows it again for the next message, so a second tap cannot land
    // in between.
    menus::SetShown(btnSkip.Get(), false);
}

void ChatItems::OnClickAlbum() {
    SoundManager::PlaySE(SE::System_OK);
    DefaultUI::ShowAlbum(nullptr);
}
