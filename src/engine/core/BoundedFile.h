#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Reads whole files that come from outside (art packs, stored settings, scripts) only as far
// as a size limit, so that a huge, sparse or endless file costs an error, not the memory.
class BoundedFile {
public:
    enum class Status {
        Ok,
        Missing,  // nothing at the path (or a folder on the way is missing)
        NotAFile, // a folder, or (for regular files only) a device, pipe or socket
        TooLarge, // more than the limit; a regular file is refused by its size, unread
        Failed,   // could not be opened or read
    };
    // What a regular file may be; `AnyReadable` also takes pipes, devices and terminals
    // (a script from a pipe), read until the limit.
    enum class Kind { RegularOnly, AnyReadable };

    struct Result {
        Status status = Status::Failed;
        std::string error; // why, in a few words, for messages ("larger than 8388608 bytes")
        bool ok() const { return status == Status::Ok; }
    };

    // The bytes of the file at `path`, at most `limit` of them. Regular-only files are
    // opened without blocking, so a pipe or device at the path cannot hang the caller.
    static Result read(const std::string& path, std::size_t limit, std::string& out,
                       Kind kind = Kind::RegularOnly);
    static Result read(const std::string& path, std::size_t limit, std::vector<std::uint8_t>& out,
                       Kind kind = Kind::RegularOnly);
    // From an open descriptor (standard input), read until its end or past the limit.
    static Result readDescriptor(int fd, std::size_t limit, std::string& out);
};

} // namespace engine
