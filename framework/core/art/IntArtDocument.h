#pragma once
// The document the host holds an art object's art in, as the host told it: one record per open
// document, shared by the objects of its art, alive while any of them holds it. A record seen
// closed leaves the index but stays with the objects that still hold it, so that a later
// document at the same handle gets a record of its own.
#include <cstddef>

#include "platform/sdk/AIPluginMessages.h"

namespace nuv {
namespace core {

struct __IntArtDocument {
    AIDocumentHandle document;
    // Objects holding the record.
    std::size_t holders;
    // Seen closed: off the index.
    bool closed;
};

}  // namespace core
}  // namespace nuv
