#pragma once
// Private to the character inspector: the record its public handle keeps its implementation in.

namespace nuv {
namespace plugin {
class TextCharInspector;
}
namespace core {

class __IntTextCharInsp {
public:
    explicit __IntTextCharInsp(nuv::plugin::TextCharInspector* impl) : impl(impl) {}
    virtual ~__IntTextCharInsp();

    // One use of the implementation object; null for an empty inspector.
    nuv::plugin::TextCharInspector* impl;

private:
    __IntTextCharInsp(__IntTextCharInsp const&);
    __IntTextCharInsp& operator=(__IntTextCharInsp const&);
};

}  // namespace core
}  // namespace nuv
