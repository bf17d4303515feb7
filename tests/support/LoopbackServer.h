#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <string>
#include <system_error>

/// A web server without a thread. It answers a post with the post's own body, and with the status
/// that the path names, such as "/404".
class LoopbackServer {
public:
    LoopbackServer() {
        sockaddr_in local{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t size = sizeof local;
        auto* name = reinterpret_cast<sockaddr*>(&local);
        if (bind(listener_, name, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
            getsockname(listener_, name, &size) != 0) {
            throw std::system_error(errno, std::generic_category());
        }
        address = "http://127.0.0.1:" + std::to_string(ntohs(local.sin_port));
    }
    LoopbackServer(const LoopbackServer&) = delete;
    ~LoopbackServer() {
        for (const auto& [connection, request] : requests_) close(connection);
        close(listener_);
    }

    std::string address;
    int answered = 0;

    /// Does what can be done without waiting.
    void serve() {
        for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
            requests_[connection];
        }
        for (auto& [connection, request] : requests_) {
            char bytes[4096];
            const auto count = recv(connection, bytes, sizeof bytes, MSG_DONTWAIT);
            if (count > 0) answerIfWhole(connection, request.append(bytes, count));
        }
    }

private:
    void answerIfWhole(int connection, const std::string& request) {
        const std::size_t headEnd = request.find("\r\n\r\n");
        if (headEnd == request.npos) return;
        const std::string body = request.substr(headEnd + 4);
        const std::string length = "Content-Length: " + std::to_string(body.size()) + "\r\n";
        if (request.find(length) == request.npos) return;
        const std::string status = request.substr(std::string_view("POST /").size(), 3);
        const std::string response = "HTTP/1.1 " + status + " X\r\n" + length + "\r\n" + body;
        send(connection, response.data(), response.size(), MSG_NOSIGNAL);
        ++answered;
    }

    int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    std::map<int, std::string> requests_;
};
