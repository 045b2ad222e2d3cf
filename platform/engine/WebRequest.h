#pragma once
#include "AsyncOperation.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>

namespace engine {

// An HTTP GET whose transfer runs on a thread of its own; the result is handed over on the
// main thread, in the frame's task phase, so routines can wait on it like any operation.
class WebRequest : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
public:
    // Bodies beyond this are refused: downloaded data is outside input.
    static constexpr std::size_t kDefaultMaxBytes = 64u << 20;

    // Starts a GET of an "http://" or "https://" address.
    [[nodiscard]] static std::shared_ptr<WebRequest> Get(const std::string& url, std::size_t maxBytes = kDefaultMaxBytes);
    // Waits for the transfer thread (its time-outs bound the wait).
    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    [[nodiscard]] const std::string& url() const { return url_; }
    // Empty on success; else what went wrong (connection, status, size).
    [[nodiscard]] const std::string& error() const { return error_; }
    // The HTTP status, 0 when no answer came.
    [[nodiscard]] int responseCode() const { return responseCode_; }
    // The body, once done without an error.
    [[nodiscard]] const std::string& data() const { return data_; }

    // Seconds allowed to connect and between reads.
    static constexpr int kConnectTimeoutSeconds = 5;
    static constexpr int kReadTimeoutSeconds = 10;

private:
    struct Transfer;
    WebRequest(std::string url, std::size_t maxBytes);
    void Start();
    void Poll();
    static void RunTransfer(const std::string& url, std::size_t maxBytes, Transfer& out);

    std::string url_;
    std::size_t maxBytes_;
    std::string error_;
    int responseCode_ = 0;
    std::string data_;
    std::shared_ptr<Transfer> transfer_;
    std::thread thread_;
};

} // namespace engine
