#pragma once
// Access rules for the two stores. Get/Set go to the file-based store; the booleans go to the preference
// store. HasKey and DeleteKey ask the store of either family, so a boolean set here is found and removed
// here too. Every boolean preference is the int 1 (true) or 0 (false); any int other than 0 reads true and
// a missing key reads false.
#include <string>

#include "engine/core/prefs.h"

class PrefsHelper {
  public:
    static int GetInt(const std::string& key, int defaultValue = 0) {
        return pe::Prefs::File().GetInt(key, defaultValue);
    }
    static float GetFloat(const std::string& key, float defaultValue = 0) {
        return pe::Prefs::File().GetFloat(key, defaultValue);
    }
    static std::string GetString(const std::string& key, const std::string& defaultValue = {}) {
        return pe::Prefs::File().GetString(key, defaultValue);
    }
    static void SetInt(const std::string& key, int value) { pe::Prefs::File().SetInt(key, value); }
    static void SetFloat(const std::string& key, float value) { pe::Prefs::File().SetFloat(key, value); }
    static void SetString(const std::string& key, const std::string& value) {
        pe::Prefs::File().SetString(key, value);
    }
    static bool HasKey(const std::string& key) {
        return pe::Prefs::File().HasKey(key) || pe::Prefs::Main().FindInt(key).has_value();
    }
    static void DeleteKey(const std::string& key) {
        pe::Prefs::File().DeleteKey(key);
        if (pe::Prefs::Main().FindInt(key)) pe::Prefs::Main().DeleteKey(key);
    }
    static void DeleteAll() { pe::Prefs::File().DeleteAll(); }

    static bool GetBool(const std::string& key) { return pe::Prefs::Main().GetInt(key, 0) != 0; }
    static void SetBool(const std::string& key, bool value) { pe::Prefs::Main().SetInt(key, value ? 1 : 0); }
};
