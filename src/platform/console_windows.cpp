#include "platform/console.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>

#include <algorithm>
#include <cstdio>

#include "platform/unique_handle.h"
#include "platform/wide_text.h"

namespace twnalo {
namespace {

// The console window behind a stream, or null when it goes to a pipe or a file.
HANDLE console_of(std::FILE* stream)
{
    const HANDLE handle = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream)));
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || ::GetFileType(handle) != FILE_TYPE_CHAR ||
        !::GetConsoleMode(handle, &mode)) {
        return nullptr;
    }
    return handle;
}

// What a stream goes to, found once a run. The C runtime's text mode would
// make each LF a CR LF, and csv and ics already end their lines in CR LF;
// so both streams are binary, and their bytes are the program's.
struct Stream {
    std::FILE* file;
    HANDLE console;

    explicit Stream(std::FILE* f) : file(f), console(console_of(f)) { ::_setmode(::_fileno(f), _O_BINARY); }
};

Stream& standard_output()
{
    static Stream s(stdout);
    return s;
}

Stream& standard_error()
{
    static Stream s(stderr);
    return s;
}

// Writes text to the stream: through WriteConsoleW to a console window,
// else as bytes. False when it could not be written.
bool write(Stream& stream, std::string_view text)
{
    if (stream.console == nullptr) {
        return std::fwrite(text.data(), 1, text.size(), stream.file) == text.size();
    }
    const std::wstring wide = WideFromUtf8(text);
    for (std::size_t done = 0; done < wide.size();) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(wide.size() - done, 8192));
        DWORD written = 0;
        if (!::WriteConsoleW(stream.console, wide.data() + done, chunk, &written, nullptr) || written == 0) {
            return false;
        }
        done += written;
    }
    return true;
}

// Set when a write to a console window failed; the C runtime's error flag
// tells the rest.
bool g_console_failed = false;

}  // namespace

std::vector<std::string> CommandLineArguments(int, char**)
{
    int count = 0;
    const UniqueLocalMemory<wchar_t*> wide(::CommandLineToArgvW(::GetCommandLineW(), &count));
    std::vector<std::string> args;
    for (int i = 1; wide.valid() && i < count; ++i) {
        args.push_back(Utf8FromWide(wide.get()[i]));
    }
    return args;
}

std::ptrdiff_t ReadStandardInput(char* data, std::size_t size)
{
    static const bool binary = ::_setmode(::_fileno(stdin), _O_BINARY) != -1;
    static_cast<void>(binary);  // a failure shows in the reads
    const std::size_t n = std::fread(data, 1, size, stdin);
    return n == 0 && std::ferror(stdin) ? -1 : static_cast<std::ptrdiff_t>(n);
}

void WriteStandardOutput(std::string_view text)
{
    Stream& out = standard_output();
    if (!write(out, text) && out.console != nullptr) {
        g_console_failed = true;
    }
}

bool StandardOutputTakesCharacters()
{
    return standard_output().console != nullptr;
}

bool FlushStandardOutput()
{
    Stream& out = standard_output();
    return std::fflush(out.file) == 0 && !std::ferror(out.file) && !g_console_failed;
}

// cmd has no ISO date of today, and its "if errorlevel N" holds for N and
// above, so the test of 2 comes first.
std::string_view ExitStatusExampleAsNamed()
{
    return "nalo --date 2025-05-05 >nul\n"
           "if errorlevel 2 (echo no answer) else if errorlevel 1 (echo no) else echo yes";
}

void WriteErrorLine(std::string_view text) noexcept
{
    try {
        std::fflush(standard_output().file);
        Stream& err = standard_error();
        std::string line(text);
        line += '\n';
        write(err, line);
        std::fflush(err.file);
    } catch (...) {
        // Out of memory while reporting: nothing more can be told.
    }
}

}  // namespace twnalo
