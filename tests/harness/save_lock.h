#pragma once

#include <filesystem>

struct sqlite3;

namespace harness {

// Another program that writes to a save, as the sqlite3 shell in BEGIN IMMEDIATE does, while it lives.
class SaveLock {
public:
    explicit SaveLock(const std::filesystem::path& file);
    SaveLock(const SaveLock&) = delete;
    ~SaveLock();

private:
    sqlite3* database = nullptr;
};

}  // namespace harness
