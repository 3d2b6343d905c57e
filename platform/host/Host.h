#pragma once
// The simulated host application: hands out suites through its basic suite, loads plug-ins and
// sends them messages. Tests and hostsim drive it; the plug-in only sees the suites.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/SPMessageData.h"

struct SPPlugin {
    std::string name;
};

namespace host {

class HostDocument;

class Host {
public:
    struct SuiteEvent {
        enum Kind { Acquire, Release, Refused, BadRelease };
        Kind kind;
        std::string name;
        int version;
        bool operator==(SuiteEvent const& o) const { return kind == o.kind && name == o.name && version == o.version; }
    };

    Host();
    ~Host();
    Host(Host const&) = delete;
    Host& operator=(Host const&) = delete;

    // The host answering the basic suite right now (the most recently created one).
    static Host* current();

    // Suites ---------------------------------------------------------------------------------
    SPBasicSuite* basicSuite();
    // Makes a suite available under (name, version). The table must outlive the host.
    void provideSuite(const std::string& name, int version, const void* table);
    bool providesSuite(const std::string& name, int version) const;
    // Refuse every version of a suite from now on (or accept it again).
    void refuseSuite(const std::string& name, bool refuse = true);
    // Log of every acquire, release and refusal, in order.
    const std::vector<SuiteEvent>& suiteLog() const { return _suiteLog; }
    void clearSuiteLog() { _suiteLog.clear(); }
    // How many acquisitions of (name, version) are outstanding.
    int outstanding(const std::string& name, int version) const;
    int outstandingTotal() const;
    // The log as text lines ("acquire AI Art Suite 1016").
    std::string describeSuiteLog() const;

    // Plug-ins -------------------------------------------------------------------------------
    // Loads a plug-in by its entry point; answers false when one is already loaded.
    bool loadPlugin(PluginMainFn entry, const std::string& name);
    // Loads a plug-in module (a shared object exporting PluginMain) with dlopen.
    bool loadModule(const std::string& path, const std::string& name, std::string* error = nullptr);
    void unloadPlugin();
    bool hasPlugin() const { return _entry != nullptr; }
    SPPluginRef pluginRef() { return &_plugin; }
    // Sends a message: the record must begin with SPMessageData; the host fills its header.
    SPErr send(const char* caller, const char* selector, SPMessageData* record);
    // Sends a plain SPMessageData record.
    SPErr send(const char* caller, const char* selector);
    SPErr startup();
    SPErr shutdown();

    // Documents ------------------------------------------------------------------------------
    // The document the host's suites work in; the host starts with one untitled document.
    HostDocument* currentDocument() { return _document.get(); }

    // Called by the basic suite's functions.
    SPErr acquireSuite(const char* name, int version, const void** suite);
    SPErr releaseSuite(const char* name, int version);

private:
    std::map<std::pair<std::string, int>, const void*> _suites;
    std::map<std::pair<std::string, int>, int> _outstanding;
    std::set<std::string> _refused;
    std::vector<SuiteEvent> _suiteLog;
    SPPlugin _plugin;
    PluginMainFn _entry;
    void* _module;
    void* _globals;
    Host* _previous;
    std::unique_ptr<HostDocument> _document;
};

}  // namespace host
