#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace Engine {

/// Texts by key in a database file. A change that has returned survives a kill. A damaged database, whenever that
/// shows, is renamed to its path plus ".damaged" and started afresh. While closed, every operation fails.
class KeyValueStorage {
public:
    /// False when the database cannot be opened and written there, or its folder keeps no locks, or the database or
    /// one of its journals is a symbolic link, which is never followed. A failed open takes away the files that it
    /// made, and only those.
    bool open(const std::string& path);
    bool isOpen() const { return database_ != nullptr; }
    void close() { database_.reset(); }

    bool set(std::string_view key, std::string_view value);
    std::optional<std::string> get(std::string_view key);
    bool remove(std::string_view key);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    bool run(const char* sql, std::initializer_list<std::string_view> parameters,
             std::optional<std::string>* answer = nullptr);
    int connect();
    int startAfresh();

    std::string path_;
    std::unique_ptr<sqlite3, Closer> database_;
};

}  // namespace Engine
