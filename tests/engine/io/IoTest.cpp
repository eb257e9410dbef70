/*
 * Checks file lookup and writing, the sweeping of drafts, the SQLite key-value storage,
 * credentials and the HTTP client, using real files, signals, processes and a loopback server. The
 * tests provoke a failure, then judge by what is left on disk, what is returned and how often a
 * line was logged. Storage tests can swap SQLite's default file layer for the length of a scope.
 * The HTTP tests build on the file fixture and turn asynchronous requests into waiting calls.
 */
#include <csignal>
#include <fstream>
#include <map>
#include <thread>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/base/Immortal.h"
#include "engine/io/Credentials.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/io/KeyValueStorage.h"
#include "engine/io/LookingUpOnce.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Folders.h"
#include "support/engine/LoopbackServer.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;

/// The names in a folder, and what each holds.
std::map<std::string, std::string> contentsOf(const fs::path& folder) {
    // A map sorts by name, so two snapshots compare equal whatever order the folder is listed in.
    // An entry that cannot be read, such as a link to nothing, still shows, with empty content.
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        contents[entry.path().filename()] = Files::read(entry.path()).value_or("");
    }
    return contents;
}

/// SQLite's own files, but every lock is refused, as on a network drive that keeps none.
int openWithoutLocks(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    // The usual layer must be handed itself as the first argument, not the copy: it keeps data of
    // its own in pAppData, which the copy has overwritten.
    auto* files = static_cast<sqlite3_vfs*>(vfs->pAppData);
    const int result = files->xOpen(files, name, file, flags, outFlags);
    // SQLite leaves the method table null when nothing was opened, and then there is nothing to
    // copy.
    if (file->pMethods != nullptr) {
        static sqlite3_io_methods refusing = *file->pMethods;  // all files of a kind share one table
        // Ordinary locks guard the database file and shared-memory locks guard the write-ahead
        // log, so both have to fail for no mode to work.
        refusing.xLock = [](sqlite3_file*, int) { return SQLITE_IOERR_LOCK; };
        refusing.xShmLock = [](sqlite3_file*, int, int, int) { return SQLITE_IOERR_SHMLOCK; };
        file->pMethods = &refusing;
    }
    return result;
}

/// Makes every database that opens from now on use these files, until the scope ends.
class StorageFiles {
public:
    // The 1 makes these files the default, which is what an open that names no file layer gets.
    // The destructor makes "unix" the default again.
    explicit StorageFiles(sqlite3_vfs* files) { sqlite3_vfs_register(files, 1); }
    ~StorageFiles() { sqlite3_vfs_register(sqlite3_vfs_find("unix"), 1); }

    static sqlite3_vfs* refusingLocks() {
        // Static because SQLite keeps the pointer it was given, and the layer stays registered
        // after the scope ends.
        static sqlite3_vfs files = [] {
            sqlite3_vfs usual = *sqlite3_vfs_find("unix");
            usual.zName = "refusing-locks";
            usual.pAppData = sqlite3_vfs_find("unix");
            usual.xOpen = openWithoutLocks;
            return usual;
        }();
        return &files;
    }
    /// SQLite's own, which takes no locks at all and has no shared memory.
    static sqlite3_vfs* withoutLocks() { return sqlite3_vfs_find("unix-none"); }
};

class Io : public EngineTest {
protected:
    std::string pathOf(const std::string& name) const { return dataFolder() / name; }

    std::string put(const std::string& name, const std::string& content) {
        // Files::write makes no folders, so the parent has to exist first.
        Files::makeDirectory((dataFolder() / name).parent_path());
        EXPECT_TRUE(Files::write(pathOf(name), content));
        return pathOf(name);
    }
};

