/*
 * Runs HTTP exchanges on one worker thread with a libcurl multi handle and brings the responses
 * back to the main thread. Send files a TaskSource under a new id and submits the request; the
 * worker's loop adds it to the multi handle and, when it is done, calls its delivery. That posts
 * the response to the main thread, where the id finds the TaskSource again and completes the task.
 */
#include "net/http/CurlTransport.h"

#include "base/Loom.h"
#include "net/http/CurlExchange.h"

#include <map>
#include <mutex>
#include <thread>

namespace marnavo {

// Main thread only.
struct CurlTransport::Waiters {
    std::uint64_t lastId = 0;
    std::map<std::uint64_t, TaskSource<HttpResponse>> byId;
};

class CurlTransport::Worker {
public:
    // Runs on the worker's thread.
    using Delivery = std::function<void(HttpResponse)>;

    ~Worker() {
        // The stop has to be requested before the wakeup, so that the woken loop sees it. Without
        // the wakeup, the join could wait out a poll of up to 60 seconds.
        thread.request_stop();
        curl_multi_wakeup(multi.get());
    }

    void Submit(HttpRequest request, Delivery deliver) {
        const std::scoped_lock lock(mutex);
        submitted.push_back({std::make_unique<CurlExchange>(std::move(request)), std::move(deliver)});
        curl_multi_wakeup(multi.get());
    }

private:
    struct Job {
        std::unique_ptr<CurlExchange> exchange;
        Delivery deliver;
    };

    void Run(const std::stop_token& stop) {
        constexpr int longestSleepMilliseconds = 60'000;
        while (!stop.stop_requested()) {
            StartSubmitted();
            int stillRunning = 0;
            curl_multi_perform(multi.get(), &stillRunning);
            DeliverFinished();
            // A wakeup that comes before the poll begins makes it return at once, so a request
            // submitted just after StartSubmitted is not left waiting.
            curl_multi_poll(multi.get(), nullptr, 0, longestSleepMilliseconds, nullptr);
        }
        // What is still in flight leaves the multi handle before its exchange cleans up the easy
        // handle. Its delivery is not called.
        for (const auto& [handle, job] : running)
            curl_multi_remove_handle(multi.get(), handle);
    }

    void StartSubmitted() {
        const std::scoped_lock lock(mutex);
        for (Job& job : std::exchange(submitted, {})) {
            CURL* handle = job.exchange->handle();
            curl_multi_add_handle(multi.get(), handle);
            running.emplace(handle, std::move(job));
        }
    }

    void DeliverFinished() {
        int queued = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
            // Read before curl_multi_remove_handle, which makes the message invalid.
            const CURLcode result = message->data.result;
            const auto finished = running.extract(message->easy_handle);
            curl_multi_remove_handle(multi.get(), finished.key());
            finished.mapped().deliver(finished.mapped().exchange->Finish(result));
        }
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::mutex mutex;
    std::vector<Job> submitted;
    std::map<CURL*, Job> running;
    // Last, so that it is joined before the rest goes.
    std::jthread thread{[this](std::stop_token stop) { Run(stop); }};
};

CurlTransport::CurlTransport() : waiters(std::make_shared<Waiters>()) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        throw std::runtime_error("The HTTP library could not be started");
    worker = std::make_unique<Worker>();
}

CurlTransport::~CurlTransport() {
    // The worker's thread must be joined before curl's global state goes.
    worker.reset();
    curl_global_cleanup();
}

Task<HttpResponse> CurlTransport::Send(HttpRequest request) {
    const std::uint64_t id = ++waiters->lastId;
    const Task<HttpResponse> task = waiters->byId[id].task();
    // The response may come after the transport is gone. The weak pointer then fails to lock and
    // the response is dropped.
    worker->Submit(std::move(request), [id, weakWaiters = std::weak_ptr(waiters)](HttpResponse response) {
        Loom::DispatchToMainThread([id, weakWaiters, response = std::move(response)]() mutable {
            if (const auto alive = weakWaiters.lock())
                alive->byId.extract(id).mapped().SetResult(std::move(response));
        });
    });
    return task;
}

} // namespace marnavo
