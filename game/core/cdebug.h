#pragma once
// The game's development log: written only in development builds (and --dev runs).
#include <string>
#include <string_view>

namespace pe {
class Object;
}

class CDebug {
  public:
    // `context` names the object the line is about; it is appended as " (name)" when given.
    static void Log(std::string_view message, const pe::Object* context = nullptr);
    static void LogWarning(std::string_view message, const pe::Object* context = nullptr);
    static void LogError(std::string_view message, const pe::Object* context = nullptr);
};
