#include "platform/message_box.h"

#include <windows.h>

#include "platform/wide_text.h"

namespace twnalo {

void ShowSystemMessageBox(const std::string& text, const std::string& caption, std::uint32_t flags)
{
    // Owned by the thread's active window, which takes no input while the box
    // is shown and is active again once it is dismissed.
    ::MessageBoxW(::GetActiveWindow(), WideFromUtf8(text).c_str(), WideFromUtf8(caption).c_str(), flags);
}

}  // namespace twnalo
