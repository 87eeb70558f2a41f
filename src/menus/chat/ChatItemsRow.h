#pragma once
// One bubble of the chat: a text balloon, a picture or a sticker, filled from a chat
// message or from a line of the visit chat.
#include <functional>
#include <string>

#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Text.h"
#include "tables/sheets/EventLines.h"
#include "tables/sheets/Lines.h"

using LinesDelegate = std::function<void(const Tabula::LinesRow&)>;

class ChatItemsRow : public engine::Component {
public:
    engine::WeakRef<engine::GameObject> frameMessage;
    engine::WeakRef<engine::Image> imgIcon;
    engine::WeakRef<engine::Text> txtChat;
    engine::WeakRef<engine::GameObject> frameIllust;
    engine::WeakRef<engine::Image> imgIllust;
    engine::WeakRef<engine::GameObject> frameStamp;
    engine::WeakRef<engine::Image> imgStamp;
    LinesDelegate Selected;

    void Line(const Tabula::LinesRow& row);
    void EventLine(const Tabula::EventLinesRow& row);
    const Tabula::LinesRow* line() const { return _line; }
    const Tabula::EventLinesRow* eventLine() const { return _eventLine; }

    // The side the bubble stands on: the heroine's left, the player's (and the visitor's) right.
    bool rightSide = false;

    // Sizes the balloon to its text, on its side of the list, and the row to what it shows.
    void FitHeight();

    void OnClickIllust();
    void OnClickStamp();

    // The sticker sprite of a message value: at least two digits ("6" gives "06.png").
    static std::string StampSpriteName(const std::string& messageValue);
    // A "Send" message's text, every "<name>" the player's name (shown as typed).
    static std::string SendText(const Tabula::LinesRow& row);

    // The message kinds and which bubble shows them.
    static bool IsPlayerSide(const std::string& messageType) { return messageType != "Reply"; }
    static bool IsEventSelfSide(const std::string& type) { return type == "Send"; }

private:
    const Tabula::LinesRow* _line = nullptr;
    const Tabula::EventLinesRow* _eventLine = nullptr;
};
