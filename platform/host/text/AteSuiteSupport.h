#pragma once
// Shared by the text engine's suite files: call counting and injected faults at the entry of each
// function, the counting entries every counted kind has, and the operations several suites share
// (sets of ranges, iterators over spans, the selection, contents, case changes, attributes).
#include <string>
#include <vector>

#include "platform/host/text/RangeSetOrder.h"
#include "platform/host/text/TextDocument.h"
#include "platform/host/text/TextEngine.h"
#include "platform/sdk/ATESuites.h"

// Counts the call; an injected error is answered at once.
#define ATE_ENTER(fn)                                          \
    host::text::TextEngine& E = host::text::TextEngine::instance(); \
    if (ATE::ATEErr fault_ = E.enter(fn))                      \
        return fault_;

// The same for a function that hands out one object into out: out starts null, and an injected
// null answer leaves it so.
#define ATE_ENTER_OUT(fn, out)        \
    ATE_ENTER(fn)                     \
    if (!(out))                       \
        return ATE::kBadParameter;    \
    *(out) = nullptr;                 \
    if (E.answersNull(fn))            \
        return ATE::kNoError;

// The name "Kind.Function" of a function several kinds share, made once per kind: call counting
// takes it without building a string each call. Never destroyed, as handles that static objects
// hold are released during exit.
#define ATE_KIND_FN(K, fn)                                                                         \
    ([]() -> const char* {                                                                         \
        static const std::string* name_ = new std::string(std::string(host::text::kindName(K)) + "." fn); \
        return name_->c_str();                                                                     \
    }())

namespace host {
namespace text {

// Entries 0 and 1 of a counted kind.
template <Kind K, typename R>
ATE::ATEErr countedAddRef(R ref)
{
    TextEngine& e = TextEngine::instance();
    if (ATE::ATEErr fault = e.enter(ATE_KIND_FN(K, "AddRef")))
        return fault;
    return e.addRef(ref, K);
}

template <Kind K, typename R>
ATE::ATEErr countedRelease(R ref)
{
    TextEngine& e = TextEngine::instance();
    if (ATE::ATEErr fault = e.enter(ATE_KIND_FN(K, "Release")))
        return fault;
    return e.release(ref, K);
}

// Entry 3 of the kinds made empty on request.
template <Kind K, typename R>
ATE::ATEErr countedInitialize(R* out)
{
    TextEngine& e = TextEngine::instance();
    if (ATE::ATEErr fault = e.enter(ATE_KIND_FN(K, "Initialize")))
        return fault;
    if (!out)
        return ATE::kBadParameter;
    *out = static_cast<R>(e.create(K, TextObject()));
    return ATE::kNoError;
}

// The number of elements an iterator walks.
size_t iteratorLength(TextObject const& o);

// IsNotDone and Next of the forward iterators.
template <Kind K, typename R>
ATE::ATEErr iteratorIsNotDone(R ref, ATE::ATEBool8* notDone)
{
    TextEngine& e = TextEngine::instance();
    if (ATE::ATEErr fault = e.enter(ATE_KIND_FN(K, "IsNotDone")))
        return fault;
    TextObject* o = e.object(ref, K);
    if (!o || !notDone)
        return ATE::kBadParameter;
    *notDone = o->more().position < iteratorLength(*o);
    return ATE::kNoError;
}

template <Kind K, typename R>
ATE::ATEErr iteratorNext(R ref)
{
    TextEngine& e = TextEngine::instance();
    if (ATE::ATEErr fault = e.enter(ATE_KIND_FN(K, "Next")))
        return fault;
    TextObject* o = e.object(ref, K);
    if (!o)
        return ATE::kBadParameter;
    if (o->more().position < iteratorLength(*o))
        ++o->more().position;
    return ATE::kNoError;
}

template <typename R>
R as(void* ref)
{
    return static_cast<R>(ref);
}

// The story of a span and its document; null when either is gone.
StoryModel* storyOf(Span const& span);
TextDocument* documentOf(Span const& span);
// A span checked against its story: false when the story is gone or the span lies outside it.
bool validSpan(Span const& span);

// The current spans of a set's ranges.
std::vector<Span> spansOf(TextObject const& set);
// A new iterator over spans (words, paragraphs, runs).
void* newSpanIterator(Kind kind, std::vector<Span> const& items);
// A new iterator over the document's frames of those arts.
void* newFramesIterator(TextDocument& document, std::vector<AIArtHandle> const& frames);

std::vector<Span> paragraphsOf(std::vector<Span> const& spans);
std::vector<Span> wordsOf(std::vector<Span> const& spans);
std::vector<Span> runsOf(std::vector<Span> const& spans);
// The frames that show some of the spans, in thread order.
std::vector<AIArtHandle> framesOf(std::vector<Span> const& spans);

// The parts of the document's selection inside the spans; null when there are none.
void* selectionWithin(TextDocument& document, std::vector<Span> const& spans);
void select(std::vector<Span> const& spans, bool add);
void deselect(std::vector<Span> const& spans);

Units contentsOf(std::vector<Span> const& spans);
// Writes at most max units of text; answers how many (plus any injected over-report).
ATE::ATEErr writeContents(Units const& text, ASUnicode* out, ASInt32 max, ASInt32* written);
ATE::ATEErr changeCase(std::vector<Span> const& spans, ATE::CaseChangeType type);
// Value 0 clears the local features over the spans (applyLocal in TextAttributes.h sets them).
void setLocal(std::vector<Span> const& spans, bool character, unsigned char value);
bool hasLocal(std::vector<Span> const& spans, bool character);
void clearNamedStyle(std::vector<Span> const& spans, bool character);

}  // namespace text
}  // namespace host
