#pragma once
// One user at the built host program with the built plug-in: commands go to its standard input,
// and each answer is read up to the next prompt.
#include <sys/types.h>

#include <string>
#include <vector>

class HostsimSession {
public:
    struct Options {
        // At a terminal (a pseudo-terminal): a dialog waits for the answer typed at its prompt.
        bool terminal = false;
        std::vector<std::string> arguments;
    };

    // user and prefs folder of the user; the module and program come from the build folder.
    HostsimSession(std::string const& user, std::string const& prefs);
    HostsimSession(std::string const& user, std::string const& prefs, Options const& options);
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
    // Reads up to the text (a dialog's prompt at a terminal).
    std::string collectUntil(std::string const& text);
    // quit; answers the program's exit status.
    int quit();

private:
    pid_t _pid = -1;
    int _in = -1;
    int _out = -1;
    bool _terminal = false;
    std::string _pending;
    std::string _banner;
};

std::string binaryDir();
