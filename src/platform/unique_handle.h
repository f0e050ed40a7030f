#pragma once
// One owner for a handle of the system: a file descriptor, an iconv
// descriptor, a locale; on Windows a file handle and the memory that a
// system call hands out to be freed by the caller. Traits name the handle's
// type, the value that stands for no handle, and how a handle is let go
// (FdTraits below).

#include <utility>

#ifdef _WIN32
#include <windows.h>
// After windows.h, whose types it uses: CoTaskMemFree.
#include <objbase.h>
#else
#include <unistd.h>

#include <cerrno>
#endif

namespace twnalo {

template <class Traits>
class UniqueHandle {
public:
    using Handle = typename Traits::Handle;

    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : handle_(std::move(handle)) {}
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept
    {
        reset(other.release());
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    ~UniqueHandle() { reset(); }

    const Handle& get() const noexcept { return handle_; }
    bool valid() const noexcept { return !(handle_ == Traits::none()); }

    // Gives the handle up without letting it go.
    Handle release() noexcept { return std::exchange(handle_, Traits::none()); }

    // Lets the held handle go and holds handle instead.
    void reset(Handle handle = Traits::none()) noexcept
    {
        Handle old = std::exchange(handle_, std::move(handle));
        if (!(old == Traits::none())) {
            Traits::close(old);
        }
    }

private:
    Handle handle_ = Traits::none();
};

#ifdef _WIN32
// Letting a handle go keeps the last error, which tells the failure that
// let it go.
struct FileHandleTraits {
    using Handle = HANDLE;
    static HANDLE none() { return INVALID_HANDLE_VALUE; }
    static void close(HANDLE h)
    {
        const DWORD error = ::GetLastError();
        ::CloseHandle(h);
        ::SetLastError(error);
    }
};

// A handle of a file, a pipe or a device, as CreateFileW gives it.
using UniqueFileHandle = UniqueHandle<FileHandleTraits>;

// Closes file now, to learn whether the last data written reached it.
inline bool CloseChecked(UniqueFileHandle& file) { return ::CloseHandle(file.release()) != 0; }

// The system's own handle of an open file.
using UniqueFile = UniqueFileHandle;

// Memory that a system call allocated for its caller, given back by Free
// (LocalFree for CommandLineToArgvW's, CoTaskMemFree for the shell's).
template <class T, auto Free>
struct SystemMemoryTraits {
    using Handle = T*;
    static constexpr T* none() { return nullptr; }
    static void close(T* p) { Free(p); }
};
template <class T>
using UniqueLocalMemory = UniqueHandle<SystemMemoryTraits<T, ::LocalFree>>;
template <class T>
using UniqueCoTaskMemory = UniqueHandle<SystemMemoryTraits<T, ::CoTaskMemFree>>;
#else
// Letting a descriptor go keeps errno, which tells the failure that let it go.
struct FdTraits {
    using Handle = int;
    static constexpr int none() { return -1; }
    static void close(int fd)
    {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
};

// An open file descriptor.
using UniqueFd = UniqueHandle<FdTraits>;

// Closes fd now, to learn whether the last data written reached the file.
inline bool CloseChecked(UniqueFd& fd) { return ::close(fd.release()) == 0; }

// The system's own handle of an open file.
using UniqueFile = UniqueFd;
#endif

}  // namespace twnalo
