#pragma once
// The text facet of an implementation art. The text operations come with the text objects; the
// facet here holds its art and, when it owns it, deletes it.
namespace nuv {
namespace plugin {

class Art;

class TextArt {
public:
    TextArt(Art* art, bool owns);
    virtual ~TextArt();

    Art* art() const { return _art; }

private:
    TextArt(TextArt const&);
    TextArt& operator=(TextArt const&);

    Art* _art;
    bool _owns;
};

}  // namespace plugin
}  // namespace nuv
