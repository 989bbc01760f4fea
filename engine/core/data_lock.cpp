#include "engine/core/data_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pe {

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& lockFile) {
    fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A directory we may not write in still holds the lock file of an earlier run: a lock taken on a
    // read-only open keeps out a second copy just the same.
    const bool writable = fd_ >= 0;
    if (!writable) fd_ = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        detail_ = std::strerror(errno);
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        state_ = error == EWOULDBLOCK ? State::Busy : State::Unavailable;
        if (state_ == State::Busy) {
            char holder[32] = {};
            const ssize_t n = ::pread(fd_, holder, sizeof holder - 1, 0);
            detail_ = n > 0 ? std::string(holder, static_cast<std::size_t>(n)) : std::string();
            while (!detail_.empty() && (detail_.back() == '\n' || detail_.back() == ' ')) detail_.pop_back();
        } else {
            detail_ = std::strerror(error);
        }
        ::close(fd_);
        fd_ = -1;
        return;
    }
    state_ = State::Held;
    if (writable) {
        const std::string pid = std::to_string(::getpid()) + "\n";
        // The id is only for the refusal message: a failed write leaves the lock as good.
        if (::ftruncate(fd_, 0) == 0 && ::pwrite(fd_, pid.data(), pid.size(), 0) < 0) detail_.clear();
    }
}

DataDirectoryLock::~DataDirectoryLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the file releases the lock
}

}  // namespace pe
