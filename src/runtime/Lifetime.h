#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace rt {

/// Tells whether a `Lifetime` still goes on. A default-made one watches nothing and is dead.
class Watch {
public:
    Watch() = default;
    bool alive() const { return !token_.expired(); }

private:
    friend class Lifetime;
    explicit Watch(std::weak_ptr<const void> token) : token_(std::move(token)) {}
    std::weak_ptr<const void> token_;
};

/// A function on its way to becoming a `Callback`; see `Lifetime::bind`.
template <class Function>
struct Bound {
    Watch owner;
    Function function;
};

/// The owner of callbacks. Keep one as a member beside whatever they capture: once it has ended
/// or is destroyed, none of them runs again.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Watch watch() const {
        if (!token_) token_ = std::make_shared<char>();
        return Watch(token_);
    }

    template <class Function>
    Bound<Function> bind(Function function) const {
        return {watch(), std::move(function)};
    }

    /// Drops everything bound so far. What is bound afterwards lives on.
    void end() { token_.reset(); }

private:
    mutable std::shared_ptr<const void> token_;
};

/// The only kind of function that the runtime keeps for later: one that has an owner.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class Function>
    Callback(Bound<Function> bound)  // Implicit, so that `life.bind(...)` can be passed as it is.
        : owner_(std::move(bound.owner)), function_(std::move(bound.function)) {}

    bool alive() const { return owner_.alive(); }

    /// Does nothing once the owner is gone. The function may overwrite or destroy this callback.
    void operator()(Args... args) const {
        if (!alive()) return;
        const auto function = function_;
        function(std::forward<Args>(args)...);
    }

private:
    Watch owner_;
    std::function<void(Args...)> function_;
};

}  // namespace rt
