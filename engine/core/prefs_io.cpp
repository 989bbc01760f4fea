/*
 * Reads and writes whole files through POSIX calls so that a finished write survives a power cut.
 * A write first makes sure the target's folder exists, fills and syncs a temporary file, renames
 * it into place and syncs the folder. Failures come back as false, with the reason in the caller's
 * string.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/pref_store_io.h"

namespace pe {
namespace fs = std::filesystem;

namespace {

std::string Describe(std::string_view step, const fs::path& path, int err) {
    return Fmt("{} {}: {}", step, path.string(), std::strerror(err));
}

// A bare file name has an empty parent, which open() would reject, so it becomes ".".
fs::path DirectoryOf(const fs::path& file) {
    fs::path parent = file.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

// write() may take fewer bytes than offered: if 4 of 10 go out, the loop offers the other 6.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

bool SyncDirectory(const fs::path& dir, std::string& error) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = Describe("opening directory", dir, errno);
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    // Recorded before close(), which may change errno.
    if (!ok) error = Describe("syncing directory", dir, errno);
    ::close(fd);
    return ok;
}

bool CreateDirectoriesDurably(const fs::path& dir, std::string& error) {
    if (dir.empty()) return true;
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;

    // Walk up to the first folder that exists, then create downwards, syncing each parent as it changes.
    std::vector<fs::path> missing;
    // With only "a" present, "a/b/c" collects "a/b/c" and "a/b"; the reverse pass then creates
    // "a/b" first.
    for (fs::path at = dir; !at.empty() && !fs::exists(at, ec); at = at.parent_path()) {
        missing.push_back(at);
        // The root is its own parent, so without this the walk would never end there.
        if (at == at.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // False without an error code means the folder is already there, which is fine.
        if (!fs::create_directory(*it, ec) && ec) {
            error = Fmt("creating directory {}: {}", it->string(), ec.message());
            return false;
        }
        if (!SyncDirectory(DirectoryOf(*it), error)) return false;
    }
    if (!fs::is_directory(dir, ec)) {
        error = Fmt("{} exists and is not a directory", dir.string());
        return false;
    }
    return true;
}

bool ReadWholeFile(const fs::path& file, std::string& bytes, std::string& error) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = Describe("opening", file, errno);
        return false;
    }
    bytes.clear();
    char buffer[16384];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            error = Describe("reading", file, errno);
            ::close(fd);
            return false;
        }
        bytes.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return true;
}

bool WriteFileAtomically(const fs::path& file, std::string_view bytes, std::string& error) {
    fs::path dir = DirectoryOf(file);
    if (!CreateDirectoriesDurably(dir, error)) return false;

    fs::path temp = file;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Describe("creating", temp, errno);
        return false;
    }
    // The message is built first because close() and unlink() may overwrite errno.
    auto fail = [&](std::string_view step) {
        error = Describe(step, temp, errno);
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return false;
    };
    if (!WriteAll(fd, bytes)) return fail("writing");
    // Syncing before the rename keeps the final name from pointing at data that never reached the
    // disk.
    if (::fsync(fd) != 0) return fail("syncing");
    int closed = ::close(fd);
    // Marks the descriptor as gone so that fail() does not close it twice.
    fd = -1;
    if (closed != 0) return fail("closing");
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        error = Fmt("renaming {} to {}: {}", temp.string(), file.string(), std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    return SyncDirectory(dir, error);
}

}  // namespace pe
