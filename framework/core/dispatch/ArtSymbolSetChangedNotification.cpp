/*
 * Reads a host symbol-set change into parallel lists of change codes and symbol handles, then
 * serves them by code: __symbolHandles filters the handles and __symbols wraps each one in a new
 * public Symbol that the caller owns. For codes {0, 3, 0}, addedSymbols answers two symbols, for
 * entries 0 and 2, and changedSymbols one.
 */
#include "framework/core/dispatch/ArtSymbolSetChangedNotification.h"

#include <cstring>

#include "framework/Sources/paint/nuvpluginSymbol.h"
#include "framework/core/dispatch/IntNotifData.h"
#include "framework/core/paint/Symbol.h"

namespace nuv {
namespace core {

class __IntSymChgNotifData : public __IntNotifData {
public:
    explicit __IntSymChgNotifData(NotifierType t) : __IntNotifData(t) {}
    virtual ~__IntSymChgNotifData() {}

    std::vector<int32_t> codes;
    std::vector<void*> symbols;
};

ArtSymbolSetChangedNotification::ArtSymbolSetChangedNotification(NotifierType type, void* data)
{
    auto* r = new __IntSymChgNotifData(type);
    _data = r;
    // Any other notifier type, or no data, leaves the lists empty and the notification invalid.
    if (type != ArtSymbolSetChangedNotifierType || !data)
        return;
    const unsigned char* block = static_cast<const unsigned char*>(data);
    uint64_t count = 0;
    void** symbols = nullptr;
    int32_t* codes = nullptr;
    // The count sits at byte 8, the symbol array at 16 and the code array at 24; memcpy reads each
    // without assuming the block is aligned.
    std::memcpy(&count, block + 8, sizeof count);
    std::memcpy(&symbols, block + 16, sizeof symbols);
    std::memcpy(&codes, block + 24, sizeof codes);
    // A nonzero count with either array missing stays invalid; a zero count becomes valid with no
    // entries.
    if (count && (!symbols || !codes))
        return;
    for (uint64_t i = 0; i < count; ++i) {
        r->codes.push_back(codes[i]);
        r->symbols.push_back(symbols[i]);
    }
    r->valid = true;
}

ArtSymbolSetChangedNotification::~ArtSymbolSetChangedNotification()
{
    delete _data;
    _data = nullptr;
}

std::vector<void*> ArtSymbolSetChangedNotification::__symbolHandles(int32_t code) const
{
    std::vector<void*> out;
    auto* r = static_cast<__IntSymChgNotifData*>(_data);
    // Lists of different length answer nothing rather than pairing codes with the wrong handles.
    if (!r || r->codes.size() != r->symbols.size())
        return out;
    for (std::size_t i = 0; i < r->codes.size(); ++i)
        if (r->codes[i] == code)
            out.push_back(r->symbols[i]);
    return out;
}

std::vector<Symbol*> ArtSymbolSetChangedNotification::__symbols(int32_t code) const
{
    std::vector<Symbol*> out;
    for (void* handle : __symbolHandles(code)) {
        // Every matching handle gives one new implementation and one new public symbol, so the
        // result has one entry per match.
        nuv::plugin::Symbol* impl = new nuv::plugin::Symbol(handle);
        nuv::plugin::Symbol* const made = impl;
        Symbol* symbol = new Symbol(__accessCtor(impl));
        // A null handle leaves the symbol empty and the implementation with us.
        if (symbol->isEmpty())
            delete made;
        out.push_back(symbol);
    }
    return out;
}

std::vector<Symbol*> ArtSymbolSetChangedNotification::addedSymbols() const { return __symbols(0); }
std::vector<Symbol*> ArtSymbolSetChangedNotification::removedSymbols() const { return __symbols(1); }
std::vector<Symbol*> ArtSymbolSetChangedNotification::renamedSymbols() const { return __symbols(2); }
std::vector<Symbol*> ArtSymbolSetChangedNotification::changedSymbols() const { return __symbols(3); }

}  // namespace core
}  // namespace nuv
