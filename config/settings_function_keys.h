#pragma once
// Function-key codes in settings files. A code is a command number 1 to 100;
// message 10 of the message file lists the commands in code order, one line
// "caption$name" each after its title line, and files store a key by the
// command's name.

#include <cstdint>
#include <string>

#include "engine/message_service.h"

namespace velmora {

constexpr int kCommandCount = 100;
constexpr int kCommandListMessage = 10;

// The code a "FunctionKey=" line names: the value as a decimal number (0 to
// 100), else the number of the first line of message 10 whose text after "$"
// equals the value exactly; when nothing matches, `current` stays.
uint8_t ParseFunctionKey(const std::string& line, uint8_t current, MessageService* messages);

// The value written for a code: the name after "$" on line `code` of
// message 10; "0" for code 0 or a line without "$". Without a message service,
// or when message 10 lacks the line, the decimal code is written, which reads
// back the same.
std::string FunctionKeyValue(uint8_t code, MessageService* messages);

}  // namespace velmora
