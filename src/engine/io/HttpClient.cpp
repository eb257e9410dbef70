/*
 * Hands requests to one network thread and their outcomes back to the main thread. A request
 * becomes a Download in the waiting list, under the mutex, and the thread is woken. Its loop takes
 * the list over, lets libcurl transfer, posts the completions of the downloads that are over and
 * sleeps in the poll. Once taken over, a Download is touched by that thread alone, so its body and
 * deadline need no lock. libcurl holds the address of each Download, which must therefore stay in
 * its list node until its handle has left the multi handle.
 */
#include "engine/io/HttpClient.h"

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "engine/base/MainThread.h"
#include "engine/io/Curl.h"

namespace Engine::HttpClient {
namespace {

// Real time, not the engine's clock: a server does not wait for frames.
using RealClock = std::chrono::steady_clock;
using Completion = std::function<void(const Response&)>;

// Set for the address and for redirects alike, so a redirect to an ftp address fails instead of
// being followed.
constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 8;
constexpr int kBusyPollMilliseconds = 50;  // how late a time-out may be noticed
// An hour, which holds nothing up: a new request and the destructor both wake the poll.
constexpr int kIdlePollMilliseconds = 3'600'000;

// setTimeouts takes no lock, so setting the time-outs and starting requests belong on one thread.
// Each Download takes its own copy, so a later change leaves it alone.
Timeouts currentTimeouts;

/// No request starts unless the library has loaded.
const Curl& curl() {
    return *Curl::get();
}

struct Request {
    std::string address;
    std::optional<std::string> postBody;  // none for a GET
    std::string tag;
};

/// One request, from its start until its completion is posted.
class Download {
public:
    // The first deadline spans the connecting and the first silence: with the defaults 30 + 60 =
    // 90 seconds, counted from here, so time in the waiting list counts too.
    Download(const Request& request, Timeouts timeouts, Completion completion)
        : completion_(std::move(completion)),
          tag_(request.tag),
          readTimeout_(timeouts.read),
          deadline_(RealClock::now() + timeouts.connect + timeouts.read) {
        CURL* const easy = handle();
        curl().easySetOption(easy, CURLOPT_URL, request.address.c_str());
        curl().easySetOption(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl().easySetOption(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl().easySetOption(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl().easySetOption(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl().easySetOption(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connect.count()));
        curl().easySetOption(easy, CURLOPT_NOSIGNAL, 1L);
        curl().easySetOption(easy, CURLOPT_QUICK_EXIT, 1L);  // never waits for a name lookup that was given up
        curl().easySetOption(easy, CURLOPT_PRIVATE, this);
        // Called when a connection is ready and before the request goes out, which is where the
        // deadline changes from connect plus read to read alone.
        curl().easySetOption(easy, CURLOPT_PREREQFUNCTION, &Download::onConnected);
        curl().easySetOption(easy, CURLOPT_PREREQDATA, this);
        curl().easySetOption(easy, CURLOPT_WRITEFUNCTION, &Download::onBytes);
        curl().easySetOption(easy, CURLOPT_WRITEDATA, this);
        if (request.postBody) {
            // The size has to be set before the copy is made: libcurl then copies that many bytes,
            // where it would otherwise stop at the first zero byte. The copy is needed because the
            // request is gone before the transfer starts.
            curl().easySetOption(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.postBody->size()));
            curl().easySetOption(easy, CURLOPT_COPYPOSTFIELDS, request.postBody->c_str());
        }
    }

    CURL* handle() const { return handle_.get(); }
    bool isOver() const { return ended_ || RealClock::now() > deadline_; }

    void end(CURLcode result) {
        ended_ = true;
        whole_ = result == CURLE_OK;
    }

    /// The completion is only ever moved on this thread, since what it holds belongs to the main one.
    void postCompletion() {
        long status = 0;
        curl().easyInfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        // A complete 404 page has whole_ set, but 404 / 100 is 4, so it fails, keeping its status
        // and losing its body. A download that runs out of time halfway through a 200 fails too,
        // since whole_ is still false.
        Response response{.succeeded = whole_ && status / 100 == 2, .status = static_cast<int>(status), .tag = tag_};
        if (response.succeeded) {
            response.body = std::move(body_);
        }
        // The exchange leaves completion_ empty for certain, which a plain move does not promise,
        // so destroying the Download on this thread destroys nothing of the caller's.
        MainThread::post([completion = std::exchange(completion_, nullptr), response = std::move(response)] {
            completion(response);
        });
    }

private:
    static int onConnected(void* self, char* /*serverIp*/, char* /*localIp*/, int /*serverPort*/, int /*localPort*/) {
        static_cast<Download*>(self)->renewDeadline();
        return CURL_PREREQFUNC_OK;
    }

    static std::size_t onBytes(char* bytes, std::size_t /*unit*/, std::size_t count, void* self) {
        Download& download = *static_cast<Download*>(self);
        // A body of exactly kMaxBodyBytes still passes. The error makes libcurl end the transfer
        // with a result other than CURLE_OK, so what had arrived is dropped.
        if (download.body_.size() + count > kMaxBodyBytes) {
            return CURL_WRITEFUNC_ERROR;
        }
        download.body_.append(bytes, count);
        download.renewDeadline();
        return count;
    }

    void renewDeadline() { deadline_ = RealClock::now() + readTimeout_; }

    std::unique_ptr<CURL, void (*)(CURL*)> handle_{curl().easyInit(), curl().easyCleanup};
    Completion completion_;
    std::string tag_;
    std::chrono::milliseconds readTimeout_;
    RealClock::time_point deadline_;
    std::string body_;
    bool ended_ = false;
    bool whole_ = false;
};

/// Runs all downloads side by side on one thread. It is destroyed at exit before the TLS library's own exit handler
/// runs, having been made after that was registered, so the thread never outlives what it uses.
class NetworkThread {
public:
    NetworkThread() {
        curl().globalInit(CURL_GLOBAL_DEFAULT);
        multi_ = curl().multiInit();
        // Started last, since the loop uses the multi handle at once.
        thread_ = std::thread([this] { run(); });
    }

    ~NetworkThread() {
        // The flag is set before the wake-up, so the woken loop sees it; libcurl remembers a
        // wake-up that comes between two polls. The running list may be touched here only after
        // the join.
        stopping_ = true;
        curl().multiWakeUp(multi_);
        thread_.join();
        for (const Download& download : running_) {
            curl().multiRemove(multi_, download.handle());
        }
        curl().multiCleanup(multi_);
    }

    void add(const Request& request, Completion completion) {
        const std::lock_guard lock(mutex_);
        waiting_.emplace_back(request, currentTimeouts, std::move(completion));
        curl().multiWakeUp(multi_);
    }

private:
    void run() {
        while (!stopping_) {
            startWaiting();
            transfer();
            completeThoseOver();
            curl().multiPoll(multi_, nullptr, 0, running_.empty() ? kIdlePollMilliseconds : kBusyPollMilliseconds,
                             nullptr);
        }
    }

    void startWaiting() {
        const std::lock_guard lock(mutex_);
        for (Download& download : waiting_) {
            // A download that could not be added still joins the running list, marked as ended, so
            // that completeThoseOver reports its failure in the same pass.
            if (curl().multiAdd(multi_, download.handle()) != CURLM_OK) {
                download.end(CURLE_FAILED_INIT);
            }
        }
        // Splicing relinks the nodes without moving the downloads, so the addresses given to
        // libcurl stay valid.
        running_.splice(running_.end(), waiting_);
    }

    void transfer() {
        int count = 0;
        curl().multiPerform(multi_, &count);
        while (const CURLMsg* message = curl().multiNextMessage(multi_, &count)) {
            void* download = nullptr;
            curl().easyInfo(message->easy_handle, CURLINFO_PRIVATE, &download);
            static_cast<Download*>(download)->end(message->data.result);
        }
    }

    void completeThoseOver() {
        for (auto download = running_.begin(); download != running_.end();) {
            if (download->isOver()) {
                // Must come before the erase, which destroys the handle. For a download past its
                // deadline this is also what breaks the transfer off.
                curl().multiRemove(multi_, download->handle());
                download->postCompletion();
                download = running_.erase(download);
            } else {
                ++download;
            }
        }
    }

    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    std::list<Download> waiting_;  // guarded by the mutex
    std::list<Download> running_;  // the thread's own
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

void start(const Request& request, Completion completion) {
    if (!Curl::get()) {
        // Posted rather than called here, so that the completion runs later, as it does for other
        // requests. It gets a failure with status 0.
        MainThread::post([completion = std::move(completion), tag = request.tag] { completion({.tag = tag}); });
        return;
    }
    static NetworkThread thread;
    thread.add(request, std::move(completion));
}

}  // namespace

void setTimeouts(Timeouts timeouts) {
    currentTimeouts = timeouts;
}

Timeouts timeouts() {
    return currentTimeouts;
}

void get(const std::string& address, Completion completion) {
    start({.address = address}, std::move(completion));
}

void post(const std::string& address, const std::string& body, const std::string& tag, Completion completion) {
    // The body is set even when it is empty, so the request still goes out as a POST.
    start({address, body, tag}, std::move(completion));
}

}  // namespace Engine::HttpClient
