/*
 * Keeps one document's styles and style parsers in maps keyed by handles drawn from the art tree's
 * process-wide counter. A new parser starts empty. parse() fills it with a copy of one style and
 * gives each paint field, each effect and the blending a fresh handle. item() maps such a handle
 * back to its parse and to the copied member it names, so edits through it touch the copy only.
 */
#include "platform/host/model/ArtStyleTable.h"

#include <iterator>

#include "platform/host/model/ArtTree.h"

namespace host {

namespace {

// Values come from the shared counter, so style, parser and item handles never equal one another
// or any art handle.
template <typename H>
H newHandle()
{
    return reinterpret_cast<H>(ArtTree::newHandleValue());
}

}  // namespace

AIArtStyleHandle ArtStyleTable::create(std::string const& name)
{
    AIArtStyleHandle h = newHandle<AIArtStyleHandle>();
    _styles[h].name = name;
    return h;
}

// Keys come from an increasing counter, so map order is creation order; reaching index costs index
// steps.
AIArtStyleHandle ArtStyleTable::nth(size_t index) const
{
    if (index >= _styles.size())
        return nullptr;
    auto it = _styles.begin();
    std::advance(it, index);
    return it->first;
}

StyleRecord* ArtStyleTable::style(AIArtStyleHandle style)
{
    auto it = _styles.find(style);
    return it == _styles.end() ? nullptr : &it->second;
}

bool ArtStyleTable::remove(AIArtStyleHandle style) { return _styles.erase(style) > 0; }

AIStyleParser ArtStyleTable::newParser()
{
    AIStyleParser p = newHandle<AIStyleParser>();
    _parsers[p].reset(new Parse);
    return p;
}

bool ArtStyleTable::disposeParser(AIStyleParser parser) { return _parsers.erase(parser) > 0; }

ArtStyleTable::Parse* ArtStyleTable::parser(AIStyleParser parser)
{
    auto it = _parsers.find(parser);
    return it == _parsers.end() ? nullptr : it->second.get();
}

bool ArtStyleTable::parse(AIStyleParser p, AIArtStyleHandle style)
{
    Parse* parse = parser(p);
    StyleRecord* record = this->style(style);
    // With no such parser nothing changes; otherwise the parse is reset first, so a missing or
    // refused style leaves it unparsed with no items.
    if (!parse)
        return false;
    *parse = Parse();
    if (!record || record->refuseParse)
        return false;
    parse->style = style;
    parse->parsed = true;
    parse->usable = !record->unusable;
    parse->copy = *record;
    // Each parse hands out new handles, so item handles from an earlier parse by this parser stop
    // resolving.
    for (StylePaintField const& f : record->fields) {
        parse->fields.push_back(newHandle<void*>());
        std::vector<void*> effects;
        for (size_t i = 0; i < f.effects.size(); ++i)
            effects.push_back(newHandle<void*>());
        parse->fieldEffects.push_back(effects);
    }
    for (size_t i = 0; i < record->preEffects.size(); ++i)
        parse->preEffects.push_back(newHandle<void*>());
    for (size_t i = 0; i < record->postEffects.size(); ++i)
        parse->postEffects.push_back(newHandle<void*>());
    parse->blend = newHandle<void*>();
    return true;
}

// Searches every parsed parser linearly; the pointers returned point into a parse's copy and last
// until that parser is parsed again or disposed.
ArtStyleTable::Item ArtStyleTable::item(const void* handle)
{
    Item out;
    if (!handle)
        return out;
    for (auto& kv : _parsers) {
        Parse& p = *kv.second;
        if (!p.parsed)
            continue;
        out.parse = &p;
        if (p.blend == handle) {
            out.blend = &p.copy.blend;
            return out;
        }
        for (size_t i = 0; i < p.fields.size(); ++i) {
            if (p.fields[i] == handle) {
                out.field = &p.copy.fields[i];
                return out;
            }
            for (size_t j = 0; j < p.fieldEffects[i].size(); ++j)
                if (p.fieldEffects[i][j] == handle) {
                    out.effect = &p.copy.fields[i].effects[j];
                    return out;
                }
        }
        for (size_t i = 0; i < p.preEffects.size(); ++i)
            if (p.preEffects[i] == handle) {
                out.effect = &p.copy.preEffects[i];
                return out;
            }
        for (size_t i = 0; i < p.postEffects.size(); ++i)
            if (p.postEffects[i] == handle) {
                out.effect = &p.copy.postEffects[i];
                return out;
            }
    }
    // A fresh Item, so a miss does not carry the last parse scanned.
    return Item();
}

}  // namespace host
