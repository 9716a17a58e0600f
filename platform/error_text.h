#pragma once
// A system error code (errno) said in words for a message: "the disk is
// full" rather than "write failed: 28".

#include <string>

namespace velmora {

// "the disk is full", "permission denied", ...; for 0 "an unknown error".
std::string FailureReason(int error);

}  // namespace velmora
