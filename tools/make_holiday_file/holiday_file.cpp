#include "holiday_file.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <set>
#include <stdexcept>
#include <tuple>

#include "calendar/holiday_def.h"
#include "platform/date.h"
#include "platform/exception.h"

namespace twnalo::holiday_file {
namespace {

// Day numbers (whole TDateTime values), so days can be sets and counted on.
using Day = int;

const char* const kSubstituteHoliday = "振替休日";
const char* const kCitizensHoliday = "国民の休日";

// The comment block ahead of the lines: what the file is and how a user adds
// a holiday of their own. Only characters that code page 932 holds.
const char* const kHeader =
    "# Nalo_ja.csv: 日本の国民の祝日と休日 (1948年から2099年まで)\n"
    "# Nalo_ja.csv: the national holidays and days off of Japan, 1948 to 2099\n"
    "#\n"
    "# 1行が1つの規則です: 名前,月,日の規則,最初の年,最後の年\n"
    "#   日の規則: d<日> (決まった日)、w<n>d<k> (その月のn番目のk曜日。k: 1=日 2=月 3=火 4=水 5=木 6=金 7=土)、\n"
    "#             eqx (春分の日は3月、秋分の日は9月)\n"
    "#   最後の年が空のときは、最初の年から毎年です。\n"
    "#   \"#\"で始まる行と空の行は読み飛ばします。祝日の一覧は、このファイルの行の順に並びます。\n"
    "# One rule a line: name,month,day rule,first year,last year\n"
    "#   day rule: d<day> (a fixed day), w<n>d<k> (the n-th weekday k of the month, 1=Sunday 2=Monday ... 7=Saturday),\n"
    "#             eqx (the equinox day: vernal in month 3, autumnal in month 9)\n"
    "#   An empty last year means every year from the first year on.\n"
    "#   Lines that begin with \"#\" and empty lines are skipped. The list shows the days in the order of the lines.\n"
    "#\n"
    "# 国民の祝日に関する法律 (1948年7月20日施行) とその改正による祝日と、特別法による休日です。\n"
    "# 振替休日と国民の休日は、祝日から求めた1年だけの行です。\n"
    "# 春分の日と秋分の日はプログラムの計算式によります。正式な日付は前年の2月に官報で発表されます。\n"
    "# The national holidays under the Act on National Holidays (in force 20 July 1948) and its\n"
    "# amendments, and the holidays of special acts. Substitute holidays (振替休日) and citizens'\n"
    "# holidays (国民の休日) are one-year lines derived from them. The equinox days come from the\n"
    "# program's formula; the official days are announced in February of the year before.\n"
    "#\n"
    "# 会社の休日を加えるには: 次の例のような行を\"#\"を付けずに書き、その月の行の中の日付の順の位置に置きます。\n"
    "# 毎年の休日なら最後の年を空にします。5番目の曜日 (w5...) や2月29日のように、ない年がある日は使えません。\n"
    "# 加えた休日から振替休日は生まれません。\n"
    "# To add a holiday of your company: write a line like the example below, without the \"#\", among\n"
    "# the lines of its month where its date falls. Leave the last year empty for a holiday of every\n"
    "# year. Do not use a day that some years lack, such as a fifth weekday (w5...) or 29 February.\n"
    "# A line you add makes no substitute holiday.\n"
    "#会社創立記念日,6,d1,2025,\n"
    "#\n"
    "# 文字コードはShift JIS (コードページ932)、改行はCR LFです。\n"
    "# Code page 932 (Shift JIS) with CR LF line ends. In the TWNalo sources the file is made by\n"
    "# tools/make_holiday_file: change the generator there, not this file.\n";

// The day a line gives in year, or none. A malformed line is a fault of the
// tables here, so it stops the generator; a day that does not exist passes on
// as EConvertError.
std::optional<Day> day_of(const HolidayLine& line, int year)
{
    std::string name;
    TDateTime date = 0;
    const int result = EvalHolidayDef(year, line_text(line), name, date);
    if (result < 0) {
        throw std::runtime_error("malformed line: " + line_text(line));
    }
    if (result == 0) {
        return std::nullopt;
    }
    return static_cast<Day>(date);
}

Day day_number(int year, int month, int day)
{
    return static_cast<Day>(EncodeDate(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                                       static_cast<std::uint16_t>(day)));
}

HolidayLine one_day_line(const char* name, Day day)
{
    const std::chrono::year_month_day ymd = DecodeDate(day);
    const int year = static_cast<int>(ymd.year());
    return HolidayLine{name, static_cast<int>(static_cast<unsigned>(ymd.month())),
                       "d" + std::to_string(static_cast<unsigned>(ymd.day())), year, year};
}

bool is_one_year(const HolidayLine& line)
{
    return line.first_year == line.last_year;
}

bool is_sunday(Day day)
{
    return DayOfWeek(day) == 1;
}

unsigned day_of_month(Day day)
{
    return static_cast<unsigned>(DecodeDate(day).day());
}

// Whether a one-year line of year, on day, reads well after a line that
// does not hold in that year: after a fixed-day line of an earlier day of
// the month, and after a moving-day line that began before it.
bool reads_after(const HolidayLine& line, int year, Day day)
{
    const bool fixed_day = line.rule.starts_with("d");
    if (!fixed_day && line.first_year > year) {
        return false;
    }
    const int last_year = line.last_year != 0 ? line.last_year : kLastYear;
    const std::optional<Day> its_day = day_of(line, std::clamp(year, line.first_year, last_year));
    if (!its_day) {
        return false;
    }
    return std::make_tuple(day_of_month(*its_day), line.first_year) < std::make_tuple(day_of_month(day), year);
}

// Where a one-year line goes among the lines of its month: after
// sequence[slot], or ahead of all of them for slot -1. It must follow every
// line that lists an earlier day in its year and precede every one that
// lists a later day; between those, reads_after decides.
int slot_of(const HolidayLine& line, Day day, const std::vector<HolidayLine>& sequence)
{
    const int year = line.first_year;
    const int count = static_cast<int>(sequence.size());
    int earlier = -1;
    for (int i = 0; i < count; ++i) {
        const std::optional<Day> d = day_of(sequence[i], year);
        if (d && *d < day) {
            earlier = i;
        }
    }
    int later = earlier + 1;
    while (later < count && !day_of(sequence[later], year)) {
        ++later;
    }
    int slot = earlier;
    for (int i = earlier + 1; i < later; ++i) {
        if (reads_after(sequence[i], year, day)) {
            slot = i;
        }
    }
    return slot;
}

// The month's sequence with the one-year lines of that month put in; the
// lines that land in one slot go in year order.
std::vector<HolidayLine> place(const std::vector<HolidayLine>& sequence, const std::vector<HolidayLine>& one_year,
                               int month)
{
    struct Placed {
        int year;
        Day day;
        const HolidayLine* line;
    };
    // slots[i + 1] holds the lines after sequence[i]; slots[0] those ahead.
    std::vector<std::vector<Placed>> slots(sequence.size() + 1);
    for (const HolidayLine& line : one_year) {
        if (line.month != month) {
            continue;
        }
        const std::optional<Day> day = day_of(line, line.first_year);
        if (!day) {
            throw std::runtime_error("a one-year line that names no day: " + line_text(line));
        }
        slots[static_cast<std::size_t>(slot_of(line, *day, sequence) + 1)].push_back({line.first_year, *day, &line});
    }
    std::vector<HolidayLine> placed;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (i > 0) {
            placed.push_back(sequence[i - 1]);
        }
        std::vector<Placed>& slot = slots[i];
        std::stable_sort(slot.begin(), slot.end(), [](const Placed& a, const Placed& b) {
            return std::tie(a.year, a.day) < std::tie(b.year, b.day);
        });
        for (const Placed& p : slot) {
            placed.push_back(*p.line);
        }
    }
    return placed;
}

}  // namespace

