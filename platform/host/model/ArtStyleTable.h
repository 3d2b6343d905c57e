#pragma once
// One document's art styles, named and anonymous, and the parsers that read them. A style holds
// paint fields (a fill or a stroke with paint data, visibility, even-odd, colour position, its
// own effects and blending), effects before and after the paint fields, a blending of its own and
// the focus fill and stroke. A parse is a copy: parser edits change the parse, never the style.
// Parse items get handles of their own, process-wide unique.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/AIArtStyleParserSuite.h"
#include "platform/sdk/AIArtTypes.h"

namespace host {

struct StyleBlend {
    ASInt32 mode = 0;  // 0 to 15
    float opacity = 1;
    ASInt32 knockout = 0;  // 0 off, 1 on, 2 inherit
    bool isolated = false;
    bool alphaIsShape = false;
    bool visible = true;
    bool isDefault() const { return mode == 0 && opacity == 1 && knockout == 0 && !isolated && !alphaIsShape; }
};

struct StyleEffect {
    AILiveEffectHandle effect = nullptr;
    AIDictionaryRef params = nullptr;  // held by the document's data
    bool visible = true;
};

struct StylePaintField {
    bool fill = true;  // else a stroke
    AIFillStyle fillStyle = {};
    AIStrokeStyle strokeStyle = {};
    bool hasPaintData = false;
    AIArtStylePaintData paintData = {};
    bool visible = true;
    bool evenOdd = false;
    ASInt32 colorPosition = 0;
    std::vector<StyleEffect> effects;
    StyleBlend blend;
    AILiveEffectHandle liveEffect = nullptr;
    AIDictionaryRef liveEffectParams = nullptr;
};

struct StyleRecord {
    std::string name;  // "" for an anonymous style
    ASInt16 type = 1;
    ASUInt32 attributes = 0;
    std::vector<StylePaintField> fields;
    std::vector<StyleEffect> preEffects;
    std::vector<StyleEffect> postEffects;
    StyleBlend blend;
    int focusFill = -1;  // index into fields, -1 for none
    int focusStroke = -1;
    // Test switches: the parser refuses to parse the style; a parse of it is not usable.
    bool refuseParse = false;
    bool unusable = false;
};

class ArtStyleTable {
public:
    ArtStyleTable() {}
    ArtStyleTable(ArtStyleTable const&) = delete;
    ArtStyleTable& operator=(ArtStyleTable const&) = delete;

    AIArtStyleHandle create(std::string const& name);
    StyleRecord* style(AIArtStyleHandle style);
    bool remove(AIArtStyleHandle style);
    size_t size() const { return _styles.size(); }
    // The style at index in the order the document made them; null outside.
    AIArtStyleHandle nth(size_t index) const;

    // Parsers --------------------------------------------------------------------------------
    struct Parse {
        AIArtStyleHandle style = nullptr;
        bool parsed = false;
        bool usable = false;
        StyleRecord copy;
        std::vector<void*> fields;                     // a handle per paint field
        std::vector<std::vector<void*>> fieldEffects;  // per paint field, a handle per effect
        std::vector<void*> preEffects, postEffects;
        void* blend = nullptr;
    };
    AIStyleParser newParser();
    bool disposeParser(AIStyleParser parser);
    Parse* parser(AIStyleParser parser);
    bool parse(AIStyleParser parser, AIArtStyleHandle style);
    size_t liveParsers() const { return _parsers.size(); }

    // The parse item behind a handle: its parse and what it is.
    struct Item {
        Parse* parse = nullptr;
        StylePaintField* field = nullptr;
        StyleEffect* effect = nullptr;
        StyleBlend* blend = nullptr;  // the style's blending (a blend field)
    };
    Item item(const void* handle);

private:
    std::map<AIArtStyleHandle, StyleRecord> _styles;
    std::map<AIStyleParser, std::unique_ptr<Parse>> _parsers;
};

}  // namespace host
