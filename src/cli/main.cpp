// nalo: the holidays of Japan on standard output, for scripts and terminals.

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "cli/messages.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/run.h"
#include "platform/console.h"
#include "platform/message_box.h"
#include "platform/standard_streams.h"
#include "words/words.h"

int main(int argc, char** argv)
{
    twnalo::HoldStandardStreamsOpen();  // before any file is opened
    twnalo::SetApplicationTitle(twnalo::kApplicationTitle);
    const std::vector<std::string> arg_strings = twnalo::CommandLineArguments(argc, argv);
    // The views point into arg_strings, which must outlive them and stay unchanged.
    const std::vector<std::string_view> args(arg_strings.begin(), arg_strings.end());
    const twnalo::cli::ParseResult parsed = twnalo::cli::ParseOptions(args);
    // A usage error ends the run before any command starts, and its line is always in English; the
    // failure message below follows the user's language.
    if (!parsed.ok()) {
        twnalo::cli::Report(twnalo::cli::UsageErrorLine(parsed.error));
        return twnalo::cli::kExitError;
    }
    // --help and --version come through here too, as actions set by the parser. An exception from
    // a command ends as one message and the same status as a usage error.
    try {
        return twnalo::cli::Run(parsed.options);
    } catch (const std::exception& e) {
        twnalo::cli::Report(twnalo::cli::Message(twnalo::MessageId::kFailed, {e.what()}));
        return twnalo::cli::kExitError;
    }
}
