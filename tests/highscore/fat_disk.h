#pragma once

#include <string>

#include <sys/types.h>

namespace duzuverezur::testing {

// A small FAT disk image in the working directory, mounted through FUSE (fusefat) on the
// folder "fat" for as long as this object lives. FAT keeps no owners and no modes.
class FatDisk {
public:
    FatDisk();
    ~FatDisk();
    FatDisk(const FatDisk&) = delete;
    FatDisk& operator=(const FatDisk&) = delete;

    // Non-empty: the machine cannot mount it (no FUSE device, no fusefat), and why.
    const std::string& skipReason() const { return skipReason_; }

private:
    std::string skipReason_;
    pid_t server_ = -1;
};

}  // namespace duzuverezur::testing
