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
        curl_easy_setopt(transfer, CURLOPT_COPYPOSTFIELDS, body.c_str());
        curl_easy_setopt(transfer, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(transfer, CURLOPT_TIMEOUT, kTimeoutSeconds);
        curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &receive);
        curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &response);
        curl_multi_add_handle(driver_.get(), transfer);
    }
    ~Request() { curl_multi_remove_handle(driver_.get(), transfer_.get()); }

    Status advance() {
        int count = 0;
        if (curl_multi_perform(driver_.get(), &count) != CURLM_OK) return Status::Failed;
        if (count > 0) return Status::Running;
        const CURLMsg* end = curl_multi_info_read(driver_.get(), &count);
        return end && end->data.result == CURLE_OK ? Status::Succeeded : Status::Failed;
    }

    std::string response;

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* text) {
        static_cast<std::string*>(text)->append(bytes, count);
        return count;
    }

    Handle<CURL, curl_easy_cleanup> transfer_{curl_easy_init()};
    Handle<CURLM, curl_multi_cleanup> driver_{curl_multi_init()};
};

/// Looks after a request once a frame, and keeps it alive meanwhile.
struct Poll {
    Scheduler* scheduler;
    Watch owner;
    std::shared_ptr<Request> request;
    std::function<void(std::string)> onResponse;

    void schedule() const {
        scheduler->schedule(Scheduler::Track::Real, kFrameTime, Bound<Poll>{owner, *this});
    }

    void operator()() const {
        const Request::Status status = request->advance();
        if (status == Request::Status::Running) schedule();
        if (status == Request::Status::Succeeded) onResponse(std::move(request->response));
    }
};

}  // namespace

void postForm(Scheduler& scheduler, const std::string& address, const UrlVariables& form,
              const Lifetime& owner, std::function<void(std::string)> onResponse) {
    auto request = std::make_shared<Request>(address, form.toString());
    Poll{&scheduler, owner.watch(), std::move(request), std::move(onResponse)}.schedule();
}

}  // namespace rt
