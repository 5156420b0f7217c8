#pragma once

#include <filesystem>
#include <functional>

#include "engine/backend/store.h"

struct sqlite3;

namespace platform {

// The settings as the table settings(key, value) of an SQLite file.
class SqliteStore : public engine::Store {
public:
    using Reporter = std::function<void(const std::string&)>;

    // Throws when another process, or another store, has the same save open. Trouble that the game can
    // play on through goes to `report`; by default that is a line on stderr.
    explicit SqliteStore(std::filesystem::path file, Reporter report = {});
    SqliteStore(const SqliteStore&) = delete;
    ~SqliteStore() override;

    // A damaged file is renamed aside. Throws when a file may be there but cannot be read or moved:
    // a new game would then be saved over it.
    engine::SettingValues load() override;
    bool commit(const engine::SettingValues& changes) override;

private:
    void lock();
    int open();
    void close();
    int execute(const char* sql);
    int read(engine::SettingValues& values);
    int write(const engine::SettingValues& changes);
    void setAside();

    std::filesystem::path file;
    Reporter report;
    int lockFile = -1;
    sqlite3* database = nullptr;
    bool failing = false;
};

}  // namespace platform
