/*
 * Carries a parsed command line to the one command that answers it. The output encoding is chosen
 * first, then the action picks a Run function, whose exit status goes back to the caller
 * unchanged; help and version are written here and end in Finish.
 */
#include "cli/run.h"

#include <string>

#include "cli/annotate.h"
#include "cli/breaks.h"
#include "cli/calendar.h"
#include "cli/check.h"
#include "cli/compare.h"
#include "cli/list.h"
#include "cli/messages.h"
#include "cli/output.h"
#include "cli/query.h"
#include "cli/why.h"
#include "cli/workday_commands.h"
#include "platform/message_box.h"
#include "words/words.h"

namespace twnalo::cli {

int Run(const Options& options)
{
    ChooseOutputEncoding(options.encoding);
    switch (options.action) {
    case Action::kHelp:
        WriteOut(HelpText());
        return Finish(true);
    case Action::kVersion:
        WriteOut(std::string(kApplicationTitle) + "\n");
        return Finish(true);
    case Action::kCheck:
        return RunCheck(options);
    case Action::kQuery:
        return RunQuery(options);
    case Action::kWhy:
        return RunWhy(options);
    case Action::kCompare:
        return RunCompare(options);
    case Action::kWorkdays:
        return RunWorkdays(options);
    case Action::kWorkday:
        return RunWorkday(options);
    case Action::kAnnotate:
        return RunAnnotate(options);
    case Action::kBreaks:
        return RunBreaks(options);
    case Action::kCalendar:
        return RunCalendar(options);
    case Action::kList:
        // Leaves the switch for the return below it. There is no default label, so an action
        // without a case here would also end in RunList.
        break;
    }
    return RunList(options);
}

}  // namespace twnalo::cli
