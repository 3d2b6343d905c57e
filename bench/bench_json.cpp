// The framework's JSON reader and writer against nlohmann::json on the same texts: a preferences
// document and an object of 100,000 members.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <string>

#include "framework/json/JsonText.h"
#include "framework/json/Node.h"

using nuv::json::Node;

namespace {

// The child is released right after it is attached, so callers hand over nodes fresh from a create
// call and never use them again; the container's node type alone decides between a keyed member
// and an array element.
void add(Node* container, Node* child)
{
    if (container->nodeType() == Node::ObjectType)
        container->addMember(child);
    else
        container->addElement(child);
    child->release();
}

// Mixed members as the preferences keep them: whole numbers, fractions, texts, flags, and now and
// then a small array or object.
void fill(Node* object, int count)
{
    // Each key is "pref" plus its index, so no two members share a name. The kind cycles with i %
    // 6: for example, i = 4 gives an array holding 4, 14, 24 and 34, and i = 9 gives the flag
    // true, since 9 % 4 == 1.
    for (int i = 0; i < count; ++i) {
        std::string key = "pref" + std::to_string(i);
        switch (i % 6) {
        case 0: add(object, Node::createInt(key, i * 37)); break;
        case 1: add(object, Node::createFloat(key, i * 0.125 + 0.5)); break;
        // The quotes and backslash force the writer to escape, and the reader to unescape, on
        // every sixth member.
        case 2: add(object, Node::createStr(key, "value \"" + std::to_string(i) + "\" in C:\\folder")); break;
        case 3: add(object, Node::createBool(key, i % 4 == 1)); break;
        case 4: {
            Node* frame = Node::create(Node::ArrayType, key);
            for (int j = 0; j < 4; ++j)
                add(frame, Node::createInt("", i + j * 10));
            add(object, frame);
            break;
        }
        default: {
            Node* sub = Node::create(Node::ObjectType, key);
            add(sub, Node::createStr("name", "Plan " + std::to_string(i)));
            add(sub, Node::createFloat("zoom", 1.5));
            add(sub, Node::createBool("visible", true));
            add(object, sub);
        }
        }
    }
}

Node* makeDocument(int members)
{
    // The members sit one level down, under "Prefs", inside an unnamed root object.
    Node* root = Node::create(Node::ObjectType, "");
    Node* prefs = Node::create(Node::ObjectType, "Prefs");
    fill(prefs, members);
    add(root, prefs);
    return root;
}

struct Texts {
    std::string pretty;
    std::string compact;
};

Texts const& texts(int members)
{
    static Texts small, large;
    // Only two texts are cached, chosen by size class. The first call below 1000 members builds
    // the small one, and every later call in that class gets it back, whatever count it passes.
    Texts& t = members < 1000 ? small : large;
    if (t.pretty.empty()) {
        Node* doc = makeDocument(members);
        // Both forms come from the framework's own writer, so the two libraries read
        // byte-identical input.
        t.pretty = nuv::json::serialize(doc, true, 0);
        t.compact = nuv::json::serialize(doc, false, 0);
        doc->release();
    }
    return t;
}

const int kPrefs = 60;        // about 3 KB of text
const int kLarge = 100000;

void BM_NuvParse(benchmark::State& state)
{
    std::string const& text = texts((int)state.range(0)).pretty;
    for (auto _ : state) {
        Node* doc = nuv::json::parse(text);
        benchmark::DoNotOptimize(doc);
        // Releasing inside the loop puts freeing the tree into the timed work, while the nlohmann
        // document is destroyed at the end of each pass.
        doc->release();
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)text.size());
}

void BM_NlohmannParse(benchmark::State& state)
{
    std::string const& text = texts((int)state.range(0)).pretty;
    for (auto _ : state) {
        nlohmann::json doc = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)text.size());
}

void BM_NuvSerializeCompact(benchmark::State& state)
{
    // Parsing happens once, outside the timed loop, so only writing is measured.
    Node* doc = nuv::json::parse(texts((int)state.range(0)).pretty);
    for (auto _ : state) {
        std::string out = nuv::json::serialize(doc, false, 0);
        benchmark::DoNotOptimize(out);
    }
    doc->release();
}

void BM_NlohmannSerializeCompact(benchmark::State& state)
{
    nlohmann::json doc = nlohmann::json::parse(texts((int)state.range(0)).pretty);
    for (auto _ : state) {
        std::string out = doc.dump();
        benchmark::DoNotOptimize(out);
    }
}

void BM_NuvSerializePretty(benchmark::State& state)
{
    Node* doc = nuv::json::parse(texts((int)state.range(0)).pretty);
    for (auto _ : state) {
        std::string out = nuv::json::serialize(doc, true, 0);
        benchmark::DoNotOptimize(out);
    }
    doc->release();
}

void BM_NlohmannSerializePretty(benchmark::State& state)
{
    nlohmann::json doc = nlohmann::json::parse(texts((int)state.range(0)).pretty);
    for (auto _ : state) {
        // One tab per level of indentation.
        std::string out = doc.dump(1, '\t');
        benchmark::DoNotOptimize(out);
    }
}

}  // namespace

// Each benchmark runs at two sizes: the preferences document and the object of 100,000 members.
BENCHMARK(BM_NuvParse)->Arg(kPrefs)->Arg(kLarge);
BENCHMARK(BM_NlohmannParse)->Arg(kPrefs)->Arg(kLarge);
BENCHMARK(BM_NuvSerializeCompact)->Arg(kPrefs)->Arg(kLarge);
BENCHMARK(BM_NlohmannSerializeCompact)->Arg(kPrefs)->Arg(kLarge);
BENCHMARK(BM_NuvSerializePretty)->Arg(kPrefs)->Arg(kLarge);
BENCHMARK(BM_NlohmannSerializePretty)->Arg(kPrefs)->Arg(kLarge);

BENCHMARK_MAIN();
