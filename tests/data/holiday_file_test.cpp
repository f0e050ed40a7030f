// The shipped data/Nalo_ja.csv: that it is what the generator makes, that it
// reads as the listing reads it, and that it lists the right days.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/holiday_def.h"
#include "holiday_file.h"
#include "platform/code_page.h"
#include "calendar/date.h"

namespace twnalo {
namespace {

// TWNALO_SOURCE_DIR names the source tree; without it the path is taken from the working
// directory, so the tests have to run at the tree's root.
std::string shipped_file_path()
{
    const char* dir = std::getenv("TWNALO_SOURCE_DIR");
    return std::string(dir != nullptr ? dir : ".") + "/data/Nalo_ja.csv";
}

std::string read_bytes(const std::string& path)
{
    // Binary mode keeps CR and Ctrl-Z as they are on Windows, which the line-end test depends on.
    // A file that cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The definition lines as the listing reads the file: carriage returns
// dropped, a Ctrl-Z ends the text, lines cut at line feeds, empty lines and
// lines beginning with "#" skipped.
std::vector<std::string> definition_lines(const std::string& bytes)
{
    // All of this works on the raw bytes. In code page 932 the second byte of a character is 0x40
    // or above, so CR, LF, Ctrl-Z and # are never half of a character.
    std::string text;
    for (const char c : bytes) {
        if (c == '\x1a') {
            break;
        }
        if (c != '\r') {
            text += c;
        }
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // A last line without a line feed runs to the end of the text; start then lands past the
        // end and the loop stops.
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line[0] != '#') {
            lines.push_back(line);
        }
        start = end + 1;
    }
    return lines;
}

// Code page 932 to UTF-8; false when the bytes are no code page 932 text,
// which the way back tells: a byte that begins no character comes back
// from U+FFFD as no byte of the original.
bool from_cp932(const std::string& cp932, std::string& utf8)
{
    // utf8 is set even when the answer is false, so callers have to look at the result first.
    utf8 = Cp932ToUtf8(cp932);
    return Cp932FromUtf8(utf8) == cp932;
}

// The fields of a line, cut at every comma.
std::vector<std::string> fields_of(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    // A comma at the end of the line gives a last, empty field: "a,," is cut into "a", "" and "".
    for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1) {
        fields.push_back(line.substr(start, comma - start));
    }
    fields.push_back(line.substr(start));
    return fields;
}

// "MM/DD" of a date.
std::string month_day(TDateTime date)
{
    const std::chrono::year_month_day ymd = DecodeDate(date);
    // Five characters and the closing zero fit; the zero padding keeps 3 January as 01/03, as the
    // tables write it.
    char text[8];
    std::snprintf(text, sizeof text, "%02u/%02u", static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()));
    return text;
}

struct Listed {
    TDateTime date;
    std::string name;  // UTF-8
};

// The definition lines are read once for the whole suite and shared by its tests, which only read
// them. They stay in code page 932, as EvalHolidayDef takes them, and names are converted when a
// test needs UTF-8.
class ShippedHolidayFile : public ::testing::Test {
protected:
    static void SetUpTestSuite() { lines_ = definition_lines(read_bytes(shipped_file_path())); }

    // What the listing shows for year, in file order.
    static std::vector<Listed> listing(int year)
    {
        std::vector<Listed> rows;
        for (const std::string& line : lines_) {
            std::string name;
            TDateTime date = 0;
            // Above 0 the line gives a day in this year, and name and date are filled in; 0 means
            // none this year. A negative result is passed over here, since
            // EveryYearListsDaysEachOnceInDateOrder fails on it.
            if (EvalHolidayDef(year, line, name, date) > 0) {
                std::string utf8;
                // EXPECT, not ASSERT: a fatal check needs a function that returns void.
                EXPECT_TRUE(from_cp932(name, utf8)) << line;
                rows.push_back({date, utf8});
            }
        }
        return rows;
    }

    // The rows of a year as "MM/DD name".
    static std::vector<std::string> row_texts(int year)
    {
        std::vector<std::string> texts;
        for (const Listed& row : listing(year)) {
            texts.push_back(month_day(row.date) + " " + row.name);
        }
        return texts;
    }

    static std::vector<std::string> lines_;
};

std::vector<std::string> ShippedHolidayFile::lines_;

