#include "tests/e2e/HostsimSession.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace {

const char* const kPrompt = "hostsim> \n";

}  // namespace

std::string binaryDir() { return NUV_TEST_BINARY_DIR; }

HostsimSession::HostsimSession(std::string const& user, std::string const& prefs)
{
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0)
        return;
    std::string program = binaryDir() + "/hostsim";
    std::string plugin = binaryDir() + "/Ostrelle.so";
    _pid = fork();
    if (_pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(out[1], 2);
        close(in[0]);
        close(in[1]);
        close(out[0]);
        close(out[1]);
        execl(program.c_str(), program.c_str(), "--plugin", plugin.c_str(), "--user", user.c_str(), "--prefs",
              prefs.c_str(), (char*)nullptr);
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    _in = in[1];
    _out = out[0];
    if (_pid > 0)
        _banner = collect();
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
        if (waitpid(_pid, &status, WNOHANG) == 0) {
            kill(_pid, SIGKILL);
            waitpid(_pid, &status, 0);
        }
    }
}

void HostsimSession::send(std::string const& command)
{
    std::string line = command + "\n";
    size_t done = 0;
    while (_in >= 0 && done < line.size()) {
        ssize_t n = write(_in, line.data() + done, line.size() - done);
        if (n <= 0)
            break;
        done += (size_t)n;
    }
}

std::string HostsimSession::collect()
{
    // Bounded: 60 seconds without a prompt ends the wait.
    for (;;) {
        std::string::size_type at = _pending.find(kPrompt);
        if (at != std::string::npos) {
            std::string answer = _pending.substr(0, at);
            _pending.erase(0, at + std::string(kPrompt).size());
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
    close(_in);
    _in = -1;
    std::string rest = collect();
    int status = 0;
    if (_pid > 0 && waitpid(_pid, &status, 0) == _pid) {
        _pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    }
    return -1;
}
