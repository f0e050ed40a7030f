#pragma once
// A stream buffer whose reading fails after the bytes it was given, as a
// device error would.

#include <ios>
#include <streambuf>
#include <string>
#include <utility>

namespace twnalo::testing_support {

class FailingBuffer : public std::streambuf {
public:
    explicit FailingBuffer(std::string bytes) : bytes_(std::move(bytes))
    {
        setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size());
    }

protected:
    int_type underflow() override { throw std::ios_base::failure("device error"); }

private:
    std::string bytes_;
};

}  // namespace twnalo::testing_support
