#pragma once
// How the engine divides a story's text, for its iterators:
// - a paragraph ends after a carriage return (U+000D), after the LF of a CR LF, or at the end of
//   the story, so its length and text count the CR (or CR LF) that closes it; the paragraphs
//   of a stretch are the whole paragraphs it meets (a collapsed stretch meets the paragraph it
//   stands in);
// - a word is a longest run of characters other than white space (space, tab, CR, LF, U+2028,
//   U+2029, U+00A0), cut to the stretch;
// - a run is a longest part of the stretch whose characters have the same local features and
//   named styles.
#include <vector>

#include "platform/host/text/TextDocument.h"

namespace host {
namespace text {

bool isWhiteSpace(ASUnicode c);
std::vector<Span> paragraphSpans(StoryModel const& story, int start, int end);
std::vector<Span> wordSpans(StoryModel const& story, int start, int end);
std::vector<Span> runSpans(StoryModel const& story, int start, int end);

}  // namespace text
}  // namespace host
