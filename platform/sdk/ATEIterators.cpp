/*
 * Defines the five forward-only iterators over words, paragraphs, text runs, frames and lines, all
 * from one macro that supplies counting, a null default, IsNotDone, Next and Item through each
 * iterator's own suite. The words iterator alone adds a constructor over a set of ranges.
 */
#include "platform/sdk/ATEWrapperSupport.h"

// The iterators all answer IsNotDone, Next and Item through their own suites.
#define ATE_DEFINE_ITERATOR(Class, Ref, G, ItemClass, ItemRef) \
    ATE_DEFINE_COUNTED(Class, Ref, G)                          \
    ATE_DEFINE_NULL_DEFAULT(Class)                             \
    bool Class::IsNotDone() const                              \
    {                                                          \
        ATE_GET(ATEBool8, 0, G, IsNotDone)                     \
        return value != 0;                                     \
    }                                                          \
    void Class::Next() { __check(__need(G)->Next(_ref)); }     \
    ItemClass Class::Item() const { ATE_GET_REF(ItemClass, ItemRef, G, Item) }

namespace ATE {

ATE_DEFINE_ITERATOR(IWordsIterator, WordsIteratorRef, __nuvplugin_sWordsIterator, ITextRange, TextRangeRef)
ATE_DEFINE_ITERATOR(IParagraphsIterator, ParagraphsIteratorRef, __nuvplugin_sParagraphsIterator, IParagraph,
                    ParagraphRef)
ATE_DEFINE_ITERATOR(ITextRunsIterator, TextRunsIteratorRef, __nuvplugin_sTextRunsIterator, ITextRange, TextRangeRef)
ATE_DEFINE_ITERATOR(ITextFramesIterator, TextFramesIteratorRef, __nuvplugin_sTextFramesIterator, ITextFrame,
                    TextFrameRef)
ATE_DEFINE_ITERATOR(ITextLinesIterator, TextLinesIteratorRef, __nuvplugin_sTextLinesIterator, ITextLine, TextLineRef)

IWordsIterator::IWordsIterator(ITextRanges const& ranges, Direction direction) : _ref(nullptr)
{
    // _ref is null until Initialize writes the new iterator into it; the count that reference
    // carries is the one this wrapper then holds.
    __check(__need(__nuvplugin_sWordsIterator)->Initialize(ranges.GetRef(), direction, &_ref));
}

}  // namespace ATE
