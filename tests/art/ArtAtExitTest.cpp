// An art object that outlives the rest of its plug-in (a namespace-scope object, a function's
// static, a module's global) and still holds art of an open document when the program ends or
// the module goes: destroying it reads nothing freed, and nothing is left once it is gone. Each
// row runs art_at_exit (tests/art/atexit) to its end in one way; under the sanitizers a read of
// freed memory or a leak is reported on its standard error and fails its status. NUV_ART_AT_EXIT
// names another build's program to run instead (make test runs the Release one's too).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Ending {
    const char* where;  // global, static or module
    const char* quit;   // quits or stays
    const char* end;    // returns, exits or unloads
};

// A module is shut down before it goes, as a host does before it unloads one.
const Ending endings[] = {
    {"global", "quits", "returns"}, {"global", "quits", "exits"},   {"global", "stays", "returns"},
    {"global", "stays", "exits"},   {"static", "quits", "returns"}, {"static", "quits", "exits"},
    {"static", "stays", "returns"}, {"static", "stays", "exits"},   {"module", "quits", "unloads"},
    {"module", "quits", "returns"}, {"module", "quits", "exits"},
};

void PrintTo(Ending const& e, std::ostream* os) { *os << e.where << " " << e.quit << " " << e.end; }

struct Outcome {
    int status;  // the exit status, 128 + the signal for a signalled end, -1 when it did not run
    std::string errors;
};

// Runs the program with args, its standard output discarded and its standard error collected;
// it inherits the environment (the sanitizers' options with it).
Outcome run(std::vector<std::string> args)
{
    Outcome out{-1, ""};
    int err[2];
    if (pipe(err) != 0)
        return out;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    posix_spawn_file_actions_addclose(&actions, err[1]);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(err[1]);
    if (spawned == 0) {
        char buffer[4096];
        ssize_t n;
        while ((n = read(err[0], buffer, sizeof buffer)) > 0)
            out.errors.append(buffer, (size_t)n);
    }
    close(err[0]);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid)
        return out;
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return out;
}

class ArtAtExit : public ::testing::TestWithParam<Ending> {};

TEST_P(ArtAtExit, ReadsNothingFreedAndLeavesNothing)
{
    Ending e = GetParam();
    const char* other = std::getenv("NUV_ART_AT_EXIT");
    std::string program = other && *other ? other : std::string(NUV_TEST_BINARY_DIR) + "/art_at_exit";
    Outcome out = run({program, e.where, e.quit, e.end});
    bool reported = out.errors.find("Sanitizer") != std::string::npos ||
                    out.errors.find("runtime error") != std::string::npos;
    EXPECT_FALSE(reported) << out.errors;
    EXPECT_EQ(0, out.status) << (reported ? "" : out.errors);
}

INSTANTIATE_TEST_SUITE_P(Endings, ArtAtExit, ::testing::ValuesIn(endings),
                         [](::testing::TestParamInfo<Ending> const& info) {
                             return std::string(info.param.where) + "_" + info.param.quit + "_" + info.param.end;
                         });

}  // namespace
