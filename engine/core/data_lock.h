#pragma once
// An advisory lock on a data directory's lock file, so that two copies of a program never write one save
// at once. The lock belongs to the open file: it ends with this object, or with the process however it
// ends, and leaves no stale state behind.
#include <filesystem>
#include <string>

namespace pe {

class DataDirectoryLock {
  public:
    enum class State {
        Held,         // this object holds the lock
        Busy,         // another open of the file (another process) holds it
        Unavailable,  // the lock file cannot be opened at all (a missing or unreadable directory)
    };

    // Tries once, without waiting. The holder writes its process id into the file, so that a refused copy
    // can say who holds it.
    explicit DataDirectoryLock(const std::filesystem::path& lockFile);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    State state() const { return state_; }
    // Busy: the holder's process id as it wrote it (may be empty); Unavailable: why the file could not be
    // opened.
    const std::string& detail() const { return detail_; }

  private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string detail_;
};

}  // namespace pe
