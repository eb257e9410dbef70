#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

#include "engine/io/Files.h"

/// Downloads over http and https, off the main thread. Its thread and its library start with the first request, and
/// quitting abandons whatever is still under way.
namespace Engine::HttpClient {

/// A longer body makes the request fail. A body is data that is kept and read whole, as a data file is.
inline constexpr auto kMaxBodyBytes = static_cast<std::size_t>(Files::kLargestDataFile);

struct Response {
    bool succeeded = false;  // the whole body arrived, with a 2xx status
    int status = 0;          // 0 when no server answered
    std::string body;        // empty unless it succeeded
    std::string tag;         // the one that the request was given
};

struct Timeouts {
    std::chrono::milliseconds connect = std::chrono::seconds(30);
    std::chrono::milliseconds read = std::chrono::seconds(60);  // the longest silence of a connected server
};

/// Holds for the requests made from now on.
void setTimeouts(Timeouts timeouts);
Timeouts timeouts();

/// Fetches the address, following redirects. `completion` runs once, on the main thread, in a later frame.
void get(const std::string& address, std::function<void(const Response&)> completion);

/// The same, sending `body` with the method POST. The tag is not sent: it only comes back in the response.
void post(const std::string& address, const std::string& body, const std::string& tag,
          std::function<void(const Response&)> completion);

}  // namespace Engine::HttpClient
