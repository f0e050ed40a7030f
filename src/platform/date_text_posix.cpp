#include "platform/date_text.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>

#include "platform/code_page.h"
#include "platform/unique_handle.h"

namespace twnalo {
namespace {

struct LocaleTraits {
    using Handle = locale_t;
    static locale_t none() { return static_cast<locale_t>(0); }
    static void close(locale_t locale) { ::freelocale(locale); }
};
using LocaleHandle = UniqueHandle<LocaleTraits>;

// A locale object from newlocale; falls back to the C locale.
LocaleHandle time_locale(const char* name)
{
    LocaleHandle locale(::newlocale(LC_TIME_MASK, name, static_cast<locale_t>(0)));
    if (!locale.valid()) {
        locale.reset(::newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(0)));
    }
    return locale;
}

}  // namespace

std::string_view DateLocaleAsNamed()
{
    return "LC_TIME";
}

DateTextFormat::DateTextFormat() : DateTextFormat("") {}

DateTextFormat::DateTextFormat(const char* locale_name)
{
    const LocaleHandle locale = time_locale(locale_name);
    if (locale.get() == static_cast<locale_t>(0)) {
        // Not even the C locale could be had (out of memory).
        for (std::size_t i = 0; i < weekday_suffixes_.size(); ++i) {
            set_weekday_name(i, CLocaleWeekdayAbbreviation(std::chrono::weekday{static_cast<unsigned>(i)}));
        }
        return;
    }
    // The names are in the character set of the locale's time category, which
    // glibc tells as _NL_TIME_CODESET (CODESET would give the character-type
    // category's, here the C locale's); the list shows UTF-8.
    const char* codeset = ::nl_langinfo_l(_NL_TIME_CODESET, locale.get());
    if (codeset == nullptr || *codeset == '\0') {
        codeset = "ANSI_X3.4-1968";
    }
    const bool is_utf8 = std::strcmp(codeset, "UTF-8") == 0;
    for (std::size_t i = 0; i < weekday_suffixes_.size(); ++i) {
        const char* name = ::nl_langinfo_l(static_cast<nl_item>(ABDAY_1 + static_cast<int>(i)), locale.get());
        set_weekday_name(i, is_utf8 ? std::string(name) : ConvertToUtf8(name, codeset));
    }
}

}  // namespace twnalo
