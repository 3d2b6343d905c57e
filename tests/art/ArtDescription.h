#pragma once
// What art shows, as text, read from the host's model: each node's type, a path's area, a mask's
// flags and art, a text frame's story (named by the order stories are first met, with the frame's
// place in its thread and the story's text), a plug-in group's edit and result art, children in
// paint order. Two pieces of art that show the same thing read alike, whatever their handles; a
// copy whose threaded frames lost their thread, or whose masks or text went, reads otherwise.
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/host/HostDocument.h"

class ArtDescription {
public:
    explicit ArtDescription(host::HostDocument& doc) : _doc(doc) {}

    std::string of(AIArtHandle art)
    {
        host::ArtNode* n = _doc.tree.node(art);
        if (!n)
            return "gone";
        if (!_arts.insert(art).second)
            return "again";
        std::string out = typeName(n->type);
        if (n->type == kArtTypePath) {
            char area[32];
            std::snprintf(area, sizeof area, "(%g)", host::ArtTree::pathArea(*n));
            out += area;
        }
        if (n->type == kArtTypeTextFrame)
            out += frame(art);
        out += mask(art);
        if (n->editArt)
            out += " edit{" + of(n->editArt) + "}";
        if (n->resultArt)
            out += " result{" + of(n->resultArt) + "}";
        std::vector<AIArtHandle> children(n->children.begin(), n->children.end());
        if (!children.empty()) {
            out += " [";
            for (size_t i = 0; i < children.size(); ++i)
                out += (i ? ", " : "") + of(children[i]);
            out += "]";
        }
        return out;
    }

    // The art's mask, its flags and its art; empty when it has none.
    std::string mask(AIArtHandle art)
    {
        host::ArtNode* n = _doc.tree.node(art);
        host::MaskTable::Mask* m = n ? _doc.masks.mask(static_cast<AIMaskRef>(n->mask)) : nullptr;
        if (!m)
            return std::string();
        return std::string(" mask(") + (m->linked ? "L" : "l") + (m->disabled ? "D" : "d") + (m->inverted ? "I" : "i") +
               (m->clipping ? "C" : "c") + "){" + of(m->art) + "}";
    }

    // Every art handle and story met so far.
    std::set<AIArtHandle> const& arts() const { return _arts; }
    std::set<int> stories() const
    {
        std::set<int> out;
        for (auto const& s : _labels)
            out.insert(s.first);
        return out;
    }

private:
    static std::string typeName(AIArtType type)
    {
        switch (type) {
        case kArtTypeGroup:
            return "group";
        case kArtTypePath:
            return "path";
        case kArtTypeTextFrame:
            return "text";
        case kArtTypePluginGroup:
            return "plugin";
        default:
            return "type" + std::to_string(type);
        }
    }

    // The frame's story by label, its place in the thread of the frames left, and the text.
    std::string frame(AIArtHandle art)
    {
        int story = _doc.text.storyOf(art);
        if (!story)
            return "(no story)";
        auto label = _labels.emplace(story, (int)_labels.size()).first->second;
        std::vector<AIArtHandle> thread = _doc.text.framesOf(story);
        size_t at = 0;
        while (at < thread.size() && thread[at] != art)
            ++at;
        return "(s" + std::to_string(label) + " " + std::to_string(at) + "/" + std::to_string(thread.size()) + " '" +
               _doc.text.storyText(story) + "')";
    }

    host::HostDocument& _doc;
    std::set<AIArtHandle> _arts;
    std::map<int, int> _labels;
};
