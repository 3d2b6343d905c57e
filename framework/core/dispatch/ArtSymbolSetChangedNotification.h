#pragma once
#include <cstdint>
#include <vector>

#include "framework/core/dispatch/Notification.h"

namespace nuv {
namespace core {

class Symbol;

// Which symbol definitions were added (0), removed (1), renamed (2) or changed (3).
class ArtSymbolSetChangedNotification : public Notification {
public:
    ArtSymbolSetChangedNotification(NotifierType type, void* data);
    virtual ~ArtSymbolSetChangedNotification();

    // One new public symbol per entry of the change, in entry order; the caller owns them.
    std::vector<Symbol*> addedSymbols() const;
    std::vector<Symbol*> removedSymbols() const;
    std::vector<Symbol*> renamedSymbols() const;
    std::vector<Symbol*> changedSymbols() const;

    // The host symbol handles with change code `code`, in entry order.
    std::vector<void*> __symbolHandles(int32_t code) const;

private:
    std::vector<Symbol*> __symbols(int32_t code) const;
};

}  // namespace core
}  // namespace nuv
