#include "workbench/RunContext.h"

#include "workbench/Errors.h"

namespace qor {

std::string elapsedStamp(long long seconds) {
    if (seconds < 0) seconds = 0;
    return format("%02lld:%02lld:%02lld", seconds / 3600, (seconds / 60) % 60, seconds % 60);
}

long long RunContext::elapsedSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() -
                                                            start_)
        .count();
}

void RunContext::setProgress(double fraction, std::string text) {
    std::lock_guard lock(mutex_);
    progress_.fraction = fraction;
    progress_.text = std::move(text);
}

RunContext::Progress RunContext::progress() const {
    std::lock_guard lock(mutex_);
    return progress_;
}

}  // namespace qor
