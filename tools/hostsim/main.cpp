// The host program: loads a plug-in module, starts it, and runs the user's commands from the
// terminal (with a prompt) or from a script, the way a person would use the host: open, change,
// save and close documents, switch between them and choose menu items. Alerts are shown as text
// with their buttons.
#include <climits>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <streambuf>
#include <string>
#include <vector>

#include "platform/appkit/Automation.h"
#include "platform/appkit/NSApplication.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/appkit/NSControl.h"
#include "platform/appkit/NSTextView.h"
#include "platform/appkit/NSWindow.h"
#include "platform/appkit/URLLoading.h"
#include "platform/host/ColorPicker.h"
#include "platform/host/Host.h"
#include "platform/host/MenuSuite.h"
#include "platform/host/RuntimeSuite.h"
#include "platform/host/URLSuite.h"
#include "platform/host/UserSuite.h"

namespace {

const char* const kUsage =
    "usage: hostsim [--plugin PATH] [--user NAME] [--prefs DIR] [--script FILE]\n"
    "               [--menus] [--select GROUP/TEXT]... [--network] [--quiet] [PLUGIN]\n"
    "  The simulated machine reaches only its own loopback addresses unless --network is given.\n"
    "  --quiet leaves out the plug-in's debug lines.\n";

// The host program's own output. With --quiet the plug-in's lines (standard output) go nowhere
// and only these reach the terminal.
std::ostream& out()
{
    static std::ostream stream(std::cout.rdbuf());
    return stream;
}

class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

const char* const kHelp =
    "commands:\n"
    "  open PATH        open a document file\n"
    "  new NAME         a new, unsaved document\n"
    "  edit             change the current document\n"
    "  save             save the current document\n"
    "  save-as PATH     save the current document under a new name\n"
    "  switch N         make document N current (see docs)\n"
    "  close            close the current document\n"
    "  docs             the open documents and their modified flags\n"
    "  menu             the menus\n"
    "  menu \"ITEM\"      choose a menu item (\"SUBMENU/ITEM\" for one of a submenu)\n"
    "  wait MS          let MS milliseconds of the host's time pass\n"
    "  answer \"BUTTON\"  the answer to give the next question (a path for a file dialog)\n"
    "  type \"TEXT\"      text to type into the focused field of the next dialog\n"
    "  colour R G B     the colour (0 to 1 each) to choose in the next colour picker\n"
    "  quit             quit the host\n";

// Splits a command line into words; double quotes group words and are removed.
bool splitWords(const std::string& line, std::vector<std::string>& words)
{
    words.clear();
    std::string word;
    bool inWord = false, quoted = false;
    for (char c : line) {
        if (quoted) {
            if (c == '"')
                quoted = false;
            else
                word += c;
        } else if (c == '"') {
            quoted = true;
            inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted)
        return false;
    if (inWord)
        words.push_back(word);
    return true;
}

// The rest of the line after the command word, unquoted.
std::string argument(const std::vector<std::string>& words)
{
    std::string rest;
    for (size_t i = 1; i < words.size(); ++i)
        rest += (i > 1 ? " " : "") + words[i];
    return rest;
}

// Colours queued by the colour command, for the host's colour picker.
std::vector<AIColor>& pickedColours()
{
    static std::vector<AIColor> queued;
    return queued;
}

bool channel(std::string const& word, float& value)
{
    char* end = nullptr;
    double v = std::strtod(word.c_str(), &end);
    if (word.empty() || *end != 0 || !(v >= 0 && v <= 1))
        return false;
    value = (float)v;
    return true;
}

class Session {
public:
    Session(host::Host& host, std::istream& in, bool interactive)
        : _host(host), _quit(false), _in(in), _interactive(interactive)
    {
    }

    bool quit() const { return _quit; }

    // One command; answers false when it was refused.
    bool run(const std::string& line)
    {
        std::vector<std::string> words;
        if (!splitWords(line, words)) {
            say("unbalanced quotes: " + line);
            return false;
        }
        if (words.empty() || words[0][0] == '#')
            return true;
        _pressed = 0;
        const std::string& command = words[0];
        std::string arg = argument(words);
        std::string error;
        bool ok = true;
        if (command == "open") {
            ok = !arg.empty() && _host.openDocument(arg, &error);
            if (arg.empty())
                error = "open needs a path";
        } else if (command == "new") {
            _host.createDocument(arg.empty() ? "Untitled-" + std::to_string(++_untitled) : arg);
        } else if (command == "edit") {
            ok = _host.editDocument(&error);
        } else if (command == "save") {
            _t_AIDocumentOpaque* doc = _host.currentDocument();
            bool unchanged = _host.isOpenDocument(doc) && !doc->modified;
            ok = _host.saveDocument(doc, &error);
            if (ok && unchanged)
                say("no changes to save");
        } else if (command == "save-as") {
            ok = !arg.empty() && _host.saveDocumentAs(arg, &error);
            if (arg.empty())
                error = "save-as needs a path";
        } else if (command == "switch") {
            char* end = nullptr;
            long n = std::strtol(arg.c_str(), &end, 10);
            ok = !arg.empty() && *end == 0 && n >= 0 && _host.switchDocument((size_t)n, &error);
            if (ok == false && error.empty())
                error = "switch needs a document number (see docs)";
        } else if (command == "close") {
            ok = _host.closeDocument(_host.currentDocument(), &error);
        } else if (command == "docs") {
            docs();
        } else if (command == "menu") {
            ok = arg.empty() ? (out() << host::describeMenus() << std::flush, true) : choose(arg, error);
        } else if (command == "wait") {
            char* end = nullptr;
            long ms = std::strtol(arg.c_str(), &end, 10);
            ok = !arg.empty() && *end == 0 && ms >= 0 && ms <= 600000;
            if (ok)
                _host.advance(ms / 1000.0);
            else
                error = "wait needs milliseconds (0 to 600000)";
        } else if (command == "answer") {
            _answers.push_back(arg);
            say("the next question will be answered \"" + arg + "\"");
        } else if (command == "type") {
            _typing.push_back(arg);
            say("\"" + arg + "\" will be typed into the next dialog");
        } else if (command == "colour") {
            AIColor chosen = {};
            chosen.kind = kColorTagThreeColor;
            ok = words.size() == 4 && channel(words[1], chosen.c.rgb.red) && channel(words[2], chosen.c.rgb.green) &&
                 channel(words[3], chosen.c.rgb.blue);
            if (ok) {
                pickedColours().push_back(chosen);
                say("the next colour picker will answer " + words[1] + " " + words[2] + " " + words[3]);
            } else {
                error = "colour needs red, green and blue from 0 to 1";
            }
        } else if (command == "help") {
            out() << kHelp << std::flush;
        } else if (command == "quit") {
            _quit = true;
        } else {
            ok = false;
            error = "unknown command \"" + command + "\" (try help)";
        }
        if (!ok)
            say("error: " + error);
        else if (!_quit)
            _host.advance(1.0 / 60);  // the host's next timer tick
        return ok;
    }

    // A dialog waits for the user: it is shown as text with its buttons and answered with the
    // queued answer, else (at the terminal) by the person, by number or title.
    void answerModal()
    {
        NSApplication* app = NSApplication::sharedApplication();
        NSWindow* window = app->modalWindow();
        if (!window) {
            app->abortModal();
            return;
        }
        // Told apart by session, not by window: a new dialog may come at an answered one's address.
        if (app->modalSession() == _pressed) {
            // The button pressed has not acted yet: give it time (two seconds at most).
            if (++_modalTries > 400) {
                _modalTries = 0;
                _pressed = 0;
                app->abortModal();
                return;
            }
            usleep(5000);
            nuvappkit::automation::runPasses(1);
            return;
        }
        std::string text = nuvappkit::automation::describeWindow(window);
        out() << "[dialog]\n" << text << std::flush;
        std::vector<std::string> buttons;
        std::string::size_type at = 0;
        while ((at = text.find("\n  button \"", at)) != std::string::npos) {
            at += 11;
            std::string::size_type end = text.find('"', at);
            if (end == std::string::npos)
                break;
            if (end > at)
                buttons.push_back(text.substr(at, end - at));
            at = end;
        }
        for (size_t i = 0; i < buttons.size(); ++i)
            out() << "  " << i + 1 << ": " << buttons[i] << "\n";
        // Text typed for this dialog goes to its focused field, as keys, before the button.
        for (std::string const& t : _typing)
            type(window, t);
        _typing.clear();
        std::string answer;
        if (!_answers.empty()) {
            answer = _answers.front();
            _answers.erase(_answers.begin());
        } else if (_interactive) {
            for (;;) {
                out() << "answer (number or title, or type TEXT)> " << std::flush;
                if (!std::getline(_in, answer))
                    break;
                std::vector<std::string> words;
                if (!splitWords(answer, words) || words.empty() || words[0] != "type")
                    break;
                type(window, argument(words));
            }
        }
        char* end = nullptr;
        long n = std::strtol(answer.c_str(), &end, 10);
        if (!answer.empty() && *end == 0 && n >= 1 && (size_t)n <= buttons.size())
            answer = buttons[n - 1];
        NSControl* control = answer.empty() ? nullptr : nuvappkit::automation::findControlByTitle(window, answer);
        out() << "hostsim: " << (control ? "pressed \"" + answer + "\"" : "no answer: the dialog is closed")
              << std::endl;
        if (!control || !nuvappkit::automation::click(control)) {
            app->abortModal();
            return;
        }
        // Inside a modal session the click is only queued: the loop delivers it.
        _pressed = app->modalSession();
        _modalTries = 0;
    }

    // The host's folder, open and save dialogs: shown as text and answered with the queued
    // answer (a path), else at the terminal by the person; no answer cancels the dialog.
    bool answerFileDialog(host::UserFileDialog const& dialog, std::string& path)
    {
        out() << "[" << dialog.kind << " dialog] " << dialog.title;
        if (!dialog.defaultName.empty())
            out() << " (name \"" << dialog.defaultName << "\")";
        out() << std::endl;
        std::string answer;
        if (!_answers.empty()) {
            answer = _answers.front();
            _answers.erase(_answers.begin());
        } else if (_interactive) {
            out() << "path (empty to cancel)> " << std::flush;
            std::string line;
            std::vector<std::string> words;
            if (std::getline(_in, line) && splitWords("path " + line, words))
                answer = argument(words);
        }
        if (answer.empty()) {
            say("no answer: the dialog is cancelled");
            return false;
        }
        if (answer[0] != '/') {
            char cwd[PATH_MAX];
            if (getcwd(cwd, sizeof cwd))
                answer = std::string(cwd) + "/" + answer;
        }
        say("chose \"" + answer + "\"");
        path = answer;
        return true;
    }

private:
    void say(const std::string& text) { out() << "hostsim: " << text << std::endl; }

    void type(NSWindow* window, const std::string& text)
    {
        NSResponder* focused = nuvappkit::automation::firstResponder(window);
        if (!focused || focused == window) {
            say("no field has the focus: \"" + text + "\" is not typed");
            return;
        }
        // A field that holds the focus without its editor yet is made to edit first.
        NSControl* field = dynamic_cast<NSControl*>(focused);
        if (field && !dynamic_cast<NSTextView*>(focused))
            nuvappkit::automation::typeInto(field, text);
        else
            nuvappkit::automation::typeText(text);
        say("typed \"" + text + "\"");
    }

    void docs()
    {
        if (_host.documents().empty())
            say("no documents open");
        for (size_t i = 0; i < _host.documents().size(); ++i) {
            _t_AIDocumentOpaque* d = _host.documents()[i].get();
            out() << (d == _host.currentDocument() ? "* " : "  ") << i << " " << d->name
                  << (d->modified ? " (modified)" : " (unmodified)") << (d->path.empty() ? " never saved" : " " + d->path)
                  << std::endl;
        }
    }

    bool choose(const std::string& text, std::string& error)
    {
        // "SUBMENU/ITEM" picks the item of that submenu (several products share item texts).
        std::string parent, name = text;
        std::string::size_type slash = text.find('/');
        if (slash != std::string::npos && !isItem(text)) {
            parent = text.substr(0, slash);
            name = text.substr(slash + 1);
        }
        for (AIMenuItemHandle item : host::menuItems()) {
            AIMenuItemHandle above = item->group ? item->group->parentItem : nullptr;
            if (item->text == name && (parent.empty() || (above && above->text == parent))) {
                host::updateMenuItem(_host, item);
                if (host::selectMenuItem(_host, item))
                    return true;
                error = "menu item \"" + text + "\" is disabled";
                return false;
            }
        }
        error = "no menu item \"" + text + "\"";
        return false;
    }

    static bool isItem(const std::string& text)
    {
        for (AIMenuItemHandle item : host::menuItems())
            if (item->text == text)
                return true;
        return false;
    }

    host::Host& _host;
    bool _quit;
    int _untitled = 0;
    std::vector<std::string> _answers;
    std::vector<std::string> _typing;
    std::istream& _in;
    bool _interactive;
    int _modalTries = 0;
    // The modal session whose button was pressed.
    NSUInteger _pressed = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    std::string plugin, user, prefs, script;
    bool showMenus = false;
    bool network = false;
    bool quiet = false;
    std::vector<std::string> selections;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc)
                return false;
            out = argv[++i];
            return true;
        };
        bool ok = true;
        if (a == "--plugin")
            ok = value(plugin);
        else if (a == "--user")
            ok = value(user);
        else if (a == "--prefs")
            ok = value(prefs);
        else if (a == "--script")
            ok = value(script);
        else if (a == "--menus")
            showMenus = true;
        else if (a == "--network")
            network = true;
        else if (a == "--quiet")
            quiet = true;
        else if (a == "--select") {
            std::string s;
            ok = value(s);
            selections.push_back(s);
        }
        else if (a == "--help" || a == "-h") {
            out() << kUsage << kHelp;
            return 0;
        } else if (!a.empty() && a[0] != '-' && plugin.empty())
            plugin = a;
        else
            ok = false;
        if (!ok) {
            std::cerr << kUsage;
            return 2;
        }
    }
    if (plugin.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    // A check for updates from the plug-in stays on this machine unless asked otherwise.
    nuvappkit::URLLoading::setLoopbackOnly(!network);
    if (!prefs.empty()) {
        // A relative folder would be ignored as a preferences folder, and two users would share
        // the one under the home folder.
        if (prefs[0] != '/') {
            char cwd[PATH_MAX];
            if (!getcwd(cwd, sizeof cwd)) {
                std::cerr << "hostsim: cannot make --prefs " << prefs << " absolute: no current folder\n";
                return 2;
            }
            prefs = std::string(cwd) + "/" + prefs;
        }
        // A folder that is not there yet is made, as a new user's would be.
        std::error_code ec;
        std::filesystem::create_directories(prefs, ec);
        if (!std::filesystem::is_directory(prefs, ec)) {
            std::cerr << "hostsim: --prefs " << prefs << " is not a folder\n";
            return 2;
        }
        setenv("XDG_CONFIG_HOME", prefs.c_str(), 1);
    }
    NullBuffer nowhere;
    if (quiet) {
        out();  // keeps the terminal
        std::cout.rdbuf(&nowhere);
    }

    std::ifstream scriptFile;
    bool fromScript = !script.empty();
    if (fromScript) {
        scriptFile.open(script);
        if (!scriptFile) {
            std::cerr << "hostsim: cannot read script " << script << "\n";
            return 1;
        }
    }
    std::istream& in = fromScript ? static_cast<std::istream&>(scriptFile) : std::cin;
    bool prompt = !fromScript;
    bool tty = prompt && isatty(0);

    host::Host host;
    if (!user.empty())
        host::setUserName(user);
    std::string error;
    if (!host.loadModule(plugin, "Plugin", &error)) {
        std::cerr << "hostsim: cannot load " << plugin << ": " << error << "\n";
        return 1;
    }
    host::setUserAlertHandler([](host::UserAlert const& alert) {
        out() << "[" << (alert.kind == "error" ? "error alert" : "message alert") << "] " << alert.text
              << "\n  buttons: [OK]" << std::endl;
    });
    // The colour picker prints what it was offered and answers the queued colour, else cancels.
    host::setColorPickerHandler([](AIColor const& offered, AIColor& chosen) {
        out() << "[colour picker] offered kind " << offered.kind;
        if (offered.kind == kColorTagThreeColor)
            out() << " " << offered.c.rgb.red << " " << offered.c.rgb.green << " " << offered.c.rgb.blue;
        if (pickedColours().empty()) {
            out() << ", cancelled" << std::endl;
            return false;
        }
        chosen = pickedColours().front();
        pickedColours().erase(pickedColours().begin());
        out() << ", chosen " << chosen.c.rgb.red << " " << chosen.c.rgb.green << " " << chosen.c.rgb.blue << std::endl;
        return true;
    });
    // Objects the framework autoreleases go with the pool of the step that made them.
    NSAutoreleasePool* pool = NSAutoreleasePool::push();
    host.useRealClock(true);
    host.launch();
    host.advance(1.0 / 60);
    // --menus prints the menus once the plug-in has started; each --select GROUP/TEXT chooses an item.
    if (showMenus)
        out() << "menus:\n" << host::describeMenus() << std::flush;
    int status = 0;
    for (auto const& s : selections) {
        std::string::size_type slash = s.find('/');
        AIMenuItemHandle item =
            slash == std::string::npos ? nullptr : host::menuItemNamed(s.substr(0, slash), s.substr(slash + 1));
        if (!host::selectMenuItem(host, item)) {
            std::cerr << "hostsim: no item to choose at " << s << "\n";
            status = 1;
        }
    }
    if (!selections.empty())
        out() << "menus:\n" << host::describeMenus() << std::flush;

    Session session(host, in, tty);
    NSApplication::setModalDriver([&session]() { session.answerModal(); });
    host::setUserFileDialogHandler(
        [&session](host::UserFileDialog const& dialog, std::string& path) { return session.answerFileDialog(dialog, path); });
    std::string line;
    size_t opened = host::openedURLs().size();
    for (;;) {
        if (prompt)
            out() << "hostsim> " << (tty ? "" : "\n") << std::flush;
        if (!std::getline(in, line))
            break;
        if (fromScript && !line.empty() && line[0] != '#')
            out() << "> " << line << std::endl;
        NSAutoreleasePool* step = NSAutoreleasePool::push();
        session.run(line);
        step->drain();
        // The host opens no browser here: it tells which address it would open.
        for (; opened < host::openedURLs().size(); ++opened)
            out() << "[opened URL] " << host::openedURLs()[opened] << std::endl;
        if (session.quit())
            break;
    }
    // Quitting closes the open documents first, as the user's quit does.
    while (!host.documents().empty() && host.closeDocument(host.currentDocument() ? host.currentDocument()
                                                                                 : host.documents().front().get()))
        ;
    // The plug-in's shut-down has ended its request threads: the module can go at once, after
    // what it autoreleased.
    host.quit();
    pool->drain();
    host.unloadPlugin();
    NSApplication::setModalDriver(nullptr);
    host::setUserAlertHandler(nullptr);
    host::setUserFileDialogHandler(nullptr);
    host::setColorPickerHandler(nullptr);
    std::cout.rdbuf(out().rdbuf());
    if (host.outstandingTotal() != 0) {
        std::cerr << "hostsim: " << host.outstandingTotal() << " suite acquisitions were not given back\n";
        return 1;
    }
    return status;
}
