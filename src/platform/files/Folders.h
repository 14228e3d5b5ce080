#pragma once

#include "platform/files/File.h"
#include "platform/system/Service.h"

namespace velmora {

/// The folders that the programs start from.
class Folders : public Service<Folders> {
public:
    static std::shared_ptr<Folders> standard();

    File documents;
    File pictures;
    /// Holds "includedFiles": share/velmora beside the program's bin folder, installed and in the build tree alike.
    File install;
    /// For local sockets: only this user can reach it. Names no place if there is no such folder.
    File sockets;
};

} // namespace velmora
