#pragma once
// Whether two paths name one file, told by the file itself and not by its
// name: a hard link, a symbolic link, another spelling of the folder or of
// the letter case all name the same file. On POSIX the device and inode
// (stat, links followed); on Windows the volume's serial number and the
// file index (GetFileInformationByHandle).

#include <string>

namespace twnalo {

// True when a and b (UTF-8) both name an existing file, and the same one;
// false when either does not exist or cannot be looked at.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace twnalo
