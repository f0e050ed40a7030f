// The whole listing on any file bytes. Input: the year as 2 bytes,
// little-endian (the window's 16-bit year), then the file's bytes.
//
// The listing is held against the file's reading rules, worked out here on
// their own: CR bytes dropped, the text ended by Ctrl-Z, lines cut at LF and
// counted from 1, empty and "#" lines skipped, every other line evaluated
// once in file order. So each row comes from a line that holds, each message
// names a malformed line, and a day that does not exist ends the listing with
// no later byte read. Whatever happens, the update bracket opens once around
// clearing and every row, and is closed again.

#include <cstdint>
#include <exception>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/holiday_list.h"
#include "fuzz_check.h"
#include "platform/code_page.h"
#include "platform/date_text.h"
#include "platform/exception.h"
#include "platform/message_box.h"

namespace twnalo {
namespace {

using Log = std::vector<std::string>;

class Recorder : public CountedUpdateList, public MessageSink {
public:
    Log log;

    void Clear() override
    {
        FUZZ_CHECK(UpdateDepth() == 1);
        log.push_back("clear");
    }
    void AddRow(const std::string& date_text, const std::string& name) override
    {
        FUZZ_CHECK(UpdateDepth() == 1);
        log.push_back("row " + date_text + " " + name);
    }
    void ShowMessage(const std::string& text, std::uint32_t flags) override
    {
        FUZZ_CHECK(flags == MB_ICONERROR);
        log.push_back("message " + text);
    }

protected:
    void SuspendDrawing() override { log.push_back("suspend"); }
    void ResumeDrawing() override { log.push_back("redraw"); }
};

struct Expected {
    Log log;
    bool throws = false;
    std::string unread;  // what is left in the stream after a throw
};

Expected expected_listing(const std::string& file, std::int32_t year)
{
    const DateTextFormat date_format;
    Expected e;
    e.log = {"suspend", "clear"};
    std::string line;
    std::int64_t number = 1;
    // Handles one line; false when it ends the listing.
    const auto handle = [&](std::size_t next) {
        if (!line.empty() && line.front() != '#') {
            std::string name;
            TDateTime date = 0;
            try {
                const int result = EvalHolidayDef(year, line, name, date);
                if (result > 0) {
                    e.log.push_back("row " + date_format.Format(date) + " " + DisplayText(name));
                } else if (result < 0) {
                    e.log.push_back("message " + BadHolidayLineMessage(number));
                }
            } catch (const EConvertError&) {
                e.throws = true;
                e.unread = file.substr(next);
                e.log.push_back("redraw");  // the bracket closes on the way out
                return false;
            }
        }
        line.clear();
        ++number;
        return true;
    };
    std::size_t i = 0;
    for (; i < file.size() && file[i] != '\x1A'; ++i) {
        if (file[i] == '\n') {
            if (!handle(i + 1)) {
                return e;
            }
        } else if (file[i] != '\r') {
            line.push_back(file[i]);
        }
    }
    // A last line without LF; the Ctrl-Z that ended it is read too.
    if (!line.empty() && !handle(i < file.size() ? i + 1 : i)) {
        return e;
    }
    e.log.push_back("redraw");
    return e;
}

void check(std::int16_t year, const std::string& file)
{
    const Expected expected = expected_listing(file, year);
    Recorder list;
    std::istringstream in(file);
    bool threw = false;
    try {
        ListHolidaysFromStream(in, year, list, list);
    } catch (const EConvertError&) {
        threw = true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "unexpected exception: %s\n", e.what());
        fuzz::CheckFailed("only EConvertError may escape", __FILE__, __LINE__);
    }
    FUZZ_CHECK(list.UpdateDepth() == 0);
    FUZZ_CHECK(threw == expected.throws);
    if (threw) {
        const std::string unread(std::istreambuf_iterator<char>(in.rdbuf()), {});
        FUZZ_CHECK(unread == expected.unread);
    }
    FUZZ_CHECK(list.log == expected.log);
}

}  // namespace
}  // namespace twnalo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    const auto year = static_cast<std::int16_t>(std::uint16_t{data[0]} | std::uint16_t{data[1]} << 8);
    twnalo::check(year, std::string(reinterpret_cast<const char*>(data) + 2, size - 2));
    return 0;
}
