#include "calendar/holiday_list.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "calendar/text_line_reader.h"
#include "path/path_string.h"
#include "platform/app_assert.h"
#include "platform/code_page.h"
#include "platform/date_text.h"
#include "platform/exe_path.h"
#include "platform/message_box.h"

namespace twnalo {

std::string BadHolidayLineMessage(std::int64_t line_number)
{
    return "祝日定義ファイル " + std::to_string(line_number) + " 行の祝日定義に誤りがありました。";
}

void CountedUpdateList::BeginUpdate()
{
    if (depth_++ == 0) {
        SuspendDrawing();
    }
}

void CountedUpdateList::EndUpdate()
{
    TWNALO_ASSERT(depth_ > 0);
    if (--depth_ == 0) {
        ResumeDrawing();
    }
}

std::string HolidayListHost::ExecutablePath() const
{
    return twnalo::ExecutablePath();
}

void HolidayListHost::ShowMessage(const std::string& text, std::uint32_t flags)
{
    ShowAppMessage(text.c_str(), flags);
}

void ListHolidays(HolidayListHost& host, HolidayListView& list)
{
    path_string path(host.ExecutablePath().c_str());
    path.replace_file_name(kHolidayFileName);
    ListHolidaysFromFile(path, host.Year(), list, host);
}

namespace {

void list_lines(TextLineReader& reader, std::int32_t year, HolidayListView& list, MessageSink& messages)
{
    const DateTextFormat date_format;  // the user's locale, read once a listing
    DisplayTextConverter display_text;  // opened once a listing, not once a row
    const UpdateGuard update(list);
    list.Clear();
    std::string line;
    // 64 bits: a file of more than 2^31 lines must not overflow the count.
    for (std::int64_t line_number = 1; reader.NextLine(line); ++line_number) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::string name;
        TDateTime date = 0;
        const int result = EvalHolidayDef(year, line, name, date);
        if (result > 0) {
            list.AddRow(date_format.Format(date), display_text.Convert(name));
        } else if (result < 0) {
            messages.ShowMessage(BadHolidayLineMessage(line_number), MB_ICONERROR);
        }
    }
}

}  // namespace

bool ListHolidaysFromFile(const std::string& path, std::int32_t year, HolidayListView& list,
                          MessageSink& messages)
{
    std::ifstream file(path, std::ios::in | std::ios::binary);
    // A folder opens for reading on Linux and fails only at the first read,
    // which would pass for an empty file.
    std::error_code ec;
    if (!file.is_open() || std::filesystem::is_directory(path, ec)) {
        messages.ShowMessage(kMissingHolidayFileMessage, MB_ICONERROR);
        return false;
    }
    // The file is the listing's alone and closed after it: what the reader
    // takes past the line that ends the listing is never missed.
    TextLineReader reader(file, TextLineReader::Take::kAhead);
    list_lines(reader, year, list, messages);
    return true;
}

void ListHolidaysFromStream(std::istream& in, std::int32_t year, HolidayListView& list, MessageSink& messages)
{
    TextLineReader reader(in);
    list_lines(reader, year, list, messages);
}

}  // namespace twnalo
