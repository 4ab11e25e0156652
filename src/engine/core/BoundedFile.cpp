/*
 * Reads a file or an open descriptor into a string or byte vector, up to a limit. Both path
 * overloads share readPath, which opens the file, judges its type and size from the descriptor and
 * then hands it to readAll. readDescriptor goes straight to readAll, without those checks, and
 * leaves closing to the caller. The output holds data only when the status is Ok; old contents are
 * dropped and a partial read is cleared.
 */
#include "engine/core/BoundedFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

using Result = BoundedFile::Result;
using Status = BoundedFile::Status;

Result failure(Status status, std::string error) {
    return {status, std::move(error)};
}

Result tooLarge(std::size_t limit) {
    return failure(Status::TooLarge, "larger than " + std::to_string(limit) + " bytes");
}

// Uses the current errno, so it has to run before a later call such as close can change it.
std::string errnoText(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// Reads until the end, or until more than `limit` bytes have come, so an endless source
// such as /dev/zero stops at the limit.
template <class Bytes>
Result readAll(int fd, std::size_t limit, Bytes& out) {
    out.clear();
    char buf[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal arrived before any data did; nothing was lost, so the read is tried again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            out.clear();
            return failure(Status::Failed, errnoText("cannot read"));
        }
        if (n == 0) {
            return {Status::Ok, {}};
        }
        // Tested before appending, so `out` never grows past the limit. With limit 10 and 8 bytes
        // held, 2 more are accepted, but 3 more end in TooLarge.
        if (out.size() + static_cast<std::size_t>(n) > limit) {
            out.clear();
            return tooLarge(limit);
        }
        out.insert(out.end(), buf, buf + n);
    }
}

template <class Bytes>
Result readPath(const std::string& path, std::size_t limit, Bytes& out, BoundedFile::Kind kind) {
    out.clear();
    const bool regularOnly = kind == BoundedFile::Kind::RegularOnly;
    // O_NONBLOCK lets the open of a pipe without a writer return at once, so its type can be
    // checked below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return failure(Status::Missing, "no such file");
        }
        return failure(Status::Failed, errnoText("cannot open"));
    }
    struct stat st {};
    Result result;
    // Asking the descriptor, not the path, describes the very file that will be read, even if the
    // path is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        result = failure(Status::Failed, errnoText("cannot open"));
    } else if (S_ISDIR(st.st_mode)) {
        result = failure(Status::NotAFile, "a folder, not a file");
    } else if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) {
        result = failure(Status::NotAFile, "a pipe or socket, not a file");
    } else if (regularOnly && !S_ISREG(st.st_mode)) {
        result = failure(Status::NotAFile, "not a regular file");
    } else if (S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) > limit) {
        // Refused by its size: a sparse gigabyte is never read.
        result = tooLarge(limit);
    } else if (!S_ISREG(st.st_mode) && ::fcntl(fd, F_SETFL, 0) != 0) {
        // A device (a terminal) is read as it comes, waiting for input like standard input.
        result = failure(Status::Failed, errnoText("cannot read"));
    } else {
        // The limit is enforced again here, since a regular file can grow after fstat and a device
        // was not checked by size.
        result = readAll(fd, limit, out);
    }
    ::close(fd);
    return result;
}

} // namespace

Result BoundedFile::read(const std::string& path, std::size_t limit, std::string& out, Kind kind) {
    return readPath(path, limit, out, kind);
}

Result BoundedFile::read(const std::string& path, std::size_t limit, std::vector<std::uint8_t>& out,
                         Kind kind) {
    return readPath(path, limit, out, kind);
}

Result BoundedFile::readDescriptor(int fd, std::size_t limit, std::string& out) {
    return readAll(fd, limit, out);
}

} // namespace engine
