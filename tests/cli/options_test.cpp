#include "cli/options.h"

#include <gtest/gtest.h>

namespace twnalo::cli {
namespace {

TEST(ParseOptions, GoodArguments)
{
    struct Case {
        const char* what;
        std::vector<std::string_view> args;
        Action action;
        std::optional<std::string> file;
        std::optional<std::int16_t> year;
    };
    const Case cases[] = {
        {"nothing: this year beside the executable", {}, Action::kList, std::nullopt, std::nullopt},
        {"a year", {"2003"}, Action::kList, std::nullopt, 2003},
        {"a year outside the window's range", {"1899"}, Action::kList, std::nullopt, 1899},
        {"int16 bounds", {"32767"}, Action::kList, std::nullopt, 32767},
        {"negative year", {"-32768"}, Action::kList, std::nullopt, -32768},
        {"a file", {"--file", "x.csv"}, Action::kList, "x.csv", std::nullopt},
        {"a file and a year", {"--file", "x.csv", "2003"}, Action::kList, "x.csv", 2003},
        {"a year before the file", {"2003", "--file", "x.csv"}, Action::kList, "x.csv", 2003},
        {"--file=PATH", {"--file=x.csv"}, Action::kList, "x.csv", std::nullopt},
        {"a path that looks like an option", {"--file", "--help"}, Action::kList, "--help", std::nullopt},
        {"year after --", {"--", "-5"}, Action::kList, std::nullopt, -5},
        {"help wins", {"2003", "--help", "junk"}, Action::kHelp, std::nullopt, 2003},
        {"-h", {"-h"}, Action::kHelp, std::nullopt, std::nullopt},
        {"version", {"--version"}, Action::kVersion, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ParseResult r = ParseOptions(c.args);
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.options.action, c.action);
        EXPECT_EQ(r.options.file, c.file);
        EXPECT_EQ(r.options.year, c.year);
    }
}

TEST(ParseOptions, UsageErrors)
{
    struct Case {
        std::vector<std::string_view> args;
        const char* error;
    };
    const Case cases[] = {
        {{"abc"}, "not a year: 'abc'"},
        {{""}, "not a year: ''"},
        {{"2003x"}, "not a year: '2003x'"},
        {{" 2003"}, "not a year: ' 2003'"},
        {{"+2003"}, "not a year: '+2003'"},
        {{"2003.0"}, "not a year: '2003.0'"},
        {{"２００３"}, "not a year: '２００３'"},
        {{"32768"}, "year out of range (-32768 to 32767): '32768'"},
        {{"-32769"}, "year out of range (-32768 to 32767): '-32769'"},
        {{"99999999999999999999"}, "year out of range (-32768 to 32767): '99999999999999999999'"},
        {{"2003", "2004"}, "one year only, but also '2004'"},
        {{"--file"}, "--file needs a path"},
        {{"--file="}, "--file needs a path"},
        {{"--file", "a", "--file", "b"}, "--file given twice"},
        {{"--year"}, "unknown option '--year'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--", "--help"}, "not a year: '--help'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        const ParseResult r = ParseOptions(c.args);
        EXPECT_EQ(r.error, c.error);
    }
}

}  // namespace
}  // namespace twnalo::cli
