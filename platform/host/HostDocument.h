#pragma once
// The host's document model: what one open document holds. Gradients, fill patterns, brush
// patterns and symbols live in one resource space; named colours and art objects beside them.
// Handles are numbers dressed as pointers, never dereferenced and never reused, so a stale or
// made-up handle is simply not found and the suites answer an error.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIColor.h"
#include "platform/sdk/AICustomColorSuite.h"
#include "platform/sdk/AIGradientSuite.h"
#include "platform/sdk/AITypes.h"
#include "platform/sdk/AIUnicodeStringSuite.h"

namespace host {

// A new host string holding the UTF-8 text; the receiver destroys it.
AIErr makeHostString(const std::string& utf8, AIUnicodeStringRef* out);
// The UTF-8 text of a host string; false for a null string.
bool readHostString(AIUnicodeStringRef s, std::string& utf8);

class HostDocument {
public:
    enum ResourceKind { GradientResource, PatternResource, SymbolResource, BrushPatternResource };

    struct Resource {
        ResourceKind kind;
        std::string name;
        AIArtHandle art;  // pattern or brush source art, symbol definition
        ASInt16 gradientType;
        std::vector<AIGradientStop> stops;
    };

    struct Art {
        AIArtType type;
        AIRealRect bounds;        // host coordinates, y up
        AIPatternHandle symbol;   // the symbol of an instance
        ASInt16 paintOrder;       // how an instance was placed
        AIArtHandle prep;         // relative to which art
        bool definition;          // a symbol's definition, outside the layers
    };

    struct NamedColor {
        AICustomColor definition;
        std::string name;
    };

    HostDocument();
    HostDocument(HostDocument const&) = delete;
    HostDocument& operator=(HostDocument const&) = delete;

    // The current document of the current host, or null.
    static HostDocument* current();

    // Resources ------------------------------------------------------------------------------
    void* newResource(ResourceKind kind, const std::string& name);
    Resource* resource(const void* handle);
    // The resource when it is of one of the kinds (a mask of 1 << kind).
    Resource* resource(const void* handle, unsigned kinds);
    bool deleteResource(const void* handle);
    size_t resourceCount(ResourceKind kind) const;
    // A new gradient: linear, white to black.
    AIGradientHandle newGradient();

    // Art -------------------------------------------------------------------------------------
    AIArtHandle newArt(AIArtType type, AIRealRect bounds);
    Art* art(const AIArtHandle handle);
    // Disposes the art; a resource that used it as source art keeps the stale handle.
    bool disposeArt(AIArtHandle handle);
    size_t artCount() const { return _art.size(); }
    // Symbol instances placed of a symbol, in placing order.
    std::vector<AIArtHandle> instancesOf(AIPatternHandle symbol) const;

    // Named colours ------------------------------------------------------------------------------
    // Null when the name is empty or already in use.
    AICustomColorHandle newNamedColor(const AICustomColor& definition, const std::string& name);
    NamedColor* namedColor(AICustomColorHandle handle);
    size_t namedColorCount() const { return _colors.size(); }

    // Editing ---------------------------------------------------------------------------------
    AIPatternHandle editingPattern;
    AIPatternHandle editingSymbol;

    // Calls of suite functions by name, for tests that check what reached the host.
    void noteCall(const char* function) { ++_calls[function]; }
    int calls(const std::string& function) const;
    int totalCalls() const;

private:
    static std::uintptr_t nextHandle();

    std::map<std::uintptr_t, Resource> _resources;
    std::map<std::uintptr_t, Art> _art;
    std::map<std::uintptr_t, NamedColor> _colors;
    std::map<std::string, int> _calls;
    int _gradientNames;
};

}  // namespace host
