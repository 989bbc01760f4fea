/*
 * Builds each log line in one helper, then passes it to the development log at the matching level.
 */
#include "game/core/cdebug.h"

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace {
std::string WithContext(std::string_view message, const pe::Object* context) {
    std::string line(message);
    // Without a context the message stays unchanged; "Lost" with an object named "Wolf" becomes
    // "Lost (Wolf)".
    if (context) line += " (" + context->name + ")";
    return line;
}
}  // namespace

void CDebug::Log(std::string_view message, const pe::Object* context) {
    pe::Log::DevInfo(WithContext(message, context));
}
void CDebug::LogWarning(std::string_view message, const pe::Object* context) {
    pe::Log::DevWarning(WithContext(message, context));
}
void CDebug::LogError(std::string_view message, const pe::Object* context) {
    pe::Log::DevError(WithContext(message, context));
}
