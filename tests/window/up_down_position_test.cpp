/*
 * Checks the number that an up-down control keeps beside a text field: how the range bounds it,
 * how typed text becomes it, and how steps and wheel turns move it. The tests build their control
 * with YearControl, range 1900 to 2099, send it text, steps or turns and compare what comes back.
 * Attaching divides two states: before it a position is kept as given and text does not change it,
 * afterwards the range applies. The table tests build a new control for each case, so no typed
 * number or part of a wheel turn carries over to the next case.
 */
#include "window/up_down_position.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace twnalo {
namespace {

// The year control as the window sets it up, attached (shown) or not.
UpDownPosition YearControl(int position, bool attached = true)
{
    UpDownPosition control;
    control.SetRange(1900, 2099);
    control.SetIncrement(1);
    control.SetPosition(position);
    // Attaching comes last, when the position is already stored as given, and brings it into the
    // range: YearControl(2150) returns a control at 2099, YearControl(2150, false) one still at
    // 2150.
    if (attached) {
        control.Attach();
    }
    return control;
}

TEST(UpDownPosition, StoredUntilAttachedThenInRange)
{
    struct Case {
        int set;
        int stored;
        int attached;
    };
    const Case cases[] = {{2025, 2025, 2025}, {2150, 2150, 2099}, {1850, 1850, 1900}, {-1, -1, 1900}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        UpDownPosition control = YearControl(c.set, false);
        EXPECT_EQ(control.Position(), c.stored);
        control.Attach();
        EXPECT_EQ(control.Position(), c.attached);
        // Decimal digits and the minus sign are ASCII, so widening char by char gives the right
        // UTF-16 text.
        const std::string digits = std::to_string(c.attached);
        EXPECT_EQ(control.Text(), std::u16string(digits.begin(), digits.end()));
    }
}

TEST(UpDownPosition, FieldTextMakesThePositionWhenItIsAYearOfTheRange)
{
    struct Case {
        const char* what;
        std::u16string text;
        int position;  // after 2003
        // What the field must show in place of the typed text; nullopt leaves the field alone. It
        // does not depend on whether the number is taken: full-width 2100 is folded to plain
        // digits though the position stays at 2003.
        std::optional<std::u16string> shown_instead;
    };
    const Case cases[] = {
        {"year", u"1999", 1999, std::nullopt},
        {"full-width year", u"２０１９", 2019, u"2019"},
        {"full-width year out of the range", u"２１００", 2003, u"2100"},
        {"half-typed full-width year", u"２０", 2003, u"20"},
        {"mixed digits", u"2０2６", 2026, u"2026"},
        {"Arabic-Indic year", u"\u0661\u0669\u0669\u0669", 1999, u"1999"},
        {"empty", u"", 2003, std::nullopt},
        {"half-typed", u"20", 2003, std::nullopt},
        {"before the range", u"1899", 2003, std::nullopt},
        {"after the range", u"2100", 2003, std::nullopt},
        {"zero", u"0", 2003, std::nullopt},
        {"sign", u"+2003", 2003, std::nullopt},
        {"blank before", u" 2004", 2003, std::nullopt},
        {"blank after", u"2004 ", 2003, std::nullopt},
        {"eleven digits", u"12345678901", 2003, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The start is a year of the range, so a refused text shows as a position still at 2003.
        // Twelve-digit-like input must be refused without overflow: 12345678901 does not fit a
        // 32-bit int.
        UpDownPosition control = YearControl(2003);
        EXPECT_EQ(control.TakeText(c.text), c.shown_instead);
        EXPECT_EQ(control.Position(), c.position);
    }
}

TEST(UpDownPosition, LeftFieldShowsThePositionAgain)
{
    struct Case {
        const char* what;
        std::u16string text;  // typed after 2003
        std::optional<std::u16string> shown_instead;
    };
    const Case cases[] = {
        {"the year listed", u"2003", std::nullopt},
        {"another year, taken", u"1999", std::nullopt},
        {"empty", u"", u"2003"},
        {"half-typed", u"20", u"2003"},
        {"after the range", u"2100", u"2003"},
        {"before the range", u"1899", u"2003"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UpDownPosition control = YearControl(2003);
        // The text has to be taken first, because leaving compares it with the position as it then
        // stands: after "1999" the position is 1999 and nothing needs to be shown again, after
        // "20" it is still 2003 and that comes back.
        control.TakeText(c.text);
        EXPECT_EQ(control.TextOnLeaving(c.text), c.shown_instead);
    }
    EXPECT_EQ(YearControl(2003, false).TextOnLeaving(u"20"), std::nullopt) << "not shown yet";
}

TEST(UpDownPosition, TextIsNotTakenBeforeAttached)
{
    UpDownPosition control = YearControl(2025, false);
    // 2001 lies in the range, so it is the missing Attach alone that keeps the position at 2025.
    EXPECT_EQ(control.TakeText(u"2001"), std::nullopt);
    EXPECT_EQ(control.Position(), 2025);
    EXPECT_EQ(control.TakeText(u"２００１"), u"2001") << "folded all the same";
}

TEST(UpDownPosition, StepsStopAtTheEnds)
{
    struct Case {
        int start;
        int steps;
        int position;
    };
    // The extreme steps guard the arithmetic: 2003 + INT_MAX does not fit an int, so a plain sum
    // would overflow before the range could bound it to 2099.
    const Case cases[] = {
        {2003, 1, 2004},    {2003, -1, 2002},   {2099, 1, 2099},        {1900, -1, 1900},
        {2098, 5, 2099},    {1901, -5, 1900},   {2003, INT_MAX, 2099},  {2003, INT_MIN, 1900},
        {2003, 0, 2003},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " by " + std::to_string(c.steps));
        UpDownPosition control = YearControl(c.start);
        control.StepBy(c.steps);
        EXPECT_EQ(control.Position(), c.position);
    }
}

TEST(UpDownPosition, StepsFromAWholeNumberOutsideTheRangeToTheNearestYear)
{
    // The step moves from the number the field shows and the range bounds
    // where it lands; text that is no number steps from the position.
    struct Case {
        const char* what;
        std::u16string text;  // typed over 2050
        int steps;
        int position;
    };
    // The range is applied after the step, not before: 2102 - 3 = 2099, where bounding 2102 to
    // 2099 first would end at 2096. Likewise 1898 + 3 = 1901, and 20 + 1 = 21 is raised to 1900.
    // "20x" is no number, so the step goes from 2050 to 2051.
    const Case cases[] = {
        {"2100 then Down", u"2100", -1, 2099},
        {"2100 then Up", u"2100", 1, 2099},
        {"2101 then two Downs at once", u"2101", -2, 2099},
        {"2102 then three Downs at once", u"2102", -3, 2099},
        {"1899 then Up", u"1899", 1, 1900},
        {"1899 then Down", u"1899", -1, 1900},
        {"1898 then three Ups at once", u"1898", 3, 1901},
        {"half-typed 20 then Up", u"20", 1, 1900},
        {"half-typed 205 then Down", u"205", -1, 1900},
        {"five digits then Down", u"99999", -1, 2099},
        {"nine digits then Down", u"999999999", -1, 2099},
        {"full-width 2100 then Down", u"２１００", -1, 2099},
        {"empty then Down", u"", -1, 2049},
        {"empty then Up", u"", 1, 2051},
        {"letters then Up", u"20x", 1, 2051},
        {"a year of the range then Down", u"1999", -1, 1998},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 2050 is far from both ends, so the result tells which start was used: Down after "2100"
        // gives 2099 from the text but would give 2049 from the position.
        UpDownPosition control = YearControl(2050);
        control.TakeText(c.text);
        control.StepBy(c.steps);
        EXPECT_EQ(control.Position(), c.position);
    }
}

TEST(UpDownPosition, OnlyTheLatestTextSaysWhereAStepStarts)
{
    UpDownPosition control = YearControl(2050);
    control.TakeText(u"2100");
    // Text that is no number also clears the number remembered from the text before it.
    control.TakeText(u"");
    control.StepBy(-1);
    EXPECT_EQ(control.Position(), 2049) << "emptied after 2100";

    control.TakeText(u"2100");
    control.StepBy(-1);
    // The first step uses up the typed 2100 and lands on 2099. Were 2100 still remembered, this
    // step would land on 2099 again.
    control.StepBy(-1);
    EXPECT_EQ(control.Position(), 2098) << "the second step from the first's year";

    control.TakeText(u"2100");
    control.SetPosition(2010);
    control.StepBy(1);
    EXPECT_EQ(control.Position(), 2011) << "a position set after the text";

    UpDownPosition hidden = YearControl(2050, false);
    // Text that comes before Attach leaves no start for a later step either: 2050 - 1 = 2049, not
    // 2100 - 1 = 2099.
    hidden.TakeText(u"2100");
    hidden.Attach();
    hidden.StepBy(-1);
    EXPECT_EQ(hidden.Position(), 2049) << "text before the control was shown";
}

TEST(UpDownPosition, WheelStepsOncePerNotchAndAddsUpSmallTurns)
{
    struct Case {
        const char* what;
        std::vector<int> turns;
        std::vector<int> steps;
    };
    // A step takes 120 units and the rest is kept for the next turn: 180 gives one step and leaves
    // 60, and 60 more gives another. A change of direction drops the rest: after 60, the turns -60
    // and -60 add up to -120 and give -1, where a plain sum would stand at -60. A single huge turn
    // is cut to 1,000,000 units, which is 8333 steps.
    const Case cases[] = {
        {"one notch up", {120}, {1}},
        {"one notch down", {-120}, {-1}},
        {"two notches at once", {240}, {2}},
        {"half notches", {60, 60, 60, 60}, {0, 1, 0, 1}},
        {"a touchpad's small turns", {30, 30, 30, 30, 30}, {0, 0, 0, 1, 0}},
        {"turning back drops the rest", {60, -60, -60}, {0, 0, -1}},
        {"a notch and a half", {180, 60}, {1, 1}},
        {"no turn", {0}, {0}},
        {"the largest turn", {INT_MAX}, {1'000'000 / 120}},
        {"the smallest turn", {INT_MIN}, {-1'000'000 / 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One control takes the whole series of turns, since the rest of a turn is kept in it
        // between calls.
        UpDownPosition control = YearControl(2003);
        std::vector<int> steps;
        for (const int turn : c.turns) {
            steps.push_back(control.WheelSteps(turn));
        }
        EXPECT_EQ(steps, c.steps);
    }
}

}  // namespace
}  // namespace twnalo
