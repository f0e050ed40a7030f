#include "window/window_listing.h"

#include <utility>
#include <variant>

#include "calendar/holiday_reason.h"
#include "words/reasons/reason_words.h"
#include "calendar/rule_file.h"
#include "platform/app_assert.h"
#include "calendar/date.h"
#include "platform/date_text.h"
#include "platform/exception.h"
#include "platform/message_box.h"
#include "platform/places.h"
#include "words/rule_file_messages.h"

namespace twnalo {

// The rule file the rows were listed from, with its listings: a reason may
// look into the years before and after the row's.
struct WindowListing::ListedFrom {
    explicit ListedFrom(RuleFile rules) : file(std::move(rules)) {}
    ListedFrom(const ListedFrom&) = delete;
    ListedFrom& operator=(const ListedFrom&) = delete;

    // Declared before listings, which is initialised from it: members are built in the order of
    // their declaration.
    const RuleFile file;
    HolidayListings listings{file};  // the neighbouring years at their first use
};

namespace {

// Keeps one update bracket of the list open for its own lifetime.
class UpdateGuard {
public:
    explicit UpdateGuard(ListUpdateBracket& update) : update_(update) { update_.BeginUpdate(); }
    ~UpdateGuard() { update_.EndUpdate(); }
    UpdateGuard(const UpdateGuard&) = delete;
    UpdateGuard& operator=(const UpdateGuard&) = delete;

private:
    ListUpdateBracket& update_;
};

// The window says one thing for every reason a file does not open.
std::string read_failure_message(const RuleFileRead& read)
{
    return read.read == FileRead::kTooLarge ? TooLargeHolidayFileMessage(read.max_bytes)
                                            : std::string(kMissingHolidayFileMessage);
}

}  // namespace

std::int16_t YearOfPosition(int position)
{
    // The conversion keeps the low 16 bits: 2001 stays 2001, while 65537 becomes 1 and 40000
    // becomes -25536.
    return static_cast<std::int16_t>(position);
}

// Defined here and not in the header, because the unique_ptr member needs the complete ListedFrom
// to destroy it.
WindowListing::WindowListing() = default;
WindowListing::~WindowListing() = default;

void WindowListing::ListYear(std::int32_t year, const std::string& rule_file_path, HolidayListView& list,
                             ListUpdateBracket& update)
{
    RuleFileRead read = ReadRuleFile(rule_file_path);
    if (!read.file) {
        list.ShowMessage(read_failure_message(read), MB_ICONERROR);
        return;
    }
    auto from = std::make_unique<ListedFrom>(std::move(*read.file));
    const HolidayListing& listing = from->listings.Keep(ListHolidays(from->file, year));
    {
        const DateTextFormat dateText;  // the user's locale, read once a listing
        const UpdateGuard bracket(update);
        list.ClearRows();
        rows_.clear();
        from_ = std::move(from);
        listed_year_ = year;
        // A message box shows while the rows before its line are in the list,
        // and a tooltip may be asked for then: rows_ grows with the list.
        for (const HolidayListing::Entry& entry : listing.entries) {
            if (const auto* holiday = std::get_if<ListedHoliday>(&entry)) {
                std::string date_text = dateText.Format(holiday->date);
                list.AddRow(date_text, holiday->name);
                rows_.push_back({*holiday, std::move(date_text), std::nullopt});
            } else {
                const auto& bad = std::get<BadHolidayLine>(entry);
                list.ShowMessage(BadHolidayLineMessage(bad.line_number), MB_ICONERROR);
            }
        }
    }
    if (listing.no_such_day) {
        throw EConvertError(kDateConvertErrorMessage);
    }
}

const std::string& WindowListing::Reason(std::size_t row)
{
    TWNALO_ASSERT(row < rows_.size());
    Row& listed = rows_[row];
    if (!listed.reason) {
        // Stored in the row, so a second call returns the same text without working it out again.
        // The returned reference lasts until the next ListYear that reads its file.
        listed.reason = HolidayReasonTextJa(ExplainHoliday(from_->listings, listed.holiday), kHolidayFileName);
    }
    return *listed.reason;
}

const std::string& WindowListing::DateText(std::size_t row) const
{
    TWNALO_ASSERT(row < rows_.size());
    return rows_[row].date_text;
}

const std::string& WindowListing::Name(std::size_t row) const
{
    TWNALO_ASSERT(row < rows_.size());
    return rows_[row].holiday.name;
}

std::vector<ListedHoliday> WindowListing::Holidays() const
{
    std::vector<ListedHoliday> holidays;
    holidays.reserve(rows_.size());
    for (const Row& row : rows_) {
        holidays.push_back(row.holiday);
    }
    return holidays;
}

std::vector<ListedHoliday> WindowListing::HolidaysOf(std::int32_t first, std::int32_t last) const
{
    std::vector<ListedHoliday> holidays;
    if (!from_) {
        return holidays;
    }
    for (std::int32_t year = first; year <= last; ++year) {
        // Each year is listed afresh into a local value, so the rows and the kept listings stay as
        // they are.
        const HolidayListing listing = ListHolidays(from_->file, year);
        for (const ListedHoliday& holiday : listing.holidays()) {
            holidays.push_back(holiday);
        }
    }
    return holidays;
}

std::vector<std::string> WindowListing::ReasonMenuItems(std::size_t row)
{
    // Starts with one empty item so that back() is valid from the first character. A reason of
    // "a", a line break and "b&c" gives the items "a" and "b&&c".
    std::vector<std::string> items(1);
    for (const char c : Reason(row)) {
        switch (c) {
        case '\n': items.emplace_back(); break;
        case '&': items.back() += "&&"; break;
        case '\t': items.back() += ' '; break;
        default: items.back() += c; break;
        }
    }
    return items;
}

}  // namespace twnalo
