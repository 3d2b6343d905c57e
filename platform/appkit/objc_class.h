#pragma once
// Classes as values: classOf<T>() answers one descriptor per class, and isKindOfClass asks it
// whether an object is an instance of that class or of a subclass.
class NSObject;

struct objc_class {
    const char* name;
    bool (*isInstance)(const NSObject* object);
};
typedef const objc_class* Class;

template <typename T>
Class classOf()
{
    static const objc_class cls = {
        T::className(), [](const NSObject* object) { return dynamic_cast<const T*>(object) != nullptr; }};
    return &cls;
}
