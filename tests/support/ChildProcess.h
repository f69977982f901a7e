#pragma once
// Runs part of a test in a forked process: for two programs at once, for limits and
// privileges that must not touch the test runner, and for reads that might hang.
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>
#include <string>

namespace qor::test {

// The body returns "" when all went as expected, else what went wrong. A child killed by a
// signal (the alarm after timeoutSeconds, a crash) says so.
struct Child {
    pid_t pid = -1;
    int fd = -1;
};

inline Child startChild(const std::function<std::string()>& body, unsigned timeoutSeconds = 60) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        ::alarm(timeoutSeconds);
        std::string report;
        try {
            report = body();
        } catch (const std::exception& e) {
            report = std::string("exception: ") + e.what();
        } catch (...) {
            report = "unknown exception";
        }
        for (size_t at = 0; at < report.size();) {
            ssize_t w = ::write(fds[1], report.data() + at, report.size() - at);
            if (w <= 0) break;
            at += static_cast<size_t>(w);
        }
        ::_exit(0);  // no exit handlers: the parent's state is the parent's
    }
    ::close(fds[1]);
    return {pid, fds[0]};
}

inline std::string finishChild(const Child& c) {
    if (c.pid < 0) return "could not fork";
    std::string report;
    char buf[4096];
    for (ssize_t n; (n = ::read(c.fd, buf, sizeof buf)) > 0;)
        report.append(buf, static_cast<size_t>(n));
    ::close(c.fd);
    int status = 0;
    ::waitpid(c.pid, &status, 0);
    if (WIFSIGNALED(status))
        return report + " [child ended by signal " + std::to_string(WTERMSIG(status)) + "]";
    return report;
}

inline std::string inChild(const std::function<std::string()>& body, unsigned timeoutSeconds = 60) {
    return finishChild(startChild(body, timeoutSeconds));
}

// Root passes every permission check; a test of what a student meets runs as "nobody".
// Returns "" or why it could not.
inline std::string dropRootPrivileges() {
    if (::geteuid() != 0) return {};
    if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
        return "could not drop root privileges";
    return {};
}

}  // namespace qor::test