TEST_F(Io, SearchPathsComeBeforeTheRootInTheirOrder) {
    put("shipped/a.txt", "root");
    put("shipped/b.txt", "root");
    put("shipped/c.txt", "root");
    put("shipped/first/a.txt", "first");
    put("shipped/second/a.txt", "second");
    put("shipped/second/b.txt", "second");
    // The length is given because the text holds a zero byte, at which a plain literal would be
    // cut: 4 + 1 + 4 = 9 bytes.
    const std::string outside = put("outside/d.txt", std::string("zero\0byte", 9));
    Files::setAssetRoot(pathOf("shipped"));
    // Covers a folder with and without a closing slash, and an absolute one outside the root.
    Files::setSearchPaths({"first", "second/", pathOf("outside")});

    EXPECT_EQ(Files::read("a.txt"), "first");
    EXPECT_EQ(Files::read("b.txt"), "second");
    EXPECT_EQ(Files::read("c.txt"), "root");
    EXPECT_EQ(Files::resolve("d.txt"), outside);
    EXPECT_EQ(Files::read(outside), std::string("zero\0byte", 9));
    // Beside a missing file, these are an empty name, a name that is a folder, and a leading
    // slash, which does not mean the asset root.
    for (const char* name : {"missing.txt", "", "first", "/a.txt"}) {
        EXPECT_FALSE(Files::exists(name)) << name;
        EXPECT_EQ(Files::read(name), std::nullopt) << name;
    }
}

TEST_F(Io, LookingUpOnceStillSeesWhatTheFilesDoAndForgetsWhenItGoes) {
    put("shipped/a.txt", "root");
    Files::setAssetRoot(pathOf("shipped"));
    Files::setSearchPaths({"first"});
    {
        const Files::LookingUpOnce outer;
        EXPECT_EQ(Files::resolve("a.txt"), pathOf("shipped/a.txt"));
        // The earlier answer for a.txt was remembered, yet a write or removal made through Files
        // must show at once.
        put("shipped/first/a.txt", "first");
        EXPECT_EQ(Files::read("a.txt"), "first");
        ASSERT_TRUE(Files::remove(pathOf("shipped/first/a.txt")));
        EXPECT_EQ(Files::read("a.txt"), "root");
        {
            // The miss is learnt in the nested scope and has to outlast it, since the outer one is
            // still open.
            const Files::LookingUpOnce inner;
            EXPECT_FALSE(Files::exists("b.txt"));
        }
        // Made by other means, and so not seen until the last scope goes
        std::ofstream(pathOf("shipped/b.txt")) << "late";
        EXPECT_FALSE(Files::exists("b.txt"));
    }
    EXPECT_EQ(Files::read("b.txt"), "late");
}

