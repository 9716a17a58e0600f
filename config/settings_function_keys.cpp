/*
 * Turns a FunctionKey= value into a command code and back. A value is read either as a plain
 * number or by the command name after "$" in the lines of message 10, and is written as that name.
 */
#include "config/settings_function_keys.h"

#include "config/settings_values.h"

namespace velmora {

uint8_t ParseFunctionKey(const std::string& line, uint8_t current, MessageService* messages) {
    std::string value = ValueOf(line);
    int32_t n = 0;
    // A decimal value takes precedence over name matching; a number outside 0 to 100 keeps
    // `current` and is never tried as a name.
    if (ParseStrictInt(value, n)) {
        return n >= 0 && n <= kCommandCount ? static_cast<uint8_t>(n) : current;
    }
    if (!messages) return current;
    for (int code = 1; code <= kCommandCount; ++code) {
        std::string entry = messages->GetMessageLine(kCommandListMessage, code);
        size_t dollar = entry.find('$');
        if (dollar == std::string::npos) continue;
        // The comparison runs from just after "$" to the end of the entry, so case and any
        // trailing text must match exactly.
        if (entry.compare(dollar + 1, std::string::npos, value) == 0) {
            return static_cast<uint8_t>(code);
        }
    }
    return current;
}

std::string FunctionKeyValue(uint8_t code, MessageService* messages) {
    if (code == 0) return "0";
    if (!messages) return std::to_string(code);
    std::string entry = messages->GetMessageLine(kCommandListMessage, code);
    // A message file without the line at all: keep the code as a number.
    if (entry.empty()) return std::to_string(code);
    size_t dollar = entry.find('$');
    // A line that exists but has no "$" writes "0", unlike a missing line, which keeps the code as
    // a number.
    if (dollar == std::string::npos) return "0";
    return entry.substr(dollar + 1);
}

}  // namespace velmora
