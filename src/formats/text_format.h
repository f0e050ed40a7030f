#pragma once
// The text format: what the window's list shows, a row a line.

#include "formats/row_format.h"
#include "platform/date_text.h"

namespace twnalo {

// "date text<TAB>name<LF>", the date text under the user's locale.
class TextFormat : public RowFormat {
public:
    void AppendRow(std::string& text, const ListedHoliday& row) override;

private:
    const DateTextFormat date_text_;  // the user's locale, read once
};

// "name<LF>": the answer of a text query.
class NameFormat : public RowFormat {
public:
    void AppendRow(std::string& text, const ListedHoliday& row) override;
};

}  // namespace twnalo