std::string line_text(const HolidayLine& line)
{
    std::string text = line.name + "," + std::to_string(line.month) + "," + line.rule + "," +
                       std::to_string(line.first_year) + ",";
    if (line.last_year != 0) {
        text += std::to_string(line.last_year);
    }
    return text;
}

std::vector<HolidayLine> national_holidays()
{
    // Within a month, lines of several years in the order the file keeps
    // them: by day, and the older rule first where they share a day.
    return {
        {"元日", 1, "d1", 1949, 0},
        {"成人の日", 1, "d15", 1949, 1999},
        {"成人の日", 1, "w2d2", 2000, 0},
        {"建国記念の日", 2, "d11", 1967, 0},
        {"天皇誕生日", 2, "d23", 2020, 0},
        {"春分の日", 3, "eqx", 1949, 0},
        {"天皇誕生日", 4, "d29", 1949, 1988},
        {"みどりの日", 4, "d29", 1989, 2006},
        {"昭和の日", 4, "d29", 2007, 0},
        {"憲法記念日", 5, "d3", 1949, 0},
        {"みどりの日", 5, "d4", 2007, 0},
        {"こどもの日", 5, "d5", 1949, 0},
        {"海の日", 7, "d20", 1996, 2002},
        {"海の日", 7, "w3d2", 2003, 2019},
        {"海の日", 7, "w3d2", 2022, 0},
        {"山の日", 8, "d11", 2016, 2019},
        {"山の日", 8, "d11", 2022, 0},
        {"敬老の日", 9, "d15", 1966, 2002},
        {"敬老の日", 9, "w3d2", 2003, 0},
        {"秋分の日", 9, "eqx", 1948, 0},
        {"体育の日", 10, "d10", 1966, 1999},
        {"体育の日", 10, "w2d2", 2000, 2019},
        {"スポーツの日", 10, "w2d2", 2022, 0},
        {"文化の日", 11, "d3", 1948, 0},
        {"勤労感謝の日", 11, "d23", 1948, 0},
        {"天皇誕生日", 12, "d23", 1989, 2018},
        // Moved for the Olympic Games of 2020, held in 2021.
        {"海の日", 7, "d23", 2020, 2020},
        {"スポーツの日", 7, "d24", 2020, 2020},
        {"山の日", 8, "d10", 2020, 2020},
        {"海の日", 7, "d22", 2021, 2021},
        {"スポーツの日", 7, "d23", 2021, 2021},
        {"山の日", 8, "d8", 2021, 2021},
        // Special acts.
        {"皇太子明仁親王の結婚の儀", 4, "d10", 1959, 1959},
        {"昭和天皇の大喪の礼", 2, "d24", 1989, 1989},
        {"即位礼正殿の儀", 11, "d12", 1990, 1990},
        {"皇太子徳仁親王の結婚の儀", 6, "d9", 1993, 1993},
        {"即位の日", 5, "d1", 2019, 2019},
        {"即位礼正殿の儀", 10, "d22", 2019, 2019},
    };
}

