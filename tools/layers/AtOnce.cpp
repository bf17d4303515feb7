/*
 * Shares out the indexes among threads through one atomic counter, and carries the first exception
 * back to the calling thread.
 */
#include "layers/AtOnce.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace velmor::layers {

void forEachAtOnce(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    std::mutex guard;
    std::exception_ptr failure;
    const auto work = [&] {
        for (std::size_t index; (index = next++) < count;) {
            try {
                job(index);
            } catch (...) {
                const std::lock_guard lock(guard);
                if (!failure) failure = std::current_exception();
                // Indexes drawn after this are at least count, which ends each worker's loop.
                next = count;
            }
        }
    };
    {
        const std::size_t threads =
            std::min<std::size_t>(std::max(std::thread::hardware_concurrency(), 1u), count);
        // Leaving this block joins the threads, so failure can be read below without the lock.
        std::vector<std::jthread> workers;
        for (std::size_t i = 0; i < threads; ++i) workers.emplace_back(work);
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace velmor::layers
