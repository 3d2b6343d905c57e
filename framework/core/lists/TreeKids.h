#pragma once
// What tree entries and tree-column entries do alike with their kids: the test that refuses a
// push that would make an entry hold itself, and taking a popped kid's record out of its parent
// record's children. Included by .cpp files only.
#include <vector>

namespace nuv {
namespace core {

// Whether mine is theirs or held below it through the kids.
template <typename Container>
bool __containerInSubtree(Container const* mine, Container const* theirs)
{
    if (!mine || !theirs)
        return false;
    if (mine == theirs)
        return true;
    if (theirs->kids)
        for (auto* kid : *theirs->kids)
            if (kid && __containerInSubtree(mine, kid->__container()))
                return true;
    return false;
}

// A view may have linked the kid's record under the parent's: it goes from there too, so the
// children never hold a record whose last handle has deleted it.
template <typename Record>
void __unlinkKidRecord(Record* parent, Record* kid)
{
    if (!parent || !kid)
        return;
    for (size_t i = 0; i < parent->children.size(); ++i) {
        if (parent->children[i] == kid) {
            parent->children.erase(i);
            break;
        }
    }
    if (kid->__parent == parent)
        kid->__parent = nullptr;
}

}  // namespace core
}  // namespace nuv
