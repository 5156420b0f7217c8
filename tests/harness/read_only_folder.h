#pragma once

#include <sched.h>
#include <sys/mount.h>

#include <filesystem>

namespace harness {

// Bound over itself read-only, in this thread's own view of the mounts: not even root may write there.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::filesystem::path& folder) : folder(folder) {
        mounted = unshare(CLONE_NEWNS) == 0 &&
                  mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                  mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                  mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder() {
        if (mounted) umount2(folder.c_str(), MNT_DETACH);
    }

    bool mounted = false;

private:
    std::filesystem::path folder;
};

}  // namespace harness
