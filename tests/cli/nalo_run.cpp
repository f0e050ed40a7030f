/*
 * Starts a program in a controlled environment and compares its exit status, standard output and
 * standard error with what a case expects. ExpectOutcomes hands each case's arguments to
 * RunCommand, which leaves the work to RunProcess and turns a failed start into a test failure.
 * The message builders spell out nalo's English texts whole, newline included, so that cases can
 * join them and compare entire streams; a change of wording in nalo has to be made here too.
 */
#include "cli/nalo_run.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/code_page.h"

namespace twnalo::nalo_test {

Outcome RunCommand(const fs::path& program, const std::vector<std::string>& args, const RunOptions& options)
{
    // The user's folder: below XDG_CONFIG_HOME on Linux, APPDATA on Windows.
    std::vector<std::pair<std::string, std::string>> env = {
        {"LC_ALL", options.locale}, {"XDG_CONFIG_HOME", options.config_home}, {"APPDATA", options.config_home}};
    // The caller's variables go after the three defaults, the order in which they are meant to be
    // set over them.
    env.insert(env.end(), options.env.begin(), options.env.end());
    const Outcome o = testing_support::RunProcess(program, args, env, options.merged, options.input);
    if (!o.started) {
        ADD_FAILURE() << "cannot start " << program;
    }
    return o;
}

std::string ToCp932(const std::string& utf8)
{
    return Cp932FromUtf8(utf8).value();
}

std::string LinesStarting(const std::string& text, const std::string& prefix)
{
    std::istringstream in(text);
    std::string out;
    // getline drops the line feed, which is put back for each line kept; a last line without one
    // gains it.
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(prefix)) {
            out += line + "\n";
        }
    }
    return out;
}

void ExpectOutcomes(const std::vector<RunCase>& cases)
{
    // The checks are EXPECT, so a case that fails does not keep the later ones from running.
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome o = RunCommand(kNalo, c.args);
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.out, c.out);
        EXPECT_EQ(o.err, c.err);
    }
}

std::string BadLine(const std::string& path, int line)
{
    return "nalo: line " + std::to_string(line) + " of " + path +
           " is no holiday definition (name,month,day rule,first year,last year)\n";
}

std::string CannotRead(const std::string& path, const std::string& reason)
{
    return "nalo: cannot read " + path + ": " + reason + "\n";
}

std::string ToMend(const std::string& path)
{
    return "nalo: " + path + " holds lines to mend: see nalo check --file " + path + "\n";
}

std::string Doubtful(const std::string& path)
{
    return "nalo: " + path + " holds lines that may not be read as meant, so this answer may be wrong: see nalo "
           "check --file " + path + "\n";
}

std::string NoSuchDay(int year)
{
    return "nalo: day 30 of February does not exist in " + std::to_string(year) + " (line 2 of " +
           Fixture("no_such_day.csv") + ")\n";
}

std::string NoFeb29(int year)
{
    return "nalo: day 29 of February does not exist in " + std::to_string(year) + " (line 3 of " +
           Fixture("company_day_feb29.csv") + ")\n";
}

std::string UsageError(const std::string& problem)
{
    return "nalo: " + problem + "; see nalo --help\n";
}

}  // namespace twnalo::nalo_test
