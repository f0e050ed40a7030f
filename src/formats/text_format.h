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

// "YYYY-MM-DD<TAB>name<LF>", and "YYYY-MM-DD<LF>" for a day without a
// holiday: the answer of a text query of several days, each line matched
// to its day as asked (ISO, as --date takes it), no day left out. A name
// may be empty, so a day without one has no tab rather than an empty name.
class DatedNameFormat : public RowFormat {
public:
    void AppendRow(std::string& text, const ListedHoliday& row) override;
    std::string DayWithoutRows(const std::chrono::year_month_day& date) override;
};

}  // namespace twnalo
