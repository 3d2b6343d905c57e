#pragma once
// Walks the layers that share a parent, forwards and backwards, holding a window of three
// neighbours: the one before, the current one and the one after. One host call per step.
namespace nuv {
namespace plugin {

class Layer;

class LayerIterator {
public:
    // Begun on layer, which the iterator borrows (null: nothing to walk).
    explicit LayerIterator(Layer* layer);
    // A copy owns clones of everything, the start included.
    LayerIterator(LayerIterator const& other);
    LayerIterator& operator=(LayerIterator const& other);
    virtual ~LayerIterator();

    LayerIterator& operator++();
    LayerIterator& operator--();
    LayerIterator operator++(int);
    LayerIterator operator--(int);
    bool atEnd() const;
    // The current layer, still the iterator's; null past either end.
    Layer* layer() const;
    bool operator==(LayerIterator const& other) const;
    bool operator!=(LayerIterator const& other) const;

private:
    void clear();
    void copyFrom(LayerIterator const& other);
    void drop(Layer* layer);

    bool _ownsStart;
    Layer* _start;
    Layer* _current;
    Layer* _previous;
    Layer* _next;
};

}  // namespace plugin
}  // namespace nuv