std::vector<HolidayLine> days_off(const std::vector<HolidayLine>& holidays)
{
    // The special acts' days count as national holidays here: the 2019 act
    // says so for the citizens' holiday, which gives 30 April and 2 May 2019.
    // None of them fell on a Sunday or next to a day that would change.
    std::set<Day> national;
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        for (const HolidayLine& line : holidays) {
            if (const std::optional<Day> day = day_of(line, year)) {
                national.insert(*day);
            }
        }
    }

    // 12 April 1973: a Sunday holiday makes the next day off unless that is
    // a holiday itself. 1 January 2007: the next day that is no holiday.
    const Day substitute_from = day_number(1973, 4, 12);
    const Day next_free_day_from = day_number(2007, 1, 1);
    std::set<Day> substitute;
    for (const Day holiday : national) {
        if (holiday < substitute_from || !is_sunday(holiday)) {
            continue;
        }
        Day day = holiday + 1;
        if (holiday >= next_free_day_from) {
            while (national.contains(day)) {
                ++day;
            }
        }
        if (!national.contains(day)) {
            substitute.insert(day);
        }
    }

    // 27 December 1985: a day between two national holidays is off, unless it
    // is a Sunday or a substitute holiday already.
    const Day citizens_from = day_number(1985, 12, 27);
    std::set<Day> citizens;
    for (const Day holiday : national) {
        const Day day = holiday + 1;
        if (day >= citizens_from && !national.contains(day) && national.contains(day + 1) && !is_sunday(day) &&
            !substitute.contains(day)) {
            citizens.insert(day);
        }
    }

    std::vector<HolidayLine> lines;
    auto s = substitute.begin();
    auto c = citizens.begin();
    while (s != substitute.end() || c != citizens.end()) {
        if (c == citizens.end() || (s != substitute.end() && *s < *c)) {
            lines.push_back(one_day_line(kSubstituteHoliday, *s++));
        } else {
            lines.push_back(one_day_line(kCitizensHoliday, *c++));
        }
    }
    return lines;
}

