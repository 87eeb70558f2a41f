#pragma once
// Every clip name the game plays; callers pass these to SoundManager. A clip's name is
// the name of its audio asset in the sound bundles.

// Short effects ("sounds/se").
struct SE {
    static constexpr const char* System_OK = "system_ok";                        // confirming or opening buttons
    static constexpr const char* System_Cancel = "system_cancel";                // closing or refusing buttons
    static constexpr const char* Text_Key_Type = "text_key_type";                // each typed character of a message
    static constexpr const char* Level_Up = "level_up";                          // rank-up, shop change, appeal level-up
    static constexpr const char* Chat_Message = "chat_message";                  // a chat line arrives
    static constexpr const char* Heart_Get = "heart_get";                        // a heart reaches the meter
    static constexpr const char* Heart_Button = "heart_button";                  // the heart button
    static constexpr const char* Table_Product_Advent = "table_product_advent";  // an order is placed
    static constexpr const char* Table_Product_Get = "table_product_get";        // an order is collected
    static constexpr const char* Table_Cheer = "table_cheer";                    // also, for the champagne order
};

// Looping effects ("sounds/loopse").
struct LoopSE {
    static constexpr const char* Phone_Vibration = "phone_vibration";  // the ringing phone
};

// Music ("sounds/bgm").
struct BGM {
    static constexpr const char* Table = "table";              // the shop floor
    static constexpr const char* Table_Event = "table_event";  // while an event customer is seated
};
