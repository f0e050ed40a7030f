/*
 * Shows a task dialog with two buttons of the caller's texts and turns the button pressed into a
 * bool. A failed call and every answer but the accept button count as a refusal.
 */
#include "win32/choice_box.h"

#include <iterator>

#include "platform/wide_text.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

namespace twnalo {
namespace {

constexpr int kAcceptId = 100;

PCWSTR icon_for(std::uint32_t flags)
{
    // Only the second hexadecimal digit counts: flags 0x34 leave 0x30, the warning icon, while
    // 0x24 leave 0x20, which has no case and gives no icon.
    switch (flags & 0xF0) {
    case 0x10: return TD_ERROR_ICON;
    case 0x30: return TD_WARNING_ICON;
    case 0x40: return TD_INFORMATION_ICON;
    default: return nullptr;
    }
}

}  // namespace

bool AskChoiceWithTaskDialog(const std::string& text, const std::string& caption, std::uint32_t flags,
                             const std::string& accept, const std::string& refuse)
{
    // Kept in named strings because buttons and config hold bare pointers into them until
    // TaskDialogIndirect returns.
    const std::wstring wide_text = WideFromUtf8(text);
    const std::wstring wide_caption = WideFromUtf8(caption);
    const std::wstring wide_accept = WideFromUtf8(accept);
    const std::wstring wide_refuse = WideFromUtf8(refuse);
    const TASKDIALOG_BUTTON buttons[] = {{kAcceptId, wide_accept.c_str()}, {IDCANCEL, wide_refuse.c_str()}};
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof(config);
    config.hwndParent = ::GetActiveWindow();
    // IDCANCEL among the buttons: Esc and the frame's close answer it.
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
    config.pszWindowTitle = wide_caption.c_str();
    config.pszMainIcon = icon_for(flags);
    config.pszContent = wide_text.c_str();
    config.cButtons = static_cast<UINT>(std::size(buttons));
    config.pButtons = buttons;
    config.nDefaultButton = IDCANCEL;
    int pressed = IDCANCEL;
    if (FAILED(::TaskDialogIndirect(&config, &pressed, nullptr, nullptr))) {
        return false;
    }
    return pressed == kAcceptId;
}

}  // namespace twnalo
