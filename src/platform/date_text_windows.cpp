#include "platform/date_text.h"

#include <windows.h>

#include <cstring>

#include "platform/wide_text.h"

namespace twnalo {
namespace {

// The Windows locale name of a POSIX one: "ja_JP.UTF-8" is "ja-JP". Empty
// for the C locale, which Windows does not have.
std::wstring windows_locale_name(const char* posix_name)
{
    std::string name(posix_name);
    name = name.substr(0, name.find_first_of(".@"));
    if (name == "C" || name == "POSIX") {
        return {};
    }
    for (char& c : name) {
        if (c == '_') {
            c = '-';
        }
    }
    return WideFromUtf8(name);
}

}  // namespace

std::string_view DateLocaleAsNamed()
{
    return "the regional format of Windows";
}

DateTextFormat::DateTextFormat() : DateTextFormat(nullptr) {}

DateTextFormat::DateTextFormat(const char* locale_name)
{
    // Null and "" are the user's own locale, as "" is to POSIX's newlocale.
    std::wstring name;
    const bool users = locale_name == nullptr || *locale_name == '\0';
    if (!users) {
        name = windows_locale_name(locale_name);
    }
    const bool known = users || (!name.empty() && ::IsValidLocaleName(name.c_str()));
    for (std::size_t i = 0; i < weekday_suffixes_.size(); ++i) {
        set_weekday_name(i, CLocaleWeekdayAbbreviation(std::chrono::weekday{static_cast<unsigned>(i)}));
        if (!known) {
            continue;
        }
        // Windows counts from Monday (LOCALE_SABBREVDAYNAME1); ours from Sunday.
        const LCTYPE type = LOCALE_SABBREVDAYNAME1 + static_cast<LCTYPE>((i + 6) % 7);
        wchar_t text[80];
        const int n = ::GetLocaleInfoEx(users ? LOCALE_NAME_USER_DEFAULT : name.c_str(), type, text,
                                        static_cast<int>(std::size(text)));
        if (n > 1) {
            set_weekday_name(i, Utf8FromWide(std::wstring_view(text, static_cast<std::size_t>(n - 1))));
        }
    }
}

}  // namespace twnalo
