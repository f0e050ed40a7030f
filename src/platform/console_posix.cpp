#include "platform/console.h"

#include <cstdio>
#include <string>

namespace twnalo {
namespace {

// Standard output's bytes not yet handed to the C library. A listing writes
// a row at a time, millions of them over a long range, and an fwrite a row
// (its lock, its buffer of a few KiB, a write(2) for each) costs more than
// making the row; the bytes go on in pieces of kPiece, each in few writes.
// Handed on a row at a time, the listing of 1900-2099 runs 1,753
// instructions a row beyond the start instead of 1,656
// (scripts/bench_instructions.sh), and 1 to 9999 into a pipe takes 23 ms
// instead of 15.
class Pending {
public:
    static constexpr std::size_t kPiece = std::size_t{1} << 16;

    ~Pending() { HandOver(); }  // what a return without a flush leaves, before exit flushes stdout

    void Add(std::string_view text)
    {
        bytes_ += text;
        if (bytes_.size() >= kPiece) {
            HandOver();
        }
    }

    void HandOver() noexcept
    {
        std::fwrite(bytes_.data(), 1, bytes_.size(), stdout);
        bytes_.clear();
    }

private:
    std::string bytes_;
};

Pending& pending()
{
    static Pending p;
    return p;
}

}  // namespace

std::vector<std::string> CommandLineArguments(int argc, char** argv)
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return args;
}

std::ptrdiff_t ReadStandardInput(char* data, std::size_t size)
{
    const std::size_t n = std::fread(data, 1, size, stdin);
    return n == 0 && std::ferror(stdin) ? -1 : static_cast<std::ptrdiff_t>(n);
}

void WriteStandardOutput(std::string_view text)
{
    pending().Add(text);
}

bool StandardOutputTakesCharacters()
{
    return false;
}

bool FlushStandardOutput()
{
    pending().HandOver();
    return std::fflush(stdout) == 0 && !std::ferror(stdout);
}

std::string_view ExitStatusExampleAsNamed()
{
    return "if nalo --date \"$(date +%F)\" >/dev/null; then echo holiday;\n"
           "elif [ $? -eq 1 ]; then echo 'no holiday'; else echo 'no answer'; fi";
}

void WriteErrorLine(std::string_view text) noexcept
{
    pending().HandOver();
    std::fflush(stdout);
    // One write a line: standard error is unbuffered, and a file of bad
    // lines makes a message a line for every year asked about.
    try {
        std::string line(text);
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stderr);
    } catch (...) {
        // Out of memory while reporting: the line in two writes.
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);
    }
    std::fflush(stderr);
}

}  // namespace twnalo
