#pragma once
#include <string>

#include "framework/json/Node.h"

namespace nuv {
namespace json {

// States of the reader while it reads a container document.
enum __ParseState {
    TopState = 1,
    ObjectOpenState = 2,
    ExpectKeyState = 4,
    KeyState = 8,
    KeyTextState = 16,
    ArrayOpenState = 32,
    ExpectElementState = 64,
    AfterColonState = 128,
    NullState = 256,
    BoolState = 512,
    NumberState = 1024,
    StringState = 2048
};

// The text of `node` and everything below it; indented with TABs from level `indent` when
// `pretty`. Empty for a null node, a node of no known type, and a tree nested deeper than
// Node::MaxDepth containers (which the reader would refuse).
std::string serialize(Node* node, bool pretty, unsigned int indent);
// The same into text, for callers that write it out: false, with text empty, when there is no
// node or the tree cannot be written whole, so that an empty text never stands for a tree.
bool serialize(Node* node, bool pretty, unsigned int indent, std::string& text);

// A new tree read from `text` (count 1, owned by the caller), or null when the text is refused.
Node* parse(std::string const& text);
// The same for a text that must hold one document and nothing else: null also when anything but
// blanks follows the root, which parse reads and drops or skips.
Node* parseWhole(std::string const& text);

}  // namespace json
}  // namespace nuv
