#pragma once
// The id paths of a tree's outline items as a table of steps: a node is one step (an escaped ID)
// below its parent node, so that an item names its id path by a number and the path itself is
// spelled out only when asked for. Node 0 is the top.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace nuv {
namespace plugin {

class TreeKeys {
public:
    static const uint32_t top = 0;

    TreeKeys() : _nodes{Node{top, std::string()}} {}

    // The node of step under parent, made when create; 0 (no node) when missing.
    uint32_t child(uint32_t parent, std::string const& step, bool create)
    {
        std::string key = __key(parent, step);
        auto found = _index.find(key);
        if (found != _index.end())
            return found->second;
        if (!create)
            return top;
        uint32_t node = uint32_t(_nodes.size());
        _nodes.push_back(Node{parent, step});
        _index.emplace(std::move(key), node);
        return node;
    }

    // The steps from the top down to node.
    std::vector<std::string> steps(uint32_t node) const
    {
        std::vector<std::string> out;
        for (; node != top && node < _nodes.size(); node = _nodes[node].parent)
            out.push_back(_nodes[node].step);
        return std::vector<std::string>(out.rbegin(), out.rend());
    }

    // "/" and each step from the top down.
    std::string path(uint32_t node) const
    {
        std::string out;
        for (std::string const& step : steps(node))
            out += "/" + step;
        return out;
    }

private:
    struct Node {
        uint32_t parent;
        std::string step;
    };

    static std::string __key(uint32_t parent, std::string const& step)
    {
        return std::string(reinterpret_cast<char const*>(&parent), sizeof parent) + step;
    }

    std::vector<Node> _nodes;
    std::unordered_map<std::string, uint32_t> _index;
};

}  // namespace plugin
}  // namespace nuv
