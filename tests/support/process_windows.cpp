/*
 * Runs the program through CreateProcessW, with a command line and an environment block built here
 * as wide text. Input is fed through a pipe by a thread, while this one waits for the process;
 * output goes to files in a temporary folder. The handles are closed in an inner scope before
 * those files are read back.
 */
#include "support/process.h"

#include <windows.h>

#include <algorithm>
#include <map>
#include <thread>

#include "platform/wide_text.h"
#include "support/temp_dir.h"

namespace twnalo::testing_support {
namespace {

// arg quoted as CommandLineToArgvW reads it back: backslashes are literal
// except before a double quote, where each pair is one backslash.
std::wstring quoted(const std::wstring& arg)
{
    // Text without blanks or quotes passes as it is, backslashes too; an empty argument must
    // become "" or it would vanish from the command line.
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        return arg;
    }
    std::wstring q = L"\"";
    for (std::size_t i = 0;; ++i) {
        std::size_t backslashes = 0;
        while (i < arg.size() && arg[i] == L'\\') {
            ++i;
            ++backslashes;
        }
        // Backslashes at the end stand before the closing quote, so they are doubled: one becomes
        // two, and the quote still closes the argument.
        if (i == arg.size()) {
            q.append(backslashes * 2, L'\\');
            break;
        }
        if (arg[i] == L'"') {
            // The pairs give the backslashes, the odd one escapes the quote: a\"b has one before
            // its quote and gets three.
            q.append(backslashes * 2 + 1, L'\\');
        } else {
            q.append(backslashes, L'\\');
        }
        q += arg[i];
    }
    return q + L"\"";
}

// An inheritable handle to a file made for writing, shared so that standard
// output and error may go to the same one.
HANDLE output_file(const std::filesystem::path& path)
{
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return ::CreateFileW(path.wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                         CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The environment block: this process's variables with env set over them,
// sorted by name as Windows wants them.
std::wstring environment_block(const std::vector<std::pair<std::string, std::string>>& env)
{
    // Names differing only in case are one variable, so Path and PATH share an entry.
    struct NoCase {
        bool operator()(const std::wstring& a, const std::wstring& b) const { return _wcsicmp(a.c_str(), b.c_str()) < 0; }
    };
    std::map<std::wstring, std::wstring, NoCase> vars;
    if (wchar_t* block = ::GetEnvironmentStringsW()) {
        for (const wchar_t* p = block; *p != L'\0'; p += wcslen(p) + 1) {
            const std::wstring var(p);
            // In "=C:=C:\dir" the search from 1 stops at index 3, which gives the name "=C:" and
            // the value "C:\dir".
            const std::size_t eq = var.find(L'=', 1);  // "=C:=C:\..." names begin with '='
            if (eq != std::wstring::npos) {
                vars[var.substr(0, eq)] = var.substr(eq + 1);
            }
        }
        ::FreeEnvironmentStringsW(block);
    }
    for (const auto& [name, value] : env) {
        // Replaces the value under an equal name; the key keeps the spelling it was first stored
        // with.
        vars[WideFromUtf8(name)] = WideFromUtf8(value);
    }
    std::wstring block;
    for (const auto& [name, value] : vars) {
        block += name + L"=" + value;
        block += L'\0';
    }
    // Each variable has its own NUL already; this further one marks the end of the block.
    block += L'\0';
    return block;
}

}  // namespace

ProcessOutcome RunProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                          const std::vector<std::pair<std::string, std::string>>& env, bool merged,
                          const std::string* input)
{
    const TempDir dir;
    const std::filesystem::path out_path = dir.path() / "out";
    const std::filesystem::path err_path = dir.path() / "err";
    ProcessOutcome o;
    {
        // Lets the child inherit the handles made with it; without that the standard handles in
        // startup would mean nothing there.
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        HANDLE in = INVALID_HANDLE_VALUE;
        HANDLE in_writer = INVALID_HANDLE_VALUE;
        if (input != nullptr) {
            // The child inherits the pipe's read end only.
            if (!::CreatePipe(&in, &in_writer, &inherit, 0)) {
                return o;
            }
            ::SetHandleInformation(in_writer, HANDLE_FLAG_INHERIT, 0);
        } else {
            in = ::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0,
                               nullptr);
        }
        std::thread writer;
        if (input != nullptr) {
            writer = std::thread([in_writer, input] {
                for (std::size_t at = 0; at < input->size();) {
                    DWORD n = 0;
                    // The last piece is what remains: 5000 bytes go as 4093 and 907.
                    const auto piece = static_cast<DWORD>(std::min(kInputPiece, input->size() - at));
                    if (!::WriteFile(in_writer, input->data() + at, piece, &n, nullptr) || n == 0) {
                        break;
                    }
                    at += n;
                }
                ::CloseHandle(in_writer);
            });
        }
        const HANDLE out = output_file(out_path);
        // When merged, both streams use one handle and so one file position, and it is closed only
        // once below.
        const HANDLE err = merged ? out : output_file(err_path);

        // The program's own name comes first, as the child takes its arguments from this line and
        // expects them after it.
        std::wstring command_line = quoted(program.wstring());
        for (const std::string& arg : args) {
            command_line += L" " + quoted(WideFromUtf8(arg));
        }
        std::wstring environment = environment_block(env);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = in;
        startup.hStdOutput = out;
        startup.hStdError = err;
        PROCESS_INFORMATION process{};
        // The command line goes in as a writable buffer, since CreateProcessW may change it. The
        // flag says that the block is wide text.
        if (::CreateProcessW(program.wstring().c_str(), command_line.data(), nullptr, nullptr, TRUE,
                             CREATE_UNICODE_ENVIRONMENT, environment.data(), nullptr, &startup, &process)) {
            o.started = true;
            ::WaitForSingleObject(process.hProcess, INFINITE);
            DWORD code = 0;
            if (::GetExitCodeProcess(process.hProcess, &code)) {
                // The code is unsigned, so one above 2147483647 turns negative: 3221225477 gives
                // -1073741819.
                o.status = static_cast<int>(code);
            }
            ::CloseHandle(process.hThread);
            ::CloseHandle(process.hProcess);
        }
        ::CloseHandle(in);
        // Joined after this process has closed its read end: with no reader left, a write still
        // waiting fails and the thread can finish. This also holds when the process did not start.
        if (writer.joinable()) {
            writer.join();
        }
        ::CloseHandle(out);
        if (!merged) {
            ::CloseHandle(err);
        }
    }
    // When the process did not start, started stays false and the files made for it are read all
    // the same.
    o.out = ReadFileBytes(out_path);
    if (!merged) {
        o.err = ReadFileBytes(err_path);
    }
    return o;
}

}  // namespace twnalo::testing_support
