#pragma once
// What a long run (prime search, factoring, brute force, genetic search) gets: the time
// since it began, a place to publish progress, and a stop request that the window's
// Stop command sets from the user-interface thread.
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>

namespace qor {

// Seconds as "hh:nn:ss".
std::string elapsedStamp(long long seconds);

class RunContext {
public:
    RunContext() : start_(std::chrono::steady_clock::now()) {}

    bool stopRequested() const { return stop_.load(std::memory_order_relaxed); }
    void requestStop() { stop_.store(true, std::memory_order_relaxed); }

    long long elapsedSeconds() const;
    std::string elapsed() const { return elapsedStamp(elapsedSeconds()); }

    // Published by the worker, read by the view on a timer.
    void setProgress(double fraction, std::string text = {});
    struct Progress {
        double fraction = -1;  // below 0: unknown
        std::string text;
    };
    Progress progress() const;

private:
    std::chrono::steady_clock::time_point start_;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    Progress progress_;
};

}  // namespace qor
