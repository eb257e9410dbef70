#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A real HTTP server on a free port of 127.0.0.1, for as long as it exists. A path that it was not given answers 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// "127.0.0.1:<port>".
    std::string host() const;
    /// The full address of a path, which starts with a slash.
    std::string address(const std::string& path) const;

    // Each of these replaces what the path did before.
    void serve(const std::string& path, const std::string& body, int status = 200);
    void redirect(const std::string& path, const std::string& location);
    /// Sends these bytes as they are, and hangs up.
    void serveRaw(const std::string& path, const std::string& bytes);
    /// Sends these bytes, then keeps the line open and says no more.
    void stall(const std::string& path, const std::string& bytes = "");

    /// The path of every request so far, oldest first.
    std::vector<std::string> requests() const;
    /// The body of every POST so far, oldest first.
    std::vector<std::string> posts() const;

private:
    struct Reply {
        std::string bytes;
        bool stalls = false;
    };

    void run();
    void setReply(const std::string& path, Reply reply);
    Reply replyTo(const std::string& request);

    int listener_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> requests_;
    std::vector<std::string> posts_;
    std::thread thread_;
};
