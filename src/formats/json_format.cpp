#include "formats/json_format.h"

#include "platform/code_page.h"

namespace twnalo {
namespace {

// Appends well-formed UTF-8 text as a JSON string, escaped as nlohmann's dump
// escapes it: the quote, the backslash and the controls below 0x20, each in
// its short form where it has one; every other byte as it is.
void append_json_string(std::string& s, std::string_view utf8)
{
    static constexpr char kHex[] = "0123456789abcdef";
    s += '"';
    for (const char c : utf8) {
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
                s += "\\u00";
                s += kHex[static_cast<unsigned char>(c) >> 4];
                s += kHex[static_cast<unsigned char>(c) & 0xF];
            } else {
                s += c;
            }
        }
    }
    s += '"';
}

}  // namespace

std::string JsonString(std::string_view text)
{
    // Bytes that are no UTF-8 (a rule file is edited by hand) are nlohmann's
    // to replace; well-formed text, every name of a listing, is escaped here
    // without building a value: a listing writes millions.
    if (!IsValidUtf8(text)) {
        return Json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    std::string s;
    s.reserve(text.size() + 2);
    append_json_string(s, text);
    return s;
}

std::string JsonText(const Json& value)
{
    if (value.is_string()) {
        return JsonString(value.get_ref<const std::string&>());
    }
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

void JsonFormat::AppendRow(std::string& text, const ListedHoliday& row)
{
    // Item(JsonDay(row)), written without building the value.
    text += separator();
    text += "{\"date\": \"";
    text += IsoDate(row.date);
    text += "\", \"name\": ";
    text += JsonString(row.name);
    text += '}';
}

std::string JsonFormat::Item(const Json& value)
{
    return separator() + JsonText(value);
}

const char* JsonFormat::separator()
{
    const char* const separator = has_rows_ ? ",\n  " : "\n  ";
    has_rows_ = true;
    return separator;
}

std::string JsonFormat::End()
{
    return has_rows_ ? "\n]\n" : "]\n";
}

Json JsonDay(const ListedHoliday& holiday)
{
    return {{"date", IsoDate(holiday.date)}, {"name", holiday.name}};
}

}  // namespace twnalo