// Compares the whole file byte for byte, comments and line ends included, so a hand edit fails
// until the generator makes the same.
TEST(HolidayFile, ShippedFileIsWhatTheGeneratorMakes)
{
    const std::string shipped = read_bytes(shipped_file_path());
    ASSERT_FALSE(shipped.empty()) << "no file at " << shipped_file_path();
    const std::string made = holiday_file::make_holiday_file();
    if (shipped == made) {
        return;
    }
    std::istringstream a(shipped);
    std::istringstream b(made);
    std::string line_a;
    std::string line_b;
    int n = 1;
    // Only on a mismatch: walk both texts together to find the first line that differs. A text
    // that runs out first ends the walk too, and n is then the line after the common part.
    while (std::getline(a, line_a) && std::getline(b, line_b) && line_a == line_b) {
        ++n;
    }
    ADD_FAILURE() << "data/Nalo_ja.csv differs from the generator's output from line " << n
                  << "; regenerate it with make_holiday_file data/Nalo_ja.csv";
}

TEST_F(ShippedHolidayFile, IsCodePage932WithCrLfLineEnds)
{
    const std::string bytes = read_bytes(shipped_file_path());
    // Without this, a file of fewer than two bytes would make the substr below throw.
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // definition_lines stops at a Ctrl-Z, so one in the file would hide every line after it.
    EXPECT_EQ(bytes.find('\x1a'), std::string::npos);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Checked both ways, so CR and LF occur only as pairs. ASSERT stops at the first bad byte
        // instead of reporting each line.
        if (bytes[i] == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "a CR without LF at byte " << i;
        } else if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "an LF without CR at byte " << i;
        }
    }
    std::string utf8;
    EXPECT_TRUE(from_cp932(bytes, utf8));
    EXPECT_EQ(bytes.front(), '#') << "the file begins with its comment block";
}

TEST_F(ShippedHolidayFile, DaysOffAreOneYearLines)
{
    for (const std::string& line : lines_) {
        std::string utf8;
        ASSERT_TRUE(from_cp932(line, utf8));
        // The comma after the name makes the whole first field match, not just its beginning.
        if (!utf8.starts_with("振替休日,") && !utf8.starts_with("国民の休日,")) {
            continue;
        }
        SCOPED_TRACE(utf8);
        const std::vector<std::string> fields = fields_of(utf8);
        ASSERT_EQ(fields.size(), 6u);
        // Fields 3 and 4 are the first and last year of the rule, as in 振替休日,5,d6,2026,2026. An
        // empty last year means every year from the first on, which would repeat a day off that
        // depends on the weekdays of one year.
        EXPECT_FALSE(fields[3].empty());
        EXPECT_EQ(fields[3], fields[4]);
    }
}

// The English name is the sixth and last field: printable ASCII, the same
// for every line of one name.
TEST_F(ShippedHolidayFile, EveryLineEndsWithTheEnglishNameOfItsName)
{
    std::map<std::string, std::string> english_of;
    for (const std::string& line : lines_) {
        std::string utf8;
        ASSERT_TRUE(from_cp932(line, utf8));
        SCOPED_TRACE(utf8);
        const std::vector<std::string> fields = fields_of(utf8);
        ASSERT_EQ(fields.size(), 6u);
        const std::string& english = fields[5];
        EXPECT_FALSE(english.empty());
        // A byte of 0x80 or above fails here whether char is signed or not: it is either below the
        // space or above the tilde.
        EXPECT_TRUE(std::ranges::all_of(english, [](char c) { return c >= ' ' && c <= '~'; }));
        // emplace keeps an entry that is already there, so first->second is the English name from
        // the first line with this holiday name, and later lines are held to it.
        EXPECT_EQ(english_of.emplace(fields[0], english).first->second, english);
    }
}

