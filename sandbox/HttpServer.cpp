#include "sandbox/HttpServer.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "base/ThreadPool.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <malloc.h>
#include <poll.h>

namespace marnavo::sandbox {
namespace {

using Moment = std::chrono::steady_clock::time_point;
using std::chrono::milliseconds;
using std::chrono::seconds;
using std::chrono::steady_clock;

constexpr const char* loopback = "127.0.0.1";
// Past this many connections at once, the next ones wait for a thread.
constexpr std::size_t mostThreads = 256;
constexpr int requestsPerConnection = 100;
// From this size on, a block of memory is mapped apart, and given back when freed.
constexpr int largeBlock = 256 << 10;
// After a body this long, the records read out of it have left gaps in the thread's pool, which go back to the system.
constexpr std::size_t longBody = 1 << 20;

// Set while the thread answers a request whose body it leaves unread, after which the connection can only be closed:
// what follows is no request.
thread_local bool bodyLeftUnread = false;

// A thread for each connection, up to a bound: one that waits for a slow client then holds up no other.
class Threads : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { pool.Post(std::move(task)); }
    void shutdown() override { pool.Close(); }

private:
    ThreadPool pool{mostThreads};
};

void Address(int (*name)(int, sockaddr*, socklen_t*), int socket, std::string& ip, int& port) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    char text[INET_ADDRSTRLEN] = {};
    if (name(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0 &&
        inet_ntop(AF_INET, &address.sin_addr, text, sizeof text)) {
        ip = text;
        port = ntohs(address.sin_port);
    }
}

// One connection, read and written under deadlines: each wait for the client ends after a few silent seconds, and a
// request must arrive, and its answer leave, in a few seconds more. The time that the sandbox takes to answer does
// not count.
class Connection : public httplib::Stream {
public:
    explicit Connection(int socket) : connection(socket) {}

    // Until a request begins to arrive; false when the client stays silent, or has gone.
    bool AwaitRequest() {
        if (buffered < filled)
            return true;
        return Await(POLLIN, steady_clock::now() + seconds(HttpServer::silentSeconds));
    }

    bool is_readable() const override { return buffered < filled || Await(POLLIN, ReadDeadline()); }
    bool is_writable() const override { return Await(POLLOUT, WriteDeadline()); }

