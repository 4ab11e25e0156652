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
        NotAFile, // a folder, a pipe or socket, or (for regular files only) a device
        TooLarge, // more than the limit; a regular file is refused by its size, unread
        Failed,   // could not be opened or read
    };
    // What the file may be; `FileOrDevice` also takes devices and terminals, read until
    // the limit. A pipe or socket at a path is never taken: opening a pipe waits for a
    // writer that may never come (a pipe is read through its descriptor instead).
    enum class Kind { RegularOnly, FileOrDevice };

    struct Result {
        Status status = Status::Failed;
        std::string error; // why, in a few words, for messages ("larger than 8388608 bytes")
        bool ok() const { return status == Status::Ok; }
    };

    // The bytes of the file at `path`, at most `limit` of them. The file is opened without
    // blocking, so a pipe or device at the path cannot hang the caller.
    static Result read(const std::string& path, std::size_t limit, std::string& out,
                       Kind kind = Kind::RegularOnly);
    static Result read(const std::string& path, std::size_t limit, std::vector<std::uint8_t>& out,
                       Kind kind = Kind::RegularOnly);
    // From an open descriptor (standard input), read until its end or past the limit.
    static Result readDescriptor(int fd, std::size_t limit, std::string& out);
};

} // namespace engine
