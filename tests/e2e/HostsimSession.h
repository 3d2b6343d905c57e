#pragma once
// One user at the built host program with the built plug-in: commands go to its standard input,
// and each answer is read up to the next prompt.
#include <sys/types.h>

#include <string>

class HostsimSession {
public:
    // user and prefs folder of the user; the module and program come from the build folder.
    HostsimSession(std::string const& user, std::string const& prefs);
    ~HostsimSession();
    HostsimSession(HostsimSession const&) = delete;
    HostsimSession& operator=(HostsimSession const&) = delete;

    bool started() const { return _pid > 0; }
    // What start-up printed, up to the first prompt.
    std::string const& banner() const { return _banner; }
    // Sends a command and answers what the host printed until the next prompt.
    std::string run(std::string const& command);
    // Sends without waiting; collect() later reads the answer.
    void send(std::string const& command);
    std::string collect();
    // quit; answers the program's exit status.
    int quit();

private:
    pid_t _pid = -1;
    int _in = -1;
    int _out = -1;
    std::string _pending;
    std::string _banner;
};

std::string binaryDir();
