#pragma once
// Walks an art and its siblings, holding a window of three neighbours (prior, current, next)
// and asking the host for one new neighbour per step. Begun on an art it borrows that art;
// copies clone everything they hold.
namespace nuv {
namespace plugin {

class Art;

class ArtIterator {
public:
    explicit ArtIterator(Art* art);
    ArtIterator(ArtIterator const& other);
    ArtIterator& operator=(ArtIterator const& other);
    ~ArtIterator();

    bool operator==(ArtIterator const& other) const;
    bool operator!=(ArtIterator const& other) const;
    ArtIterator& operator++();
    ArtIterator operator++(int);
    ArtIterator& operator--();
    ArtIterator operator--(int);
    bool atEnd() const;
    // The art stood on, still the iterator's; null at an end.
    Art* art() const;

private:
    void __release();
    void __copy(ArtIterator const& other);
    void __drop(Art* a);

    bool _ownsStart;
    Art* _start;
    Art* _current;
    Art* _prior;
    Art* _next;
};

}  // namespace plugin
}  // namespace nuv
