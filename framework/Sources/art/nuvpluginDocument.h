#pragma once
// One open host document, by its handle.
#include "platform/sdk/AIPluginMessages.h"

namespace nuv {
namespace plugin {

class Document {
public:
    explicit Document(AIDocumentHandle handle);
    virtual ~Document();

    AIDocumentHandle docHandle() const;

private:
    Document(Document const&);
    Document& operator=(Document const&);

    AIDocumentHandle _doc;
};

}  // namespace plugin
}  // namespace nuv
