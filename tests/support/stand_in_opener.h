#pragma once
// A stand-in for the desktop's opener: an xdg-open first on PATH that
// records the arguments it is handed, and a temporary folder of its own
// (TMPDIR), so that a test sees which file would have been opened without
// starting a browser. POSIX only, as xdg-open is.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace twnalo::testing_support {

class StandInOpener {
public:
    // One that records its arguments and then exits with exit_status (3:
    // xdg-open's "no method available").
    explicit StandInOpener(int exit_status = 0)
    {
        std::filesystem::create_directories(dir_.path() / "bin");
        std::filesystem::create_directories(temporary_);
        // Its arguments, each ended by a NUL, in a file that appears whole.
        std::ofstream(opener_) << "#!/bin/sh\n"
                                  "for a; do printf '%s\\0' \"$a\"; done > '" << record_.string() << ".part'\n"
                                  "/bin/mv '" << record_.string() << ".part' '" << record_.string() << "'\n"
                                  "exit " << exit_status << "\n";
        std::filesystem::permissions(opener_, std::filesystem::perms::owner_all);
    }

    // The folder the test may use for files of its own.
    const std::filesystem::path& Folder() const { return dir_.path(); }
    // TMPDIR while the stand-in lives.
    const std::filesystem::path& Temporary() const { return temporary_; }

    // The stand-in itself, whose bits a test may take away.
    const std::filesystem::path& Opener() const { return opener_; }
    // Whether the opener has run yet.
    bool Ran() const { return std::filesystem::exists(record_); }

    // What the opener was handed, once it has run: it runs on its own, not
    // waited for, so this waits up to 10 s for its record.
    std::string Recorded() const
    {
        for (int i = 0; i < 1000 && !std::filesystem::exists(record_); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return std::filesystem::exists(record_) ? ReadFileBytes(record_) : "(the opener never ran)";
    }

private:
    TempDir dir_;
    const std::filesystem::path temporary_ = dir_.path() / "tmp";
    const std::filesystem::path opener_ = dir_.path() / "bin" / "xdg-open";
    const std::filesystem::path record_ = dir_.path() / "record";
    ScopedEnv path_{"PATH", (dir_.path() / "bin").c_str()};
    ScopedEnv tmpdir_{"TMPDIR", temporary_.c_str()};
};

}  // namespace twnalo::testing_support
