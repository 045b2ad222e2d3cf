/*
 * Runs WebRequest against a small HTTP server living on its own thread in the test process. A test
 * starts a request, then RunUntilDone alternates world frames with short sleeps until the request
 * reports that it is done. The fixture's server maps paths to canned replies and answers 404 for
 * other paths. One test follows a body into a waiting routine; the other walks a table of
 * failures, where the request must end with an error and an empty body.
 */
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/WebRequest.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>

using namespace engine;

namespace {

// A one-connection-at-a-time HTTP server on 127.0.0.1, stopped with the test.
class LocalServer {
public:
    struct Reply {
        int status;
        std::string body;
    };
    explicit LocalServer(std::map<std::string, Reply> replies) : replies_(std::move(replies)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so test runs side by side do not collide;
        // getsockname below reads back the choice.
        address.sin_port = 0;
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 4);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, so Serve sees a listening socket and filled replies_.
        thread_ = std::thread([this] { Serve(); });
    }
    // An idle Serve loop sees the flag at its next poll timeout, at most 50 ms later. The join
    // comes before close so that Serve never polls a closed descriptor.
    ~LocalServer() {
        stop_ = true;
        thread_.join();
        close(listener_);
    }
    [[nodiscard]] std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    [[nodiscard]] int port() const { return port_; }

private:
    void Serve() {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            if (poll(&waiting, 1, 50) <= 0) continue;
            const int client = accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            std::string request;
            char buffer[1024];
            // The headers may arrive in several pieces, so read on until the blank line that ends
            // them, or until the client closes or fails.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = recv(client, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, static_cast<size_t>(got));
            }
            const auto first = request.find(' ');
            // The path lies between the first two spaces: in "GET /hello HTTP/1.1" they are at 3
            // and 10, which gives 10 - 3 - 1 = 6 characters, "/hello".
            const std::string path = request.substr(first + 1, request.find(' ', first + 1) - first - 1);
            const auto found = replies_.find(path);
            const Reply reply = found != replies_.end() ? found->second : Reply{404, "missing"};
            const std::string answer = "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nContent-Length: " + std::to_string(reply.body.size()) +
                                       "\r\nConnection: close\r\n\r\n" + reply.body;
            // MSG_NOSIGNAL turns a write to a client that has hung up into an error return;
            // otherwise SIGPIPE could end the whole test process.
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(client);
        }
    }

    std::map<std::string, Reply> replies_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Frames until the request is done, a few seconds at most.
void RunUntilDone(World& world, const WebRequest& request) {
    // 3000 sleeps of 2 ms make at least 6 s before giving up, so callers still have to check
    // isDone.
    for (int frame = 0; frame < 3000 && !request.isDone(); ++frame) {
        world.RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

struct Waiter : Component {
    std::shared_ptr<WebRequest> request;
    std::string seen;
    // The url is taken by value because the coroutine outlives the temporary string it is called
    // with. The request is stored before the yield, so the test can inspect it once StartRoutine
    // returns.
    Routine Fetch(std::string url) {
        request = WebRequest::Get(url);
        co_yield std::static_pointer_cast<AsyncOperation>(request);
        seen = request->error().empty() ? request->data() : "error";
    }
};

class WebRequests : public ::testing::Test {
protected:
    WebRequests() { Log::SetQuiet(true); }
    World world;
    LocalServer server{{{"/hello", {200, "hello there"}}, {"/big", {200, std::string(2048, 'x')}}, {"/broken", {500, "oops"}}}};
};

} // namespace

TEST_F(WebRequests, ABodyArrivesOnTheMainThreadAndResumesTheWaitingRoutine) {
    auto* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->Fetch(server.Url("/hello")));
    ASSERT_NE(waiter->request, nullptr);
    EXPECT_FALSE(waiter->request->isDone()) << "never done inside the call";
    RunUntilDone(world, *waiter->request);
    ASSERT_TRUE(waiter->request->isDone());
    EXPECT_EQ(waiter->request->responseCode(), 200);
    // The routine may resume a frame after the request is done, so give it one more.
    world.RunFrames(1);
    EXPECT_EQ(waiter->seen, "hello there");
}

TEST_F(WebRequests, FailuresCarryAnErrorAndNoBody) {
    struct Case {
        std::string url;
        std::size_t maxBytes;
        std::string errorPart;
    };
    int closedPort = 0;
    {
        // Borrows a port from a server that is gone at the end of the block, so that nothing
        // listens there and the connection is refused.
        LocalServer closed{{}};
        closedPort = closed.port();
    }
    const std::string refused = "http://127.0.0.1:" + std::to_string(closedPort) + "/gone";
    for (const Case& c : {Case{server.Url("/nothing"), WebRequest::kDefaultMaxBytes, "404"},
                          Case{server.Url("/broken"), WebRequest::kDefaultMaxBytes, "500"},
                          Case{server.Url("/big"), 1024, "larger than 1024"},
                          Case{refused, WebRequest::kDefaultMaxBytes, "Cannot connect"},
                          Case{"ftp://127.0.0.1/file", WebRequest::kDefaultMaxBytes, "Unsupported address"}}) {
        auto request = WebRequest::Get(c.url, c.maxBytes);
        RunUntilDone(world, *request);
        ASSERT_TRUE(request->isDone()) << c.url;
        EXPECT_NE(request->error().find(c.errorPart), std::string::npos) << c.url << ": " << request->error();
        EXPECT_TRUE(request->data().empty()) << c.url;
    }
}
