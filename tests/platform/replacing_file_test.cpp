#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/file_write.h"
#include "platform/places.h"
#include "support/named_pipe.h"
#include "support/process.h"
#include "support/temp_dir.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#endif

namespace twnalo {

void PrintTo(WriteFailure failure, std::ostream* os)
{
    *os << (failure == WriteFailure::kNone       ? "kNone"
            : failure == WriteFailure::kDiskFull ? "kDiskFull"
            : failure == WriteFailure::kTooLarge ? "kTooLarge"
            : failure == WriteFailure::kNoDevice ? "kNoDevice"
                                                 : "kOther");
}

namespace {

namespace fs = std::filesystem;
using testing_support::NamedPipeReader;
using testing_support::PathFromUtf8;
using testing_support::ProcessOutcome;
using testing_support::ReadFileBytes;
using testing_support::RunProcess;
using testing_support::TempDir;
using testing_support::Utf8Path;

// The names in folder, to see that no temporary is left.
std::size_t entries(const fs::path& folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// One entry of a folder, as far as a write may change it.
struct Entry {
    std::string path;  // below the folder
    fs::file_type type;
    fs::perms perms;
    std::string bytes;  // a regular file's
    bool operator==(const Entry&) const = default;
};

void PrintTo(const Entry& entry, std::ostream* os)
{
    *os << entry.path << " (type " << static_cast<int>(entry.type) << ", mode " << std::oct
        << static_cast<unsigned>(entry.perms) << std::dec << ", \"" << entry.bytes << "\")";
}

// Everything in folder, to see that nothing was added, removed, replaced or
// changed; a pipe or a device is only named, never read.
std::vector<Entry> snapshot(const fs::path& folder)
{
    std::vector<Entry> all;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
        const fs::file_status status = e.symlink_status();
        all.push_back({Utf8Path(fs::relative(e.path(), folder)), status.type(), status.permissions(),
                       status.type() == fs::file_type::regular ? ReadFileBytes(e.path()) : std::string()});
    }
    std::sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) { return a.path < b.path; });
    return all;
}

// The type of what path names, a link not followed.
fs::file_type type_of(const std::string& path)
{
    std::error_code ec;
    return fs::symlink_status(PathFromUtf8(path), ec).type();
}

// The current folder moved to folder for one scope, so that a name without
// a folder lands there, and so would a device's name taken for a file's.
class InFolder {
public:
    explicit InFolder(const fs::path& folder) : old_(fs::current_path()) { fs::current_path(folder); }
    ~InFolder()
    {
        std::error_code ec;
        fs::current_path(old_, ec);
    }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    fs::path old_;
};

// A device that ReplacingFile writes in place, and how writing into it ends.
struct Device {
    const char* what;
    std::string (*make)(const fs::path& folder);  // its path; empty where the system has none
    WriteFailure failure;
};

// A way a run is stopped from outside while its output is open.
struct Stop {
    const char* what;
    void (*stop)();  // ends this process, the output still open
    int ended;       // the signal that then ends it (POSIX), or its exit code (Windows)
};

// A system error code and the kind of failure it stands for.
struct ErrorCase {
    const char* what;
    int error;
    WriteFailure failure;
};

// ---- Each system's rows of the tables below ----
#ifdef _WIN32

const Device kDevices[] = {
    {"NUL", [](const fs::path&) { return std::string("NUL"); }, WriteFailure::kNone},
    {"\\\\.\\NUL", [](const fs::path&) { return std::string("\\\\.\\NUL"); }, WriteFailure::kNone},
};

void take_stops_as_a_run_does() {}
void terminate() { ::TerminateProcess(::GetCurrentProcess(), 3); }
void exit_as_ctrl_c_does() { ::ExitProcess(STATUS_CONTROL_C_EXIT); }
const Stop kStops[] = {
    {"TerminateProcess, as a kill or a closed console", terminate, 3},
    {"ExitProcess, as Ctrl+C's default handler", exit_as_ctrl_c_does, static_cast<int>(STATUS_CONTROL_C_EXIT)},
};
int how_it_ended(const ProcessOutcome& run) { return run.status; }

