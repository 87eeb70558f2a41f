#pragma once
// Texts by key in the current interface language (Localization::CurrentLanguage(), read
// at every call). The result is the table's own text, kept for the whole run; a key the
// table lacks gives "" after the table's log line. Format items and "<name>" come
// back untouched: filling them is the caller's job.
#include <string>
#include <string_view>

#include "tables/sheets/Customers.h"
#include "tables/sheets/EventLines.h"
#include "tables/sheets/Items.h"
#include "tables/sheets/Languages.h"
#include "tables/sheets/Lines.h"
#include "tables/sheets/Tips.h"
#include "tables/sheets/Tutorials.h"

class TabulaStringLocalize {
public:
    static const std::string& GetLocalize(Tabula::Languages::rowIds KeyCode);
    // The name must be a key exactly as the table spells it, letter case included.
    static const std::string& GetLocalize(std::string_view KeyCode);

    // Key functions: a fixed prefix and the row's id form the key name.
    static const std::string& Name(const Tabula::CustomersRow& row);         // "Customers_Name_ID_" + id
    static const std::string& Description(const Tabula::CustomersRow& row);  // "Customers_Description_ID_" + id
    static const std::string& Name(const Tabula::ItemsRow& row);             // "ItemID_" + id
    static const std::string& MessageValue(const Tabula::LinesRow& row);     // "LineID_" + id
    static const std::string& Value(const Tabula::EventLinesRow& row);       // "EventLineID_" + id
    static const std::string& Value(const Tabula::TipsRow& row);             // "TipsID_" + id
    static const std::string& Text(const Tabula::TutorialsRow& row);         // "TutorialID_" + (id + 1)
    // The speaker label: the heroine's name, the owner's or the waiter's title; "" for
    // any other speaker, without a lookup.
    static const std::string& Name(const Tabula::TutorialsRow& row);

    TabulaStringLocalize() = delete;
};
