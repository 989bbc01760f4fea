#pragma once
// What the screens need of the localization table: loading it and reading a text by key. The localizer
// (Localizator) is the one implementation and fills TextTable::instance in every world; the screens read
// texts through it without knowing the table's files.
#include <string>
#include <string_view>

#include "game/core/state/world_static.h"

class TextTable {
  public:
    // Present in every world; defined beside the localizer, which it starts as.
    static WorldStatic<const TextTable*> instance;

    // The table has been loaded, successfully or not.
    virtual bool IsLoaded() const = 0;
    // Loads the table the first time; later calls only log.
    virtual void Load() const = 0;
    // The text of `key` in the device language (the not-found text when the table lacks it).
    virtual std::string GetString(std::string_view key) const = 0;

    // The text of `key` in this world's table; the key itself where the world has none (tools, tests).
    static std::string Text(std::string_view key) {
        const TextTable* table = instance;
        return table ? table->GetString(key) : std::string(key);
    }

  protected:
    ~TextTable() = default;
};
