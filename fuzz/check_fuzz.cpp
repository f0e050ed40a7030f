// nalo check on any file bytes: its report is a pure function of the file
// (the same bytes twice give the same text, in each language), no input
// makes it throw, and the report stays within a bound of the input's size:
// every finding quotes a field of its own line once at most, escaped (at
// most four bytes for one), with a sentence of bounded length around it.

#include <cstdint>
#include <exception>
#include <string>

#include "calendar/covered_years.h"
#include "calendar/rule_check.h"
#include "cli/check.h"
#include "fuzz_check.h"

namespace twnalo {
namespace {

std::string report(const std::string& bytes, UiLanguage language)
{
    const RuleFile file(bytes);
    const std::vector<RuleFinding> findings = CheckRuleFile(file, kFirstCoveredYear, kLastCoveredYear);
    return cli::CheckReport("f.csv", file, findings, kFirstCoveredYear, kLastCoveredYear, language);
}

void check(const std::string& bytes)
{
    try {
        for (const UiLanguage language : {UiLanguage::kEnglish, UiLanguage::kJapanese}) {
            const std::string first = report(bytes, language);
            FUZZ_CHECK(report(bytes, language) == first);
            // A line of n bytes gives a handful of findings, each a sentence
            // of a few hundred bytes and its field escaped; a date given as
            // an earlier line gives it is said once for each earlier line
            // met first in some year, 200 years at most.
            FUZZ_CHECK(first.size() <= 2048 * bytes.size() + 4096);
            FUZZ_CHECK(first.ends_with('\n'));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "unexpected exception: %s\n", e.what());
        fuzz::CheckFailed("check throws nothing", __FILE__, __LINE__);
    }
}

}  // namespace
}  // namespace twnalo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    twnalo::check(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
