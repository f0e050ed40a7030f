/*
 * Writes JSON with a space after each comma and colon, an array item a line. Items are written as
 * they come, so each brings the separator before it, and has_rows_ tells the first from the rest.
 */
#include "cli/json_format.h"

namespace twnalo::cli {

std::string JsonText(const Json& value)
{
    // Scalars and keys end the recursion here; invalid UTF-8 is replaced, where the default
    // handler would throw.
    if (!value.is_structured()) {
        return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    const bool object = value.is_object();
    std::string s = object ? "{" : "[";
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (it != value.begin()) {
            s += ", ";
        }
        if (object) {
            s += JsonText(it.key()) + ": ";
        }
        s += JsonText(*it);
    }
    return s + (object ? "}" : "]");
}

std::string JsonFormat::Begin()
{
    return "[";
}

std::string JsonFormat::Row(const ListedHoliday& row)
{
    return Item(JsonDay(row));
}

std::string JsonFormat::Item(const Json& value)
{
    const char* const separator = has_rows_ ? ",\n  " : "\n  ";
    has_rows_ = true;
    return separator + JsonText(value);
}

std::string JsonFormat::End()
{
    // Without rows the whole output is "[]" and a line break.
    return has_rows_ ? "\n]\n" : "]\n";
}

Json JsonDay(const ListedHoliday& holiday)
{
    return {{"date", IsoDate(holiday.date)}, {"name", holiday.name}};
}

}  // namespace twnalo::cli
