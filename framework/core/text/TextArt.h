#pragma once
// The text facet of a public Art. It points back at its art; it deletes the art only when it
// owns it, which the facet an Art makes never does.
namespace nuv {
namespace core {

class Art;

class TextArt {
public:
    explicit TextArt(Art* art);
    virtual ~TextArt();

    // The art this facet belongs to.
    Art* art() const { return _art; }

private:
    TextArt(TextArt const&);
    TextArt& operator=(TextArt const&);

    Art* _art;
    bool _owns;
};

}  // namespace core
}  // namespace nuv
