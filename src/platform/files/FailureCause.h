#pragma once

#include <cstddef>
#include <string>

namespace velmora {

/// What lies behind a failure to read or write a document, as far as it can be told, so that the user can be told it.
struct FailureCause {
    enum class Kind {
        Unknown,
        /// No file is at `name`.
        NotFound,
        /// It has `count` bytes (0 when not known), more than `most`.
        TooLarge,
        /// Reading it would take more memory than `most` bytes, the most of it for the part `name` when that is known.
        TooCostly,
        /// It is nested more than `most` levels deep.
        TooDeep,
        /// The list `name` holds `count` records, more than `most`.
        TooMany,
        /// The disk, or the room that the file may take on it, is full.
        NoRoom,
        /// The folder `name` takes no new file.
        NotWritable,
        /// Two element records have the ID `name`, and the history names it, so it cannot tell which is meant.
        SharedID,
        /// No file may be named `name`: it is empty, or holds what would lead out of the folder shown.
        UnusableName,
        /// The file's name has `count` bytes, more than the `most` that a name may have.
        NameTooLong,
        /// The folder `name`, in which the file was to be, does not exist.
        NoSuchFolder,
        /// The name `name` is that of a folder.
        IsFolder,
        /// A file already has the name `name` that a folder was to have.
        NameTaken,
    };

    Kind kind = Kind::Unknown;
    std::string name = {};
    std::size_t count = 0;
    std::size_t most = 0;

    bool operator==(const FailureCause&) const = default;
};

} // namespace velmora
