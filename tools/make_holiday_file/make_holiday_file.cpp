// Writes the shipped holiday definition file. To regenerate it, from the
// source folder, without make:
//
//   cmake -S . -B build/holiday_file && cmake --build build/holiday_file --target make_holiday_file
//   build/holiday_file/tools/make_holiday_file/make_holiday_file data/Nalo_ja.csv
//
// With a path it writes the file only when every check passed, so a failed
// run leaves the shipped file as it was; without one it writes to standard
// output. The test holiday_file_test fails while data/Nalo_ja.csv differs
// from what this program makes.

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "holiday_file.h"
#include "platform/standard_streams.h"

namespace {

void write_file(const std::string& path, const std::string& bytes)
{
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            throw std::runtime_error("cannot write " + temporary);
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw std::runtime_error("cannot replace " + path);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    namespace hf = twnalo::holiday_file;
    twnalo::HoldStandardStreamsOpen();
    if (argc > 2) {
        std::cerr << "usage: make_holiday_file [output path]\n";
        return 2;
    }
    try {
        const std::string bytes = hf::make_holiday_file();
        if (argc == 2) {
            write_file(argv[1], bytes);
        } else {
            std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            std::cout.flush();
            if (!std::cout) {
                throw std::runtime_error("cannot write to standard output");
            }
        }
        const std::vector<hf::HolidayLine> lines = hf::file_lines();
        std::cerr << "make_holiday_file: " << lines.size() << " definition lines, "
                  << hf::count_listed_days(lines) << " days listed over " << twnalo::kFirstCoveredYear << "-"
                  << twnalo::kLastCoveredYear << "\n";
    } catch (const std::exception& e) {
        std::cerr << "make_holiday_file: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
