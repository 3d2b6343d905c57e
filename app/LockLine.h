#pragma once
// The one line of a lock file: user name, TAB, file name, TAB, time and date, no line break.
// Parsing takes the text as reading gives it back (one line feed after each line).
#include <string>

namespace vesk {

class LockLine {
public:
    static std::string format(std::string const& user, std::string const& fileName, std::string const& when)
    {
        return user + "\t" + fileName + "\t" + when;
    }

    // False for an empty text or one without a TAB; the three fields are then left alone. With
    // one TAB only, the file name is the time too.
    static bool parse(std::string text, std::string& owner, std::string& fileName, std::string& when)
    {
        if (text.empty())
            return false;
        std::string::size_type tab = text.find('\t');
        if (tab == std::string::npos)
            return false;
        text.erase(text.size() - 1);
        owner = text.substr(0, tab);
        text.erase(0, tab + 1);
        tab = text.find('\t');
        fileName = text.substr(0, tab);
        // Without a second TAB the rest stays, so it is the time as well.
        if (tab != std::string::npos)
            text.erase(0, tab + 1);
        tab = text.find('\t');
        when = text.substr(0, tab);
        return true;
    }

    // A user name fit for the line: TAB, carriage return and line feed become blanks and the
    // ends are trimmed.
    static std::string clean(std::string name)
    {
        for (char& c : name)
            if (c == '\t' || c == '\r' || c == '\n')
                c = ' ';
        std::string::size_type first = name.find_first_not_of(' ');
        if (first == std::string::npos)
            return "";
        std::string::size_type last = name.find_last_not_of(' ');
        return name.substr(first, last - first + 1);
    }
};

}  // namespace vesk
