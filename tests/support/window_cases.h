#pragma once
// What both windows' tests share: the holiday names as the rule file holds
// them; the cases of the columns' widths; and the cases of the year field,
// typed, pasted and stepped, with what the field then shows and which year
// the list then holds. Each window's test carries the actions out in its own
// toolkit's way.

#include <string>
#include <vector>

namespace twnalo::testing_support {

// Names as the real file holds them: code page 932.
inline const std::string kGanjitsu = "\x8c\xb3\x93\xfa";                       // 元日
inline const std::string kSeijin = "\x90\xac\x90\x6c\x82\xcc\x93\xfa";         // 成人の日
inline const std::string kShunbun = "\x8f\x74\x95\xaa\x82\xcc\x93\xfa";        // 春分の日
inline const std::string kKenpo = "\x8c\x9b\x96\x40\x8b\x4c\x94\x4f\x93\xfa";  // 憲法記念日
inline const std::string kMidori = "\x82\xdd\x82\xc7\x82\xe8\x82\xcc\x93\xfa";  // みどりの日
inline const std::string kKodomo = "\x82\xb1\x82\xc7\x82\xe0\x82\xcc\x93\xfa";  // こどもの日
inline const std::string kFurikae = "\x90\x55\x91\xd6\x8b\x78\x93\xfa";          // 振替休日

// The holidays of early May, with the substitute day of 2026 after them;
// rows 0 and 3 of 2026 are a fixed day and a substitute holiday.
inline const std::string kMayHolidays = "# rules\r\n" + kKenpo + ",5,d3,1949,\r\n" + kMidori + ",5,d4,2007,\r\n" +
                                        kKodomo + ",5,d5,1949,\r\n" + kFurikae +
                                        ",5,d6,2026,2026,Substitute Holiday\r\n";

// Lists 1 January of every year: the first row's date tells the year listed.
inline const std::string kNewYearOnly = kGanjitsu + ",1,d1,1900,\r\n";

// Lists rows holidays a year, one a day from 1 January on (28 days a month),
// all named name.
inline std::string DailyRules(int rows, const std::string& name)
{
    std::string rules;
    for (int day = 1; day <= rows; ++day) {
        rules += name + "," + std::to_string(1 + (day - 1) / 28) + ",d" + std::to_string(1 + (day - 1) % 28) +
                 ",1900,\r\n";
    }
    return rules;
}

// The list's width, and the width each of the two columns then has.
struct ColumnWidthCase {
    int list_width;
    int column_width;
};
inline constexpr ColumnWidthCase kColumnWidthCases[] = {{272, 134}, {273, 134}, {400, 198}, {401, 198}};

// The columns share the width inside the vertical scroll bar, on every
// resize and whenever the scroll bar comes or goes. The cases run in turn
// on one window.
struct ScrollBarCase {
    const char* what;
    int rows;            // holidays listed
    int width, height;   // the window's client size
    bool scroll_bar;     // whether the vertical scroll bar shows
    bool long_name = false;  // the names far wider than their column
};
inline const ScrollBarCase kScrollBarCases[] = {
    {"few rows", 3, 272, 300, false},
    {"more rows than fit", 40, 272, 300, true},
    {"more rows than fit, wider", 40, 401, 300, true},
    {"more rows than fit, narrow", 40, 210, 200, true},
    {"the rows fit again", 3, 272, 300, false},
    {"taller: the rows fit", 15, 272, 900, false},
    {"lower: they no longer do", 15, 272, 150, true},
    {"a long name", 40, 272, 300, true, true},
};

enum YearFieldAction {
    kType,        // over the selected year, deleted first
    kTypeOver,    // over the selected year, as it is
    kPaste,       // over the selected year, with Ctrl+V
    kCommit,      // over the selected year, by an input method
    kBackspace,
    kEnter,
    kUpKey,
    kDownKey,
    kUpArrow,
    kDownArrow,
    kWheel,        // over the year field, text the turn
    kWheelArrows,  // over the arrows, text the turn
    kLeave,        // Tab from the field to the list
};

struct YearFieldStep {
    YearFieldAction kind;
    const char* text;
};

struct YearFieldCase {
    const char* what;
    std::vector<YearFieldStep> actions;  // after typing 2003
    const char* field;
    int listed;
};

inline const std::vector<YearFieldCase>& YearFieldCases()
{
    static const std::vector<YearFieldCase> cases = {
        {"typed year", {}, "2003", 2003},
        {"Up key", {{kUpKey, ""}}, "2004", 2004},
        {"Down key", {{kDownKey, ""}}, "2002", 2002},
        {"up arrow", {{kUpArrow, ""}}, "2004", 2004},
        {"down arrow", {{kDownArrow, ""}}, "2002", 2002},
        {"no step past 2099", {{kType, "2098"}, {kUpKey, ""}, {kUpArrow, ""}, {kUpKey, ""}}, "2099", 2099},
        {"no step below 1900", {{kType, "1901"}, {kDownArrow, ""}, {kDownKey, ""}, {kDownArrow, ""}}, "1900", 1900},
        // While the text is no year of the range, the year listed last stays.
        {"half-typed year", {{kBackspace, ""}, {kBackspace, ""}}, "20", 2003},
        {"empty field", {{kType, ""}}, "", 2003},
        {"year after the range", {{kType, "2100"}}, "2100", 2003},
        {"year before the range", {{kType, "1899"}}, "1899", 2003},
        {"letters are not taken", {{kType, "20x5"}}, "205", 2003},
        {"a fifth digit is not taken", {{kType, "20045"}}, "2004", 2004},
        {"empty field, then Up", {{kType, ""}, {kUpKey, ""}}, "2004", 2004},
        // A whole number outside the range steps to the covered year nearest
        // it, half-typed ones among them.
        {"half-typed year, then Up", {{kBackspace, ""}, {kUpKey, ""}}, "1900", 1900},
        {"year after the range, then Down", {{kType, "2100"}, {kDownKey, ""}}, "2099", 2099},
        {"year after the range, then up arrow", {{kType, "2100"}, {kUpArrow, ""}}, "2099", 2099},
        {"year before the range, then Up", {{kType, "1899"}, {kUpKey, ""}}, "1900", 1900},
        {"year before the range, then down arrow", {{kType, "1899"}, {kDownArrow, ""}}, "1900", 1900},
        {"year after the range, then wheel down", {{kType, "2100"}, {kWheel, "-120"}}, "2099", 2099},
        {"full-width year after the range, then Down", {{kType, "２１００"}, {kDownKey, ""}}, "2099", 2099},
        // An input method set to Japanese types full-width digits.
        {"full-width year", {{kType, "２０１９"}}, "2019", 2019},
        {"full-width year, then Enter", {{kType, "２０１９"}, {kEnter, ""}}, "2019", 2019},
        {"full-width year, then Up", {{kType, "２０２６"}, {kUpKey, ""}}, "2027", 2027},
        {"full-width digits among ASCII ones", {{kType, "2０1９"}}, "2019", 2019},
        {"half-typed full-width year", {{kType, "２０"}}, "20", 2003},
        {"full-width year after the range", {{kType, "２１００"}}, "2100", 2003},
        {"Arabic-Indic year", {{kType, "\u0661\u0669\u0669\u0669"}}, "1999", 1999},
        {"pasted year", {{kPaste, "2019"}}, "2019", 2019},
        {"pasted full-width year", {{kPaste, "２０１９"}}, "2019", 2019},
        {"pasted letters leave the year", {{kPaste, "abcd"}}, "2003", 2003},
        {"pasted year with letters leaves the year", {{kPaste, "2019年"}}, "2003", 2003},
        {"input method's full-width year", {{kCommit, "２０１９"}}, "2019", 2019},
        {"input method's letters leave the year", {{kCommit, "ねん"}}, "2003", 2003},
        {"letter typed over the selected year", {{kTypeOver, "x"}}, "2003", 2003},
        {"full-width letter typed over the selected year", {{kTypeOver, "ｘ"}}, "2003", 2003},
        {"blank typed over the selected year", {{kTypeOver, " "}}, "2003", 2003},
        {"digit typed over the selected year", {{kTypeOver, "1"}}, "1", 2003},
        {"wheel up", {{kWheel, "120"}}, "2004", 2004},
        {"wheel down", {{kWheel, "-120"}}, "2002", 2002},
        {"wheel up two notches", {{kWheel, "240"}}, "2005", 2005},
        {"wheel in half notches", {{kWheel, "60"}, {kWheel, "60"}}, "2004", 2004},
        {"wheel over the arrows", {{kWheelArrows, "-120"}}, "2002", 2002},
        {"no wheel past 2099", {{kType, "2099"}, {kWheel, "120"}}, "2099", 2099},
        // Left, the field shows the year listed again, from which the arrows
        // then step.
        {"typed year, left", {{kType, "2019"}, {kLeave, ""}}, "2019", 2019},
        {"year after the range, left", {{kType, "2100"}, {kLeave, ""}}, "2003", 2003},
        {"year after the range, left, then Down", {{kType, "2100"}, {kLeave, ""}, {kDownKey, ""}}, "2002", 2002},
        {"empty field, left", {{kType, ""}, {kLeave, ""}}, "2003", 2003},
        {"half-typed year, left", {{kBackspace, ""}, {kLeave, ""}}, "2003", 2003},
        {"year after the range, then Enter", {{kType, "2100"}, {kEnter, ""}}, "2003", 2003},
    };
    return cases;
}

}  // namespace twnalo::testing_support
