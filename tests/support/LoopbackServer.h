/*
 * Answers HTTP posts on a loopback port from within the caller's own thread. Nothing happens
 * between calls of `serve`, so a test has to call it repeatedly while its client waits. Each call
 * accepts new connections, reads what has come, composes an answer once a request is whole, and
 * sends as much as the socket takes. What is left over is kept per connection in `exchanges_`, and
 * a connection gets one answer in its life.
 */
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <map>
#include <string>
#include <system_error>

/// A web server without a thread. It answers a post with the status that the path names, such
/// as "/404", and with the post's own body; or with that many bytes for "/200/1000", and without
/// declaring their length for "/200/1000/undeclared".
class LoopbackServer {
public:
    LoopbackServer() {
        // Port 0 lets the system pick a free one, and `getsockname` then writes the choice back
        // into `local` for the address.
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
        for (const auto& [connection, exchange] : exchanges_) close(connection);
        close(listener_);
    }

    std::string address;
    // Counts answers composed, which may not be fully sent yet.
    int answered = 0;

    /// Does what can be done without waiting.
    void serve() {
        // The listener does not block, so `accept` fails as soon as no client is waiting.
        for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
            // Creates an empty exchange. Connections are closed only in the destructor, so a
            // descriptor is not reused for a second client.
            exchanges_[connection];
        }
        for (auto& [connection, exchange] : exchanges_) {
            char bytes[65536];
            for (ssize_t count;
                 (count = recv(connection, bytes, sizeof bytes, MSG_DONTWAIT)) > 0;) {
                exchange.request.append(bytes, count);
            }
            // Comes before sending, so that a fresh answer starts on its way in the same call.
            if (!exchange.answered) answerIfWhole(exchange);
            sendWhatFits(connection, exchange);
        }
    }

private:
    struct Exchange {
        std::string request;
        bool answered = false;
        std::string output;  ///< What is still to be sent.
        bool closing = false;
    };

    void answerIfWhole(Exchange& exchange) {
        const std::string& request = exchange.request;
        const std::size_t headEnd = request.find("\r\n\r\n");
        if (headEnd == request.npos) return;
        std::string body = request.substr(headEnd + 4);
        // The request is whole when its declared length equals the bytes received after the head.
        // With "abc" received, it must hold "Content-Length: 3"; until then the next `serve` tries
        // again. The spelling of the header must match exactly.
        if (request.find("Content-Length: " + std::to_string(body.size()) + "\r\n") ==
            request.npos) {
            return;
        }
        // Skips the five characters of "POST " and ends at the next space, so "POST /200/1000
        // HTTP/1.1" gives "/200/1000", status "200" and size text "1000".
        const std::string path = request.substr(0, request.find(' ', 5)).substr(5);
        const std::string status = path.substr(1, 3);
        const std::string_view sizeText = path.size() > 5 ? std::string_view(path).substr(5) : "";
        std::size_t size = 0;
        // An empty or non-numeric text fails to parse and keeps the post's own body. Parsing stops
        // at the slash of "1000/undeclared" and still gives 1000.
        if (std::from_chars(sizeText.begin(), sizeText.end(), size).ec == std::errc()) {
            body.assign(size, 'x');
        }
        exchange.closing = path.ends_with("/undeclared");
        const std::string length = exchange.closing
                                       ? "Connection: close\r\n"
                                       : "Content-Length: " + std::to_string(body.size()) + "\r\n";
        exchange.output = "HTTP/1.1 " + status + " X\r\n" + length + "\r\n" + body;
        exchange.answered = true;
        ++answered;
    }

    static void sendWhatFits(int connection, Exchange& exchange) {
        while (!exchange.output.empty()) {
            const auto sent = send(connection, exchange.output.data(), exchange.output.size(),
                                   MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent <= 0) {
                // A full socket keeps the rest for the next call. On another error the client is
                // gone, and the output is dropped so that it is not tried again.
                if (errno != EAGAIN && errno != EWOULDBLOCK) exchange.output.clear();
                return;
            }
            exchange.output.erase(0, sent);
        }
        // Without a declared length, the client knows the end of the body by the end of the
        // stream, so this must wait until all is sent.
        if (exchange.closing) shutdown(connection, SHUT_WR);
    }

    int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    std::map<int, Exchange> exchanges_;
};
