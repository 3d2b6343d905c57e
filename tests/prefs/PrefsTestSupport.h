/*
 * Gives each test a fresh temporary folder that is deleted with its contents, whole-file text read
 * and write helpers, and `Held`, which releases a parsed JSON node when it goes out of scope.
 */
#pragma once
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "framework/json/JsonText.h"
#include "framework/json/Node.h"

namespace prefs_test {

// A fresh folder per test, removed with everything in it.
class TempFolder {
public:
    TempFolder()
    {
        char pattern[] = "/tmp/nuv-prefs-XXXXXX";
        char* made = ::mkdtemp(pattern);
        path = made ? made : "/tmp";
    }
    ~TempFolder()
    {
        std::string command = "rm -rf '" + path + "'";
        // The empty branch only consumes the return value, so a failed removal goes unreported.
        if (::system(command.c_str()) != 0) {
        }
    }
    std::string file(std::string const& name) const { return path + "/" + name; }

    std::string path;
};

inline std::string readText(std::string const& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    // Copies the whole stream buffer, so a file that cannot be opened gives an empty string.
    out << in.rdbuf();
    return out.str();
}

inline void writeText(std::string const& path, std::string const& text)
{
    // Truncation replaces any earlier content rather than appending to it.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A parsed node that lets go of itself.
struct Held {
    explicit Held(nuv::json::Node* n) : node(n) {}
    ~Held()
    {
        // A null node is allowed and releases nothing.
        if (node)
            node->release();
    }
    nuv::json::Node* operator->() const { return node; }
    nuv::json::Node* node;
};

}  // namespace prefs_test
