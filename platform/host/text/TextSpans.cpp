#include "platform/host/text/TextSpans.h"

#include <algorithm>

namespace host {
namespace text {

bool isWhiteSpace(ASUnicode c)
{
    return c == 0x20 || c == 0x09 || c == 0x0D || c == 0x0A || c == 0x2028 || c == 0x2029 || c == 0xA0;
}

namespace {

// The end of each paragraph, kept with the story until its text changes.
std::vector<int> const& paragraphEnds(StoryModel const& story)
{
    if (story.paragraphsVersion == story.version)
        return story.paragraphEnds;
    std::vector<int>& ends = story.paragraphEnds;
    ends.clear();
    int n = story.size();
    for (int i = 0; i < n; ++i) {
        if (story.text[(size_t)i] != 0x0D && i != n - 1)
            continue;
        // A CR LF is one paragraph end, as the composer takes it as one line break.
        if (story.text[(size_t)i] == 0x0D && i + 1 < n && story.text[(size_t)i + 1] == 0x0A)
            ++i;
        ends.push_back(i + 1);
    }
    story.paragraphsVersion = story.version;
    return ends;
}

}  // namespace

std::vector<Span> paragraphSpans(StoryModel const& story, int start, int end)
{
    std::vector<Span> out;
    // From the first paragraph that ends after start, on while they begin before end (a collapsed
    // stretch meets the one paragraph it stands in).
    std::vector<int> const& ends = paragraphEnds(story);
    for (size_t k = (size_t)(std::upper_bound(ends.begin(), ends.end(), start) - ends.begin()); k < ends.size(); ++k) {
        int ps = k > 0 ? ends[k - 1] : 0;
        if (start == end ? ps > start : ps >= end)
            break;
        out.push_back(Span{story.id, ps, ends[k]});
    }
    return out;
}

std::vector<Span> wordSpans(StoryModel const& story, int start, int end)
{
    std::vector<Span> out;
    int i = start;
    while (i < end) {
        while (i < end && isWhiteSpace(story.text[(size_t)i]))
            ++i;
        int ws = i;
        while (i < end && !isWhiteSpace(story.text[(size_t)i]))
            ++i;
        if (i > ws)
            out.push_back(Span{story.id, ws, i});
    }
    return out;
}

namespace {

bool sameRun(StoryModel const& s, int a, int b)
{
    return sameAttrs(s.localChar[(size_t)a], s.localChar[(size_t)b]) &&
           sameAttrs(s.localPara[(size_t)a], s.localPara[(size_t)b]) &&
           s.charStyle[(size_t)a] == s.charStyle[(size_t)b] && s.paraStyle[(size_t)a] == s.paraStyle[(size_t)b];
}

}  // namespace

std::vector<Span> runSpans(StoryModel const& story, int start, int end)
{
    std::vector<Span> out;
    int i = start;
    while (i < end) {
        int rs = i++;
        while (i < end && sameRun(story, rs, i))
            ++i;
        out.push_back(Span{story.id, rs, i});
    }
    return out;
}

}  // namespace text
}  // namespace host
