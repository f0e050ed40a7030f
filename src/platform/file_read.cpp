/*
 * Reads files through WithFile, which hands a callback the size and a reader and closes the file
 * when the callback returns. The two whole-file readers share one growing-buffer loop and differ
 * in what a read error means: one keeps the bytes read so far, the other drops them. The last two
 * pass the reader on to the caller, with no size bound.
 */
#include "platform/file_read.h"

#include <algorithm>

#include "platform/file_read_system.h"

namespace twnalo {
namespace {

FileRead read_regular_file(const std::string& path, std::size_t max_bytes, std::string& bytes, bool& read_error)
{
    // Reset first, since WithFile may return without calling the lambda.
    read_error = false;
    bytes.clear();
    return WithFile(path, FileKinds::kRegular, [&](unsigned long long size, bool, const ReadSome& read_some) {
        if (size > max_bytes) {
            return FileRead::kTooLarge;
        }
        // The size is a hint: the file may grow or shrink while it is read,
        // and files of /proc tell 0. One byte more than the bound tells
        // growth past it.
        bytes.resize(static_cast<std::size_t>(size) + 1);
        std::size_t held = 0;
        for (;;) {
            if (held == bytes.size()) {
                if (held > max_bytes) {
                    bytes.clear();
                    return FileRead::kTooLarge;
                }
                // From a size of 0 the buffer grows 1, 4098, 12292 bytes, capped at max_bytes + 1.
                bytes.resize(std::min(max_bytes + 1, held * 2 + 4096));
            }
            const std::ptrdiff_t n = read_some(bytes.data() + held, bytes.size() - held);
            if (n <= 0) {
                // The result is still kRead after an error; only this flag tells it from the end.
                read_error = n < 0;
                break;
            }
            held += static_cast<std::size_t>(n);
        }
        bytes.resize(held);
        return FileRead::kRead;
    });
}

}  // namespace

FileRead ReadRegularFile(const std::string& path, std::size_t max_bytes, std::string& bytes)
{
    bool read_error = false;
    // A read error ends the text as the end does.
    return read_regular_file(path, max_bytes, bytes, read_error);
}

FileRead ReadWholeRegularFile(const std::string& path, std::size_t max_bytes, std::string& bytes)
{
    bool read_error = false;
    const FileRead read = read_regular_file(path, max_bytes, bytes, read_error);
    // read is kRead here although bytes may be cut short, so both are replaced.
    if (read_error) {
        bytes.clear();
        return FileRead::kCannotOpen;
    }
    return read;
}

FileRead ReadRegularFileBy(const std::string& path, const std::function<FileRead(const ReadSome& read_some)>& read)
{
    return WithFile(path, FileKinds::kRegular,
                    [&](unsigned long long, bool, const ReadSome& read_some) { return read(read_some); });
}

FileRead ReadFileOrStreamBy(const std::string& path,
                            const std::function<FileRead(const ReadSome& read_some, bool regular)>& read)
{
    return WithFile(path, FileKinds::kStreamsToo, [&](unsigned long long, bool regular, const ReadSome& read_some) {
        return read(read_some, regular);
    });
}

}  // namespace twnalo
