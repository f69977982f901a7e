#include "workbench/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <thread>

#include "workbench/Errors.h"

namespace qor {

std::string lockFileFor(const std::string& path) {
    std::filesystem::path p(path);
    return (p.parent_path() / ("." + p.filename().string() + ".lock")).string();
}

FileLock::FileLock(const std::string& lockPath, const std::string& what, bool createFile,
                   std::chrono::milliseconds wait) {
    // Never through a link: the lock file is ours alone.
    fd_ = ::open(lockPath.c_str(), O_RDWR | (createFile ? O_CREAT : 0) | O_NOFOLLOW | O_CLOEXEC,
                 0666);
    if (fd_ < 0) return;
    const auto until = std::chrono::steady_clock::now() + wait;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            // A file system without locks: as good as no lock file.
            ::close(fd_);
            fd_ = -1;
            return;
        }
        if (std::chrono::steady_clock::now() >= until) {
            ::close(fd_);
            fd_ = -1;
            throw UserError("\"" + what +
                            "\" is being changed by another copy of the program. Try again in "
                            "a moment; nothing was changed.");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace qor
