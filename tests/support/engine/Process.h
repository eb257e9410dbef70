#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

/// Asks `condition` every few milliseconds of real time until it holds or the time is up. Answers whether it held.
[[nodiscard]] bool eventually(const std::function<bool()>& condition, float seconds = 30);

/// A child process. It is killed if it still runs when this goes, or when the test's process dies.
class Process {
public:
    /// Changes to the child's environment. No value takes the variable away.
    using Environment = std::map<std::string, std::optional<std::string>>;

    explicit Process(std::vector<std::string> command, const Environment& environment = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t id() const { return id_; }
    bool isRunning();
    void signal(int number);
    /// The exit code, or 128 plus the signal that ended it. Nothing when it outlasts the wait.
    std::optional<int> waitForExit(float seconds = 60);
    /// All that it has written to standard output and standard error so far.
    std::string output() const;

private:
    int outputFile_;
    pid_t id_;
    std::optional<int> exitCode_;
};
