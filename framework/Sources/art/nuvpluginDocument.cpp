#include "framework/Sources/art/nuvpluginDocument.h"

namespace nuv {
namespace plugin {

Document::Document(AIDocumentHandle handle) : _doc(handle) {}

Document::~Document() {}

AIDocumentHandle Document::docHandle() const { return _doc; }

}  // namespace plugin
}  // namespace nuv
