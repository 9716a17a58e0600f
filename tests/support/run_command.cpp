/*
 * Runs a program as a child process with stdout and stderr sent to two temporary files and stdin
 * read from /dev/null. Start forks and execs; Finish waits, optionally killing the child at a
 * deadline, then reads both files back, closes them and deletes them, so each Start needs its
 * Finish. Because output goes to files and not pipes, a child that prints a lot never waits on a
 * parent that is waiting for it.
 */
#include "tests/support/run_command.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace velmora::testing {
namespace {

std::string ReadAll(int fd) {
    std::string out;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    return out;
}

// A started program whose output goes to two temporary files.
struct Started {
    pid_t pid = -1;
    int outFd = -1, errFd = -1;
    std::string outName, errName;
};

Started Start(const std::string& program, const std::vector<std::string>& args) {
    Started s;
    char outName[] = "/tmp/velmora-out-XXXXXX";
    char errName[] = "/tmp/velmora-err-XXXXXX";
    s.outFd = mkstemp(outName);
    s.errFd = mkstemp(errName);
    s.outName = outName;
    s.errName = errName;
    // When either temporary file cannot be made no child is started and pid stays -1, so Finish
    // skips the wait and the exit code stays -1.
    if (s.outFd < 0 || s.errFd < 0) return s;
    s.pid = fork();
    if (s.pid == 0) {
        dup2(s.outFd, 1);
        dup2(s.errFd, 2);
        int devNull = ::open("/dev/null", O_RDONLY);
        if (devNull >= 0) dup2(devNull, 0);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // execv takes a path and does no PATH lookup; exit code 127 means the exec itself failed.
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    return s;
}

// Waits for the program; after `seconds` (when above 0) it is killed.
CommandResult Finish(Started& s, int seconds = 0) {
    CommandResult result;
    if (s.pid > 0) {
        int status = 0;
        if (seconds <= 0) {
            waitpid(s.pid, &status, 0);
        } else {
            // Polls every 10 ms while waitpid reports the child still running; with seconds 2 the
            // kill comes after 200 polls.
            for (int waited = 0; waitpid(s.pid, &status, WNOHANG) == 0; waited += 10) {
                if (waited >= seconds * 1000) {
                    kill(s.pid, SIGKILL);
                    waitpid(s.pid, &status, 0);
                    break;
                }
                usleep(10 * 1000);
            }
        }
        // A child ended by a signal reports 128 plus the signal number, 137 for SIGKILL.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    for (int* fd : {&s.outFd, &s.errFd}) {
        if (*fd < 0) continue;
        // The child wrote through the same open file, leaving its offset at the end, so it is
        // rewound before reading.
        lseek(*fd, 0, SEEK_SET);
        (fd == &s.outFd ? result.out : result.err) = ReadAll(*fd);
        close(*fd);
    }
    if (!s.outName.empty()) unlink(s.outName.c_str());
    if (!s.errName.empty()) unlink(s.errName.c_str());
    return result;
}

}  // namespace

CommandResult RunProgram(const std::string& program, const std::vector<std::string>& args) {
    Started s = Start(program, args);
    return Finish(s);
}

CommandResult RunTool(const std::vector<std::string>& args) { return RunProgram(VELMORA_TOOL, args); }

CommandResult RunToolWithin(const std::vector<std::string>& args, int seconds) {
    Started s = Start(VELMORA_TOOL, args);
    return Finish(s, seconds);
}

std::vector<CommandResult> RunToolsTogether(const std::vector<std::vector<std::string>>& runs) {
    std::vector<Started> started;
    // Every child is started before any is waited for, so they run at the same time; results come
    // back in the order of runs.
    for (const auto& args : runs) started.push_back(Start(VELMORA_TOOL, args));
    std::vector<CommandResult> results;
    for (Started& s : started) results.push_back(Finish(s));
    return results;
}

}  // namespace velmora::testing
