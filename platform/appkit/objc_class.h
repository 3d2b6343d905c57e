#pragma once
// Classes as values: classOf<T>() answers one descriptor per class, and isKindOfClass asks it
// whether an object is an instance of that class or of a subclass. A concrete class can also be
// allocated through its descriptor (class-level choices such as a control's cell class).
#include <type_traits>

class NSObject;

struct objc_class {
    const char* name;
    bool (*isInstance)(const NSObject* object);
    // Null for abstract classes.
    NSObject* (*allocate)();
};
typedef const objc_class* Class;

template <typename T>
NSObject* objc_allocate()
{
    if constexpr (std::is_abstract<T>::value)
        return nullptr;
    else
        return new T();
}

template <typename T>
Class classOf()
{
    static const objc_class cls = {
        T::className(), [](const NSObject* object) { return dynamic_cast<const T*>(object) != nullptr; },
        &objc_allocate<T>};
    return &cls;
}

// A zeroed instance of cls with retain count 1, not yet initialised; null for a null or abstract class.
inline NSObject* class_createInstance(Class cls) { return cls && cls->allocate ? cls->allocate() : nullptr; }