    ssize_t read(char* bytes, std::size_t size) override {
        answerBegan.reset();
        if (buffered == filled) {
            if (!is_readable())
                return -1;
            const ssize_t received = recv(connection, buffer.data(), buffer.size(), MSG_DONTWAIT);
            if (received <= 0)
                return received;
            buffered = 0;
            filled = static_cast<std::size_t>(received);
        }
        const std::size_t taken = std::min(size, filled - buffered);
        std::copy_n(buffer.data() + buffered, taken, bytes);
        buffered += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* bytes, std::size_t size) override {
        if (!answerBegan)
            answerBegan = steady_clock::now();
        while (is_writable()) {
            const ssize_t sent = send(connection, bytes, size, MSG_DONTWAIT | MSG_NOSIGNAL);
            if (sent >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
                return sent;
        }
        return -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        Address(getpeername, connection, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        Address(getsockname, connection, ip, port);
    }
    socket_t socket() const override { return connection; }

    // The clock of a request starts with its first byte.
    void BeginRequest() {
        requestBegan = steady_clock::now();
        answerBegan.reset();
    }

    // Once the answer is sent, with the request's body unread: tells the client that nothing more follows, and takes
    // in what it still sends, for the rest of the request's time, since closing with unread bytes would reset the
    // connection and could lose the client the answer.
    void Linger() {
        ::shutdown(connection, SHUT_WR);
        std::array<char, 64 << 10> scrap;
        while (Await(POLLIN, ReadDeadline()) && recv(connection, scrap.data(), scrap.size(), MSG_DONTWAIT) > 0) {
        }
    }

private:
    Moment ReadDeadline() const { return requestBegan + seconds(HttpServer::requestSeconds); }
    Moment WriteDeadline() const {
        return answerBegan.value_or(steady_clock::now()) + seconds(HttpServer::answerSeconds);
    }

    // Whether the socket is ready before the deadline, and before the client has been silent for too long.
    bool Await(short events, Moment deadline) const {
        for (;;) {
            const Moment now = steady_clock::now();
            if (now >= deadline)
                return false;
            const auto wait = std::min(milliseconds(seconds(HttpServer::silentSeconds)),
                                       std::chrono::ceil<milliseconds>(deadline - now));
            pollfd watched{.fd = connection, .events = events, .revents = 0};
            const int ready = poll(&watched, 1, static_cast<int>(wait.count()));
            if (ready < 0 && errno == EINTR)
                continue;
            return ready > 0 && (watched.revents & events) != 0;
        }
    }

    int connection;
    std::array<char, 4096> buffer{};
    std::size_t buffered = 0;
    std::size_t filled = 0;
    Moment requestBegan = steady_clock::now();
    std::optional<Moment> answerBegan;
};

// The request as its head tells it, without the body.
Request HeadOf(const httplib::Request& in) {
    Request request;
    // The raw target, as the in-process form has it: the library's own reading forgives what the sandbox refuses.
    request.SetTarget(in.target);
    request.cookies = in.get_header_value("Cookie");
    request.method = in.method;
    return request;
}

// Whether the body comes in chunks, as the library tells it, whose length shows only as they arrive.
bool IsChunked(const httplib::Request& in) {
    return ToLower(in.get_header_value("Transfer-Encoding")) == "chunked";
}

// Answers without the rest of the body, and then closes the connection.
void Refuse(httplib::Response& out, int code) {
    out.status = code;
    out.set_header("Connection", "close");
    bodyLeftUnread = true;
}

} // namespace

class HttpServer::Server : public httplib::Server {
public:
    // The library listens with a backlog of 5, past which a client that connects waits a second for its next try.
    void LengthenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

private:
    // The library's own loop gives each read and write its timeout, but not a request as a whole, so that a client
    // that sends a byte now and then would keep its thread for ever.
    bool process_and_close_socket(socket_t socket) override {
        Connection connection(socket);
        bool served = false;
        for (int left = requestsPerConnection; left > 0 && is_running() && connection.AwaitRequest(); --left) {
            connection.BeginRequest();
            bool closed = false;
            served = process_request(connection, left == 1, closed, nullptr);
            if (std::exchange(bodyLeftUnread, false)) {
                connection.Linger();
                break;
            }
            if (!served || closed)
                break;
        }
        ::shutdown(socket, SHUT_RDWR);
        close(socket);
        return served;
    }
};

HttpServer::HttpServer(int port) : server(std::make_unique<Server>()) {
    // The bodies of megabytes that come and go with their requests, each read by the thread of its connection. Past
    // the first one freed, the allocator would serve blocks up to its size from the threads' own pools and keep them
    // there for good, each thread apart; with a fixed threshold, every block above it is the system's again once
    // freed.
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    server->new_task_queue = [] { return new Threads; };
    server->set_tcp_nodelay(true);
    server->set_read_timeout(silentSeconds);
    server->set_write_timeout(silentSeconds);
    // Without the library's SO_REUSEPORT, under which two sandboxes would share the port.
    server->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    if (port == 0)
        boundPort = server->bind_to_any_port(loopback);
    else if (server->bind_to_port(loopback, port))
        boundPort = port;
    if (boundPort <= 0)
        throw std::runtime_error(Format("Port {0} is in use.", port));
    server->LengthenBacklog();
}

HttpServer::~HttpServer() = default;

void HttpServer::Listen(std::function<Response(Request)> answer,
                        std::function<std::size_t(const Request&)> largestBody) {
    const auto reply = [answer](httplib::Response& out, Request request) {
        const Response response = answer(std::move(request));
        out.status = response.code;
        out.set_content(response.body, "application/octet-stream");
        if (!response.setCookie.empty())
            out.set_header("Set-Cookie", response.setCookie);
    };
    // Every request's head is weighed before its body is read, whatever its method. A body in chunks is read as such,
    // as the library does, whatever length the head also gives.
    server->set_pre_routing_handler([largestBody](const httplib::Request& in, httplib::Response& out) {
        const bool chunked = IsChunked(in);
        const std::string declared = in.get_header_value("Content-Length");
        const auto length = chunked || declared.empty() ? std::optional<std::int64_t>(0) : ParseInt64(declared);
        const std::size_t largest = largestBody(HeadOf(in));
        if (!length || *length < 0)
            Refuse(out, 400);
        else if (chunked ? largest == 0 : static_cast<std::uint64_t>(*length) > largest)
            Refuse(out, 413);
        else
            return httplib::Server::HandlerResponse::Unhandled;
        return httplib::Server::HandlerResponse::Handled;
    });
    // The body is read raw: the client labels every body a form, which the library would parse and limit. Its length
    // is known from the head, but for a body in chunks, which is counted as it arrives.
    server->Post(".*", [reply, largestBody](const httplib::Request& in, httplib::Response& out,
                                            const httplib::ContentReader& read) {
        Request request = HeadOf(in);
        const std::size_t largest = largestBody(request);
        if (!IsChunked(in))
            request.body.reserve(ParseInt64(in.get_header_value("Content-Length")).value_or(0));
        bool tooLong = false;
        const bool whole = read([&](const char* bytes, std::size_t size) {
            tooLong = size > largest - request.body.size();
            if (!tooLong)
                request.body.append(bytes, size);
            return !tooLong;
        });
        const bool large = request.body.capacity() >= longBody;
        if (tooLong)
            Refuse(out, 413);
        else if (whole)
            reply(out, std::move(request));
        if (large)
            malloc_trim(0);
    });
    server->Get(".*", [reply](const httplib::Request& in, httplib::Response& out) { reply(out, HeadOf(in)); });
    server->listen_after_bind();
}

void HttpServer::Stop() {
    server->stop();
}

} // namespace marnavo::sandbox