TEST_F(Io, WriteThatRunsOutOfRoomLeavesTheOldFileWholeAndNoLitter) {
    const std::string path = put("saves/picture", "old");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered; the hard one stays as it was, so that the usual limit can be
    // put back.
    const rlimit tight{4096, usual.rlim_max};
    // Going over the limit raises SIGXFSZ, which kills the process by default. Ignored, it lets
    // the write call fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &tight);
    // 10,000 bytes against a limit of 4096: the write starts, then fails part of the way.
    const bool written = Files::write(path, std::string(10'000, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(Files::read(path), "old");
    // The single entry is the old file, so the half-written draft is gone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pathOf("saves")), {}), 1);
    EXPECT_FALSE(Files::write(pathOf("no/folder"), "x"));
    EXPECT_EQ(timesLogged("Cannot write"), 2);
}

TEST_F(Io, ADataFileLargerThanTheCapIsRefusedWithALine) {
    const std::string atCap = pathOf("at-cap.json");
    writeSparseFile(atCap, Files::kLargestDataFile);
    const std::string huge = pathOf("huge.json");
    writeSparseFile(huge);

    // The cap itself is allowed: a file of exactly that size is read whole and logs nothing.
    EXPECT_EQ(Files::read(atCap).value_or("").size(), Files::kLargestDataFile);
    EXPECT_TRUE(Files::isSmallEnoughToRead(atCap));
    EXPECT_EQ(timesLogged("Refused"), 0);
    EXPECT_EQ(Files::read(atCap, Files::kLargestTextFile), std::nullopt) << "a text is held to less";
    EXPECT_EQ(Files::read(huge), std::nullopt);
    EXPECT_FALSE(Files::isSmallEnoughToRead(huge));
    EXPECT_EQ(timesLogged("Refused " + atCap), 1);
    // Of the two calls on this file only the read logs; isSmallEnoughToRead answers silently.
    EXPECT_EQ(timesLogged("Refused " + huge), 1);
}

TEST_F(Io, DraftsThatAKillLeftGoWithTheNextWriteOfTheirTargetOrASweepAndNothingElseDoes) {
    namespace fs = std::filesystem;
    const std::string target = put("saves/cat.png", "old");
    const auto leave = [this](const std::string& name) {
        std::ofstream(pathOf("saves/" + name)) << "half";
        return pathOf("saves/" + name);
    };
    // A draft is named after its target, plus six letters or digits and ".draft".
    const std::string catDraft = leave("cat.png.a1B2c3.draft");
    const std::string dogDraft = leave("dog.png.q1w2e3.draft");
    const std::string oldCatDraft = leave("cat.png.Zz9yX0");  // as earlier versions named them
    // A draft whose write goes on
    const std::string writing = leave("cat.png.w0rk1n.draft");
    // A flock belongs to the open file description, so this one stands in the way of Files even
    // within the same process.
    const int writer = ::open(writing.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);
    // Finished files that only look alike
    const std::vector<std::string> finished{
        leave("cat.png.draft"), leave("cat.png.a1B2.draft"), leave("cat.png.a1-2c3.draft"), leave("cat.png.a1B2c3.txt"),
        leave("notes.backup"),  leave("a.json.orig01"),      leave(".png.a1B2c3"),          leave(".draft")};

    ASSERT_TRUE(Files::write(target, "new"));
    EXPECT_FALSE(fs::exists(catDraft));
    EXPECT_TRUE(fs::exists(dogDraft)) << "the draft of another target";
    EXPECT_TRUE(fs::exists(oldCatDraft)) << "only a folder's owner can tell it from a finished file";

    // Without an ending only names with ".draft" go. Naming ".png" also takes the older form,
    // where cat.png is followed by six characters alone.
    Files::removeDrafts(pathOf("saves"));
    EXPECT_FALSE(fs::exists(dogDraft));
    EXPECT_TRUE(fs::exists(oldCatDraft));
    Files::removeDrafts(pathOf("saves"), ".png");
    EXPECT_FALSE(fs::exists(oldCatDraft));
    EXPECT_TRUE(fs::exists(writing));

    ::close(writer);
    // Closing the descriptor released the lock, so this draft now counts as abandoned.
    ASSERT_TRUE(Files::write(target, "newer"));
    EXPECT_FALSE(fs::exists(writing));
    EXPECT_EQ(Files::read(target), "newer");
    for (const std::string& file : finished) {
        EXPECT_EQ(Files::read(file), "half") << file;
    }
}

TEST_F(Io, UnusableWritableDirectoryIsRefused) {
    const std::string before = Files::writableDirectory();
    EXPECT_FALSE(Files::setWritableDirectory(put("file", "") + "/below"));
    // The folders above a name too long to be made are made first, and go again
    EXPECT_FALSE(Files::setWritableDirectory(pathOf("made/x/y/" + std::string(300, 'z'))));
    // A name that ".." takes back is never made, whether the folder is refused or kept
    EXPECT_FALSE(Files::setWritableDirectory(pathOf("made/n/../../file/below")));
    EXPECT_FALSE(fs::exists(pathOf("made")));
    EXPECT_EQ(Files::writableDirectory(), before);
    EXPECT_TRUE(Files::setWritableDirectory(pathOf("new/passed/../deep")));
    // The path comes back with ".." resolved and a slash at the end.
    EXPECT_EQ(Files::writableDirectory(), pathOf("new/deep/"));
    EXPECT_FALSE(fs::exists(pathOf("new/passed")));
}

TEST_F(Io, StorageTakesAnyBytesAsKeysAndValues) {
    KeyValueStorage storage;
    ASSERT_TRUE(storage.open(pathOf("items.sqlite")));
    // "1" and "01" would collide if keys were compared as numbers, the quoted text would break a
    // statement pasted together, and the last one is not valid UTF-8 and holds a zero byte.
    const std::vector<std::string> texts{"", "'); DROP TABLE items; --", "1", "01", "flûte", std::string("\xff\0a", 3)};
    for (const std::string& text : texts) {
        EXPECT_TRUE(storage.set(text, "replaced"));
        EXPECT_TRUE(storage.set(text, text));
    }
    // Read back only after all are stored, so that a key overwriting another would show.
    for (const std::string& text : texts) {
        EXPECT_EQ(storage.get(text), text);
    }
    EXPECT_TRUE(storage.remove("1"));
    EXPECT_EQ(storage.get("1"), std::nullopt);

    // A failed open also lets go of the database that was open before, so "01" can no longer be
    // read although it was stored.
    EXPECT_FALSE(storage.open(pathOf("no/folder.sqlite")));
    EXPECT_FALSE(storage.set("01", "x"));
    EXPECT_EQ(storage.get("01"), std::nullopt);
}

TEST_F(Io, StorageSurvivesAKill) {
    KeyValueStorage storage;
    const auto saveAndDie = [&] {
        storage.open(pathOf("items.sqlite"));
        storage.set("music", "off");
        std::raise(SIGKILL);
    };
    // The statement runs in a child process, and SIGKILL leaves it no chance to close anything.
    // The parent's storage is still unopened.
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");

    ASSERT_TRUE(storage.open(pathOf("items.sqlite")));
    EXPECT_EQ(storage.get("music"), "off");
}

TEST_F(Io, DamagedDatabaseIsSetAsideWheneverItShows) {
    constexpr std::size_t kFirstPage = 4096;
    // With 0 the whole file is overwritten, header included. With 4096 the first page survives, so
    // the file still begins like a sound database and the damage lies further in.
    for (const std::size_t intactBytes : {std::size_t{0}, kFirstPage}) {
        const std::string path = pathOf(std::to_string(intactBytes) + ".sqlite");
        KeyValueStorage storage;
        storage.open(path);
        storage.set("music", "off");
        // Closing folds the write-ahead log into the database, so the file read next holds
        // everything.
        storage.close();
        std::string damaged = Files::read(path).value();
        std::fill(damaged.begin() + intactBytes, damaged.end(), 'x');
        Files::write(path, damaged);

        EXPECT_TRUE(storage.open(path));
        EXPECT_TRUE(storage.set("sound", "on"));
        EXPECT_EQ(storage.get("sound"), "on");
        EXPECT_EQ(storage.get("music"), std::nullopt);
        // The damaged file is kept byte for byte under a new name, while a fresh, empty database
        // takes its place.
        EXPECT_EQ(Files::read(path + ".damaged"), damaged);
    }
    EXPECT_EQ(timesLogged("is damaged"), 2);
}

TEST_F(Io, StorageThatCannotBeKeptIsRefusedAndTakesAwayOnlyWhatItMade) {
    // As a kill left them: the setting is only in the log beside the database.
    KeyValueStorage running;
    fs::create_directory(pathOf("kept"));
    ASSERT_TRUE(running.open(pathOf("kept/items.sqlite")));
    ASSERT_TRUE(running.set("music", "off"));
    fs::create_directory(pathOf("left"));
    // Copied while the storage is still open, because closing it would fold the log into the
    // database and delete it.
    for (const char* ending : {"", "-wal", "-shm"}) {
        fs::copy_file(pathOf("kept/items.sqlite") + ending, pathOf("left/items.sqlite") + ending);
    }
    running.close();
    const auto left = contentsOf(pathOf("left"));
    fs::create_directory(pathOf("broken"));
    std::ofstream(pathOf("broken/items.sqlite")) << std::string(4096, 'x');
    const auto broken = contentsOf(pathOf("broken"));
    // Each name fits a folder entry, but the path does not fit SQLite: 200 + 1 + 200 + 1 + 100 =
    // 502, and "/items.sqlite" adds 13, which is past its 512 even before the data folder's own
    // path.
    const std::string tooLong =
        pathOf(std::string(200, 'a') + "/" + std::string(200, 'b') + "/" + std::string(100, 'c'));
    fs::create_directories(tooLong);

    struct Case {
        const char* what;
        sqlite3_vfs* files;
    };
    for (const auto& [what, files] :
         {Case{"refusing locks", StorageFiles::refusingLocks()}, Case{"without locks", StorageFiles::withoutLocks()}}) {
        SCOPED_TRACE(what);
        // Declared before the storage and so destroyed after it: the storage is gone before the
        // usual files return.
        const StorageFiles faulty(files);
        KeyValueStorage storage;
        EXPECT_FALSE(storage.open(pathOf("left/items.sqlite")));
        EXPECT_EQ(contentsOf(pathOf("left")), left);
        // Nor is a damaged database set aside where no fresh one could be made
        EXPECT_FALSE(storage.open(pathOf("broken/items.sqlite")));
        EXPECT_EQ(contentsOf(pathOf("broken")), broken);
        // On the second turn the folder is already there, which create_directory accepts without
        // an error.
        fs::create_directory(pathOf("new"));
        EXPECT_FALSE(storage.open(pathOf("new/items.sqlite")));
        EXPECT_TRUE(fs::is_empty(pathOf("new")));
        EXPECT_FALSE(storage.set("music", "on"));
    }
    for (const std::string& path : {tooLong + "/items.sqlite", std::string("/proc/items.sqlite")}) {
        EXPECT_FALSE(KeyValueStorage().open(path)) << path;
    }
    EXPECT_TRUE(fs::is_empty(tooLong));
    // Three refused opens for each of the two file layers, and two for the paths: 3 * 2 + 2 = 8.
    EXPECT_EQ(timesLogged("Cannot open"), 8);
    EXPECT_EQ(timesLogged("damaged"), 0);

    KeyValueStorage storage;
    // With the usual files back, the untouched log is still good and yields the setting.
    ASSERT_TRUE(storage.open(pathOf("left/items.sqlite")));
    EXPECT_EQ(storage.get("music"), "off");
}

TEST_F(Io, StorageFollowsNoLinkOfItsOwnAndMakesNothingOutsideItsFolder) {
    fs::create_directory(pathOf("outside"));
    {
        KeyValueStorage elsewhere;
        ASSERT_TRUE(elsewhere.open(pathOf("outside/items.sqlite")));
        ASSERT_TRUE(elsewhere.set("music", "off"));
    }
    // Taken after the inner scope has closed the database, so its files no longer change by
    // themselves.
    const auto outside = contentsOf(pathOf("outside"));
    // The database is a link to another one, or a journal is a link to where none is yet
    for (const std::string ending : {"", "-journal", "-wal", "-shm"}) {
        SCOPED_TRACE(ending);
        const std::string folder = pathOf("linked" + ending);
        fs::create_directory(folder);
        // A relative target is resolved from the link's own folder. The database link leads to a
        // real database, while a journal link leads to a name such as made-wal that does not exist
        // yet and must not come into being.
        const std::string target = ending.empty() ? "../outside/items.sqlite" : "../outside/made" + ending;
        fs::create_symlink(target, folder + "/items.sqlite" + ending);
        EXPECT_FALSE(KeyValueStorage().open(folder + "/items.sqlite"));
        EXPECT_EQ(contentsOf(pathOf("outside")), outside);
        // Only the link remains, so a refused open leaves no database beside a linked journal.
        EXPECT_THAT(contentsOf(folder), ElementsAre(testing::Key("items.sqlite" + ending)));
    }
    EXPECT_EQ(timesLogged("items.sqlite: it is a symbolic link"), 1);

    // The folder itself may be reached through a link
    fs::create_directory(pathOf("real"));
    fs::create_directory_symlink("real", pathOf("through"));
    KeyValueStorage storage;
    ASSERT_TRUE(storage.open(pathOf("through/items.sqlite")));
    EXPECT_TRUE(storage.set("music", "on"));
    // symlink_status does not follow links, so this proves that a real file was made in the real
    // folder.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(pathOf("real/items.sqlite"))));
}

TEST_F(Io, ASweepGoesThroughNoLinkAndLogsEachDraftThatItRemoves) {
    const auto leave = [this](const std::string& name) {
        Files::makeDirectory(fs::path(pathOf(name)).parent_path());
        std::ofstream(pathOf(name)) << "half";
        return pathOf(name);
    };
    const std::string draft = leave("saves/cat.png.a1B2c3.draft");
    // Named like an older draft of a ".png", so a sweep that entered through the linked folder
    // would delete it.
    const std::string elsewhere = leave("elsewhere/precious.png.ABCDEF");
    const std::string elsewhereDraft = leave("elsewhere/cat.png.a1B2c3.draft");
    fs::create_directory_symlink(pathOf("elsewhere"), pathOf("linked"));
    // These links bear draft names themselves, one of each form. Neither they nor the file they
    // lead to may go.
    fs::create_symlink(elsewhere, pathOf("saves/dog.png.q1w2e3.draft"));
    fs::create_symlink(elsewhere, pathOf("saves/dog.png.Zz9yX0"));

    std::stop_source stopped;
    stopped.request_stop();
    Files::removeDrafts(pathOf("saves"), ".png", stopped.get_token());
    EXPECT_TRUE(fs::exists(draft)) << "a sweep that is asked to stop";
    Files::removeDrafts(pathOf("linked"), ".png");
    Files::removeDrafts(pathOf("saves"), ".png");

    EXPECT_FALSE(fs::exists(draft));
    EXPECT_EQ(timesLogged("Removed " + draft), 1);
    // Counts all removals, so the stopped sweep and the one through the link logged none.
    EXPECT_EQ(timesLogged("Removed"), 1);
    EXPECT_THAT(contentsOf(pathOf("elsewhere")),
                ElementsAre(std::pair{"cat.png.a1B2c3.draft", "half"}, std::pair{"precious.png.ABCDEF", "half"}));
    for (const char* link : {"saves/dog.png.q1w2e3.draft", "saves/dog.png.Zz9yX0"}) {
        EXPECT_TRUE(fs::is_symlink(pathOf(link))) << link;
    }
    EXPECT_TRUE(fs::exists(elsewhereDraft));
}

TEST_F(Io, SecretsReachNeitherFileNorLog) {
    Credentials::set("token", "hush");
    EXPECT_EQ(Credentials::get("token"), "hush");
    EXPECT_EQ(Credentials::get("other"), "");
    EXPECT_EQ(timesLogged("hush"), 0);
    EXPECT_TRUE(std::filesystem::is_empty(dataFolder()));
}

class Http : public Io {
protected:
    // Waits for the answer, and checks that it comes on the calling thread and never from inside
    // get itself. If none comes, an empty response is returned and the test fails.
    HttpClient::Response fetch(const std::string& address) {
        std::optional<HttpClient::Response> answer;
        HttpClient::get(address, [&answer, caller = std::this_thread::get_id()](const HttpClient::Response& response) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            answer = response;
        });
        EXPECT_FALSE(answer);
        EXPECT_TRUE(waitUntil([&] { return answer.has_value(); }));
        return answer.value_or(HttpClient::Response{});
    }

    LoopbackServer server_;
};

TEST_F(Http, OnlyAWholeBodyWithA2xxStatusSucceeds) {
    server_.serve("/ok", "hello");
    server_.serve("/empty", "", 204);
    server_.serve("/broken", "oops", 500);
    // One byte over the limit.
    server_.serve("/huge", std::string(HttpClient::kMaxBodyBytes + 1, 'x'));
    // Promises 10 bytes and sends 4, so the body is cut short although the status is 200.
    server_.serveRaw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf");
    server_.redirect("/moved", "/ok");
    server_.redirect("/loop", "/loop");
    // A failed request keeps the last status it saw but hands on no body: "/broken" sends "oops"
    // and yields an empty text.
    const std::map<std::string, HttpClient::Response> expected{
        {"/ok", {true, 200, "hello"}}, {"/moved", {true, 200, "hello"}}, {"/empty", {true, 204}},
        {"/missing", {false, 404}},    {"/broken", {false, 500}},        {"/huge", {false, 200}},
        {"/cut", {false, 200}},        {"/loop", {false, 302}},
    };
    for (const auto& [path, wanted] : expected) {
        const HttpClient::Response response = fetch(server_.address(path));
        EXPECT_EQ(std::tie(response.succeeded, response.status, response.body),
                  std::tie(wanted.succeeded, wanted.status, wanted.body))
            << path;
    }
}

TEST_F(Http, SpeaksNoOtherProtocolEvenWhenRedirected) {
    const LoopbackServer other;
    server_.redirect("/away", "ftp://" + other.host() + "/secret");
    // The secret file really exists, so a refusal cannot be put down to a missing file.
    for (const std::string& address : {"file://" + put("secret", "hush"), "gopher://" + other.host() + "/secret",
                                       server_.address("/away"), std::string()}) {
        EXPECT_FALSE(fetch(address).succeeded) << address;
    }
    // This last request shows that the other server was listening and recording all along, so its
    // list proves that none of the earlier addresses reached it.
    EXPECT_EQ(fetch(other.address("/last")).status, 404);
    EXPECT_THAT(other.requests(), ElementsAre("/last"));
}

TEST_F(Http, SilentServerTimesOut) {
    // Connecting may take 60 seconds, so it is the read limit of 200 ms that ends both requests,
    // before the first byte or after 4 of 10.
    HttpClient::setTimeouts({.connect = 60s, .read = 200ms});
    server_.stall("/mute");
    server_.stall("/midway", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf");
    EXPECT_FALSE(fetch(server_.address("/mute")).succeeded);
    EXPECT_FALSE(fetch(server_.address("/midway")).succeeded);
}

TEST_F(Http, StalledRequestHoldsUpNeitherOthersNorQuitting) {
    // The first process only starts the second and times it; the requests are made in the second.
    if (!isSecondProcess()) {
        const auto start = std::chrono::steady_clock::now();
        runSecondProcess();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 60s);
        return;
    }
    static Immortal<LoopbackServer> lasting;  // keeps the line open while the process exits
    lasting->stall("/mute");
    server_.serve("/ok", "hello");
    // Twice the 60 seconds allowed above, so an exit that waited for the stalled request would
    // fail the time check.
    HttpClient::setTimeouts({.read = 120s});
    HttpClient::get(lasting->address("/mute"), [](const HttpClient::Response&) { ADD_FAILURE(); });
    EXPECT_TRUE(fetch(server_.address("/ok")).succeeded);
    // Without this wait the process could quit before the stalled request had reached the server,
    // and prove nothing.
    EXPECT_TRUE(waitUntil([] { return !lasting->requests().empty(); }));
}

}  // namespace
}  // namespace Engine
