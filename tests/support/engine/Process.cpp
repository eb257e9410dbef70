/*
 * Runs a child program with a changed environment and gathers its output in a memory file that the
 * parent can read at any time. The exit status can be collected from the system only once, so
 * `isRunning` collects and keeps it, and the other methods go through that.
 */
#include "support/engine/Process.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kSignalExitBase = 128;
constexpr int kCannotRun = 127;

std::vector<std::string> environmentWith(const Process::Environment& changes) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        // Every changed name is left out here, so a name without a value is gone and one with a
        // value does not appear twice.
        if (const std::string text = *entry; !changes.contains(text.substr(0, text.find('=')))) {
            entries.push_back(text);
        }
    }
    for (const auto& [name, value] : changes) {
        if (value) {
            entries.push_back(name + "=" + *value);
        }
    }
    return entries;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    // The extra element stays null and ends the list, as exec requires. The pointers hold only
    // while `texts` lives unchanged.
    std::vector<char*> pointers(texts.size() + 1);
    std::ranges::transform(texts, pointers.begin(), [](std::string& text) { return text.data(); });
    return pointers;
}

}  // namespace

bool eventually(const std::function<bool()>& condition, float seconds) {
    // The condition is asked before the clock is looked at, so it gets one chance even with 0
    // seconds.
    const auto start = std::chrono::steady_clock::now();
    while (!condition()) {
        if (std::chrono::steady_clock::now() - start > std::chrono::duration<float>(seconds)) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

Process::Process(std::vector<std::string> command, const Environment& environment)
    : outputFile_(memfd_create("output", MFD_CLOEXEC)) {
    // All of this is built before the fork: another thread may hold the allocator's lock at that
    // moment, and the child could then never allocate.
    std::vector<std::string> variables = environmentWith(environment);
    const std::vector<char*> arguments = pointersTo(command);
    const std::vector<char*> variablePointers = pointersTo(variables);
    // Parent and child share one file offset, which `output` moves. Appending makes each write
    // land at the end all the same.
    fcntl(outputFile_, F_SETFL, O_APPEND);

    id_ = fork();
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(outputFile_, STDOUT_FILENO);
        dup2(outputFile_, STDERR_FILENO);
        execvpe(arguments[0], arguments.data(), variablePointers.data());
        // Leaves without running the exit handlers that the child inherited from the test program.
        _exit(kCannotRun);
    }
    if (id_ < 0) {
        // Counts as ended, so that no later call waits for or signals the id -1.
        exitCode_ = kCannotRun;
    }
}

Process::~Process() {
    if (isRunning()) {
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }
    close(outputFile_);
}

bool Process::isRunning() {
    if (int status = 0; !exitCode_ && waitpid(id_, &status, WNOHANG) == id_) {
        // A child killed by signal 9 gives 128 + 9 = 137.
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalExitBase + WTERMSIG(status);
    }
    return !exitCode_;
}

void Process::signal(int number) {
    if (isRunning()) {
        kill(id_, number);
    }
}

std::optional<int> Process::waitForExit(float seconds) {
    return eventually([this] { return !isRunning(); }, seconds) ? exitCode_ : std::nullopt;
}

std::string Process::output() const {
    std::string text(lseek(outputFile_, 0, SEEK_END), '\0');
    text.resize(std::max<ssize_t>(pread(outputFile_, text.data(), text.size(), 0), 0));
    return text;
}
