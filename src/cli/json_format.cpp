#include "cli/json_format.h"

#include <cstdio>

namespace twnalo::cli {

std::string JsonString(std::string_view text)
{
    std::string s = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': s += "\\\""; break;
        case '\\': s += "\\\\"; break;
        case '\b': s += "\\b"; break;
        case '\f': s += "\\f"; break;
        case '\n': s += "\\n"; break;
        case '\r': s += "\\r"; break;
        case '\t': s += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                s += escape;
            } else {
                s += c;
            }
        }
    }
    s += '"';
    return s;
}

std::string JsonFormat::Begin()
{
    return "[";
}

std::string JsonFormat::Row(const ListedHoliday& row)
{
    std::string s = has_rows_ ? ",\n  " : "\n  ";
    has_rows_ = true;
    s += "{\"date\": " + JsonString(IsoDate(row.date)) + ", \"name\": " + JsonString(row.name) + "}";
    return s;
}

std::string JsonFormat::End()
{
    return has_rows_ ? "\n]\n" : "]\n";
}

}  // namespace twnalo::cli
