/*
 * Answers HTTP requests on one background thread, one connection at a time, with replies the test
 * has set by path. Each request is read whole, noted, looked up and answered. The test's thread
 * and the server's share the replies and the notes, so both sides take `mutex_` for them. The
 * thread lives from the end of the constructor until the destructor shuts the listening socket.
 */
#include "support/engine/LoopbackServer.h"

#include <array>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr const char* kEndOfHeaders = "\r\n\r\n";

// Each line in `headers` must bring its own line end, since the length header follows directly.
// The body "Not found" gives a length of 9.
std::string httpReply(int status, const std::string& headers, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " Reply\r\nConnection: close\r\n" + headers +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string textAfter(const std::string& request, const std::string& mark) {
    const std::size_t at = request.find(mark);
    return at == std::string::npos ? "" : request.substr(at + mark.size());
}

bool isWhole(const std::string& request) {
    // A request without this header yields "", which reads as 0, so a GET is whole at its blank
    // line. For " 12\r\n..." the number stops at the line end and gives 12.
    const std::size_t bodyLength = std::strtoul(textAfter(request, "Content-Length:").c_str(), nullptr, 10);
    return request.find(kEndOfHeaders) != std::string::npos && textAfter(request, kEndOfHeaders).size() >= bodyLength;
}

std::string readRequest(int connection) {
    // The limit holds for each `recv`, not for the whole request. When it runs out, what has come
    // so far is answered as it is.
    const timeval patience{.tv_sec = 5};
    ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string request;
    std::array<char, 1024> buffer{};
    while (!isWhole(request)) {
        const ssize_t count = ::recv(connection, buffer.data(), buffer.size(), 0);
        if (count <= 0) {
            break;
        }
        request.append(buffer.data(), count);
    }
    return request;
}

}  // namespace

LoopbackServer::LoopbackServer() : listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    ::setenv("no_proxy", "127.0.0.1", 1);
    // The port stays 0, so the system picks a free one. `getsockname` then writes it into `place`,
    // where `port_` is read from.
    sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const generic = reinterpret_cast<sockaddr*>(&place);
    socklen_t size = sizeof place;
    if (::bind(listener_, generic, size) != 0 || ::listen(listener_, SOMAXCONN) != 0 ||
        ::getsockname(listener_, generic, &size) != 0) {
        throw std::runtime_error("cannot listen on the loopback interface");
    }
    port_ = ntohs(place.sin_port);
    // Started last, because `run` uses the listener and the other members at once.
    thread_ = std::thread([this] { run(); });
}

LoopbackServer::~LoopbackServer() {
    ::shutdown(listener_, SHUT_RDWR);  // makes `accept` fail
    // The descriptor is closed only after the thread has ended, so that `accept` cannot meet a
    // number that has been given to something else.
    thread_.join();
    ::close(listener_);
}

std::string LoopbackServer::host() const {
    return "127.0.0.1:" + std::to_string(port_);
}

std::string LoopbackServer::address(const std::string& path) const {
    return "http://" + host() + path;
}

void LoopbackServer::serve(const std::string& path, const std::string& body, int status) {
    serveRaw(path, httpReply(status, "", body));
}

void LoopbackServer::redirect(const std::string& path, const std::string& location) {
    serveRaw(path, httpReply(302, "Location: " + location + "\r\n", ""));
}

void LoopbackServer::serveRaw(const std::string& path, const std::string& bytes) {
    setReply(path, {bytes});
}

void LoopbackServer::stall(const std::string& path, const std::string& bytes) {
    setReply(path, {bytes, true});
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<std::string> LoopbackServer::posts() const {
    const std::lock_guard lock(mutex_);
    return posts_;
}

void LoopbackServer::setReply(const std::string& path, Reply reply) {
    const std::lock_guard lock(mutex_);
    replies_[path] = std::move(reply);
}

LoopbackServer::Reply LoopbackServer::replyTo(const std::string& request) {
    std::string method;
    std::string path;
    // "GET /a?b=1 HTTP/1.1" gives "GET" and "/a?b=1". The query is part of the key, so a reply
    // must be set for exactly that text.
    std::istringstream(request) >> method >> path;

    const std::lock_guard lock(mutex_);
    requests_.push_back(path);
    if (method == "POST") {
        posts_.push_back(textAfter(request, kEndOfHeaders));
    }
    const auto found = replies_.find(path);
    // The reply is a copy, so the test may replace the entry while the old bytes are still being
    // sent.
    return found == replies_.end() ? Reply{httpReply(404, "", "Not found")} : found->second;
}

void LoopbackServer::run() {
    std::vector<int> stalled;
    for (int connection = 0; (connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        const Reply reply = replyTo(readRequest(connection));
        ::send(connection, reply.bytes.data(), reply.bytes.size(), MSG_NOSIGNAL);
        // A stalled connection stays open until the server goes. For the others, closing is what
        // ends a raw reply that states no length.
        if (reply.stalls) {
            stalled.push_back(connection);
        } else {
            ::close(connection);
        }
    }
    for (const int connection : stalled) {
        ::close(connection);
    }
}
