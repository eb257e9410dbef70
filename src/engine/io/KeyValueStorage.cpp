#include "engine/io/KeyValueStorage.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <utility>

#include <sqlite3.h>
#include <sys/stat.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace Engine {
namespace {

constexpr int kBusyMilliseconds = 2000;  // another running copy of the app may be writing

// With a write-ahead log a commit survives a kill without waiting for the disk, so saving never drops a frame. The
// log needs shared memory and locks, and without them another running copy of the app could spoil the file.
constexpr const char* kWriteAheadLog = "PRAGMA journal_mode = WAL";
constexpr const char* kSetUp =
    "PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS items (key BLOB PRIMARY KEY, value BLOB NOT NULL);";
// Takes the lock of a writer and lets it go, so that a folder where nothing could be saved shows at once.
constexpr const char* kTryWriting = "BEGIN IMMEDIATE; COMMIT;";

// Stands for a database that cannot keep its write-ahead log, for which SQLite gives no error: it answers the pragma
// with the mode that it kept instead. No code that an open or a statement here gives equals this one.
constexpr int kNoWriteAheadLog = SQLITE_IOERR_LOCK;

// What an open may make beside the database, which is first of them.
constexpr std::array<const char*, 4> kEndings{"", "-wal", "-shm", "-journal"};

/// Which of the database's files are there, and as what, so that a failed open takes away only what it made.
class FilesOfDatabase {
public:
    explicit FilesOfDatabase(const std::string& path) : path_(path) {
        for (std::size_t index = 0; index < kEndings.size(); ++index) {
            found_[index] = identity(path_ + kEndings[index]);
        }
    }

    void removeThoseMadeSince() const {
        for (std::size_t index = 0; index < kEndings.size(); ++index) {
            const std::string file = path_ + kEndings[index];
            if (const auto now = identity(file); now && now != found_[index]) {
                Files::remove(file);
            }
        }
    }

private:
    using Identity = std::pair<dev_t, ino_t>;

    static std::optional<Identity> identity(const std::string& file) {
        struct stat status {};
        if (::lstat(file.c_str(), &status) != 0) {
            return std::nullopt;
        }
        return Identity{status.st_dev, status.st_ino};
    }

    std::string path_;
    std::array<std::optional<Identity>, kEndings.size()> found_;
};

const char* describe(int result) {
    constexpr std::array<std::pair<int, const char*>, 2> kOwnWords{{
        {kNoWriteAheadLog, "its folder keeps no locks or shared memory"},
        {SQLITE_CANTOPEN_SYMLINK, "it is a symbolic link"},
    }};
    const auto* words = std::ranges::find(kOwnWords, result, &std::pair<int, const char*>::first);
    return words != kOwnWords.end() ? words->second : sqlite3_errstr(result);
}

/// The path with the links of its folder resolved. SQLite names the journals after the path that it resolves, and a
/// database that is a link would take them to the link's target, so it is refused; the folder may be reached through
/// links, since the user chose it.
std::string inRealFolder(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path file(path);
    std::error_code error;
    const fs::path folder = fs::canonical(file.has_parent_path() ? file.parent_path() : ".", error);
    return error ? path : (folder / file.filename()).string();
}

bool meansDamage(int result) {
    // The statements are fixed, so a plain error in one says that the table is not the one that was made here.
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

/// Runs one statement. `answer` gets the first column of its first row, if it has one.
int execute(sqlite3* database, const char* sql, std::initializer_list<std::string_view> parameters,
            std::optional<std::string>* answer) {
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    int position = 0;
    for (const std::string_view parameter : parameters) {
        if (result == SQLITE_OK) {
            const char* bytes = parameter.empty() ? "" : parameter.data();  // a null pointer would bind NULL
            result = sqlite3_bind_blob64(statement, ++position, bytes, parameter.size(), SQLITE_STATIC);
        }
    }
    if (result == SQLITE_OK) {
        result = sqlite3_step(statement);
    }
    if (result == SQLITE_ROW && answer != nullptr) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
        answer->emplace(bytes, bytes + sqlite3_column_bytes(statement, 0));
    }
    sqlite3_finalize(statement);
    return result == SQLITE_ROW || result == SQLITE_DONE ? SQLITE_OK : result;
}

}  // namespace