const ErrorCase kErrorCases[] = {
    {"ERROR_DISK_FULL", ERROR_DISK_FULL, WriteFailure::kDiskFull},
    {"ERROR_HANDLE_DISK_FULL", ERROR_HANDLE_DISK_FULL, WriteFailure::kDiskFull},
    {"ERROR_DISK_QUOTA_EXCEEDED", 1295, WriteFailure::kDiskFull},
    {"ERROR_ACCESS_DENIED", ERROR_ACCESS_DENIED, WriteFailure::kOther},
    {"ERROR_WRITE_FAULT", ERROR_WRITE_FAULT, WriteFailure::kOther},
    {"ERROR_FILE_TOO_LARGE", ERROR_FILE_TOO_LARGE, WriteFailure::kTooLarge},
    {"no error", 0, WriteFailure::kOther},
};

#else

// A character device with the numbers of system_device, made where a fault
// cannot harm the system's own: as root, a node of its own in folder (a root
// that replaced /dev/null would break the machine); else the system's, which
// a user cannot replace. Empty where there is none.
std::string character_device(const fs::path& folder, const char* system_device)
{
    struct stat st {};
    if (::stat(system_device, &st) != 0 || !S_ISCHR(st.st_mode)) {
        return {};
    }
    if (::geteuid() != 0) {
        return system_device;
    }
    const fs::path node = folder / fs::path(system_device).filename();
    return ::mknod(node.c_str(), S_IFCHR | 0666, st.st_rdev) == 0 ? Utf8Path(node) : std::string();
}

const Device kDevices[] = {
    {"a null device", [](const fs::path& folder) { return character_device(folder, "/dev/null"); },
     WriteFailure::kNone},
    {"a symbolic link to a null device",
     [](const fs::path& folder) {
         const std::string device = character_device(folder, "/dev/null");
         if (device.empty()) {
             return device;
         }
         fs::create_symlink(PathFromUtf8(device), folder / "link");
         return Utf8Path(folder / "link");
     },
     WriteFailure::kNone},
    {"a full device, as a full disk", [](const fs::path& folder) { return character_device(folder, "/dev/full"); },
     WriteFailure::kDiskFull},
};

// The signals that end a process, each stopping a run in kStops.
const int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP,    SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1,
                              SIGUSR2, SIGXCPU, SIGVTALRM, SIGPROF, SIGABRT};

// The signals at their default actions, as in a run in a shell's
// foreground: a test run in the background may have SIGINT ignored. No
// core file is left by those that would write one.
void take_stops_as_a_run_does()
{
    for (const int signal_number : kEndingSignals) {
        std::signal(signal_number, SIG_DFL);
    }
    std::signal(SIGRTMIN, SIG_DFL);
    const struct rlimit no_core {0, 0};
    ::setrlimit(RLIMIT_CORE, &no_core);
}
template <int kSignal>
void raise_signal()
{
    std::raise(kSignal);
}
void raise_first_real_time_signal() { std::raise(SIGRTMIN); }
const Stop kStops[] = {
    {"SIGINT", raise_signal<SIGINT>, SIGINT},
    {"SIGTERM", raise_signal<SIGTERM>, SIGTERM},
    {"SIGHUP", raise_signal<SIGHUP>, SIGHUP},
    {"SIGQUIT", raise_signal<SIGQUIT>, SIGQUIT},
    {"SIGPIPE, a reader gone", raise_signal<SIGPIPE>, SIGPIPE},
    {"SIGALRM", raise_signal<SIGALRM>, SIGALRM},
    {"SIGUSR1", raise_signal<SIGUSR1>, SIGUSR1},
    {"SIGUSR2", raise_signal<SIGUSR2>, SIGUSR2},
    {"SIGXCPU, past ulimit -t", raise_signal<SIGXCPU>, SIGXCPU},
    {"SIGVTALRM", raise_signal<SIGVTALRM>, SIGVTALRM},
    {"SIGPROF", raise_signal<SIGPROF>, SIGPROF},
    {"SIGABRT", raise_signal<SIGABRT>, SIGABRT},
    {"SIGRTMIN", raise_first_real_time_signal, 0},  // its number is the C library's: ended checked as nonzero
};
int how_it_ended(const ProcessOutcome& run) { return run.signal; }

const ErrorCase kErrorCases[] = {
    {"ENOSPC", ENOSPC, WriteFailure::kDiskFull},
    {"EDQUOT", EDQUOT, WriteFailure::kDiskFull},
    {"EACCES", EACCES, WriteFailure::kOther},
    {"EIO", EIO, WriteFailure::kOther},
    {"EFBIG, past ulimit -f", EFBIG, WriteFailure::kTooLarge},
    {"no error", 0, WriteFailure::kOther},
};

