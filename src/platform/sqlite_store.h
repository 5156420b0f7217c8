#pragma once

#include <filesystem>
#include <functional>

#include "engine/backend/store.h"
#include "platform/save_trouble.h"

struct sqlite3;

namespace platform {

// The longest text or blob that a save may hold in one value, far longer than any the game writes. A file
// with a longer one is another program's, and taken for damaged.
constexpr int kLongestSavedValue = 8 << 20;

// The settings as the table settings(key, value) of an SQLite file, with its write-ahead log beside it.
class SqliteStore : public engine::Store {
public:
    using Reporter = std::function<void(const std::string&)>;

    // Throws when another process, or another store, has the same save open. Trouble that the game can
    // play on through goes to `report`; by default that is a line on stderr.
    explicit SqliteStore(std::filesystem::path file, Reporter report = {});
    SqliteStore(const SqliteStore&) = delete;
    // Folds the log into the file, so that the file alone holds the save.
    ~SqliteStore() override;

    // A damaged file is renamed aside with its log; a log of another save, or older than the file, alone. A
    // file with anything in it besides the game's own table counts as damaged.
    // Throws when a file may be there but cannot be read or moved: a new game would then be saved over it.
    // A folder that cannot be written to is read as it is.
    engine::SettingValues load() override;
    bool commit(const engine::SettingValues& changes) override;
    bool wasBusy() const override { return trouble == SaveTrouble::Busy; }
    // Why the last commit failed.
    SaveTrouble lastTrouble() const { return trouble; }
    engine::KeptAside keptAside() const override { return kept; }

private:
    void lock();
    int open();
    int openToRead();
    void close();
    int execute(const char* sql);
    int read(engine::SettingValues& values);
    int readOpened(engine::SettingValues& values);
    int useLog();
    int foldLog();
    int syncLog();
    int write(const engine::SettingValues& changes);
    std::filesystem::path setLogAside();
    void setAside(const std::filesystem::path& log);

    std::filesystem::path file;
    std::filesystem::path log;
    Reporter report;
    int lockFile = -1;
    sqlite3* database = nullptr;
    bool logging = false;  // the open file is in write-ahead mode and `number` is its own
    int32_t number = 0;    // this save's, in every page 1 that it writes: the file's stamp, or the next
    int logPages = 0;      // in the log after the last commit
    bool failing = false;
    SaveTrouble trouble = SaveTrouble::None;
    bool readOnly = false;  // opened to read only, where nothing could be written
    engine::KeptAside kept = engine::KeptAside::Nothing;  // by the last load()
};

}  // namespace platform
