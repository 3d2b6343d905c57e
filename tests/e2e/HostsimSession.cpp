/*
 * Runs the host program as a child process, over two pipes or one pseudo-terminal, and talks to it
 * a line at a time. The constructor forks and execs it; send writes a command, and collectUntil
 * gathers output in _pending until a marker text arrives. started reads the banner once, on the
 * first call that talks to the program, so that start-up output never shows up as an answer. quit
 * and the destructor close the input and reap the child.
 */
#include "tests/e2e/HostsimSession.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace {

// Through pipes the prompt is matched with its line feed; at a terminal, collect uses the prompt
// without it.
const char* const kPrompt = "hostsim> \n";
const char* const kTerminalPrompt = "hostsim> ";

}  // namespace

std::string binaryDir() { return NUV_TEST_BINARY_DIR; }

HostsimSession::HostsimSession(std::string const& user, std::string const& prefs)
    : HostsimSession(user, prefs, Options())
{
}

HostsimSession::HostsimSession(std::string const& user, std::string const& prefs, Options const& options)
    : _terminal(options.terminal)
{
    // If setup fails, the constructor returns with _pid still -1, so started() answers false and
    // the descriptors stay -1.
    int in[2] = {-1, -1}, out[2] = {-1, -1};
    int master = -1;
    std::string slave;
    if (_terminal) {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0 || !ptsname(master))
            return;
        slave = ptsname(master);
    } else if (pipe(in) != 0 || pipe(out) != 0) {
        return;
    }
    std::string program = binaryDir() + "/hostsim";
    std::string plugin = binaryDir() + "/Ostrelle.so";
    std::vector<std::string> args = {program, "--plugin", plugin, "--user", user, "--prefs", prefs};
    args.insert(args.end(), options.arguments.begin(), options.arguments.end());
    // execv takes writable char pointers; these point into args, which lives until execv.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);
    _pid = fork();
    if (_pid == 0) {
        if (_terminal) {
            // Its own session with the terminal as its controlling one; raw, so that what is
            // written reads back as it is.
            setsid();
            int fd = open(slave.c_str(), O_RDWR);
            if (fd < 0)
                _exit(127);
            termios t;
            if (tcgetattr(fd, &t) == 0) {
                cfmakeraw(&t);
                tcsetattr(fd, TCSANOW, &t);
            }
            dup2(fd, 0);
            dup2(fd, 1);
            dup2(fd, 2);
            if (fd > 2)
                close(fd);
            close(master);
        } else {
            dup2(in[0], 0);
            dup2(out[1], 1);
            dup2(out[1], 2);
            close(in[0]);
            close(in[1]);
            close(out[0]);
            close(out[1]);
        }
        for (std::string const& setting : options.environment) {
            std::string::size_type eq = setting.find('=');
            std::string name = setting.substr(0, eq), value = setting.substr(eq + 1);
            // Sanitizer options are added to those the tests run with.
            const char* before = getenv(name.c_str());
            if (before && name.find("SAN_OPTIONS") != std::string::npos)
                value = std::string(before) + ":" + value;
            setenv(name.c_str(), value.c_str(), 1);
        }
        // The distinct exit codes show in quit's status: 125 for chdir, 126 for dropping rights,
        // 127 for a failed open or exec.
        if (!options.folder.empty() && chdir(options.folder.c_str()) != 0)
            _exit(125);
        // The group is set first, because once the user id is dropped the process may no longer
        // change its group.
        if (options.plainUser && geteuid() == 0 && (setgid(kPlainUserId) != 0 || setuid(kPlainUserId) != 0))
            _exit(126);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    if (_terminal) {
        _in = master;
        // Both ends are the master, but as two descriptors, so each can be closed on its own.
        _out = dup(master);
    } else {
        close(in[0]);
        close(out[1]);
        _in = in[1];
        _out = out[0];
    }
}

bool HostsimSession::started()
{
    if (_pid > 0 && !_bannerRead) {
        _banner = collect();
        _bannerRead = true;
    }
    return _pid > 0;
}

HostsimSession::~HostsimSession()
{
    if (_in >= 0)
        close(_in);
    if (_out >= 0)
        close(_out);
    if (_pid > 0) {
        int status = 0;
        // The program ends once its input closes; give it time, then stop it.
        for (int i = 0; i < 200 && waitpid(_pid, &status, WNOHANG) == 0; ++i)
            usleep(20000);
        // After up to 200 polls of 20 ms (about 4 seconds), a child still running is killed and
        // reaped.
        if (waitpid(_pid, &status, WNOHANG) == 0) {
            kill(_pid, SIGKILL);
            waitpid(_pid, &status, 0);
        }
    }
}

void HostsimSession::send(std::string const& command)
{
    // Reading the banner first keeps it from being returned as this command's answer.
    started();
    std::string line = command + "\n";
    size_t done = 0;
    while (_in >= 0 && done < line.size()) {
        ssize_t n = write(_in, line.data() + done, line.size() - done);
        // A failed or zero-length write ends the loop, and the rest of the line is dropped.
        if (n <= 0)
            break;
        done += (size_t)n;
    }
}

std::string HostsimSession::collect() { return collectUntil(_terminal ? kTerminalPrompt : kPrompt); }

std::string HostsimSession::collectUntil(std::string const& text)
{
    // Bounded: 60 seconds without the text ends the wait.
    for (;;) {
        // Bytes after the marker stay in _pending for the next call.
        std::string::size_type at = _pending.find(text);
        if (at != std::string::npos) {
            std::string answer = _pending.substr(0, at);
            _pending.erase(0, at + text.size());
            return answer;
        }
        pollfd p{_out, POLLIN, 0};
        if (_out < 0 || poll(&p, 1, 60000) <= 0)
            break;
        char buffer[4096];
        ssize_t n = read(_out, buffer, sizeof buffer);
        if (n <= 0)
            break;
        _pending.append(buffer, (size_t)n);
    }
    // On timeout, end of file or read error, everything gathered so far is returned and _pending
    // is left empty.
    std::string rest;
    rest.swap(_pending);
    return rest;
}

std::string HostsimSession::run(std::string const& command)
{
    send(command);
    return collect();
}

int HostsimSession::quit()
{
    send("quit");
    // At a terminal input and output are one: it stays open until the program has ended.
    if (!_terminal) {
        // Through pipes, closing the input lets the program see end of input.
        close(_in);
        _in = -1;
    }
    std::string rest = collect();
    int status = 0;
    if (_pid > 0 && waitpid(_pid, &status, 0) == _pid) {
        _pid = -1;
        // A child ended by a signal gives 128; -1 means it never started or could not be waited
        // for.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    }
    return -1;
}
