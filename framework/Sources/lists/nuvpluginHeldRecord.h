#pragma once
// Base of every entry record. A record of a public entry is counted: its container (shared by the
// entry's handles) holds it, and so does each row, item or cell that refers to it, whichever
// control made it; the last to let go deletes it, so no hand-over, pop or deleted view frees a
// record that a row still shows. A record made and owned by implementation code alone (a clone, a
// pop-up menu's blank entry) is not counted: its owner deletes it, and rows do not hold it.
#include <cstddef>

namespace nuv {
namespace plugin {

class HeldRecord {
public:
    // The record is counted from here on, with its owner's hold. Nothing for null.
    static void count(HeldRecord const* record)
    {
        if (record && record->__holds == 0)
            record->__holds = 1;
    }
    // A row's hold: whether it holds the record (not for null or a record not counted, which its
    // owner may delete at any time: the row must not touch it then).
    static bool hold(HeldRecord const* record)
    {
        if (!record || record->__holds == 0)
            return false;
        ++record->__holds;
        return true;
    }
    // A hold lets go; the last deletes the record. Nothing for null.
    static void release(HeldRecord const* record)
    {
        if (record && --record->__holds == 0)
            delete record;
    }
    // The owner's delete: a record not counted goes at once, a counted one once nothing else
    // holds it. Nothing for null.
    static void letGo(HeldRecord const* record)
    {
        if (record && record->__holds == 0)
            delete record;
        else
            release(record);
    }

protected:
    HeldRecord() : __holds(0) {}
    // A copy is a record of its own, not counted.
    HeldRecord(HeldRecord const&) : __holds(0) {}
    virtual ~HeldRecord() {}

private:
    HeldRecord& operator=(HeldRecord const&);

    // 0 while not counted.
    mutable std::size_t __holds;
};

// A row's, item's or cell's reference to its record: it holds the record while it refers to it
// (when the record is counted) and lets go when it refers to another or goes.
template <class Record>
class RowHold {
public:
    RowHold() : __record(nullptr), __held(false) {}
    ~RowHold() { reset(nullptr); }
    RowHold(RowHold const&) = delete;
    RowHold& operator=(RowHold const&) = delete;

    void reset(Record* record)
    {
        bool held = HeldRecord::hold(record);
        if (__held)
            HeldRecord::release(__record);
        __record = record;
        __held = held;
    }
    Record* get() const { return __record; }
    Record* operator->() const { return __record; }
    operator Record*() const { return __record; }

private:
    Record* __record;
    bool __held;
};

}  // namespace plugin
}  // namespace nuv