void KeyValueStorage::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

bool KeyValueStorage::open(const std::string& path) {
    path_ = path;
    const FilesOfDatabase before(path_);
    int result = connect();
    if (meansDamage(result)) {
        result = startAfresh();
    }
    if (result != SQLITE_OK) {
        log("Cannot open %s: %s", path_.c_str(), describe(result));
        before.removeThoseMadeSince();
    }
    return result == SQLITE_OK;
}

bool KeyValueStorage::set(std::string_view key, std::string_view value) {
    return run("REPLACE INTO items (key, value) VALUES (?, ?)", {key, value});
}

std::optional<std::string> KeyValueStorage::get(std::string_view key) {
    std::optional<std::string> value;
    run("SELECT value FROM items WHERE key = ?", {key}, &value);
    return value;
}

bool KeyValueStorage::remove(std::string_view key) {
    return run("DELETE FROM items WHERE key = ?", {key});
}

bool KeyValueStorage::run(const char* sql, std::initializer_list<std::string_view> parameters,
                          std::optional<std::string>* answer) {
    if (!database_) {
        return false;
    }
    int result = execute(database_.get(), sql, parameters, answer);
    if (meansDamage(result) && startAfresh() == SQLITE_OK) {
        result = execute(database_.get(), sql, parameters, answer);
    }
    if (result != SQLITE_OK) {
        log("Cannot use %s: %s", path_.c_str(), sqlite3_errstr(result));
    }
    return result == SQLITE_OK;
}

int KeyValueStorage::connect() {
    close();
    sqlite3* database = nullptr;
    // SQLite opens the journals, the log and its shared memory without following a link too
    int result = sqlite3_open_v2(inRealFolder(path_).c_str(), &database,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    database_.reset(database);
    if (result == SQLITE_CANTOPEN) {
        result = sqlite3_extended_errcode(database);  // which tells a link from a file that cannot be opened
    }
    if (result == SQLITE_OK) {
        sqlite3_busy_timeout(database, kBusyMilliseconds);
        std::optional<std::string> mode;
        result = execute(database, kWriteAheadLog, {}, &mode);
        if (result == SQLITE_OK && mode != "wal") {
            result = kNoWriteAheadLog;
        }
    }
    if (result == SQLITE_OK) {
        result = sqlite3_exec(database, kSetUp, nullptr, nullptr, nullptr);
    }
    if (result == SQLITE_OK) {
        result = sqlite3_db_readonly(database, "main") == 0
                     ? sqlite3_exec(database, kTryWriting, nullptr, nullptr, nullptr)
                     : SQLITE_READONLY;
        if (result == SQLITE_BUSY) {
            result = SQLITE_OK;  // another running copy is writing, so the folder does keep locks
        }
    }
    if (result != SQLITE_OK) {
        close();
    }
    return result;
}

int KeyValueStorage::startAfresh() {
    close();
    const std::string aside = path_ + ".damaged";
    // Moved rather than removed until a fresh database opens, so that a folder where none can be made keeps its files
    const std::array<std::pair<std::string, std::string>, 3> moves{
        {{path_, aside}, {path_ + "-wal", aside + "-wal"}, {path_ + "-shm", aside + "-shm"}}};
    for (const auto& [from, to] : moves) {
        std::rename(from.c_str(), to.c_str());
    }
    const int result = connect();
    if (result == SQLITE_OK) {
        log("%s is damaged: keeping it as %s and starting afresh", path_.c_str(), aside.c_str());
        Files::remove(aside + "-wal");
        Files::remove(aside + "-shm");
    } else {
        for (const auto& [from, to] : moves) {
            std::rename(to.c_str(), from.c_str());
        }
    }
    return result;
}

}  // namespace Engine
