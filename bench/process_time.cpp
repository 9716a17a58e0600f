// process_time: the CPU time (user + system) of whole processes, each run
// many times, the commands taking turns so that a busy moment of the machine
// falls on all of them alike. Prints per command the median and quartiles in
// milliseconds. The commands are started with posix_spawn, so that a child
// is charged with its own work only, not with copying this process's pages
// between fork and exec.
//
//   process_time RUNS [--stdin FILE] CMD ARGS... [--- [--stdin FILE] CMD ARGS...]...

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Command {
    std::string input = "/dev/null";
    std::vector<std::string> argv;
    std::vector<double> ms;
};

double Run(const Command& c) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, c.input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> argv;
    for (const std::string& a : c.argv) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return -1;
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: process_time RUNS [--stdin FILE] CMD ARGS... [--- [--stdin FILE] CMD "
                     "ARGS...]...\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    std::vector<Command> commands(1);
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "---") {
            commands.emplace_back();
        } else if (a == "--stdin" && commands.back().argv.empty() && i + 1 < argc) {
            commands.back().input = argv[++i];
        } else {
            commands.back().argv.push_back(a);
        }
    }
    for (const Command& c : commands) {
        if (c.argv.empty()) {
            std::fprintf(stderr, "process_time: an empty command\n");
            return 2;
        }
    }
    for (int r = 0; r < runs; ++r) {
        for (Command& c : commands) c.ms.push_back(Run(c));
    }
    for (Command& c : commands) {
        std::sort(c.ms.begin(), c.ms.end());
        const size_t n = c.ms.size();
        std::printf("%.3f %.3f %.3f\n", c.ms[n / 2], c.ms[n / 4], c.ms[(3 * n) / 4]);
    }
    return 0;
}
