#pragma once
// An advisory lock held while a file the program keeps for the user is read, changed and
// written back, so that two copies of the program (two windows, two students on one
// account) merge their changes instead of overwriting each other's.
#include <chrono>
#include <string>

namespace qor {

// The lock file that guards path: ".NAME.lock" beside it.
std::string lockFileFor(const std::string& path);

class FileLock {
public:
    // Waits until no other process holds lockPath, at most `wait`; then UserError saying
    // that what (the file's path, for the message) is in use. Where no lock file can be made
    // (a read-only folder) nothing can be written there either, and it goes on unlocked. A
    // reader passes createFile false: where no lock file exists, no change was ever made
    // under it, and reading leaves no trace in the folder.
    FileLock(const std::string& lockPath, const std::string& what, bool createFile = true,
             std::chrono::milliseconds wait = std::chrono::seconds(10));
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace qor
