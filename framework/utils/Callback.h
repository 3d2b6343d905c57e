#pragma once

namespace nuv {
namespace utils {

// A piece of code to run later: a target object and one of its parameterless member functions.
// Holders store clone()s and delete them; a callback never owns its target.
class Callback {
public:
    Callback() {}
    virtual void execute() const = 0;
    virtual Callback* clone() const = 0;
    virtual ~Callback() {}
};

template <typename T>
class __Callback : public Callback {
public:
    typedef void (T::*Method)();
    typedef void (T::*ConstMethod)() const;

    __Callback(T* target, Method method) : _target(target), _method(method), _constMethod(nullptr) {}
    __Callback(__Callback const& other)
        : Callback(), _target(other._target), _method(other._method), _constMethod(other._constMethod)
    {
    }

    virtual void execute() const
    {
        if (!_target)
            return;
        if (_method)
            (_target->*_method)();
        else if (_constMethod)
            (_target->*_constMethod)();
    }
    virtual __Callback* clone() const { return new __Callback(*this); }
    virtual ~__Callback() {}

private:
    __Callback& operator=(__Callback const&);

    T* _target;
    Method _method;
    ConstMethod _constMethod;
};

}  // namespace utils
}  // namespace nuv
