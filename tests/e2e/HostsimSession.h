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
        // NAME=VALUE settings added to the program's environment.
        std::vector<std::string> environment;
        // Run as a user without the superuser's rights ("nobody") when the tests run as root, so
        // that a folder's permissions hold for it.
        bool plainUser = false;
        // The program's working folder; the test's own when empty.
        std::string folder;
    };

    // user and prefs folder of the user; the module and program come from the build folder. The
    // program starts up in the background, so that several start side by side: the first call
    // that talks to it waits for its start-up to end.
    HostsimSession(std::string const& user, std::string const& prefs);
    HostsimSession(std::string const& user, std::string const& prefs, Options const& options);
    ~HostsimSession();
    HostsimSession(HostsimSession const&) = delete;
    HostsimSession& operator=(HostsimSession const&) = delete;

    bool started();
    // What start-up printed, up to the first prompt.
    std::string const& banner()
    {
        started();
        return _banner;
    }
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
    bool _bannerRead = false;
};

std::string binaryDir();
// The user a plainUser program runs as.
const unsigned kPlainUserId = 65534;
