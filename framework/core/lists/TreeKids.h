#pragma once
// What tree entries and tree-column entries do alike with their kids: the test that refuses a
// push that would make an entry hold itself, taking a popped kid's record out of its parent
// record's children, and letting go of the kids' handles. Included by .cpp files only.
#include <unordered_set>
#include <vector>

namespace nuv {
namespace core {

// Whether mine is theirs or held below it through the kids, each container looked at once however
// many parents share it (a walk, not a recursion: chains run deep).
template <typename Container>
bool __containerInSubtree(Container const* mine, Container const* theirs)
{
    if (!mine || !theirs)
        return false;
    std::vector<Container const*> pending{theirs};
    std::unordered_set<Container const*> seen{theirs};
    while (!pending.empty()) {
        Container const* c = pending.back();
        pending.pop_back();
        if (c == mine)
            return true;
        if (c->kids)
            for (auto* kid : *c->kids)
                if (kid && kid->__container() && seen.insert(kid->__container()).second)
                    pending.push_back(kid->__container());
    }
    return false;
}

// Deletes the kids' handles (and with a last handle its container and its own kids). A container
// that goes while an outer one drains its kids hands its kids to that drain, so a chain of any
// depth is let go of in a loop instead of one nested destructor per level.
template <typename Entry>
void __deleteKids(std::vector<Entry*>* kids)
{
    static std::vector<Entry*>* draining = nullptr;
    if (!kids)
        return;
    if (draining) {
        draining->insert(draining->end(), kids->begin(), kids->end());
        delete kids;
        return;
    }
    std::vector<Entry*> queue(kids->begin(), kids->end());
    delete kids;
    draining = &queue;
    for (size_t i = 0; i < queue.size(); ++i)
        delete queue[i];
    draining = nullptr;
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