#endif
// ---- The tables, the same on every system ----

TEST(ReplacingFile, TakesThePlaceOfTheFileOnlyOnCommit)
{
    struct Case {
        const char* what;
        const char* old_content;  // null: no file
        bool commit;
        const char* expected;  // null: no file
    };
    const Case cases[] = {
        {"a new file, committed", nullptr, true, "first\nsecond\n"},
        {"an old file, committed", "old\n", true, "first\nsecond\n"},
        {"an old file, not committed", "old\n", false, "old\n"},
        {"no file, not committed", nullptr, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TempDir dir;
        const fs::path path = dir.path() / fs::path(u8"出力.csv");
        if (c.old_content != nullptr) {
            std::ofstream(path, std::ios::binary) << c.old_content;
        }
        {
            ReplacingFile file(Utf8Path(path));
            ASSERT_TRUE(file.Ok());
            EXPECT_TRUE(file.Write("first\n"));
            EXPECT_TRUE(file.Write("second\n"));
            if (c.commit) {
                EXPECT_TRUE(file.Commit());
            }
            EXPECT_EQ(file.Failure(), WriteFailure::kNone);
        }
        EXPECT_EQ(fs::exists(path), c.expected != nullptr);
        if (c.expected != nullptr) {
            EXPECT_EQ(ReadFileBytes(path), c.expected);
        }
        EXPECT_EQ(entries(dir.path()), c.expected != nullptr ? 1u : 0u) << "a temporary was left";
    }
}

TEST(ReplacingFile, ReplacesAFileNamedWithoutAFolder)
{
    const TempDir dir;
    const InFolder in(dir.path());
    dir.write("out.csv", "old\n");
    {
        ReplacingFile file("out.csv");
        ASSERT_TRUE(file.Ok());
        EXPECT_TRUE(file.Write("new\n"));
        EXPECT_TRUE(file.Commit());
    }
    EXPECT_EQ(ReadFileBytes(dir.path() / "out.csv"), "new\n");
    EXPECT_EQ(entries(dir.path()), 1u) << "a temporary was left";
}

TEST(ReplacingFile, FailsInAFolderThatIsNotThere)
{
    const TempDir dir;
    ReplacingFile file(Utf8Path(dir.path() / "missing" / "out.csv"));
    EXPECT_FALSE(file.Ok());
    EXPECT_EQ(file.Failure(), WriteFailure::kOther);
    EXPECT_FALSE(file.Write("x"));
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(entries(dir.path()), 0u);
}

// What a failure finds at the output's path. Every name made begins with
// the output's name; the temporary's does not.
void make_old_file(const fs::path& path) { std::ofstream(path, std::ios::binary) << "old\n"; }
void make_read_only_file(const fs::path& path)
{
    make_old_file(path);
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}
void make_folder(const fs::path& path)
{
    fs::create_directory(path);
    std::ofstream(path / "kept.csv", std::ios::binary) << "kept\n";
}
void replace_by_folder(const fs::path& path)
{
    fs::remove(path);
    make_folder(path);
}

TEST(ReplacingFile, AFailureLeavesWhatWasThereAndNoTemporary)
{
    struct Case {
        const char* what;
        void (*before_open)(const fs::path& path);
        void (*before_commit)(const fs::path& path);  // null: the open fails
    };
    const Case cases[] = {
        {"a file without write permission", make_read_only_file, nullptr},
        {"a folder", make_folder, nullptr},
        {"a folder put in the file's place before Commit", make_old_file, replace_by_folder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TempDir dir;
        const fs::path path = dir.path() / "out.csv";
        c.before_open(path);
        std::vector<Entry> expected = snapshot(dir.path());
        {
            ReplacingFile file(Utf8Path(path));
            if (c.before_commit == nullptr) {
                EXPECT_FALSE(file.Ok());
            } else {
                ASSERT_TRUE(file.Ok());
                EXPECT_TRUE(file.Write("new\n"));
                c.before_commit(path);
                expected = snapshot(dir.path());
                std::erase_if(expected, [](const Entry& e) { return !e.path.starts_with("out.csv"); });
            }
            EXPECT_FALSE(file.Write("new\n") && file.Commit());
            EXPECT_EQ(file.Failure(), WriteFailure::kOther);
        }
        EXPECT_EQ(snapshot(dir.path()), expected);
    }
}

TEST(ReplacingFile, WritesIntoADeviceInPlace)
{
    for (const Device& d : kDevices) {
        SCOPED_TRACE(d.what);
        const TempDir dir;
        const InFolder in(dir.path());
        const std::string path = d.make(dir.path());
        if (path.empty()) {
            std::cout << d.what << ": none on this system, not tested\n";
            continue;
        }
        const std::vector<Entry> before = snapshot(dir.path());
        const fs::file_type type = type_of(path);
        {
            ReplacingFile file(path);
            ASSERT_TRUE(file.Ok());
            EXPECT_EQ(file.Write("line\n") && file.Commit(), d.failure == WriteFailure::kNone);
            EXPECT_EQ(file.Failure(), d.failure);
        }
        EXPECT_EQ(type_of(path), type) << "the device was replaced";
        EXPECT_EQ(snapshot(dir.path()), before) << "a file was made or replaced";
    }
}

TEST(ReplacingFile, WritesIntoAPipeInPlace)
{
    const TempDir dir;
    const InFolder in(dir.path());
    NamedPipeReader pipe(dir.path());
    const std::vector<Entry> before = snapshot(dir.path());
    {
        // Its open waits for the reader, there already.
        ReplacingFile file(pipe.path());
        ASSERT_TRUE(file.Ok());
        EXPECT_TRUE(file.Write("first\n"));
        EXPECT_TRUE(file.Write("second\n"));
        EXPECT_TRUE(file.Commit());
    }
    EXPECT_EQ(pipe.Read(), "first\nsecond\n");
    EXPECT_EQ(snapshot(dir.path()), before) << "the pipe was replaced, or a file made";
}

#ifdef _WIN32
// A pipe that another writer holds does not open: its failure says so, as
// the message of a console that is not there (CON under wine) does.
TEST(ReplacingFile, APipeInUseIsADeviceThatDoesNotOpen)
{
    const TempDir dir;
    NamedPipeReader pipe(dir.path());
    ReplacingFile first(pipe.path());
    ASSERT_TRUE(first.Ok());
    {
        ReplacingFile second(pipe.path());
        EXPECT_FALSE(second.Ok());
        EXPECT_EQ(second.Failure(), WriteFailure::kNoDevice);
        EXPECT_EQ(WhyNotWritten(pipe.path(), second.Failure()), WriteRefusal::kDevice);
    }
    EXPECT_TRUE(first.Write("first\n") && first.Commit());
    EXPECT_EQ(pipe.Read(), "first\n");
}
#endif

// The run that AStoppedRunLeavesTheOldFileAndNoTemporary stops, as a process
// of its own: this test program again, told by the environment to make that
// run instead of its tests (main, below), with the output's path and the
// stop's row.
constexpr char kStoppedOutput[] = "TWNALO_TEST_STOPPED_OUTPUT";
constexpr char kStopRow[] = "TWNALO_TEST_STOP_ROW";

// Writes into output until the stop of the row ends the process, the output
// still open. Returns (a failure, with its reason on standard error) only
// when it could not get that far.
int stopped_run(const char* output, const char* row)
{
    const auto failed = [](const char* why) {
        std::cerr << why << '\n';
        return 2;
    };
    const int index = std::atoi(row);
    if (index < 0 || static_cast<std::size_t>(index) >= std::size(kStops)) {
        return failed("no such stop");
    }
    const Stop& stop = kStops[index];
    take_stops_as_a_run_does();
    ReplacingFile file(output);
    if (!file.Ok() || !file.Write("new\n")) {
        return failed("the output cannot be written");
    }
    if (entries(PathFromUtf8(output).parent_path()) != 2u) {
        return failed("no temporary to leave");
    }
    stop.stop();
    return failed("the stop did not end the run");
}

TEST(ReplacingFile, AStoppedRunLeavesTheOldFileAndNoTemporary)
{
    for (std::size_t row = 0; row < std::size(kStops); ++row) {
        const Stop& stop = kStops[row];
        SCOPED_TRACE(stop.what);
        const TempDir dir;
        const fs::path path = dir.write("out.csv", "old\n");
        const ProcessOutcome run =
            RunProcess(PathFromUtf8(ExecutablePath()), {},
                       {{kStoppedOutput, Utf8Path(path)}, {kStopRow, std::to_string(row)}}, true);
        ASSERT_TRUE(run.started);
#ifndef _WIN32
        const int ended = stop.ended == 0 ? SIGRTMIN : stop.ended;
#else
        const int ended = stop.ended;
#endif
        EXPECT_EQ(how_it_ended(run), ended) << run.out;
        EXPECT_EQ(ReadFileBytes(path), "old\n");
        EXPECT_EQ(entries(dir.path()), 1u) << "a temporary was left";
    }
}

#ifndef _WIN32
// A write past the file-size limit (ulimit -f) is a failure of the write,
// not the end of the process: run as a process of its own with the limit.
constexpr char kLimitedOutput[] = "TWNALO_TEST_LIMITED_OUTPUT";

// The run itself, in the child: 0 when the write failed as too large and
// nothing was committed.
int limited_run(const char* output)
{
    std::signal(SIGXFSZ, SIG_DFL);
    const struct rlimit limit {4, 4};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        std::cerr << "the limit cannot be set\n";
        return 2;
    }
    ReplacingFile file(output);
    if (!file.Ok()) {
        std::cerr << "the output cannot be opened\n";
        return 2;
    }
    if (file.Write("more than four bytes\n")) {
        std::cerr << "the write past the limit succeeded\n";
        return 1;
    }
    if (file.Failure() != WriteFailure::kTooLarge) {
        std::cerr << "the write failed, but not as too large\n";
        return 1;
    }
    if (file.Commit()) {
        std::cerr << "the failed output was committed\n";
        return 1;
    }
    return 0;
}

TEST(ReplacingFile, AWritePastTheFileSizeLimitFailsAsTooLarge)
{
    const TempDir dir;
    const fs::path path = dir.write("out.csv", "old\n");
    const ProcessOutcome run =
        RunProcess(PathFromUtf8(ExecutablePath()), {}, {{kLimitedOutput, Utf8Path(path)}}, true);
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.signal, 0) << run.out;
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(ReadFileBytes(path), "old\n");
    EXPECT_EQ(entries(dir.path()), 1u) << "a temporary was left";
}
#endif

