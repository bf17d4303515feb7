/*
 * Keeps a heap of calls and a separate time for each track. `advance` hops from one due call to
 * the next across the tracks, then passes the time that is left.
 */
#include "runtime/time/Scheduler.h"

#include <algorithm>
#include <utility>

namespace rt {

bool Scheduler::later(const Call& a, const Call& b) {
    // Reversed, because the standard heap puts the greatest element in front.
    return std::pair(a.due, a.order) > std::pair(b.due, b.order);
}

Callback<> Scheduler::Queue::pop() {
    std::ranges::pop_heap(calls, later);
    Callback<> callback = std::move(calls.back().callback);
    calls.pop_back();
    return callback;
}

void Scheduler::schedule(Track track, Duration delay, Callback<> call) {
    Queue& target = queue(track);
    target.calls.push_back(
        {target.now + std::max(delay, Duration{}), callsMade_++, std::move(call)});
    std::ranges::push_heap(target.calls, later);
}

void Scheduler::advance(Duration elapsed) {
    for (Queue* next = earliest(); next && next->wait() <= elapsed; next = earliest()) {
        // Must come before `pass`, which brings `wait()` down to 0.
        elapsed -= next->wait();
        pass(next->wait());
        // Taken off the heap before it runs, since it may schedule more calls.
        next->pop()();
        graveyard_.clear();
    }
    pass(elapsed);
}

std::optional<Duration> Scheduler::untilNextCall() {
    const Queue* next = earliest();
    return next ? std::optional(next->wait()) : std::nullopt;
}

Scheduler::Queue* Scheduler::earliest() {
    // Ranked by wait, as a halted track's time falls behind and due times no longer compare.
    const auto rank = [](const Queue& q) { return std::pair(q.wait(), q.calls.front().order); };
    Queue* best = nullptr;
    for (Queue& q : queues_) {
        while (!q.calls.empty() && !q.calls.front().callback.alive()) q.pop();
        if (q.running && !q.calls.empty() && (!best || rank(q) < rank(*best))) best = &q;
    }
    return best;
}

void Scheduler::pass(Duration time) {
    for (Queue& q : queues_) {
        if (q.running) q.now += time;
    }
}

}  // namespace rt