std::vector<HolidayLine> file_order(const std::vector<HolidayLine>& holidays, const std::vector<HolidayLine>& off)
{
    std::vector<HolidayLine> one_year;
    for (const HolidayLine& line : holidays) {
        if (is_one_year(line)) {
            one_year.push_back(line);
        }
    }
    std::vector<HolidayLine> ordered;
    for (int month = 1; month <= 12; ++month) {
        std::vector<HolidayLine> sequence;
        for (const HolidayLine& line : holidays) {
            if (line.month == month && !is_one_year(line)) {
                sequence.push_back(line);
            }
        }
        sequence = place(sequence, one_year, month);
        sequence = place(sequence, off, month);
        ordered.insert(ordered.end(), sequence.begin(), sequence.end());
    }
    if (ordered.size() != holidays.size() + off.size()) {
        throw std::runtime_error("a line whose month is not 1 to 12");
    }
    return ordered;
}

void check_lines(const std::vector<HolidayLine>& lines)
{
    for (int year = kFirstProgramYear; year <= kLastProgramYear; ++year) {
        std::optional<Day> previous;
        for (const HolidayLine& line : lines) {
            std::optional<Day> day;
            try {
                day = day_of(line, year);
            } catch (const EConvertError&) {
                throw std::runtime_error(std::to_string(year) + " has no such day: " + line_text(line));
            }
            if (!day) {
                continue;
            }
            if (previous && *day <= *previous) {
                throw std::runtime_error(std::to_string(year) + " out of date order or twice at: " + line_text(line));
            }
            previous = day;
        }
    }
}

int count_listed_days(const std::vector<HolidayLine>& lines)
{
    int count = 0;
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        for (const HolidayLine& line : lines) {
            if (day_of(line, year)) {
                ++count;
            }
        }
    }
    return count;
}

std::string to_cp932(const std::string& utf8)
{
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error("no conversion from UTF-8 to CP932");
    }
    // Code page 932 never needs more bytes than UTF-8 for the same text.
    std::string out(utf8.size(), '\0');
    std::string in = utf8;
    char* in_ptr = in.data();
    std::size_t in_left = in.size();
    char* out_ptr = out.data();
    std::size_t out_left = out.size();
    const std::size_t done = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    const int error = errno;
    iconv_close(cd);
    if (done == static_cast<std::size_t>(-1)) {
        const std::size_t at = utf8.size() - in_left;
        throw std::runtime_error("cannot convert to CP932 (errno " + std::to_string(error) + ") at: " +
                                 utf8.substr(at, 40));
    }
    out.resize(out.size() - out_left);
    return out;
}

std::vector<HolidayLine> file_lines()
{
    const std::vector<HolidayLine> holidays = national_holidays();
    std::vector<HolidayLine> lines = file_order(holidays, days_off(holidays));
    check_lines(lines);
    return lines;
}

std::string make_holiday_file()
{
    std::string text = kHeader;
    int month = 0;
    for (const HolidayLine& line : file_lines()) {
        if (line.month != month) {
            text += "\n";  // an empty line ahead of each month
            month = line.month;
        }
        text += line_text(line) + "\n";
    }

    std::string crlf;
    for (const char c : text) {
        if (c == '\n') {
            crlf += '\r';
        }
        crlf += c;
    }
    return to_cp932(crlf);
}

}  // namespace twnalo::holiday_file
