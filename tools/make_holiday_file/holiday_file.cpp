#include "holiday_file.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <set>
#include <stdexcept>
#include <tuple>

#include "calendar/holiday_def.h"
#include "calendar/holiday_reason.h"
#include "calendar/rule_file.h"
#include "platform/code_page.h"

namespace twnalo::holiday_file {
namespace {

using Day = std::chrono::sys_days;
using std::chrono::days;

struct EnglishName {
    const char* name;     // UTF-8, as field 1
    const char* english;  // printable ASCII, no comma
};

// One English name for each name, whatever its years: 天皇誕生日 is the same
// holiday on 29 April, 23 December and 23 February.
const EnglishName kEnglishNames[] = {
    {"元日", "New Year's Day"},
    {"成人の日", "Coming of Age Day"},
    {"建国記念の日", "National Foundation Day"},
    {"天皇誕生日", "The Emperor's Birthday"},
    {"春分の日", "Vernal Equinox Day"},
    {"昭和の日", "Showa Day"},
    {"憲法記念日", "Constitution Memorial Day"},
    {"みどりの日", "Greenery Day"},
    {"こどもの日", "Children's Day"},
    {"海の日", "Marine Day"},
    {"山の日", "Mountain Day"},
    {"敬老の日", "Respect for the Aged Day"},
    {"秋分の日", "Autumnal Equinox Day"},
    {"体育の日", "Health and Sports Day"},
    {"スポーツの日", "Sports Day"},
    {"文化の日", "Culture Day"},
    {"勤労感謝の日", "Labor Thanksgiving Day"},
    {kSubstituteHolidayName, "Substitute Holiday"},
    {kCitizensHolidayName, "Citizens' Holiday"},
    {"皇太子明仁親王の結婚の儀", "Wedding of Crown Prince Akihito"},
    {"昭和天皇の大喪の礼", "Funeral of Emperor Showa"},
    {"即位礼正殿の儀", "Enthronement Ceremony"},
    {"皇太子徳仁親王の結婚の儀", "Wedding of Crown Prince Naruhito"},
    {"即位の日", "Enthronement Day"},
    {"元始祭", "Genshi-sai (Festival of Origins)"},
    {"新年宴会", "New Year's Banquet"},
    {"孝明天皇祭", "Emperor Komei Festival"},
    {"紀元節", "Kigensetsu (Empire Day)"},
    {"春季皇霊祭", "Spring Festival of the Imperial Ancestors"},
    {"神武天皇祭", "Emperor Jimmu Festival"},
    {"天長節", "Tenchosetsu (The Emperor's Birthday)"},
    {"明治天皇祭", "Emperor Meiji Festival"},
    {"秋季皇霊祭", "Autumn Festival of the Imperial Ancestors"},
    {"神嘗祭", "Kannamesai (Harvest Offering)"},
    {"天長節祝日", "Tenchosetsu Celebration"},
    {"明治節", "Meijisetsu (Emperor Meiji's Birthday)"},
    {"新嘗祭", "Niinamesai (Harvest Festival)"},
    {"大正天皇祭", "Emperor Taisho Festival"},
    {"即位の礼", "Enthronement Ceremony"},
    {"大嘗祭", "Daijosai (Great Thanksgiving)"},
    // A comma would cut the name into two fields.
    {"大饗第一日", "Enthronement Banquet (First Day)"},
};

// The comment block ahead of the lines: what the file is, the years it
// covers (the covers line, which make_holiday_file puts after the title, in
// the place of an empty comment line, so that every rule keeps its line
// number) and how a user adds a holiday of their own. Only characters that
// code page 932 holds.
const char* const kTitle =
    "# Nalo_ja.csv: 日本の祝日と休日 (1900年から2099年まで)\n"
    "# Nalo_ja.csv: the national holidays and days off of Japan, 1900 to 2099\n";
const char* const kHeader =
    "# 1行が1つの規則です: 名前,月,日の規則,最初の年,最後の年,英語の名前\n"
    "#   日の規則: d<日> (決まった日)、w<n>d<k> (その月のn番目のk曜日。k: 1=日 2=月 3=火 4=水 5=木 6=金 7=土)、\n"
    "#             eqx (春分の日は3月、秋分の日は9月)\n"
    "#   最後の年が空のときは、最初の年から毎年です。\n"
    "#   英語の名前 (6番目の項目) はASCIIの文字で、コンマを含みません。加える行では省いてかまいません。\n"
    "#   \"#\"で始まる行と空の行は読み飛ばします (\"# covers:\" の行は規則が扱う年です)。祝日の一覧は、このファイルの行の順に並びます。\n"
    "# One rule a line: name,month,day rule,first year,last year,English name\n"
    "#   day rule: d<day> (a fixed day), w<n>d<k> (the n-th weekday k of the month, 1=Sunday 2=Monday ... 7=Saturday),\n"
    "#             eqx (the equinox day: vernal in month 3, autumnal in month 9)\n"
    "#   An empty last year means every year from the first year on.\n"
    "#   The English name (the sixth field) is ASCII without commas; a line you add may leave it out.\n"
    "#   Lines that begin with \"#\" and empty lines are skipped (\"# covers:\" gives the years the rules cover). The list shows the days in the order of the lines.\n"
    "#\n"
    "# 1948年7月19日までは、次の3つの布告・勅令が順に休日と定めた祝祭日と、大正と昭和の即位の礼の休日です。\n"
    "#   明治6年太政官布告第344号 (明治11年と12年の改正を含む): 1912年9月3日まで\n"
    "#   大正元年勅令第19号 休日ニ関スル件 (大正2年勅令第259号の天長節祝日を含む): 1912年9月4日から1927年3月3日まで\n"
    "#   昭和2年勅令第25号: 1927年3月4日から1948年7月19日まで\n"
    "# どの布告・勅令も、それが移した祝祭日の間の日に施行されたので、どの行も年の単位で成り立ちます。\n"
    "# 1948年7月20日からは、国民の祝日に関する法律 (昭和23年法律第178号) とその改正による祝日と、\n"
    "# 特別法による休日です。振替休日 (1973年から) と国民の休日 (1985年から) は、祝日から求めた1年だけの行です。\n"
    "# 春分と秋分の日 (春季・秋季皇霊祭を含む) はプログラムの計算式によります。正式な日付は前年の2月に官報で発表されます。\n"
    "# To 19 July 1948, the days that three orders in turn made holidays (休日), and the holidays for the\n"
    "# enthronements of 1915 and 1928:\n"
    "#   Dajokan Proclamation No. 344 of 1873 (as amended in 1878 and 1879): to 3 September 1912\n"
    "#   Imperial Ordinance No. 19 of 1912 (with Tenchosetsu Celebration by Imperial Ordinance No. 259 of 1913):\n"
    "#   4 September 1912 to 3 March 1927\n"
    "#   Imperial Ordinance No. 25 of 1927: 4 March 1927 to 19 July 1948\n"
    "# Each change came into force between two of the days it moved, so every line holds for whole years.\n"
    "# From 20 July 1948, the national holidays under the Act on National Holidays (Act No. 178 of 1948)\n"
    "# and its amendments, and the holidays of special acts. Substitute holidays (振替休日, from 1973) and\n"
    "# citizens' holidays (国民の休日, from 1985) are one-year lines derived from them. The equinox days,\n"
    "# the Festivals of the Imperial Ancestors before 1948 among them, come from the program's formula;\n"
    "# the official days are announced in February of the year before.\n"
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

// The day a line gives in year, as the listing evaluates it, or none. A
// malformed line, or one that asks for a day that does not exist, is a fault
// of the tables here: it stops the generator.
std::optional<Day> day_of(const HolidayLine& line, int year)
{
    const HolidayDefDiagnosis d = DiagnoseHolidayDef(year, line_text(line));
    switch (d.verdict) {
    case HolidayDefVerdict::kHolds:
        return Day{d.date};
    case HolidayDefVerdict::kNothing:
        return std::nullopt;
    case HolidayDefVerdict::kMalformed:
        throw std::runtime_error("malformed line: " + line_text(line));
    case HolidayDefVerdict::kNoSuchDay:
        break;
    }
    throw std::runtime_error(std::to_string(year) + " has no such day: " + line_text(line));
}

Day day_number(int year, unsigned month, unsigned day)
{
    return Day{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
}

HolidayLine one_day_line(const char* name, Day day)
{
    const std::chrono::year_month_day ymd{day};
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
    return std::chrono::weekday{day} == std::chrono::Sunday;
}

unsigned day_of_month(Day day)
{
    return static_cast<unsigned>(std::chrono::year_month_day{day}.day());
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
    const int last_year = line.last_year != 0 ? line.last_year : kLastCoveredYear;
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

std::string english_name(const std::string& name)
{
    for (const EnglishName& e : kEnglishNames) {
        if (name == e.name) {
            return e.english;
        }
    }
    throw std::runtime_error("no English name for " + name);
}

std::string line_text(const HolidayLine& line)
{
    std::string text = line.name + "," + std::to_string(line.month) + "," + line.rule + "," +
                       std::to_string(line.first_year) + ",";
    if (line.last_year != 0) {
        text += std::to_string(line.last_year);
    }
    return text + "," + english_name(line.name);
}

std::vector<HolidayLine> national_holidays()
{
    // Within a month, lines of several years in the order the file keeps
    // them: by day, and the older rule first where they share a day.
    //
    // To 19 July 1948 (last years up to 1948), the days off under three
    // orders: Dajokan Proclamation No. 344 of 1873 as amended in 1878 and
    // 1879, to 3 September 1912; Imperial Ordinance No. 19 of 1912 with
    // No. 259 of 1913 (which added 31 October), to 3 March 1927; Imperial
    // Ordinance No. 25 of 1927, to 19 July 1948. Each came into force between
    // two of the days it moved, so every line holds for whole years: 1912
    // has no 天長節 (3 November came after the 1912 order, 31 August before
    // it), 1926 no 大正天皇祭, and 1948 the days up to 29 April. 四方拝 on
    // 1 January was in none of the orders, so it was no day off.
    return {
        {"元日", 1, "d1", 1949, 0},
        {"元始祭", 1, "d3", 1900, 1948},
        {"新年宴会", 1, "d5", 1900, 1948},
        {"成人の日", 1, "d15", 1949, 1999},
        {"成人の日", 1, "w2d2", 2000, 0},
        {"孝明天皇祭", 1, "d30", 1900, 1912},
        {"紀元節", 2, "d11", 1900, 1948},
        {"建国記念の日", 2, "d11", 1967, 0},
        {"天皇誕生日", 2, "d23", 2020, 0},
        {"春季皇霊祭", 3, "eqx", 1900, 1948},
        {"春分の日", 3, "eqx", 1949, 0},
        {"神武天皇祭", 4, "d3", 1900, 1948},
        {"天長節", 4, "d29", 1927, 1948},
        {"天皇誕生日", 4, "d29", 1949, 1988},
        {"みどりの日", 4, "d29", 1989, 2006},
        {"昭和の日", 4, "d29", 2007, 0},
        {"憲法記念日", 5, "d3", 1949, 0},
        {"みどりの日", 5, "d4", 2007, 0},
        {"こどもの日", 5, "d5", 1949, 0},
        {"海の日", 7, "d20", 1996, 2002},
        {"海の日", 7, "w3d2", 2003, 2019},
        {"海の日", 7, "w3d2", 2022, 0},
        {"明治天皇祭", 7, "d30", 1913, 1926},
        {"山の日", 8, "d11", 2016, 2019},
        {"山の日", 8, "d11", 2022, 0},
        {"天長節", 8, "d31", 1913, 1926},
        {"敬老の日", 9, "d15", 1966, 2002},
        {"敬老の日", 9, "w3d2", 2003, 0},
        {"秋季皇霊祭", 9, "eqx", 1900, 1947},
        {"秋分の日", 9, "eqx", 1948, 0},
        {"体育の日", 10, "d10", 1966, 1999},
        {"体育の日", 10, "w2d2", 2000, 2019},
        {"スポーツの日", 10, "w2d2", 2022, 0},
        {"神嘗祭", 10, "d17", 1900, 1947},
        {"天長節祝日", 10, "d31", 1913, 1926},
        {"天長節", 11, "d3", 1900, 1911},
        {"明治節", 11, "d3", 1927, 1947},
        {"文化の日", 11, "d3", 1948, 0},
        {"新嘗祭", 11, "d23", 1900, 1947},
        {"勤労感謝の日", 11, "d23", 1948, 0},
        {"天皇誕生日", 12, "d23", 1989, 2018},
        {"大正天皇祭", 12, "d25", 1927, 1947},
        // Moved for the Olympic Games of 2020, held in 2021.
        {"海の日", 7, "d23", 2020, 2020},
        {"スポーツの日", 7, "d24", 2020, 2020},
        {"山の日", 8, "d10", 2020, 2020},
        {"海の日", 7, "d22", 2021, 2021},
        {"スポーツの日", 7, "d23", 2021, 2021},
        {"山の日", 8, "d8", 2021, 2021},
        // Special orders for the enthronements of 1915 and 1928.
        {"即位の礼", 11, "d10", 1915, 1915},
        {"大嘗祭", 11, "d14", 1915, 1915},
        {"大饗第一日", 11, "d16", 1915, 1915},
        {"即位の礼", 11, "d10", 1928, 1928},
        {"大嘗祭", 11, "d14", 1928, 1928},
        {"大饗第一日", 11, "d16", 1928, 1928},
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
    // None of them fell on a Sunday or next to a day that would change. The
    // days before 1948 come before either kind of day off existed.
    std::set<Day> national;
    for (int year = kFirstCoveredYear; year <= kLastCoveredYear; ++year) {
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
        Day day = holiday + days{1};
        if (holiday >= next_free_day_from) {
            while (national.contains(day)) {
                day += days{1};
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
        const Day day = holiday + days{1};
        if (day >= citizens_from && !national.contains(day) && national.contains(day + days{1}) && !is_sunday(day) &&
            !substitute.contains(day)) {
            citizens.insert(day);
        }
    }

    std::vector<HolidayLine> lines;
    auto s = substitute.begin();
    auto c = citizens.begin();
    while (s != substitute.end() || c != citizens.end()) {
        if (c == citizens.end() || (s != substitute.end() && *s < *c)) {
            lines.push_back(one_day_line(kSubstituteHolidayName, *s++));
        } else {
            lines.push_back(one_day_line(kCitizensHolidayName, *c++));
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
    for (const HolidayLine& line : lines) {
        const std::string english = english_name(line.name);
        const bool one_ascii_field = !english.empty() && std::ranges::all_of(english, [](char c) {
            return c >= ' ' && c <= '~' && c != ',';
        });
        if (!one_ascii_field) {
            throw std::runtime_error("an English name that is not one field of printable ASCII: " +
                                     line_text(line));
        }
    }
    for (int year = kFirstCoveredYear; year <= kLastCoveredYear; ++year) {
        std::optional<Day> previous;
        for (const HolidayLine& line : lines) {
            const std::optional<Day> day = day_of(line, year);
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
    for (int year = kFirstCoveredYear; year <= kLastCoveredYear; ++year) {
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
    std::optional<std::string> cp932 = Cp932FromUtf8(utf8);
    if (!cp932) {
        throw std::runtime_error("cannot convert to CP932: " + utf8.substr(0, 40));
    }
    return std::move(*cp932);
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
    std::string text = kTitle;
    text += CoversLine({kFirstCoveredYear, kLastCoveredYear}) + "\n";
    text += kHeader;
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