TEST_F(ShippedHolidayFile, EnglishNamesOfPinnedYears)
{
    struct Case {
        int year;
        std::vector<std::string> rows;  // "MM/DD English name"
    };
    // The same two years stand in PinnedYears with their Japanese names; the dates of the two
    // tables have to change together.
    const Case cases[] = {
        {1928, {"01/03 Genshi-sai (Festival of Origins)", "01/05 New Year's Banquet", "02/11 Kigensetsu (Empire Day)",
                "03/21 Spring Festival of the Imperial Ancestors", "04/03 Emperor Jimmu Festival",
                "04/29 Tenchosetsu (The Emperor's Birthday)", "09/23 Autumn Festival of the Imperial Ancestors",
                "10/17 Kannamesai (Harvest Offering)", "11/03 Meijisetsu (Emperor Meiji's Birthday)",
                "11/10 Enthronement Ceremony", "11/14 Daijosai (Great Thanksgiving)",
                "11/16 Enthronement Banquet (First Day)", "11/23 Niinamesai (Harvest Festival)",
                "12/25 Emperor Taisho Festival"}},
        {2019, {"01/01 New Year's Day", "01/14 Coming of Age Day", "02/11 National Foundation Day",
                "03/21 Vernal Equinox Day", "04/29 Showa Day", "04/30 Citizens' Holiday", "05/01 Enthronement Day",
                "05/02 Citizens' Holiday", "05/03 Constitution Memorial Day", "05/04 Greenery Day",
                "05/05 Children's Day", "05/06 Substitute Holiday", "07/15 Marine Day", "08/11 Mountain Day",
                "08/12 Substitute Holiday", "09/16 Respect for the Aged Day", "09/23 Autumnal Equinox Day",
                "10/14 Health and Sports Day", "10/22 Enthronement Ceremony", "11/03 Culture Day",
                "11/04 Substitute Holiday", "11/23 Labor Thanksgiving Day"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        std::vector<std::string> rows;
        for (const std::string& line : lines_) {
            std::string name;
            TDateTime date = 0;
            if (EvalHolidayDef(c.year, line, name, date) > 0) {
                // The line is cut as raw code page 932: a comma byte is never half of a character,
                // and the last field is ASCII, so no conversion is needed.
                rows.push_back(month_day(date) + " " + fields_of(line).back());
            }
        }
        EXPECT_EQ(rows, c.rows);
    }
}

// Covers each year from kFirstCoveredYear to kLastCoveredYear. The order tested is that of the
// file's lines, so a line must stand where its day falls among the others in every year it applies
// to.
TEST_F(ShippedHolidayFile, EveryYearListsDaysEachOnceInDateOrder)
{
    for (int year = kFirstCoveredYear; year <= kLastCoveredYear; ++year) {
        SCOPED_TRACE(year);
        // Lower than any date of the covered years, so the first day found passes; it also shows
        // at the end whether there was one.
        TDateTime previous = -1;
        for (const std::string& line : lines_) {
            std::string name;
            TDateTime date = 0;
            int result = 0;
            ASSERT_NO_THROW(result = EvalHolidayDef(year, line, name, date)) << line;
            ASSERT_GE(result, 0) << line;
            if (result == 0) {
                continue;
            }
            // Strictly greater, so a second line for the same day fails as well as one out of
            // order.
            ASSERT_GT(date, previous) << line;
            previous = date;
        }
        EXPECT_NE(previous, -1) << "no day at all";
    }
}

TEST_F(ShippedHolidayFile, PinnedYears)
{
    struct Case {
        int year;
        std::vector<std::string> rows;
    };
    // Whole years are compared, so a day too many fails like a missing one. In 2019, 30 April and
    // 2 May lie on either side of the enthronement of 1 May and are citizens' holidays, and 6 May
    // stands in for Sunday the 5th. In 2026, 22 September is off between the 21st and the 23rd.
    const Case cases[] = {
        // The 1873 proclamation: 孝明天皇祭 and 3 November's 天長節; no 1 January.
        {1900, {"01/03 元始祭", "01/05 新年宴会", "01/30 孝明天皇祭", "02/11 紀元節", "03/21 春季皇霊祭",
                "04/03 神武天皇祭", "09/23 秋季皇霊祭", "10/17 神嘗祭", "11/03 天長節", "11/23 新嘗祭"}},
        // The order of 4 September: no 明治天皇祭 (30 July came before it)
        // and no 天長節 (31 August before it, 3 November after it).
        {1912, {"01/03 元始祭", "01/05 新年宴会", "01/30 孝明天皇祭", "02/11 紀元節", "03/21 春季皇霊祭",
                "04/03 神武天皇祭", "09/23 秋季皇霊祭", "10/17 神嘗祭", "11/23 新嘗祭"}},
        // The 1912 order in full, with 天長節祝日 from the order of July 1913.
        {1913, {"01/03 元始祭", "01/05 新年宴会", "02/11 紀元節", "03/21 春季皇霊祭", "04/03 神武天皇祭",
                "07/30 明治天皇祭", "08/31 天長節", "09/24 秋季皇霊祭", "10/17 神嘗祭", "10/31 天長節祝日",
                "11/23 新嘗祭"}},
        // The enthronement: 14 November a Sunday, and no day off for it.
        {1915, {"01/03 元始祭", "01/05 新年宴会", "02/11 紀元節", "03/22 春季皇霊祭", "04/03 神武天皇祭",
                "07/30 明治天皇祭", "08/31 天長節", "09/24 秋季皇霊祭", "10/17 神嘗祭", "10/31 天長節祝日",
                "11/10 即位の礼", "11/14 大嘗祭", "11/16 大饗第一日", "11/23 新嘗祭"}},
        // Taisho's last year: his 天長節 still, no 大正天皇祭 yet.
        {1926, {"01/03 元始祭", "01/05 新年宴会", "02/11 紀元節", "03/21 春季皇霊祭", "04/03 神武天皇祭",
                "07/30 明治天皇祭", "08/31 天長節", "09/24 秋季皇霊祭", "10/17 神嘗祭", "10/31 天長節祝日",
                "11/23 新嘗祭"}},
        // The 1927 order from 4 March, after 11 February and before 21 March.
        {1927, {"01/03 元始祭", "01/05 新年宴会", "02/11 紀元節", "03/21 春季皇霊祭", "04/03 神武天皇祭",
                "04/29 天長節", "09/24 秋季皇霊祭", "10/17 神嘗祭", "11/03 明治節", "11/23 新嘗祭",
                "12/25 大正天皇祭"}},
        {1928, {"01/03 元始祭", "01/05 新年宴会", "02/11 紀元節", "03/21 春季皇霊祭", "04/03 神武天皇祭",
                "04/29 天長節", "09/23 秋季皇霊祭", "10/17 神嘗祭", "11/03 明治節", "11/10 即位の礼",
                "11/14 大嘗祭", "11/16 大饗第一日", "11/23 新嘗祭", "12/25 大正天皇祭"}},
        {1947, {"01/03 元始祭", "01/05 新年宴会", "02/11 紀元節", "03/21 春季皇霊祭", "04/03 神武天皇祭",
                "04/29 天長節", "09/24 秋季皇霊祭", "10/17 神嘗祭", "11/03 明治節", "11/23 新嘗祭",
                "12/25 大正天皇祭"}},
        // The 1927 order to 19 July, the Act from 20 July.
        {1948, {"01/03 元始祭", "01/05 新年宴会", "02/11 紀元節", "03/21 春季皇霊祭", "04/03 神武天皇祭",
                "04/29 天長節", "09/23 秋分の日", "11/03 文化の日", "11/23 勤労感謝の日"}},
        // 11 February was a Sunday before the substitute holiday began.
        {1973, {"01/01 元日", "01/15 成人の日", "02/11 建国記念の日", "03/21 春分の日", "04/29 天皇誕生日",
                "04/30 振替休日", "05/03 憲法記念日", "05/05 こどもの日", "09/15 敬老の日", "09/23 秋分の日",
                "09/24 振替休日", "10/10 体育の日", "11/03 文化の日", "11/23 勤労感謝の日"}},
        {1989, {"01/01 元日", "01/02 振替休日", "01/15 成人の日", "01/16 振替休日", "02/11 建国記念の日",
                "02/24 昭和天皇の大喪の礼", "03/21 春分の日", "04/29 みどりの日", "05/03 憲法記念日",
                "05/04 国民の休日", "05/05 こどもの日", "09/15 敬老の日", "09/23 秋分の日", "10/10 体育の日",
                "11/03 文化の日", "11/23 勤労感謝の日", "12/23 天皇誕生日"}},
        // 4 May a Sunday: the substitute goes on past the holiday after it.
        {2008, {"01/01 元日", "01/14 成人の日", "02/11 建国記念の日", "03/20 春分の日", "04/29 昭和の日",
                "05/03 憲法記念日", "05/04 みどりの日", "05/05 こどもの日", "05/06 振替休日", "07/21 海の日",
                "09/15 敬老の日", "09/23 秋分の日", "10/13 体育の日", "11/03 文化の日", "11/23 勤労感謝の日",
                "11/24 振替休日", "12/23 天皇誕生日"}},
        {2009, {"01/01 元日", "01/12 成人の日", "02/11 建国記念の日", "03/20 春分の日", "04/29 昭和の日",
                "05/03 憲法記念日", "05/04 みどりの日", "05/05 こどもの日", "05/06 振替休日", "07/20 海の日",
                "09/21 敬老の日", "09/22 国民の休日", "09/23 秋分の日", "10/12 体育の日", "11/03 文化の日",
                "11/23 勤労感謝の日", "12/23 天皇誕生日"}},
        {2015, {"01/01 元日", "01/12 成人の日", "02/11 建国記念の日", "03/21 春分の日", "04/29 昭和の日",
                "05/03 憲法記念日", "05/04 みどりの日", "05/05 こどもの日", "05/06 振替休日", "07/20 海の日",
                "09/21 敬老の日", "09/22 国民の休日", "09/23 秋分の日", "10/12 体育の日", "11/03 文化の日",
                "11/23 勤労感謝の日", "12/23 天皇誕生日"}},
        {2019, {"01/01 元日", "01/14 成人の日", "02/11 建国記念の日", "03/21 春分の日", "04/29 昭和の日",
                "04/30 国民の休日", "05/01 即位の日", "05/02 国民の休日", "05/03 憲法記念日", "05/04 みどりの日",
                "05/05 こどもの日", "05/06 振替休日", "07/15 海の日", "08/11 山の日", "08/12 振替休日",
                "09/16 敬老の日", "09/23 秋分の日", "10/14 体育の日", "10/22 即位礼正殿の儀", "11/03 文化の日",
                "11/04 振替休日", "11/23 勤労感謝の日"}},
        {2020, {"01/01 元日", "01/13 成人の日", "02/11 建国記念の日", "02/23 天皇誕生日", "02/24 振替休日",
                "03/20 春分の日", "04/29 昭和の日", "05/03 憲法記念日", "05/04 みどりの日", "05/05 こどもの日",
                "05/06 振替休日", "07/23 海の日", "07/24 スポーツの日", "08/10 山の日", "09/21 敬老の日",
                "09/22 秋分の日", "11/03 文化の日", "11/23 勤労感謝の日"}},
        {2021, {"01/01 元日", "01/11 成人の日", "02/11 建国記念の日", "02/23 天皇誕生日", "03/20 春分の日",
                "04/29 昭和の日", "05/03 憲法記念日", "05/04 みどりの日", "05/05 こどもの日", "07/22 海の日",
                "07/23 スポーツの日", "08/08 山の日", "08/09 振替休日", "09/20 敬老の日", "09/23 秋分の日",
                "11/03 文化の日", "11/23 勤労感謝の日"}},
        {2026, {"01/01 元日", "01/12 成人の日", "02/11 建国記念の日", "02/23 天皇誕生日", "03/20 春分の日",
                "04/29 昭和の日", "05/03 憲法記念日", "05/04 みどりの日", "05/05 こどもの日", "05/06 振替休日",
                "07/20 海の日", "08/11 山の日", "09/21 敬老の日", "09/22 国民の休日", "09/23 秋分の日",
                "10/12 スポーツの日", "11/03 文化の日", "11/23 勤労感謝の日"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(row_texts(c.year), c.rows);
    }
}

TEST_F(ShippedHolidayFile, FirstSubstituteHolidayIs30April1973)
{
    // Years go up and listing keeps the date order of a year, so the first match is the earliest
    // substitute holiday. It stands for 29 April 1973, a Sunday; one for Sunday 11 February of
    // that year would be met first and fail.
    for (int year = kFirstCoveredYear; year <= 1973; ++year) {
        for (const Listed& row : listing(year)) {
            if (row.name == "振替休日") {
                EXPECT_EQ(row.date, EncodeDate(1973, 4, 30)) << "a substitute holiday in " << year;
                return;
            }
        }
    }
    ADD_FAILURE() << "no substitute holiday up to 1973";
}

// 4 May, between two holidays from 1988 on: off as a citizens' holiday on
// Tuesday to Saturday, as the substitute for 3 May on a Monday, not at all
// on a Sunday; from 2007 it is a holiday of its own.
TEST_F(ShippedHolidayFile, FourthOfMayFrom1986)
{
    for (int year = 1986; year <= 2099; ++year) {
        SCOPED_TRACE(year);
        const TDateTime may4 = EncodeDate(static_cast<std::uint16_t>(year), 5, 4);
        std::string expected;
        // The order of the cases matters: from 2007 the weekday plays no part, as in 2009, when 4
        // May is a Monday and still みどりの日. Before that DayOfWeek counts from Sunday as 1: 1987 has
        // a Monday, 2, and gives 振替休日; 1988 a Wednesday, 4, and gives 国民の休日; 1986 has a Sunday and
        // leaves expected empty.
        if (year >= 2007) {
            expected = "みどりの日";
        } else if (DayOfWeek(may4) == 2) {
            expected = "振替休日";
        } else if (DayOfWeek(may4) != 1 && year >= 1988) {
            expected = "国民の休日";
        }
        // Stays empty when no row falls on the day, which is what a Sunday before 2007 expects.
        std::string found;
        for (const Listed& row : listing(year)) {
            if (row.date == may4) {
                found = row.name;
            }
        }
        EXPECT_EQ(found, expected);
    }
}

}  // namespace
}  // namespace twnalo
