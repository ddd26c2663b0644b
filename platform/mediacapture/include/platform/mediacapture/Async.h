#pragma once
// Asynchronous operations of the media-capture runtime: a result that arrives later, with
// continuations that run on a small worker pool and a blocking get.

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace mc {

// Runs tasks on worker threads. The pool grows when every worker is busy, so a task that blocks
// on another operation's get() cannot starve the task it waits for.
void postToWorker(std::function<void()> task);

struct Unit {};

template <typename T>
class AsyncOp {
    using Value = std::conditional_t<std::is_void_v<T>, Unit, T>;

    struct State {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        std::optional<Value> value;
        std::exception_ptr error;
        std::vector<std::function<void()>> continuations;
    };

public:
    AsyncOp() : state_(std::make_shared<State>()) {}

    bool finished() const {
        std::lock_guard<std::mutex> lock(state_->mutex);
        return state_->finished;
    }

    // Blocks until the operation has finished; rethrows its error.
    T get() const {
        std::unique_lock<std::mutex> lock(state_->mutex);
        state_->done.wait(lock, [&] { return state_->finished; });
        if (state_->error) std::rethrow_exception(state_->error);
        if constexpr (!std::is_void_v<T>) return *state_->value;
    }

    // Runs f(finished operation) on a worker once this one has finished; gives f's result as a
    // new operation (an error thrown by f becomes that operation's error).
    template <typename F>
    auto then(F f) const -> AsyncOp<std::invoke_result_t<F, const AsyncOp<T>&>> {
        using R = std::invoke_result_t<F, const AsyncOp<T>&>;
        AsyncOp<R> next;
        AsyncOp<T> self = *this;
        auto run = [self, next, f = std::move(f)]() mutable { next.completeWith([&] { return f(self); }); };
        bool now = false;
        {
            std::lock_guard<std::mutex> lock(state_->mutex);
            if (state_->finished)
                now = true;
            else
                state_->continuations.emplace_back([run]() mutable { postToWorker(std::move(run)); });
        }
        if (now) postToWorker(std::move(run));
        return next;
    }

    template <typename F>
    void completeWith(F&& f) {
        try {
            if constexpr (std::is_void_v<T>) {
                f();
                setValue(Unit{});
            } else {
                setValue(f());
            }
        } catch (...) {
            setError(std::current_exception());
        }
    }

    void setValue(Value v) {
        finish([&](State& s) { s.value = std::move(v); });
    }
    void setError(std::exception_ptr e) {
        finish([&](State& s) { s.error = std::move(e); });
    }

private:
    template <typename Fill>
    void finish(Fill fill) {
        std::vector<std::function<void()>> continuations;
        {
            std::lock_guard<std::mutex> lock(state_->mutex);
            if (state_->finished) return;
            fill(*state_);
            state_->finished = true;
            continuations.swap(state_->continuations);
        }
        state_->done.notify_all();
        for (auto& c : continuations) c();
    }

    std::shared_ptr<State> state_;
};

using AsyncAction = AsyncOp<void>;

// Runs f on a worker; its result or error completes the returned operation.
template <typename F>
auto runAsync(F f) -> AsyncOp<std::invoke_result_t<F>> {
    AsyncOp<std::invoke_result_t<F>> op;
    postToWorker([op, f = std::move(f)]() mutable { op.completeWith(f); });
    return op;
}

template <typename T>
AsyncOp<T> completedOp(T value) {
    AsyncOp<T> op;
    op.setValue(std::move(value));
    return op;
}

inline AsyncAction completedAction() {
    AsyncAction op;
    op.setValue(Unit{});
    return op;
}

}  // namespace mc
