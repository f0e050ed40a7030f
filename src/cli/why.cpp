/*
 * Answers why each day asked about is a holiday, or names the next holiday when it is not one.
 * RunWhy reads the rule files, pairs the listings of each with its bare file name, and goes over
 * the dates twice: first to gather messages and see whether every day is a holiday, then, if there
 * were no messages, to write the answers. These go through a WhyFormat, which lays them out as
 * text or as JSON items.
 */
#include "cli/why.h"

#include <algorithm>
#include <set>

#include "calendar/covered_years.h"
#include "formats/json_format.h"
#include "cli/messages.h"
#include "cli/format_choice.h"
#include "cli/run.h"
#include "cli/output.h"
#include "cli/rule_files.h"
#include "platform/path_parts.h"
#include "words/reasons/reason_words.h"
#include "words/words.h"

namespace twnalo::cli {
namespace {

const char* form_name(DayRuleForm form)
{
    switch (form) {
    case DayRuleForm::kFixedDay: return "fixed day";
    case DayRuleForm::kNthWeekday: return "nth weekday";
    case DayRuleForm::kEquinox: return "equinox";
    case DayRuleForm::kOther: break;
    }
    return "other";
}

// The keys after month depend on form: day for a fixed day, nth and weekday for an nth weekday,
// none for an equinox, and the rule's own field as day_rule for the rest.
Json json_rule(const HolidayRule& rule)
{
    Json j = {{"words", RuleWords(rule, UiLanguage::kEnglish)}, {"form", form_name(rule.form)}, {"month", rule.month}};
    switch (rule.form) {
    case DayRuleForm::kFixedDay:
        j["day"] = rule.day;
        break;
    case DayRuleForm::kNthWeekday:
        j["nth"] = rule.nth;
        j["weekday"] = rule.weekday;
        break;
    case DayRuleForm::kEquinox:
        break;
    case DayRuleForm::kOther:
        j["day_rule"] = rule.rule_field;
        break;
    }
    j["first_year"] = rule.first_year;
    // The key is written for an open-ended rule too, with null as its value.
    j["last_year"] = rule.last_year ? Json(*rule.last_year) : Json();
    return j;
}

// The reason of a holiday of year; its words are English, as every word of
// the JSON is.
Json json_reason(const HolidayReason& reason, std::int32_t year)
{
    const std::string words = ReasonWords(reason, year, UiLanguage::kEnglish);
    switch (reason.kind) {
    case HolidayReason::Kind::kSubstitute:
        return {{"kind", "substitute"}, {"words", words}, {"for", JsonDay(reason.first)}};
    case HolidayReason::Kind::kCitizensDay:
        return {{"kind", "citizens"},
                {"words", words},
                {"before", JsonDay(reason.first)},
                {"after", JsonDay(reason.second)}};
    case HolidayReason::Kind::kRuleOnly:
        break;
    }
    // A holiday that its rule alone explains has null here; WhyText leaves out the reason line in
    // the same case.
    return nullptr;
}

}  // namespace

std::string FileNameOf(const std::string& path)
{
    return SplitPath(path).name;
}

std::string WhyText(const WhyAnswer& a, UiLanguage language)
{
    std::string s;
    for (const auto& [e, file_name] : a.holidays) {
        s += IsoDate(e.holiday.date) + " " + ShownText(e.holiday.name) + "\n";
        s += "  " + ShownText(file_name) + ":" + std::to_string(e.holiday.line_number) + ": " + ShownText(e.line) +
             "\n";
        s += "  " + ShownText(RuleWords(e.rule, language)) + "\n";
        if (e.reason.kind != HolidayReason::Kind::kRuleOnly) {
            s += "  " + ShownText(ReasonWords(e.reason, static_cast<int>(e.holiday.date.year()), language)) + "\n";
        }
    }
    if (a.holidays.empty()) {
        s += MessageText(MessageId::kWhyNoHoliday, language, {IsoDate(a.date)}) + "\n  ";
        // The year named when there is no next holiday: the later of kLastCoveredYear and the year
        // after the date's. If the last covered year were 2099, a date in 2026 would give 2099 and
        // one in 2099 would give 2100.
        const int by = std::max<int>(kLastCoveredYear, static_cast<int>(a.date.year()) + 1);
        s += a.next ? MessageText(MessageId::kWhyNextHoliday, language, {IsoDate(a.next->date), a.next->name})
                    : MessageText(MessageId::kWhyNoNextHolidayBy, language, {std::to_string(by)});
        s += "\n";
    }
    return s;
}

std::string WhyJsonItems(const WhyAnswer& a, JsonFormat& json)
{
    std::string s;
    // Two holidays on one day give two items, each with the file and line it came from.
    for (const auto& [e, file_name] : a.holidays) {
        Json item = JsonDay(e.holiday);
        item["file"] = file_name;
        item["line"] = e.holiday.line_number;
        item["text"] = e.line;
        item["rule"] = json_rule(e.rule);
        item["reason"] = json_reason(e.reason, static_cast<int>(e.holiday.date.year()));
        s += json.Item(item);
    }
    // A day without a holiday still gets one item, told apart by its null name; next is null too
    // when a.next is empty.
    if (a.holidays.empty()) {
        const Json next = a.next ? JsonDay(*a.next) : Json();
        s += json.Item({{"date", IsoDate(a.date)}, {"name", nullptr}, {"next", next}});
    }
    return s;
}

namespace {

// The answers to why in one format, between a Begin and an End.
class WhyFormat {
public:
    // Virtual because the chosen format is used through this base, while WhyJsonFormat has a
    // member to destroy.
    virtual ~WhyFormat() = default;
    virtual std::string Begin() { return ""; }
    virtual std::string End() { return ""; }
    // The answer's words in language, where the format has words.
    virtual std::string Answer(const WhyAnswer& answer, UiLanguage language) = 0;
};

class WhyTextFormat : public WhyFormat {
public:
    std::string Answer(const WhyAnswer& answer, UiLanguage language) override { return WhyText(answer, language); }
};

class WhyJsonFormat : public WhyFormat {
public:
    std::string Begin() override { return json_.Begin(); }
    std::string End() override { return json_.End(); }
    std::string Answer(const WhyAnswer& answer, UiLanguage) override { return WhyJsonItems(answer, json_); }

private:
    // Shared by Begin, every Answer and End, so that the items of all days join one array.
    JsonFormat json_;
};

}  // namespace

int RunWhy(const Options& options)
{
    // Each holiday is named as its rule line is: --lang words the answer alone.
    Options first_names = options;
    first_names.language.reset();
    const std::optional<RuleFileSet> files = ReadRuleFiles(first_names);
    if (!files) {
        return kExitError;
    }
    // What this says is not added to messages, so a date outside the covered years is still
    // answered.
    SayIfBeyondCoveredRules(*files, options.dates);
    std::vector<NamedListings> listings;
    for (const NamedRuleFile& source : files->Sources()) {
        // Kept in the order of Sources(), since the loop below pairs the two by index.
        listings.push_back({FileNameOf(source.path), HolidayListings(source.file)});
    }
    // First the messages of each year asked about, once, and whether each
    // day is a holiday: a listing that met an error may lack the holiday
    // asked about, so no answer is written unless none did, and then an
    // answer at a time.
    std::set<int> reported;
    // Starting from the doubts means that one doubtful file withholds every answer, even when no
    // listing adds a message.
    int messages = files->Doubts();
    bool all_holidays = true;
    for (const std::chrono::year_month_day& date : options.dates) {
        const int year = static_cast<int>(date.year());
        bool holiday = false;
        for (std::size_t i = 0; i < listings.size(); ++i) {
            // With two dates in 2026, the second finds the year in reported and its problems are
            // not counted again.
            if (!reported.contains(year)) {
                messages += ReportProblems(files->Sources()[i], listings[i].listings.Of(year));
            }
            // One file with a holiday on the date is enough, but the loop goes on so that the
            // problems of the later files are reported too.
            holiday = holiday || !listings[i].listings.On(date).empty();
        }
        // Marked only after all files are done: inside the loop, the first file would silence the
        // others for that year.
        reported.insert(year);
        all_holidays = all_holidays && holiday;
    }
    if (messages == 0) {
        const auto format = MakeFormat<WhyFormat, WhyTextFormat, WhyJsonFormat>(options.format);
        WriteOut(format->Begin());
        for (const std::chrono::year_month_day& date : options.dates) {
            WriteOut(format->Answer(AnswerWhy(listings, date), AnswerLanguage(options.language)));
        }
        WriteOut(format->End());
    }
    return Finish(all_holidays, messages);
}

}  // namespace twnalo::cli
