/*
 * Sends a form with libcurl's multi interface, driven in small steps by the scheduler instead of
 * by a thread. `postForm` builds a `Request` and schedules a `Poll`, which advances the transfer
 * once each time it runs and schedules itself again while the transfer is running. When it ends,
 * the poll either hands over the body or logs the reason, and schedules nothing more.
 */
#include "runtime/net/FormPost.h"

#include <curl/curl.h>

#include "runtime/Handle.h"

namespace rt {
namespace {

constexpr long kTimeoutSeconds = 60;

class Request {
public:
    enum class Status { Running, Succeeded, Failed };

    Request(const std::string& address, const std::string& body) {
        CURL* transfer = transfer_.get();
        curl_easy_setopt(transfer, CURLOPT_URL, address.c_str());
        curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
        // Has libcurl copy the body, since the string that `postForm` passes in is a temporary
        // that is gone before the transfer starts.
        curl_easy_setopt(transfer, CURLOPT_COPYPOSTFIELDS, body.c_str());
        // Turns a status of 400 or above into a failed transfer; otherwise the error page would
        // count as the answer.
        curl_easy_setopt(transfer, CURLOPT_FAILONERROR, 1L);
        // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
        curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(transfer, CURLOPT_TIMEOUT, kTimeoutSeconds);
        // Refuses an answer that declares itself too large before its body comes.
        curl_easy_setopt(transfer, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(kLargestFormAnswer));
        curl_easy_setopt(transfer, CURLOPT_ERRORBUFFER, error_);
        curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &receive);
        // libcurl keeps this address and that of `error_`, so a request must stay where it was
        // built; `postForm` holds it by shared pointer.
        curl_easy_setopt(transfer, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(driver_.get(), transfer);
    }
    // The transfer has to leave the driver before either handle is cleaned up, which happens when
    // the members are destroyed after this body.
    ~Request() { curl_multi_remove_handle(driver_.get(), transfer_.get()); }

    Status advance() {
        int count = 0;
        // Does what can be done without waiting, and sets `count` to the number of transfers still
        // running.
        const CURLMcode driven = curl_multi_perform(driver_.get(), &count);
        if (driven != CURLM_OK) return fail(curl_multi_strerror(driven));
        if (count > 0) return Status::Running;
        // The driver holds a single transfer, so the first message is its result. Here `count`
        // receives the number of messages left and is not used.
        const CURLMsg* end = curl_multi_info_read(driver_.get(), &count);
        const CURLcode result = end ? end->data.result : CURLE_FAILED_INIT;
        if (result == CURLE_OK) return Status::Succeeded;
        // A refusal by `receive` reaches this point as a mere write error, so the flag is needed
        // to name the real reason.
        if (tooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
            return fail("the answer is larger than " + std::to_string(kLargestFormAnswer) +
                        " bytes");
        }
        return fail(error_[0] != '\0' ? error_ : curl_easy_strerror(result));
    }

    std::string response;
    std::string failure;  ///< Why it failed, once it has.

private:
    Status fail(std::string reason) {
        failure = std::move(reason);
        return Status::Failed;
    }

    /// Takes the answer as it arrives. An answer that would grow too large, also one that did
    /// not declare its length, ends the transfer.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        Request& request = *static_cast<Request*>(self);
        // An answer of exactly 1048576 bytes still passes; one byte more does not.
        if (request.response.size() + count > kLargestFormAnswer) {
            request.tooLarge_ = true;
            return CURL_WRITEFUNC_ERROR;
        }
        request.response.append(bytes, count);
        return count;
    }

    Handle<CURL, curl_easy_cleanup> transfer_{curl_easy_init()};
    Handle<CURLM, curl_multi_cleanup> driver_{curl_multi_init()};
    char error_[CURL_ERROR_SIZE] = {};
    bool tooLarge_ = false;
};

/// Looks after a request once a frame, and keeps it alive meanwhile.
struct Poll {
    Scheduler* scheduler;
    Host* host;
    std::string address;
    Watch owner;
    std::shared_ptr<Request> request;
    std::function<void(std::string)> onResponse;

    void schedule() const {
        // The event carries a copy of this poll, and all copies share one request.
        scheduler->schedule(Scheduler::Track::Real, kFrameTime, Bound<Poll>{owner, *this});
    }

    void operator()() const {
        switch (request->advance()) {
            case Request::Status::Running:
                schedule();
                break;
            case Request::Status::Succeeded:
                onResponse(std::move(request->response));
                break;
            case Request::Status::Failed:
                host->log("the form post to " + address + " failed: " + request->failure);
                break;
        }
    }
};

}  // namespace

void postForm(Scheduler& scheduler, Host& host, const std::string& address,
              const UrlVariables& form, const Lifetime& owner,
              std::function<void(std::string)> onResponse) {
    auto request = std::make_shared<Request>(address, form.toString());
    Poll{&scheduler, &host, address, owner.watch(), std::move(request), std::move(onResponse)}
        .schedule();
}

}  // namespace rt
