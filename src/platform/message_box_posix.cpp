/*
 * Writes the text as an error line through WriteErrorLine, ignoring caption and flags.
 */
#include "platform/message_box.h"

#include "platform/console.h"

namespace twnalo {

void ShowSystemMessageBox(const std::string& text, const std::string&, std::uint32_t)
{
    WriteErrorLine(text);
}

}  // namespace twnalo
