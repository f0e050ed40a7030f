#pragma once
// The rows of a listing as nalo writes them: one output format each.
//
// A format turns rows into pieces of text and keeps only what it needs to
// go on (a JSON comma, the iCalendar UIDs given so far in the year). The
// caller writes each piece out as soon as it is made, so a row written
// before a message stands before it, memory stays the same for any number
// of rows, and a listing that ends in an error still closes its document
// with End().

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "calendar/holiday_list.h"
#include "calendar/iso_date.h"

namespace twnalo {

// The formats of rows: what a listing is written as.
enum class RowFormatType { kText, kCsv, kJson, kIcs };

class RowFormat {
public:
    virtual ~RowFormat() = default;
    // Before the first row and after the last (also when there is none).
    virtual std::string Begin() { return ""; }
    virtual std::string End() { return ""; }
    // Appends the text of row to text: a listing makes millions of rows in
    // one string it reuses.
    virtual void AppendRow(std::string& text, const ListedHoliday& row) = 0;
    // The text of row.
    std::string Row(const ListedHoliday& row)
    {
        std::string text;
        AppendRow(text, row);
        return text;
    }
    // Before the rows of a day that a query asks for again: rows, all the
    // day's rows, were each written times times before. A format that
    // numbers the rows of a day (the iCalendar UIDs) counts on from there;
    // the others need not know.
    virtual void Repeat(const std::vector<ListedHoliday>& /*rows*/, int /*times*/) {}
    // What a query writes for a day it asks about that has no row: nothing,
    // but where the answers of several days must be told apart.
    virtual std::string DayWithoutRows(const std::chrono::year_month_day& /*date*/) { return ""; }
};

// The one choice among the formats: a command that has formats names its
// class for each, all made from Base.
template <class Base, class Text, class Csv, class Json, class Ics>
std::unique_ptr<Base> MakeFormat(RowFormatType type)
{
    switch (type) {
    case RowFormatType::kCsv:
        return std::make_unique<Csv>();
    case RowFormatType::kJson:
        return std::make_unique<Json>();
    case RowFormatType::kIcs:
        return std::make_unique<Ics>();
    case RowFormatType::kText:
        break;
    }
    return std::make_unique<Text>();
}

// The same choice for a command that writes text or json only (why,
// workday, workdays): the options refuse csv and ics before this.
template <class Base, class Text, class Json>
std::unique_ptr<Base> MakeFormat(RowFormatType type)
{
    return MakeFormat<Base, Text, Text, Json, Text>(type);
}

// What the rows are of: a listing, or a query of one day or of several.
enum class RowsOf { kListing, kOneDay, kSeveralDays };

// The format of a listing or a query. A text query of one day prints the
// names alone, one of several days each name after its day, and a day
// without one as its day alone; every other format writes a query's rows as
// it writes a listing's.
std::unique_ptr<RowFormat> MakeRowFormat(RowFormatType type, RowsOf rows = RowsOf::kListing);

}  // namespace twnalo
