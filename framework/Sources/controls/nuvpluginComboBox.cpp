/*
 * Wraps an editable Cocoa combo box as a widget holding a list of entries plus free text. The
 * EntriesWidget base owns the entries, and they are mirrored into the view's item list in the same
 * order. Selection is read from the view while one exists and from the stored index, ID or value
 * otherwise, and it is reapplied when the box joins a window. Text edits reach a field delegate
 * that also serves as the view's delegate. View access goes through a dynamic cast, which is null
 * when there is no view, and most methods then do nothing.
 */
#include "framework/Sources/controls/nuvpluginComboBox.h"

#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/lists/nuvpluginBaseEntryData.h"
#include "framework/cocoa/x3b1d7e42CocoaComboBox.h"
#include "framework/cocoa/x3b1d7e42CocoaComboBoxCell.h"
#include "framework/cocoa/x3b1d7e42CocoaFieldDelegate.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSWindow.h"

namespace nuv {
namespace plugin {

// The combo box named by the keypress monitor; the destructor removes that monitor when it names
// this box.
ComboBox* __comboForKeyEvent = nullptr;

namespace {

// The control is 3 wider than asked and 21 high, so origin (5, 5) with width 100 gives Rect(5, 5,
// 103, 21); _frameAdjustment records the extra width.
Rect controlFrame(Point const& origin, double width) { return Rect(origin.x, origin.y, width + 3, 21); }

x3b1d7e42CocoaComboBox* cocoa(NSView* view) { return dynamic_cast<x3b1d7e42CocoaComboBox*>(view); }

NSObject* makeFieldDelegate(TextWidget* widget) { return alloc<x3b1d7e42CocoaFieldDelegate>()->initWithWidget(widget); }

}  // namespace

ComboBox::ComboBox(Point const& origin, double width)
    : ComboBox(origin, width, EntryList(), -1)
{
}

ComboBox::ComboBox(Point const& origin, double width, EntryList const& entries, int initialIndex)
    : Widget(ComboBoxType, controlFrame(origin, width), ""), EntriesWidget(controlFrame(origin, width), ""),
      TextWidget(controlFrame(origin, width), "", true), ValueChangedWidget(), ValueChangingWidget()
{
    _frameAdjustment = Rect(0, 0, 3, 0);
    _constructMac(controlFrame(origin, width));
    __takeEntries(entries, initialIndex);
}

ComboBox::ComboBox(ComboBox const& other)
    : Widget(ComboBoxType, other._uiFrame(), other.text()), EntriesWidget(other._uiFrame(), other.text()),
      TextWidget(other._uiFrame(), other.text(), true), ValueChangedWidget(), ValueChangingWidget()
{
    _frameAdjustment = other._frameAdjustment;
    _constructMac(other._uiFrame());
    // The copy gets its own entry clones; null entries are dropped.
    EntryList clones;
    for (BaseEntryData* e : *other.entries())
        if (e)
            clones.push_back(e->clone());
    __takeEntries(clones, other.currentIndex());
    // The copy shows what the original shows; free text stays the choice when it joins a window.
    if (text() != other.text())
        setCurrentValue(other.text());
    if (other.valueChangingCallback())
        setValueChangingCallback(other.valueChangingCallback()->clone());
    if (other.valueChangedCallback())
        setValueChangedCallback(other.valueChangedCallback()->clone());
}

ComboBox::~ComboBox()
{
    // Neither the Tab monitor nor its static may outlive the combo box they name.
    if (__comboForKeyEvent == this)
        x3b1d7e42CocoaComboBox::__removeKeypressMonitor();
    // Detaching the delegate and the back pointers keeps the view and its cell from calling into a
    // destroyed widget.
    if (x3b1d7e42CocoaComboBox* control = cocoa(_view)) {
        control->setDelegate(nullptr);
        control->setComboBoxWidget(nullptr);
        if (auto* cell = dynamic_cast<x3b1d7e42CocoaComboBoxCell*>(control->cell()))
            cell->setComboBoxWidget(nullptr);
    }
    // The field delegate keeps a widget pointer of its own, cleared here too.
    if (auto* d = dynamic_cast<x3b1d7e42CocoaFieldDelegate*>(_fieldDelegate))
        d->__forgetWidget();
}

void ComboBox::__takeEntries(EntryList const& entries, int initialIndex)
{
    // The override empties the view as well as copying the entries; _setEntries then refills the
    // view before the index is chosen, so selectItemAtIndex finds the items.
    _cleanupAndCopyEntries(entries, true);
    _setEntries();
    setCurrentIndex(initialIndex);
}

ComboBox* ComboBox::ComboBoxWithValue(Point const& origin, double width, EntryList const& entries,
                                      std::string const& initialValue)
{
    int index = -1;
    // The first entry with an equal value wins, and null entries are skipped. With values A and B,
    // B gives index 1, while C gives -1 and is then set as free text.
    for (std::size_t i = 0; i < entries.size() && index < 0; ++i)
        if (entries[i] && entries[i]->value() == initialValue)
            index = (int)i;
    ComboBox* box = new ComboBox(origin, width, entries, index);
    if (index < 0)
        box->setCurrentValue(initialValue);
    return box;
}

ComboBox* ComboBox::ComboBoxWithID(Point const& origin, double width, EntryList const& entries,
                                   std::string const& initialID)
{
    int index = -1;
    for (std::size_t i = 0; i < entries.size() && index < 0; ++i)
        if (entries[i] && entries[i]->entryID() == initialID)
            index = (int)i;
    // An unmatched ID gives -1 and no free text.
    return new ComboBox(origin, width, entries, index);
}

ComboBox* ComboBox::clone() const { return new ComboBox(*this); }

void ComboBox::_constructMac(Rect const& frame)
{
    auto* control = static_cast<x3b1d7e42CocoaComboBox*>(alloc<x3b1d7e42CocoaComboBox>()->initWithFrame(frame.toNSRect()));
    _view = control;
    control->setComboBoxWidget(this);
    if (auto* cell = dynamic_cast<x3b1d7e42CocoaComboBoxCell*>(control->cell()))
        cell->setComboBoxWidget(this);
    control->setFocusRingType(NSFocusRingTypeNone);
    // The factory is installed only if none is set, and before TextWidget::_constructMac runs.
    if (!TextWidget::__makeFieldDelegate)
        TextWidget::__makeFieldDelegate = makeFieldDelegate;
    TextWidget::_constructMac();
    _setupValueChangedCallback();
}

void ComboBox::_setupValueChangedCallback()
{
    ValueChangedWidget::_setupValueChangedCallback();
    // Re-points the view's delegate at the field delegate after the base setup; the cast yields
    // null if the field delegate is not a text-editing delegate.
    if (x3b1d7e42CocoaComboBox* control = cocoa(_view))
        control->setDelegate(dynamic_cast<NSControlTextEditingDelegate*>(_fieldDelegate));
}

void ComboBox::_setupValueChangingCallback()
{
    ValueChangingWidget::_setupValueChangingCallback();
    if (x3b1d7e42CocoaComboBox* control = cocoa(_view))
        control->setDelegate(dynamic_cast<NSControlTextEditingDelegate*>(_fieldDelegate));
}

void ComboBox::_setEntries()
{
    x3b1d7e42CocoaComboBox* control = cocoa(_view);
    if (!control)
        return;
    // The list is rebuilt from scratch in entry order, skipping null entries.
    control->removeAllItems();
    for (BaseEntryData* e : static_cast<EntryList const&>(*entries()))
        if (e)
            control->addItemWithObjectValue(stdStringToNSString(e->value()));
}

long ComboBox::_shownCount() const
{
    x3b1d7e42CocoaComboBox* control = cocoa(_view);
    // -1 means no view, as opposed to a view with no items.
    return control ? long(control->numberOfItems()) : -1;
}

void ComboBox::_showInserted(std::size_t index)
{
    BaseEntryData* entry = static_cast<EntryList const&>(*entries())[index];
    // Needs a view and a non-null entry at index.
    cocoa(_view)->insertItemWithObjectValue_atIndex(stdStringToNSString(entry->value()), NSInteger(index));
}

void ComboBox::_showRemoved(std::size_t index, BaseEntryData*) { cocoa(_view)->removeItemAtIndex(NSInteger(index)); }

void ComboBox::_cleanupAndCopyEntries(EntryList const& list, bool cleanup)
{
    EntriesWidget::_cleanupAndCopyEntries(list, cleanup);
    if (x3b1d7e42CocoaComboBox* control = cocoa(_view))
        control->removeAllItems();
}

int ComboBox::currentIndex() const
{
    x3b1d7e42CocoaComboBox* control = cocoa(_view);
    // With no view, the stored index is answered.
    return control ? (int)control->indexOfSelectedItem() : __storedIndex();
}

bool ComboBox::setCurrentIndex(int index)
{
    // The view changes only when the base accepted the index.
    bool done = EntriesWidget::setCurrentIndex(index);
    if (done)
        if (x3b1d7e42CocoaComboBox* control = cocoa(_view))
            control->selectItemAtIndex(index);
    return done;
}

bool ComboBox::setCurrentValue(std::string const& value)
{
    // Only a value the base accepts is shown as the text.
    if (!EntriesWidget::setCurrentValue(value))
        return false;
    setText(value);
    return true;
}

std::string ComboBox::text() const
{
    x3b1d7e42CocoaComboBox* control = cocoa(_view);
    return control ? nsStringToStdString(control->stringValue()) : "";
}

void ComboBox::setText(std::string const& text)
{
    // Only the view's string changes; Widget's stored text is not updated.
    if (x3b1d7e42CocoaComboBox* control = cocoa(_view))
        control->setStringValue(stdStringToNSString(text));
}

void ComboBox::valueChanged() { ValueChangedWidget::valueChanged(); }

bool ComboBox::hasFocus() const
{
    x3b1d7e42CocoaComboBox* control = cocoa(_view);
    return control && control->hasFocus();
}

void ComboBox::focus() const
{
    x3b1d7e42CocoaComboBox* control = cocoa(_view);
    // While focusing in a window, the delegate is detached so it sees none of the editing events
    // that focusing may raise, then put back.
    if (control && control->window()) {
        NSControlTextEditingDelegate* delegate = control->delegate();
        control->setDelegate(nullptr);
        Widget::focus();
        control->setDelegate(delegate);
        return;
    }
    Widget::focus();
}

void ComboBox::_adjustBrightness()
{
    Illustrator* app = Illustrator::instance();
    x3b1d7e42CocoaComboBox* control = cocoa(_view);
    if (!control || !app)
        return;
    // The field background colour from the host theme goes to both control and cell.
    NSColor* color = app->uiThemeColor(Illustrator::PanelThemeWindow, Illustrator::FieldBackgroundThemeComponent).toNSColor();
    control->setBackgroundColor(color);
    if (auto* cell = dynamic_cast<x3b1d7e42CocoaComboBoxCell*>(control->cell()))
        cell->setBackgroundColor(color);
}

void ComboBox::_addToWindow(Window* window)
{
    // Read before Widget::_addToWindow, so the choice held beforehand is the one reapplied; an ID
    // beats an index, which beats a value.
    std::string id = __storedID();
    std::string value = __storedValue();
    int index = __storedIndex();
    Widget::_addToWindow(window);
    if (!id.empty())
        setCurrentID(id);
    else if (index >= 0)
        setCurrentIndex(index);
    else if (!value.empty())
        setCurrentValue(value);
}

}  // namespace plugin
}  // namespace nuv
