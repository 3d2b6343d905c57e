#pragma once
// The document the host holds an art object's art in, as the host told it: one record per open
// document, shared by the objects of its art, alive while any of them holds it.
#include <cstddef>

#include "platform/sdk/AIPluginMessages.h"

namespace nuv {
namespace core {

struct __IntArtDocument {
    AIDocumentHandle document;
    // Objects holding the record.
    std::size_t holders;
};

}  // namespace core
}  // namespace nuv
