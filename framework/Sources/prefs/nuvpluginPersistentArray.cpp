/*
 * Implements PersistentArray, an ordered list kept entirely in a JSON array node. Element reads
 * wrap the child node in a fresh PersistentData view that the caller must delete. Writes attach or
 * detach the nodes behind those views. Insertion at an index is built from append and remove by
 * appending and then rotating the tail, and removal detaches the child and hands it back wrapped
 * in a view. The typed getters share one helper that checks each view's dataType and discards
 * mismatches, and each getOrCreate call falls back to inserting a new value, with an empty key, at
 * the same index.
 */
#include "framework/Sources/prefs/nuvpluginPersistentArray.h"

#include "framework/Sources/prefs/nuvpluginPersistentArtboardPoint.h"
#include "framework/Sources/prefs/nuvpluginPersistentArtboardRect.h"
#include "framework/Sources/prefs/nuvpluginPersistentArtColor.h"
#include "framework/Sources/prefs/nuvpluginPersistentColor.h"
#include "framework/Sources/prefs/nuvpluginPersistentMatrix.h"
#include "framework/Sources/prefs/nuvpluginPersistentPoint.h"
#include "framework/Sources/prefs/nuvpluginPersistentRect.h"
#include "framework/Sources/prefs/nuvpluginPersistentSize.h"
#include "framework/Sources/prefs/nuvpluginPersistentBool.h"
#include "framework/Sources/prefs/nuvpluginPersistentFont.h"
#include "framework/Sources/prefs/nuvpluginPersistentDictionary.h"
#include "framework/Sources/prefs/nuvpluginPersistentNumber.h"
#include "framework/Sources/prefs/nuvpluginPersistentString.h"
#include "framework/json/Node.h"
#include "framework/utils/List.h"

