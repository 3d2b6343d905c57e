#pragma once
#include "framework/core/art/Document.h"
#include "platform/sdk/AIDocumentListSuite.h"

namespace nuv {
namespace core {

// The host's settings record for a new document, field by field. The artboard count is kept to
// 1..100; a layout outside the table gives the host's row layout, as the default does.
AINewDocumentPreset __pubDocPresetToIntDocPreset(Document::Preset const& preset);

}  // namespace core
}  // namespace nuv