TEST(WriteFailureFromError, TellsAFullDiskFromAnyOtherFailure)
{
    for (const ErrorCase& c : kErrorCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WriteFailureFromError(c.error), c.failure);
    }
}

#ifndef _WIN32
// Permission bits and owners are POSIX's; on Windows, ReplaceFileW keeps the
// file's attributes and access rules.
TEST(ReplacingFile, KeepsTheModeAndOwnerOfTheFileItReplaces)
{
    struct Case {
        const char* what;
        mode_t old_mode;  // 0: no old file
        mode_t umask;
        mode_t expected;
    };
    const Case cases[] = {
        {"0600 stays 0600", 0600, 022, 0600},
        {"0640 stays 0640", 0640, 022, 0640},
        {"0604 stays 0604 under umask 077", 0604, 077, 0604},
        {"0755 stays 0755 under umask 077", 0755, 077, 0755},
        {"a new file under umask 022", 0, 022, 0644},
        {"a new file under umask 027", 0, 027, 0640},
    };
    // Only root can give a file to someone else, and get it back.
    const bool other_owner = ::geteuid() == 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TempDir dir;
        const fs::path path = dir.path() / "out.csv";
        if (c.old_mode != 0) {
            dir.write("out.csv", "old\n");
            ASSERT_EQ(::chmod(path.c_str(), c.old_mode), 0);
            ASSERT_TRUE(!other_owner || ::chown(path.c_str(), 1234, 5678) == 0);
        }
        const mode_t umask = ::umask(c.umask);
        bool committed = false;
        {
            ReplacingFile file(Utf8Path(path));
            committed = file.Write("new\n") && file.Commit();
        }
        ::umask(umask);
        EXPECT_TRUE(committed);
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.expected) << std::oct << (st.st_mode & 07777);
        if (other_owner && c.old_mode != 0) {
            EXPECT_EQ(st.st_uid, 1234u);
            EXPECT_EQ(st.st_gid, 5678u);
        }
        EXPECT_EQ(ReadFileBytes(path), "new\n");
        EXPECT_EQ(entries(dir.path()), 1u) << "a temporary was left";
    }
}
#endif

}  // namespace
}  // namespace twnalo

int main(int argc, char** argv)
{
    const char* output = std::getenv(twnalo::kStoppedOutput);
    const char* row = std::getenv(twnalo::kStopRow);
    if (output != nullptr && row != nullptr) {
        return twnalo::stopped_run(output, row);
    }
#ifndef _WIN32
    if (const char* limited = std::getenv(twnalo::kLimitedOutput)) {
        return twnalo::limited_run(limited);
    }
#endif
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
