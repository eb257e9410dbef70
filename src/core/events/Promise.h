#pragma once

#include "engine/base/Object.h"

namespace ZanuApp::Common {

enum class PromiseState { Pending = 0, Running = 1, Cancelled = 2, Finished = 3 };

/// The handle of one asynchronous request. Whoever delivers the answer drops it if the promise was cancelled.
class Promise : public Engine::Object {
public:
    /// A pending promise with the next id, counting from 0.
    static Promise* create() {
        static int promiseCount = 0;
        return Engine::makePooled<Promise>(promiseCount++);
    }

    explicit Promise(int id) : id_(id) {}

    int id() const { return id_; }
    bool isCancelled() const { return state_ == PromiseState::Cancelled; }
    bool isPending() const { return !isCancelled() && state_ != PromiseState::Finished; }

    void cancel() { state_ = PromiseState::Cancelled; }
    void setState(PromiseState state) { state_ = state; }

private:
    int id_;
    PromiseState state_ = PromiseState::Pending;
};

}  // namespace ZanuApp::Common
