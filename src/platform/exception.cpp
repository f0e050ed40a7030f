#include "platform/exception.h"

namespace twnalo {

std::string ErrorReportText(const std::string& message)
{
    std::string text = message;
    // Compared as unsigned bytes: the last byte of a Japanese sentence is a
    // trail byte and must count as "after".
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) {
        text += '.';
    }
    return text;
}

}  // namespace twnalo
