#pragma once
// The typed gets and sets the array and dictionary suites share. A slot of a container (an index of
// an array, a key of a dictionary) is read by Find and written by Store, each with its own errors.
#include "platform/host/DataSuites.h"

namespace host {
namespace data {

template <typename Ref, typename Slot, AIErr (*Find)(const char*, Ref, Slot, DataValue*&, AIEntryType),
          AIErr (*Store)(const char*, Ref, Slot, DataValue const&)>
struct DataSlots {
    static AIErr getEntry(const char* function, Ref c, Slot s, AIEntryRef* entry)
    {
        DataValue* v;
        if (entry)
            *entry = nullptr;
        if (AIErr e = found(function, c, s, kNoEntryType, v, entry))
            return e;
        *entry = Host::current()->data().newEntry(*v);
        return *entry ? kNoErr : kSPBadParameterError;
    }

    static AIErr setEntry(const char* function, Ref c, Slot s, AIEntryRef entry)
    {
        Host* h = Host::current();
        DataTable* t = h ? &h->data() : nullptr;
        DataValue* v = t ? t->entry(entry) : nullptr;
        if (!v)
            return kSPBadParameterError;
        DataValue copy = *v;
        AIErr e = Store(function, c, s, copy);
        t->release(entry);  // taken over, stored or not
        return e;
    }

    static AIErr getBoolean(const char* function, Ref c, Slot s, ASBoolean* out)
    {
        DataValue* v;
        if (AIErr e = found(function, c, s, kBooleanEntryType, v, out))
            return e;
        *out = v->boolean ? 1 : 0;
        return kNoErr;
    }

    static AIErr getInteger(const char* function, Ref c, Slot s, ASInt32* out)
    {
        DataValue* v;
        if (AIErr e = found(function, c, s, kIntegerEntryType, v, out))
            return e;
        *out = v->integer;
        return kNoErr;
    }

    static AIErr getReal(const char* function, Ref c, Slot s, AIReal* out)
    {
        DataValue* v;
        if (AIErr e = found(function, c, s, kRealEntryType, v, out))
            return e;
        *out = v->real;
        return kNoErr;
    }

    static AIErr getUnicode(const char* function, Ref c, Slot s, AIUnicodeStringRef* out)
    {
        DataValue* v;
        if (AIErr e = found(function, c, s, kNoEntryType, v, out))
            return e;
        return giveString(*v, out);
    }

    static AIErr setUnicode(const char* function, Ref c, Slot s, AIUnicodeStringRef str)
    {
        std::string text;
        if (!readString(str, text))
            return kSPBadParameterError;
        return Store(function, c, s, DataValue::ofString(text, true));
    }

    static AIErr getString(const char* function, Ref c, Slot s, const char** out)
    {
        DataValue* v;
        if (AIErr e = found(function, c, s, kNoEntryType, v, out))
            return e;
        return giveCString(*v, out);
    }

    // A dictionary or array handed out with a count of its own.
    template <typename H>
    static AIErr getObject(const char* function, Ref c, Slot s, AIEntryType type, H* out)
    {
        DataValue* v;
        if (out)
            *out = nullptr;
        if (AIErr e = found(function, c, s, type, v, out))
            return e;
        Host::current()->data().addRef(v->object);
        *out = static_cast<H>(v->object);
        return kNoErr;
    }

    template <typename H>
    static AIErr setObject(const char* function, Ref c, Slot s, AIEntryType type, H object)
    {
        // A container never holds itself: it could not go.
        if ((void*)object == (void*)c)
            return kSPBadParameterError;
        DataValue v;
        v.type = type;
        v.object = object;
        return Store(function, c, s, v);
    }

private:
    // The value of the slot, checked before the caller's out (a missing out is the caller's error).
    static AIErr found(const char* function, Ref c, Slot s, AIEntryType type, DataValue*& v, const void* out)
    {
        if (AIErr e = Find(function, c, s, v, type))
            return e;
        return out ? kNoErr : kSPBadParameterError;
    }
};

}  // namespace data
}  // namespace host
