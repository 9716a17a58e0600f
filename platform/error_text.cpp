/*
 * Turns an errno code into a lower-case clause for messages. Common codes get fixed wording, and
 * any other takes strerror's text with its first letter lowered.
 */
#include "platform/error_text.h"

#include <cerrno>
#include <cstring>

namespace velmora {

std::string FailureReason(int error) {
    switch (error) {
        case 0:
            return "an unknown error";
        case ENOSPC:
            return "the disk is full";
        case EDQUOT:
            return "the disk quota is used up";
        case EFBIG:
            return "the file is too large";
        case EROFS:
            return "the disk is read-only";
        case EACCES:
        case EPERM:
            return "permission denied";
        case ENOENT:
            return "no such file or folder";
        case EISDIR:
            return "it is a folder";
        case EIO:
            return "an input/output error";
        default:
            break;
    }
    // The system's own words, as a clause: "No such device" -> "no such device".
    std::string text = std::strerror(error);
    // The first capital is lowered only when the next character is above 'Z', as a lower-case
    // letter is. So "No such device" becomes "no such device", while "I/O error" stays, since '/'
    // is below 'Z'.
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z' && (text.size() < 2 || text[1] > 'Z')) {
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    }
    return text;
}

}  // namespace velmora