namespace nuv {
namespace plugin {

// Adopts an existing node as an array; no elements are added.
PersistentArray::PersistentArray(nuv::json::Node* node) : PersistentData(node, ArrayType) {}

// Makes a fresh array node under key and appends each value's node in vector order; a null vector
// gives an empty array, and values that pushElement refuses (null, or without a node) are skipped
// without notice.
PersistentArray::PersistentArray(nuv::utils::Vector<PersistentData*>* values, std::string const& key)
    : PersistentData(nuv::json::Node::create(nuv::json::Node::ArrayType, key), ArrayType)
{
    if (!values)
        return;
    for (std::size_t i = 0; i < values->size(); ++i)
        pushElement((*values)[i]);
}

PersistentArray::~PersistentArray() {}

// A view without a node counts as empty, so popElement and clear stop at once.
unsigned int PersistentArray::count() const { return _node ? _node->elementsCount() : 0; }

PersistentData* PersistentArray::element(unsigned int index) const
{
    // Each call returns a new view over the child node that the caller owns and must delete, so
    // two calls for one index give two distinct objects over the same node.
    return _node ? __persistentDataForNode(_node->element(index)) : nullptr;
}

bool PersistentArray::pushElement(PersistentData* value)
{
    // Refuses when this view or the value has no node; otherwise the outcome is whatever
    // addElement reports.
    if (!_node || !value || !value->__node())
        return false;
    return _node->addElement(value->__node());
}

PersistentData* PersistentArray::popElement()
{
    unsigned int n = count();
    // An empty array gives null; otherwise the last element is detached through removeElement and
    // returned as a caller-owned view.
    return n == 0 ? nullptr : removeElement(n - 1);
}

// The value goes to the end first, so that a refused node changes nothing; then the elements
// from index onwards are taken off and appended again behind it.
bool PersistentArray::insertElement(unsigned int index, PersistentData* value)
{
    unsigned int n = count();
    // index may equal the count, which amounts to a plain append; anything beyond is refused
    // before the value is touched.
    if (index > n || !pushElement(value))
        return false;
    nuv::utils::List<nuv::json::Node*> moved;
    // Runs n - index times and always takes the slot at index, since each removal shifts the rest
    // down. Example: inserting x at 1 into [a,b,c] gives [a,b,c,x] after the push, then b and c
    // come off, leaving [a,x], and they are appended again in order, giving [a,x,b,c].
    for (unsigned int i = index; i < n; ++i) {
        moved.push_back(_node->element(index));
        _node->removeElement(index);
    }
    while (!moved.empty()) {
        nuv::json::Node* next = moved.front();
        moved.pop_front();
        _node->addElement(next);
        // The node is released only after addElement has put it back into the array.
        next->release();
    }
    return true;
}

PersistentData* PersistentArray::removeElement(unsigned int index)
{
    if (!_node || index >= count())
        return nullptr;
    // The child is read before removeElement so it can still be wrapped once the array lets it go;
    // the returned view is the caller's.
    nuv::json::Node* child = _node->element(index);
    _node->removeElement(index);
    return __persistentDataForNode(child);
}

void PersistentArray::clear()
{
    // Each popped view is deleted at once; the nodes leave the array through removeElement.
    while (count() != 0)
        delete popElement();
}

template <typename T>
T* PersistentArray::__typedElement(unsigned int index, Type wanted) const
{
    // A missing element or one of another type yields null; the mismatched view is deleted here,
    // so the caller never owns it.
    PersistentData* value = element(index);
    if (value && value->dataType() == wanted)
        return static_cast<T*>(value);
    delete value;
    return nullptr;
}

template <typename T>
T* PersistentArray::__insertCreated(unsigned int index, T* created)
{
    // The new view stays the caller's; its node is what goes into the array.
    insertElement(index, created);
    return created;
}

PersistentArray* PersistentArray::getArrayElement(unsigned int index) const
{
    return __typedElement<PersistentArray>(index, ArrayType);
}

PersistentArray* PersistentArray::getOrCreateArrayElement(unsigned int index,
                                                          nuv::utils::Vector<PersistentData*>* values)
{
    PersistentArray* found = getArrayElement(index);
    // A mismatch does not replace the element at index: the new array is inserted there and the
    // old element shifts one place right. Example: ["s"] after getOrCreateArrayElement(0, v) is
    // [new array, "s"].
    return found ? found : __insertCreated(index, new PersistentArray(values, std::string()));
}

PersistentBool* PersistentArray::getBoolElement(unsigned int index) const
{
    return __typedElement<PersistentBool>(index, BoolType);
}

PersistentBool* PersistentArray::getOrCreateBoolElement(unsigned int index, bool value)
{
    PersistentBool* found = getBoolElement(index);
    return found ? found : __insertCreated(index, new PersistentBool(value, std::string()));
}

PersistentDictionary* PersistentArray::getDictElement(unsigned int index) const
{
    return __typedElement<PersistentDictionary>(index, DictionaryType);
}

PersistentDictionary* PersistentArray::getOrCreateDictElement(unsigned int index,
                                                              nuv::utils::Vector<PersistentData*>* values)
{
    PersistentDictionary* found = getDictElement(index);
    return found ? found : __insertCreated(index, new PersistentDictionary(values, std::string()));
}

PersistentNumber* PersistentArray::getNumberElement(unsigned int index) const
{
    return __typedElement<PersistentNumber>(index, NumberType);
}

PersistentNumber* PersistentArray::getOrCreateIntElement(unsigned int index, long long value)
{
    PersistentNumber* found = getNumberElement(index);
    // Int and double share getNumberElement, so a stored double at index is returned as it is, and
    // value is used only when nothing numeric sits there.
    return found ? found : __insertCreated(index, new PersistentNumber(value, std::string()));
}

PersistentNumber* PersistentArray::getOrCreateDoubleElement(unsigned int index, double value)
{
    PersistentNumber* found = getNumberElement(index);
    // As with the int form, any number already at index wins over value.
    return found ? found : __insertCreated(index, new PersistentNumber(value, std::string()));
}

PersistentString* PersistentArray::getStringElement(unsigned int index) const
{
    return __typedElement<PersistentString>(index, StringType);
}

PersistentString* PersistentArray::getOrCreateStringElement(unsigned int index, std::string const& value)
{
    PersistentString* found = getStringElement(index);
    return found ? found : __insertCreated(index, new PersistentString(value, std::string()));
}

PersistentArtboardPoint* PersistentArray::getArtboardPointElement(unsigned int index) const
{
    return __typedElement<PersistentArtboardPoint>(index, ArtboardPointType);
}

PersistentArtboardPoint* PersistentArray::getOrCreateArtboardPointElement(unsigned int index, ArtboardPoint const& value)
{
    PersistentArtboardPoint* found = getArtboardPointElement(index);
    return found ? found : __insertCreated(index, new PersistentArtboardPoint(value, std::string()));
}

PersistentArtboardRect* PersistentArray::getArtboardRectElement(unsigned int index) const
{
    return __typedElement<PersistentArtboardRect>(index, ArtboardRectType);
}

PersistentArtboardRect* PersistentArray::getOrCreateArtboardRectElement(unsigned int index, ArtboardRect const& value)
{
    PersistentArtboardRect* found = getArtboardRectElement(index);
    return found ? found : __insertCreated(index, new PersistentArtboardRect(value, std::string()));
}

PersistentMatrix* PersistentArray::getMatrixElement(unsigned int index) const
{
    return __typedElement<PersistentMatrix>(index, MatrixType);
}

PersistentMatrix* PersistentArray::getOrCreateMatrixElement(unsigned int index, TransformMatrix const& value)
{
    PersistentMatrix* found = getMatrixElement(index);
    return found ? found : __insertCreated(index, new PersistentMatrix(value, std::string()));
}

PersistentPoint* PersistentArray::getPointElement(unsigned int index) const
{
    return __typedElement<PersistentPoint>(index, PointType);
}

PersistentPoint* PersistentArray::getOrCreatePointElement(unsigned int index, Point const& value)
{
    PersistentPoint* found = getPointElement(index);
    return found ? found : __insertCreated(index, new PersistentPoint(value, std::string()));
}

PersistentRect* PersistentArray::getRectElement(unsigned int index) const
{
    return __typedElement<PersistentRect>(index, RectType);
}

PersistentRect* PersistentArray::getOrCreateRectElement(unsigned int index, Rect const& value)
{
    PersistentRect* found = getRectElement(index);
    return found ? found : __insertCreated(index, new PersistentRect(value, std::string()));
}

PersistentSize* PersistentArray::getSizeElement(unsigned int index) const
{
    return __typedElement<PersistentSize>(index, SizeType);
}

PersistentSize* PersistentArray::getOrCreateSizeElement(unsigned int index, Size const& value)
{
    PersistentSize* found = getSizeElement(index);
    return found ? found : __insertCreated(index, new PersistentSize(value, std::string()));
}

PersistentFont* PersistentArray::getFontElement(unsigned int index) const
{
    return __typedElement<PersistentFont>(index, FontType);
}

PersistentFont* PersistentArray::getOrCreateFontElement(unsigned int index, Font* font, double size)
{
    PersistentFont* found = getFontElement(index);
    // font and size reach the new PersistentFont only when no font value sits at index.
    return found ? found : __insertCreated(index, new PersistentFont(font, size, std::string()));
}

PersistentArtColor* PersistentArray::getArtColorElement(unsigned int index) const
{
    return __typedElement<PersistentArtColor>(index, ArtColorType);
}

PersistentArtColor* PersistentArray::getOrCreateArtColorElement(unsigned int index, ArtColor const& value)
{
    PersistentArtColor* found = getArtColorElement(index);
    return found ? found : __insertCreated(index, new PersistentArtColor(value, std::string()));
}

PersistentColor* PersistentArray::getColorElement(unsigned int index) const
{
    return __typedElement<PersistentColor>(index, ColorType);
}

PersistentColor* PersistentArray::getOrCreateColorElement(unsigned int index, Color const& value)
{
    PersistentColor* found = getColorElement(index);
    return found ? found : __insertCreated(index, new PersistentColor(value, std::string()));
}

}  // namespace plugin
}  // namespace nuv
