/*
 * Downloads an address on a thread of its own and hands the result over on the thread that pumps
 * Tasks. Start launches the transfer and schedules Poll, which looks once a frame until the done
 * flag is set, then joins the thread, moves the results into the request and completes it. The two
 * threads share only the Transfer.
 */
#include "WebRequest.h"

#include "Tasks.h"

// The only file that includes the HTTP library: it is large.
#include <httplib.h>

#include <regex>

namespace engine {

// Written by the transfer thread, read on the main thread once `done` is set.
struct WebRequest::Transfer {
    std::atomic<bool> done{false};
    std::string error;
    int status = 0;
    std::string body;
};

namespace {

// Splits "scheme://host[:port]/path?query" into origin and target.
bool SplitUrl(const std::string& url, std::string& origin, std::string& target) {
    static const std::regex form(R"(^(https?://[^/?#]+)([^#]*))", std::regex::icase);
    std::smatch match;
    if (!std::regex_match(url, match, form)) return false;
    origin = match[1].str();
    target = match[2].str();
    if (target.empty()) target = "/";
    else if (target[0] == '?') target = "/" + target;
    return true;
}

} // namespace

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, std::size_t maxBytes) {
    std::shared_ptr<WebRequest> request(new WebRequest(url, maxBytes));
    // Can't move into the constructor: weak_from_this works only once a shared_ptr owns the
    // object.
    request->Start();
    return request;
}

WebRequest::WebRequest(std::string url, std::size_t maxBytes)
    : url_(std::move(url)), maxBytes_(maxBytes), transfer_(std::make_shared<Transfer>()) {}

WebRequest::~WebRequest() {
    // Destroying a joinable std::thread ends the program, so dropping a request early blocks until
    // its transfer ends.
    if (thread_.joinable()) thread_.join();
}

void WebRequest::Start() {
    thread_ = std::thread([url = url_, maxBytes = maxBytes_, transfer = transfer_] {
        RunTransfer(url, maxBytes, *transfer);
        // Set last; the release pairs with the acquire in Poll and makes the other fields visible
        // there.
        transfer->done.store(true, std::memory_order_release);
    });
    // A weak reference, so polling doesn't keep a dropped request alive.
    Tasks::NextFrame([weak = weak_from_this()] {
        if (auto self = weak.lock()) self->Poll();
    });
}

void WebRequest::Poll() {
    if (!transfer_->done.load(std::memory_order_acquire)) {
        Tasks::NextFrame([weak = weak_from_this()] {
            if (auto self = weak.lock()) self->Poll();
        });
        return;
    }
    if (thread_.joinable()) thread_.join();
    error_ = std::move(transfer_->error);
    responseCode_ = transfer_->status;
    data_ = std::move(transfer_->body);
    Complete();
}

void WebRequest::RunTransfer(const std::string& url, std::size_t maxBytes, Transfer& out) {
    std::string origin, target;
    if (!SplitUrl(url, origin, target)) {
        out.error = "Unsupported address";
        return;
    }
    // An exception leaving the thread's function would end the program, so it becomes an error
    // text.
    try {
        httplib::Client client(origin);
        client.set_connection_timeout(WebRequest::kConnectTimeoutSeconds, 0);
        client.set_read_timeout(WebRequest::kReadTimeoutSeconds, 0);
        // A redirect therefore ends in the non-2xx branch below as an error.
        client.set_follow_location(false);
        bool tooLarge = false;
        auto result = client.Get(target, [&](const char* data, size_t length) {
            // Checked before appending, so the body never exceeds maxBytes; returning false
            // cancels the transfer.
            if (out.body.size() + length > maxBytes) {
                tooLarge = true;
                return false;
            }
            out.body.append(data, length);
            return true;
        });
        // Tested before the result, because a cancelled transfer also counts as failed and would
        // hide the size message.
        if (tooLarge) {
            out.body.clear();
            out.error = "Download larger than " + std::to_string(maxBytes) + " bytes";
            return;
        }
        if (!result) {
            out.body.clear();
            out.error = "Cannot connect to destination host: " + httplib::to_string(result.error());
            return;
        }
        out.status = result->status;
        // The status is kept for the caller, but the body of an error answer is dropped.
        if (result->status < 200 || result->status >= 300) {
            out.body.clear();
            out.error = "HTTP/1.1 " + std::to_string(result->status);
        }
    } catch (const std::exception& e) {
        out.body.clear();
        out.error = e.what();
    }
}

} // namespace engine
