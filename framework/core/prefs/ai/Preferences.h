#pragma once
// The host application's own preference store, values named by a prefix and a suffix. An empty
// prefix reaches the host as no prefix at all; the suffix always as its text. Getters answer true
// and fill their out-parameter only when the host has the value; the accessor keeps nothing.
#include <string>

namespace nuv {
namespace core {

class Point;
class Rect;

namespace ai {

class Preferences {
public:
    Preferences();
    ~Preferences();

    bool getBoolPref(std::string const& prefix, std::string const& suffix, bool& value) const;
    bool setBoolPref(std::string const& prefix, std::string const& suffix, bool value);
    bool getIntPref(std::string const& prefix, std::string const& suffix, int& value) const;
    bool setIntPref(std::string const& prefix, std::string const& suffix, int value);
    bool getFloatPref(std::string const& prefix, std::string const& suffix, double& value) const;
    bool setFloatPref(std::string const& prefix, std::string const& suffix, double value);
    // Read as a Unicode string, else in the host's plain C-string form.
    bool getStringPref(std::string const& prefix, std::string const& suffix, std::string& value) const;
    bool setStringPref(std::string const& prefix, std::string const& suffix, std::string const& value);
    // Points and rectangles are kept by the host in whole numbers, rounded half away from zero.
    bool getPointPref(std::string const& prefix, std::string const& suffix, Point& value) const;
    bool setPointPref(std::string const& prefix, std::string const& suffix, Point const& value);
    bool getRectPref(std::string const& prefix, std::string const& suffix, Rect& value) const;
    bool setRectPref(std::string const& prefix, std::string const& suffix, Rect const& value);
    bool removePref(std::string const& prefix, std::string const& suffix);

private:
    Preferences(Preferences const&);
    Preferences& operator=(Preferences const&);
};

}  // namespace ai
}  // namespace core
}  // namespace nuv
