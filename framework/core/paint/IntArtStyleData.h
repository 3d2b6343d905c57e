#pragma once
// The private records of a public ArtStyle and of the items it hands out. A parse is counted: the
// style and every item from it hold it, and the last of them disposes of the host parser.
#include "framework/Sources/paint/nuvpluginArtStyle.h"
#include "framework/core/foundation/IntSharedData.h"
#include "platform/sdk/AIArtStyleParserSuite.h"

namespace nuv {
namespace core {

class __IntArtStyleParse {
public:
    // A new parse of the style with one count; null when the host has no usable parse.
    static __IntArtStyleParse* make(_t_AIArtStyle* style);
    static __IntArtStyleParse* acquire(__IntArtStyleParse* parse);
    void release();

    AIStyleParser parser;

private:
    explicit __IntArtStyleParse(AIStyleParser p) : parser(p), _refs(1) {}
    ~__IntArtStyleParse();
    __IntArtStyleParse(__IntArtStyleParse const&);
    __IntArtStyleParse& operator=(__IntArtStyleParse const&);

    int _refs;
};

class __IntArtStyleData : public __IntSharedData<_t_AIArtStyle*, nuv::plugin::ArtStyle> {
public:
    __IntArtStyleData() : parse(nullptr) {}
    // The parse goes before the hold on the implementation.
    ~__IntArtStyleData() override { dropParse(); }

    void dropParse()
    {
        if (parse)
            parse->release();
        parse = nullptr;
    }

    __IntArtStyleParse* parse;
};

// What every item holds: the style it came from and the parse it points into.
class __IntArtStyleItemData {
public:
    __IntArtStyleItemData(_t_AIArtStyle* s, __IntArtStyleParse* p) : style(s), parse(__IntArtStyleParse::acquire(p)) {}
    __IntArtStyleItemData(__IntArtStyleItemData const& o) : style(o.style), parse(__IntArtStyleParse::acquire(o.parse)) {}
    virtual ~__IntArtStyleItemData()
    {
        if (parse)
            parse->release();
    }
    void assignItem(__IntArtStyleItemData const& o)
    {
        __IntArtStyleParse* next = __IntArtStyleParse::acquire(o.parse);
        if (parse)
            parse->release();
        parse = next;
        style = o.style;
    }

    _t_AIArtStyle* style;
    __IntArtStyleParse* parse;

private:
    __IntArtStyleItemData& operator=(__IntArtStyleItemData const&);
};

class __IntArtStylePaintFieldData : public __IntArtStyleItemData {
public:
    __IntArtStylePaintFieldData(_t_AIArtStyle* s, __IntArtStyleParse* p, AIParserPaintField f)
        : __IntArtStyleItemData(s, p), field(f) {}
    AIParserPaintField field;
};

class __IntArtStyleEffectData : public __IntArtStyleItemData {
public:
    __IntArtStyleEffectData(_t_AIArtStyle* s, __IntArtStyleParse* p, AIParserLiveEffect e)
        : __IntArtStyleItemData(s, p), effect(e) {}
    AIParserLiveEffect effect;
};

class __IntArtStyleBlendFieldData : public __IntArtStyleItemData {
public:
    __IntArtStyleBlendFieldData(_t_AIArtStyle* s, __IntArtStyleParse* p, AIParserBlendField b, AIParserPaintField f)
        : __IntArtStyleItemData(s, p), blend(b), field(f) {}
    AIParserBlendField blend;  // the style's blend field, or null
    AIParserPaintField field;  // the paint field whose blending this is, or null
};

}  // namespace core
}  // namespace nuv
