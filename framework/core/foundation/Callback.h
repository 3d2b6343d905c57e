#pragma once
#include "framework/utils/Callback.h"

namespace nuv {
namespace core {

// Public callback. It derives from the implementation-side base so that a clone of a public
// callback can be handed to implementation objects unchanged, which own and delete it.
class Callback : public nuv::utils::Callback {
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

// The callback that does nothing (menu dividers are built with one).
class __Dummy {
public:
    void nothing() {}
};

}  // namespace core
}  // namespace nuv
