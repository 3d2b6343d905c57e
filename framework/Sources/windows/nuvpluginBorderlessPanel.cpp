/*
 * Mirrors a panel's controls in a borderless floating pop-up window. populateFromPanel clones each
 * source control, installs forwarders and records copy-to-source pairs both in _copies and in a
 * process-wide count. __syncAllWidgets makes each copy's frame, state and entries match its
 * source, and rebuilds tab orders and radio groups among the copies. An event on a copy reaches a
 * __generic...CB member, which finds the source, carries the copy's value over and fires the
 * source's own callback inside __forward, then resynchronises if the pop-up still shows that pair.
 * Copies dropped during a forwarding are retired and deleted later, and each step that calls out
 * keeps a Liveness watch.
 */
#include "framework/Sources/windows/nuvpluginBorderlessPanel.h"

#include <map>
#include <unordered_map>
#include <vector>

#include "framework/Sources/controls/nuvpluginBox.h"
#include "framework/Sources/controls/nuvpluginButton.h"
#include "framework/Sources/controls/nuvpluginCheckbox.h"
#include "framework/Sources/controls/nuvpluginColorWell.h"
#include "framework/Sources/controls/nuvpluginComboBox.h"
#include "framework/Sources/controls/nuvpluginCustomWidget.h"
#include "framework/Sources/controls/nuvpluginLabel.h"
#include "framework/Sources/controls/nuvpluginPopupMenu.h"
#include "framework/Sources/controls/nuvpluginRadioButton.h"
#include "framework/Sources/controls/nuvpluginRadioButtonGroup.h"
#include "framework/Sources/controls/nuvpluginSlider.h"
#include "framework/Sources/controls/nuvpluginStepper.h"
#include "framework/Sources/controls/nuvpluginTabOrder.h"
#include "framework/Sources/controls/nuvpluginTextField.h"
#include "framework/Sources/controls/nuvpluginTextView.h"
#include "framework/Sources/controls/nuvpluginWebView.h"
#include "framework/Sources/controls/nuvpluginWidget.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/foundation/nuvpluginScheduleCallback.h"
#include "framework/Sources/lists/nuvpluginBaseColumnEntryData.h"
#include "framework/Sources/lists/nuvpluginBaseEntryData.h"
#include "framework/Sources/lists/nuvpluginBaseTreeColumnEntryData.h"
#include "framework/Sources/lists/nuvpluginBaseTreeEntryData.h"
#include "framework/Sources/lists/nuvpluginColumnView.h"
#include "framework/Sources/lists/nuvpluginHierColumnView.h"
#include "framework/Sources/lists/nuvpluginHierarchicalView.h"
#include "framework/Sources/lists/nuvpluginListView.h"
#include "framework/Sources/windows/nuvpluginPanel.h"
#include "framework/Sources/windows/nuvpluginWindow.h"
#include "framework/cocoa/x3b1d7e42CocoaBorderlessPanel.h"
#include "framework/cocoa/x3b1d7e42CocoaBorderlessPanelDelegate.h"
#include "framework/cocoa/x3b1d7e42CocoaViewBordered.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSData.h"
#include "platform/appkit/NSImage.h"
#include "platform/appkit/NSScrollView.h"
#include "platform/appkit/NSTableView.h"
#include "platform/appkit/NSWindow.h"
#include "platform/system/CGWindowLevel.h"

namespace nuv {
namespace plugin {

// Every live pop-up; forwarders check membership here before touching this, and loops over it
// first copy it, since a callback may remove entries.
nuv::utils::List<BorderlessPanel*> BorderlessPanel::__borderlessPanels;
// Each copy is inset 3 points on both axes, half of these margins.
const double BorderlessPanel::widthAdjustment = 6;
const double BorderlessPanel::heightAdjustment = 6;
// Nesting depth of __forward across all pop-ups; while above zero, retired copies are kept rather
// than deleted, since a forwarding further up the stack may still be inside one.
int BorderlessPanel::__forwardingDepth = 0;

namespace {

// How many copies, over all pop-ups, each panel control has: a control that goes without any is
// found at once instead of by a scan of every pop-up's copies.
std::unordered_map<Widget*, int>& mirroredSources()
{
    static std::unordered_map<Widget*, int> counts;
    return counts;
}

bool insertCopy(nuv::utils::Map<Widget*, Widget*>& copies, Widget* copy, Widget* source)
{
    // A copy already recorded is not counted again; a source with copies in two pop-ups has count
    // 2 and loses its entry only after both are cleared.
    if (!copies.insert(copy, source))
        return false;
    ++mirroredSources()[source];
    return true;
}

void clearCopies(nuv::utils::Map<Widget*, Widget*>& copies)
{
    std::unordered_map<Widget*, int>& counts = mirroredSources();
    for (auto const& e : copies) {
        auto it = counts.find(e.second);
        // Only counts reaching zero are erased, so no count goes negative, and a source missing
        // from the map is skipped.
        if (it != counts.end() && --it->second <= 0)
            counts.erase(it);
    }
    copies.clear();
}

}  // namespace

namespace {

NSColor* themeBackground()
{
    // Without an application instance the answer is null, and callers pass that null on to the
    // window.
    Illustrator* app = Illustrator::instance();
    return app ? app->uiThemeColor(Illustrator::PanelThemeWindow, Illustrator::BackgroundThemeComponent).toNSColor()
               : nullptr;
}

}  // namespace

BorderlessPanel::BorderlessPanel(Point const& origin, Size const& size)
    : _content(nullptr), _window(nullptr), _source(nullptr), _origin(origin), _size(size),
      _copies(new nuv::utils::Map<Widget*, Widget*>), _tabOrders(new nuv::utils::Vector<TabOrder*>),
      _radioGroups(new nuv::utils::Vector<RadioButtonGroup*>), _timeHidden(0), _dismissLater(nullptr),
      _keepOpen(false), _delegate(nullptr)
{
    // Registered before any window exists, so the destructor's removal matches even when window or
    // view creation fails; such a failure leaves _window or _content null, and the members check
    // for that.
    __borderlessPanels.push_back(this);
    _delegate = alloc<x3b1d7e42CocoaBorderlessPanelDelegate>()->initWithBP(this);
    x3b1d7e42CocoaBorderlessPanel* w = static_cast<x3b1d7e42CocoaBorderlessPanel*>(
        alloc<x3b1d7e42CocoaBorderlessPanel>()->initWithContentRect_styleMask_backing_defer(
            NSMakeRect(origin.x, origin.y, size.width, size.height), NSWindowStyleMaskBorderless,
            NSBackingStoreBuffered, false));
    if (!w)
        return;
    _window = w;
    w->setLevel(CGWindowLevelForKey(kCGFloatingWindowLevelKey));
    // Not released on close, because the destructor releases _window itself.
    w->setReleasedWhenClosed(false);
    w->setHidesOnDeactivate(true);
    w->setHasShadow(true);
    w->setDelegate(_delegate);
    w->setBackgroundColor(themeBackground());
    x3b1d7e42CocoaViewBordered* view = static_cast<x3b1d7e42CocoaViewBordered*>(
        alloc<x3b1d7e42CocoaViewBordered>()->initWithFrame(w->contentView()->frame()));
    if (!view)
        return;
    w->contentView()->addSubview(view);
    // The content view now holds the bordered view, so this reference is dropped before Window
    // wraps it.
    view->release();
    _content = new Window(view);
    _content->setWindowType(-1);
}

BorderlessPanel::~BorderlessPanel()
{
    // Blurring comes first so copies end their editing while their sources are still linked;
    // populateFromPanel(nullptr) then retires every copy when there is a content window.
    blurAllWidgets();
    populateFromPanel(nullptr);
    _source = nullptr;
    // Without a content window nothing was shown, but the copies are still the pop-up's.
    for (auto const& e : *_copies)
        __retire(e.first);
    clearCopies(*_copies);
    __dropTabOrdersAndGroups();
    // Removed from the list before the window goes, so a forwarder reached while ordering out no
    // longer finds this pop-up.
    __borderlessPanels.remove(this);
    // Other pop-ups must not hide this one through a link that outlives it.
    for (BorderlessPanel* other : __borderlessPanels)
        if (other && other->_dismissLater == this)
            other->_dismissLater = nullptr;
    if (_window) {
        // No delegate first: ordering out the key window must not reach this half-gone pop-up.
        _window->setDelegate(nullptr);
        _window->orderOut(nullptr);
    }
    // The back pointer is cleared before release, so a delegate kept alive elsewhere does not
    // reach a deleted pop-up.
    _delegate->panel = nullptr;
    _delegate->release();
    _delegate = nullptr;
    // The content wrapper is deleted before the window it lives in is released.
    delete _content;
    _content = nullptr;
    if (_window) {
        _window->release();
        _window = nullptr;
    }
    delete _copies;
    delete _tabOrders;
    delete _radioGroups;
}

// False when there is no content window.
bool BorderlessPanel::visible() const { return _content ? _content->visible() : false; }

void BorderlessPanel::show()
{
    if (!_window)
        return;
    // Taking key status from another pop-up hides that one, which may run callbacks.
    Liveness::Watch alive = __liveness().watch();
    _window->makeKeyAndOrderFront(nullptr);
    // The shadow is only redrawn if the pop-up survived being made key.
    if (alive.alive())
        _window->invalidateShadow();
}

void BorderlessPanel::hide()
{
    if (!_window)
        return;
    // A copy's blur ends its editing, which is forwarded to a panel control whose callback may take
    // the pop-up down.
    Liveness::Watch alive = __liveness().watch();
    blurAllWidgets();
    if (alive.alive())
        _window->orderOut(nullptr);
}

void BorderlessPanel::blurAllWidgets() const
{
    Liveness::Watch alive = __liveness().watch();
    // Copies are listed first because a blur can change _copies; each is looked up again before
    // its blur, so one removed by an earlier blur is not touched.
    std::vector<Widget*> copies;
    for (auto const& e : *_copies)
        copies.push_back(e.first);
    for (Widget* copy : copies) {
        Widget* source = nullptr;
        // Each blur may empty the pop-up, or take it down.
        if (!alive.alive())
            return;
        if (copy && _copies->find(copy, source) && copy->hasFocus())
            copy->blur();
    }
}

void BorderlessPanel::addWidget(Widget* widget)
{
    if (widget && _content)
        _content->addWidget(widget);
}

void BorderlessPanel::removeWidget(Widget* widget)
{
    if (widget && _content)
        _content->removeWidget(widget);
}

void BorderlessPanel::update() const
{
    if (_content)
        _content->update();
}

Size BorderlessPanel::size() const
{
    // Without a window the last size set is answered.
    if (!_window)
        return _size;
    NSRect f = _window->frame();
    return Size(f.size.width, f.size.height);
}

void BorderlessPanel::setSize(Size const& size)
{
    NSRect f = _window ? _window->frame() : NSZeroRect;
    // Keeps the window's bottom-left corner; without a window only _size changes.
    __setFrame(f.origin.x, f.origin.y, size);
}

void BorderlessPanel::__setSizeAndOrigin(Size const& size, Point const& origin)
{
    _origin = origin;
    // origin is the top-left corner in screen coordinates that grow upward, so the bottom edge is
    // origin.y minus the height; origin (100, 500) with height 200 puts the frame at y 300.
    __setFrame(origin.x, origin.y - size.height, size);
}

void BorderlessPanel::__setFrame(double x, double y, Size const& size)
{
    // The content view changes by the difference from the old _size, keeping any inset it had;
    // growing from 200x100 to 260x120 adds 60 and 20 to the view.
    Size old = _size;
    _size = size;
    if (!_window)
        return;
    _window->setFrame_display(NSMakeRect(x, y, size.width, size.height), true);
    if (NSView* view = _content ? reinterpret_cast<NSView*>(_content->platformWindow()) : nullptr) {
        NSRect v = view->frame();
        view->setFrameSize(
            NSMakeSize(v.size.width + (size.width - old.width), v.size.height + (size.height - old.height)));
    }
}

Point BorderlessPanel::origin() const
{
    if (!_window)
        return _origin;
    NSRect f = _window->frame();
    // Answers the top-left corner, the same corner setOrigin and __setSizeAndOrigin take.
    return Point(f.origin.x, f.origin.y + f.size.height);
}

void BorderlessPanel::setOrigin(Point const& point)
{
    _origin = point;
    if (!_window)
        return;
    NSRect f = _window->frame();
    // size() is the window's own frame height here, since a window exists.
    _window->setFrame_display(NSMakeRect(point.x, point.y - size().height, f.size.width, f.size.height), true);
}

void BorderlessPanel::__addCopy(Widget* copy, Widget* source)
{
    // A copy already in _copies is neither counted twice nor added to the content again.
    if (!copy || !_content || !insertCopy(*_copies, copy, source))
        return;
    _content->addWidget(copy);
}

namespace {

typedef void (BorderlessPanel::*Forwarder)();

nuv::utils::Callback* forwardTo(BorderlessPanel* popup, Forwarder member)
{
    // Each copy gets its own callback object bound only to the pop-up; the forwarder learns which
    // copy fired from the widget classes' last-event records.
    return new nuv::utils::__Callback<BorderlessPanel>(popup, member);
}

template <class T>
T* cloneAs(Widget* source)
{
    Widget* copy = source->clone();
    T* typed = dynamic_cast<T*>(copy);
    // A clone of an unexpected class is deleted and null answered, so forwarders are only
    // installed on the right type.
    if (!typed)
        delete copy;
    return typed;
}

// A copy of a panel control with the pop-up's forwarders installed; null for a kind not copied.
Widget* makeCopy(BorderlessPanel* p, Widget* w)
{
    typedef BorderlessPanel B;
    // The switch goes by the widget's type tag; kinds not listed, and clones that fail their cast,
    // are not mirrored.
    switch (w->type()) {
    case Widget::BoxType:
        // Boxes are copied but get no forwarder.
        return cloneAs<Box>(w);
    case Widget::ButtonType:
        if (Button* c = cloneAs<Button>(w)) {
            c->setClickCallback(forwardTo(p, &B::__genericButtonCB));
            return c;
        }
        break;
    case Widget::CheckboxType:
        if (Checkbox* c = cloneAs<Checkbox>(w)) {
            c->setClickCallback(forwardTo(p, &B::__genericCheckboxCB));
            return c;
        }
        break;
    case Widget::ColumnViewType:
        if (ColumnView* c = cloneAs<ColumnView>(w)) {
            c->setValueChangedCallback(forwardTo(p, &B::__genericColumnViewValChangedCB));
            c->setImageClickCallback(forwardTo(p, &B::__genericColumnViewImageClickCB));
            return c;
        }
        break;
    case Widget::ComboBoxType:
        if (ComboBox* c = cloneAs<ComboBox>(w)) {
            c->setValueChangedCallback(forwardTo(p, &B::__genericComboBoxValChangedCB));
            c->setValueChangingCallback(forwardTo(p, &B::__genericComboBoxValChangingCB));
            return c;
        }
        break;
    case Widget::ColorWellType:
        if (ColorWell* c = cloneAs<ColorWell>(w)) {
            c->setValueChangedCallback(forwardTo(p, &B::__genericColorWellCB));
            return c;
        }
        break;
    case Widget::CustomType:
        if (CustomWidget* c = cloneAs<CustomWidget>(w)) {
            c->setMouseOverCallback(forwardTo(p, &B::__genericCustomMouseOverCB));
            c->setMouseMoveCallback(forwardTo(p, &B::__genericCustomMouseMoveCB));
            c->setMouseOutCallback(forwardTo(p, &B::__genericCustomMouseOutCB));
            c->setMouseDownCallback(forwardTo(p, &B::__genericCustomMouseDownCB));
            c->setMouseDragCallback(forwardTo(p, &B::__genericCustomMouseDragCB));
            c->setMouseUpCallback(forwardTo(p, &B::__genericCustomMouseUpCB));
            c->setDrawCallback(forwardTo(p, &B::__genericCustomDrawCB));
            return c;
        }
        break;
    case Widget::HierColumnViewType:
        if (HierColumnView* c = cloneAs<HierColumnView>(w)) {
            c->setValueChangedCallback(forwardTo(p, &B::__genericHierColumnViewValChangedCB));
            c->setImageClickCallback(forwardTo(p, &B::__genericHierColumnViewImageClickCB));
            c->setExpansionCallback(forwardTo(p, &B::__genericHierColumnViewExpansionCB));
            return c;
        }
        break;
    case Widget::HierarchicalViewType:
        if (HierarchicalView* c = cloneAs<HierarchicalView>(w)) {
            c->setValueChangedCallback(forwardTo(p, &B::__genericHierarchicalViewValChangedCB));
            c->setImageClickCallback(forwardTo(p, &B::__genericHierarchicalViewImageClickCB));
            c->setExpansionCallback(forwardTo(p, &B::__genericHierarchicalViewExpansionCB));
            return c;
        }
        break;
    case Widget::LabelType:
        if (Label* c = cloneAs<Label>(w)) {
            c->setClickCallback(forwardTo(p, &B::__genericLabelCB));
            return c;
        }
        break;
    case Widget::ListViewType:
        if (ListView* c = cloneAs<ListView>(w)) {
            c->setValueChangedCallback(forwardTo(p, &B::__genericListViewCB));
            return c;
        }
        break;
    case Widget::PopupMenuType:
        if (PopupMenu* c = cloneAs<PopupMenu>(w)) {
            c->setValueChangedCallback(forwardTo(p, &B::__genericPopupMenuCB));
            return c;
        }
        break;
    case Widget::RadioButtonType:
        if (RadioButton* c = cloneAs<RadioButton>(w)) {
            c->setClickCallback(forwardTo(p, &B::__genericRadioButtonCB));
            return c;
        }
        break;
    case Widget::SliderType:
        if (Slider* c = cloneAs<Slider>(w)) {
            c->setValueChangingCallback(forwardTo(p, &B::__genericSliderValChangingCB));
            return c;
        }
        break;
    case Widget::StepperType:
        if (Stepper* c = cloneAs<Stepper>(w)) {
            c->setUpClickCallback(forwardTo(p, &B::__genericStepperUpClickCB));
            c->setDownClickCallback(forwardTo(p, &B::__genericStepperDownClickCB));
            return c;
        }
        break;
    case Widget::TextFieldType:
        if (TextField* c = cloneAs<TextField>(w)) {
            c->setValueChangingCallback(forwardTo(p, &B::__genericTextFieldValChangingCB));
            c->setValueChangedCallback(forwardTo(p, &B::__genericTextFieldValChangedCB));
            return c;
        }
        break;
    case Widget::TextViewType:
        if (TextView* c = cloneAs<TextView>(w)) {
            c->setValueChangingCallback(forwardTo(p, &B::__genericTextViewValChangingCB));
            c->setValueChangedCallback(forwardTo(p, &B::__genericTextViewValChangedCB));
            return c;
        }
        break;
    case Widget::WebViewType:
        // Web views are cloned only when the source really is one, and they get no forwarder.
        if (dynamic_cast<WebView*>(w))
            return cloneAs<WebView>(w);
        break;
    default:
        break;
    }
    return nullptr;
}

// The kinds whose title the synchronisation carries over.
bool carriesText(int type)
{
    switch (type) {
    case Widget::BoxType:
    case Widget::ButtonType:
    case Widget::CheckboxType:
    case Widget::LabelType:
    case Widget::RadioButtonType:
    case Widget::TextFieldType:
    case Widget::TextViewType:
        return true;
    default:
        return false;
    }
}

// Clones of the source's entries replace the copy's own.
template <class W>
void copyEntries(W* copy, W const* source)
{
    // The source's entries are cloned before the copy's are cleared, so copy and source never
    // share entry objects.
    typename W::EntryList clones;
    if (auto* entries = source->entries())
        for (auto* e : *entries)
            if (e)
                clones.push_back(e->clone());
    copy->clearEntries(true);
    copy->setEntries(clones, true);
}

NSPoint visibleOrigin(Widget* copy)
{
    NSScrollView* s = dynamic_cast<NSScrollView*>(copy->platformWidget());
    // A copy whose platform widget is not a scroll view reports 0,0, and scrollBackTo then does
    // nothing for it.
    return s ? s->documentVisibleRect().origin : NSMakePoint(0, 0);
}

void scrollBackTo(Widget* copy, NSPoint origin)
{
    NSScrollView* s = dynamic_cast<NSScrollView*>(copy->platformWidget());
    if (s && s->documentView())
        s->documentView()->scrollPoint(origin);
}

// Ids from the top-level ancestor down to the entry.
template <class E>
std::vector<std::string> idPathOf(E* entry)
{
    std::vector<std::string> ids;
    for (E* e = entry; e; e = e->parent())
        ids.insert(ids.begin(), e->entryID());
    return ids;
}

template <class E>
E* findInLevel(nuv::utils::Vector<E*> const* level, std::string const& id)
{
    if (!level)
        return nullptr;
    for (E* e : *level)
        if (e && e->entryID() == id)
            return e;
    return nullptr;
}

template <class E>
E* findIDPath(nuv::utils::Vector<E*> const* level, std::vector<std::string> const& ids)
{
    E* found = nullptr;
    // Descends one level per id, and any id missing at its level answers null, so a path the tree
    // no longer has finds nothing.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        found = findInLevel(level, ids[i]);
        if (!found)
            return nullptr;
        level = &found->children;
    }
    return found;
}

// Expands or collapses in the source tree the entry with the copy's expansion entry's id path.
template <class V, class E>
void carryExpansion(V* copy, V* source)
{
    E* expansion = copy->expansionEntry();
    nuv::utils::Vector<E*> const* level = source->entries();
    if (!expansion || !level)
        return;
    std::vector<std::string> ids = idPathOf(expansion);
    // Unlike findIDPath, a missing ancestor stops the walk at the deepest level reached, and the
    // entry's own id is then looked for there.
    for (std::size_t i = 0; i + 1 < ids.size(); ++i) {
        E* step = findInLevel(level, ids[i]);
        if (!step)
            break;
        level = &step->children;
    }
    if (E* target = findInLevel(level, expansion->entryID())) {
        // The source tree is changed and redrawn here; the copy is rebuilt from it by the later
        // synchronisation.
        target->setExpanded(expansion->expanded());
        source->__setExpansionEntry(target);
        source->update();
    }
}

// A custom widget's view drawn off screen while its panel is hidden.
Widget* gDrawnOffScreen = nullptr;

}  // namespace

void BorderlessPanel::__dropTabOrdersAndGroups()
{
    // Each order and group is emptied member by member before it is deleted, leaving the copies
    // themselves to _copies.
    for (std::size_t i = 0; i < _tabOrders->size(); ++i) {
        TabOrder* order = (*_tabOrders)[i];
        if (!order)
            continue;
        if (order->widgets())
            while (!order->widgets()->empty())
                order->popBack();
        delete order;
    }
    _tabOrders->clear();
    for (std::size_t i = 0; i < _radioGroups->size(); ++i) {
        RadioButtonGroup* group = (*_radioGroups)[i];
        if (!group)
            continue;
        if (nuv::utils::List<RadioButton*>* buttons = group->buttons()) {
            // The members are copied out first because remove changes the list being walked.
            std::vector<RadioButton*> members(buttons->begin(), buttons->end());
            for (RadioButton* b : members)
                if (b)
                    group->remove(b);
        }
        delete group;
    }
    _radioGroups->clear();
}

void BorderlessPanel::populateFromPanel(Panel* panel)
{
    // Without a content window nothing changes, not even _source.
    if (!_content)
        return;
    _source = panel;
    // Orders and groups go first since they point at copies; then the shown widgets are detached
    // and every copy is retired, and only after that are new copies made.
    __dropTabOrdersAndGroups();
    std::vector<Widget*> shown;
    if (nuv::utils::List<Widget*>* list = _content->widgetList())
        shown.assign(list->begin(), list->end());
    // This detaches every shown widget, including ones added through addWidget that are not
    // copies.
    for (Widget* widget : shown)
        _content->removeWidget(widget);
    // Every copy is the pop-up's, also one without a source control.
    std::vector<Widget*> old;
    for (auto const& e : *_copies)
        old.push_back(e.first);
    clearCopies(*_copies);
    // The pairs and counts are cleared before retiring, which deletes a copy now or, inside a
    // forwarding, later.
    for (Widget* copy : old)
        __retire(copy);
    nuv::utils::List<Widget*>* controls = panel ? panel->widgetList() : nullptr;
    // A null or empty panel leaves the pop-up empty, with _source still set to it.
    if (!controls || controls->empty())
        return;
    for (Widget* w : *controls) {
        if (!w)
            continue;
        if (Widget* copy = makeCopy(this, w))
            insertCopy(*_copies, copy, w);
    }
    for (auto const& e : *_copies) {
        // Copies sit 3 points in from the panel's layout, inside the 6-point margins.
        e.first->offset(3, 3);
        addWidget(e.first);
    }
    // false keeps the pop-up's size here; forwardings resynchronise with true.
    __syncAllWidgets(false);
}

void BorderlessPanel::__paintCustomCopy(CustomWidget* copy, CustomWidget* source)
{
    // The source view is rendered to PDF data and drawn over the copy's bounds, so the copy shows
    // what the source drew; the mouse state is copied only when that drawing took place.
    NSView* cv = copy->platformWidget();
    NSView* sv = source->platformWidget();
    if (cv && sv && cv->lockFocusIfCanDraw()) {
        if (NSData* data = sv->dataWithPDFInsideRect(sv->bounds())) {
            if (NSImage* picture = alloc<NSImage>()->initWithData(data)) {
                picture->drawInRect_fromRect_operation_fraction_respectFlipped_hints(
                    cv->bounds(), NSZeroRect, NSCompositingOperationCopy, 1.0, true, nullptr);
                picture->release();
            }
        }
        cv->unlockFocus();
        copy->__copyMouseState(*source);
    }
}

void BorderlessPanel::__syncAllWidgets(bool resize)
{
    // A copy redrawn while this runs (the pop-up's frame changed) is forwarded to its source: it
    // takes its own picture then, and everything else is being made equal here already.
    if (_syncing)
        return;
    _syncing = true;
    __dropTabOrdersAndGroups();
    // Keyed by the source's tab order or group, each mapping source to copy, so the rebuilt ones
    // can follow the source's membership.
    std::map<TabOrder*, std::map<Widget*, Widget*>> orders;
    std::map<RadioButtonGroup*, std::map<RadioButton*, RadioButton*>> groups;
    for (auto const& e : *_copies) {
        Widget* copy = e.first;
        Widget* source = e.second;
        if (!copy || !source)
            continue;
        if (TabOrder* order = source->tabOrder())
            orders[order][source] = copy;
        int type = copy->type();
        if (type == Widget::CustomType) {
            CustomWidget* c = dynamic_cast<CustomWidget*>(copy);
            CustomWidget* s = dynamic_cast<CustomWidget*>(source);
            if (!c || !s)
                continue;
            Rect f = s->frame();
            Rect const& a = s->__frameAdjustment();
            // Custom copies are placed by hand with the source's frame adjustment plus the 3-point
            // inset; frame (10, 20, 50, 30) with adjustment (-1, -1, 2, 2) gives (12, 22, 52, 32).
            Rect placed(f.origin.x + a.origin.x + 3, f.origin.y + a.origin.y + 3, f.size.width + a.size.width,
                        f.size.height + a.size.height);
            c->__setFrameField(placed);
            if (NSView* v = c->platformWidget())
                v->setFrame(placed.toNSRect());
            c->setEnabled(s->enabled());
            c->setVisible(s->visible());
            c->setTooltip(s->tooltip());
            // Custom copies get the source's picture instead of the common step, and the switch
            // below is skipped for them.
            __paintCustomCopy(c, s);
            continue;
        }
        bool keepsScroll = type == Widget::ColumnViewType || type == Widget::HierColumnViewType ||
                           type == Widget::HierarchicalViewType;
        // The scroll position is read before the entries are replaced, since that may move it, and
        // is put back after.
        NSPoint scrolled = keepsScroll ? visibleOrigin(copy) : NSMakePoint(0, 0);
        // Shared by every kind: the source's frame plus the 3-point inset, the text for kinds that
        // carry it, and enabled, visible and tooltip.
        auto common = [&]() {
            copy->setFrame(source->frame());
            copy->offset(3, 3);
            if (carriesText(type))
                copy->setText(source->text());
            copy->setEnabled(source->enabled());
            copy->setVisible(source->visible());
            copy->setTooltip(source->tooltip());
        };
        switch (type) {
        case Widget::BoxType:
            // Each case runs only when both copy and source really are the tagged class.
            if (dynamic_cast<Box*>(copy) && dynamic_cast<Box*>(source))
                common();
            break;
        case Widget::ButtonType:
            if (Button* c = dynamic_cast<Button*>(copy))
                if (Button* s = dynamic_cast<Button*>(source)) {
                    common();
                    c->setStyle(s->style());
                    c->setAllImageIDs(s->allImageIDs());
                }
            break;
        case Widget::CheckboxType:
            if (Checkbox* c = dynamic_cast<Checkbox*>(copy))
                if (Checkbox* s = dynamic_cast<Checkbox*>(source)) {
                    common();
                    c->setState(s->state());
                }
            break;
        case Widget::ColumnViewType:
            if (ColumnView* c = dynamic_cast<ColumnView*>(copy))
                if (ColumnView* s = dynamic_cast<ColumnView*>(source)) {
                    common();
                    copyEntries(c, s);
                    c->setColumnWidths(s->columnWidths());
                    c->setColumnWidthsLocked(s->columnWidthsLocked());
                    c->setCurrentIndex(s->currentIndex());
                    scrollBackTo(c, scrolled);
                }
            break;
        case Widget::ComboBoxType:
            if (ComboBox* c = dynamic_cast<ComboBox*>(copy))
                if (ComboBox* s = dynamic_cast<ComboBox*>(source)) {
                    common();
                    copyEntries<EntriesWidget>(c, s);
                    c->setCurrentValue(s->currentValue());
                }
            break;
        case Widget::ColorWellType:
            if (ColorWell* c = dynamic_cast<ColorWell*>(copy))
                if (ColorWell* s = dynamic_cast<ColorWell*>(source)) {
                    common();
                    c->setCurrentColor(s->currentColor());
                }
            break;
        case Widget::HierColumnViewType:
            if (HierColumnView* c = dynamic_cast<HierColumnView*>(copy))
                if (HierColumnView* s = dynamic_cast<HierColumnView*>(source)) {
                    common();
                    // Tree entries are cloned with their children, whose parents point at the
                    // clones, so the copy's tree is independent of the source's.
                    HierColumnView::EntryList clones;
                    if (auto* entries = s->entries())
                        for (BaseTreeColumnEntryData* e : *entries)
                            if (e) {
                                BaseTreeColumnEntryData* clone = e->clone();
                                clones.push_back(clone);
                                __copyHierColViewChildren(clone, e);
                            }
                    c->clearEntries(true);
                    c->setEntries(clones, true);
                    c->setColumnWidths(s->columnWidths());
                    c->setColumnWidthsLocked(s->columnWidthsLocked());
                    c->setCurrentIndexPath(s->currentIndexPath());
                    c->setOutlineColumnIndex(s->outlineColumnIndex());
                    c->setOutlineColumnExpands(s->outlineColumnExpands());
                    scrollBackTo(c, scrolled);
                }
            break;
        case Widget::HierarchicalViewType:
            if (HierarchicalView* c = dynamic_cast<HierarchicalView*>(copy))
                if (HierarchicalView* s = dynamic_cast<HierarchicalView*>(source)) {
                    common();
                    HierarchicalView::EntryList clones;
                    if (auto* entries = s->entries())
                        for (BaseTreeEntryData* e : *entries)
                            if (e) {
                                BaseTreeEntryData* clone = e->clone();
                                clones.push_back(clone);
                                __copyHierViewChildren(clone, e);
                            }
                    c->clearEntries(true);
                    c->setEntries(clones, true);
                    c->setCurrentIndexPath(s->currentIndexPath());
                    scrollBackTo(c, scrolled);
                }
            break;
        case Widget::LabelType:
            if (Label* c = dynamic_cast<Label*>(copy))
                if (Label* s = dynamic_cast<Label*>(source)) {
                    common();
                    c->setAlignment(s->alignment());
                    c->setBold(s->bold());
                    c->setItalic(s->italic());
                    c->setAllImageIDs(s->allImageIDs());
                    c->setLinkedPanel(s->linkedPanel());
                    // A link to a text field or view is pointed at that control's copy in this
                    // pop-up; when there is no copy of the right type, no link is set.
                    if (s->linkedTextField()) {
                        for (auto const& f : *_copies)
                            if (f.second == s->linkedTextField()) {
                                if (f.first && f.first->type() == Widget::TextFieldType)
                                    c->setLinkedTextField(dynamic_cast<TextField*>(f.first));
                                break;
                            }
                    } else if (s->linkedTextView()) {
                        for (auto const& f : *_copies)
                            if (f.second == s->linkedTextView()) {
                                if (f.first && f.first->type() == Widget::TextViewType)
                                    c->setLinkedTextView(dynamic_cast<TextView*>(f.first));
                                break;
                            }
                    }
                }
            break;
        case Widget::ListViewType:
            if (ListView* c = dynamic_cast<ListView*>(copy))
                if (ListView* s = dynamic_cast<ListView*>(source)) {
                    common();
                    copyEntries<EntriesWidget>(c, s);
                    c->setCurrentID(s->currentID());
                }
            break;
        case Widget::PopupMenuType:
            if (PopupMenu* c = dynamic_cast<PopupMenu*>(copy))
                if (PopupMenu* s = dynamic_cast<PopupMenu*>(source)) {
                    common();
                    copyEntries<EntriesWidget>(c, s);
                    c->setCurrentID(s->currentID());
                }
            break;
        case Widget::RadioButtonType:
            if (RadioButton* c = dynamic_cast<RadioButton*>(copy))
                if (RadioButton* s = dynamic_cast<RadioButton*>(source)) {
                    common();
                    c->setState(s->state());
                    c->setAllImageIDs(s->allImageIDs());
                    // Radio copies are grouped as their sources are; the groups themselves are
                    // made after the loop.
                    if (RadioButtonGroup* g = s->group())
                        groups[g][s] = c;
                }
            break;
        case Widget::SliderType:
            if (Slider* c = dynamic_cast<Slider*>(copy))
                if (Slider* s = dynamic_cast<Slider*>(source)) {
                    common();
                    c->setValue(s->value());
                }
            break;
        case Widget::StepperType:
            if (dynamic_cast<Stepper*>(copy) && dynamic_cast<Stepper*>(source))
                common();
            break;
        case Widget::TextFieldType:
            if (TextField* c = dynamic_cast<TextField*>(copy))
                if (TextField* s = dynamic_cast<TextField*>(source)) {
                    common();
                    c->setBold(s->bold());
                    c->setItalic(s->italic());
                    c->setAlignment(s->alignment());
                }
            break;
        case Widget::TextViewType:
            if (TextView* c = dynamic_cast<TextView*>(copy))
                if (TextView* s = dynamic_cast<TextView*>(source)) {
                    common();
                    c->setBold(s->bold());
                    c->setItalic(s->italic());
                    c->setAlignment(s->alignment());
                }
            break;
        case Widget::WebViewType:
            if (WebView* c = dynamic_cast<WebView*>(copy))
                if (WebView* s = dynamic_cast<WebView*>(source)) {
                    common();
                    // The copy reloads the source's current URL on every synchronisation.
                    c->loadURL(s->currentURL());
                }
            break;
        default:
            break;
        }
    }
    // With resize the pop-up takes the panel's size plus the margins and keeps its top-left
    // corner.
    if (resize && _source) {
        Size panelSize = _source->size();
        __setSizeAndOrigin(Size(panelSize.width + widthAdjustment, panelSize.height + heightAdjustment), origin());
    }
    // Members are added in the inner map's order, which is by source address.
    for (auto const& g : groups) {
        RadioButtonGroup* group = new RadioButtonGroup;
        for (auto const& b : g.second)
            group->add(b.second);
        _radioGroups->push_back(group);
    }
    for (auto const& o : orders) {
        if (!o.first->widgets())
            continue;
        TabOrder* order = new TabOrder;
        // Tab orders follow the source order's own sequence, skipping members that have no copy
        // here.
        for (Widget* w : *o.first->widgets()) {
            auto it = o.second.find(w);
            if (it != o.second.end())
                order->pushBack(it->second);
        }
        _tabOrders->push_back(order);
    }
    _syncing = false;
}

void BorderlessPanel::__copyHierViewChildren(BaseTreeEntryData* to, BaseTreeEntryData* from) const
{
    // Recursive deep clone; each clone's __parent points at its new parent, so id paths taken on
    // the copy walk the copy's own tree.
    if (!to || !from)
        return;
    for (BaseTreeEntryData* child : from->children) {
        if (!child)
            continue;
        BaseTreeEntryData* clone = child->clone();
        clone->__parent = to;
        to->children.push_back(clone);
        __copyHierViewChildren(clone, child);
    }
}

void BorderlessPanel::__copyHierColViewChildren(BaseTreeColumnEntryData* to, BaseTreeColumnEntryData* from) const
{
    if (!to || !from)
        return;
    for (BaseTreeColumnEntryData* child : from->children) {
        if (!child)
            continue;
        BaseTreeColumnEntryData* clone = child->clone();
        clone->__parent = to;
        to->children.push_back(clone);
        __copyHierColViewChildren(clone, child);
    }
}

namespace {

std::vector<Widget*>& retiredCopies()
{
    // Copies retired during a forwarding, across all pop-ups, waiting for the depth to reach zero.
    static std::vector<Widget*> copies;
    return copies;
}

class DeleteRetiredCopies : public nuv::utils::Callback {
public:
    // Run by the scheduler that __forward asks, so deletion happens outside the event that retired
    // the copies.
    void execute() const override { BorderlessPanel::__deleteRetiredCopies(); }
    Callback* clone() const override { return new DeleteRetiredCopies; }
};

}  // namespace

void BorderlessPanel::__retire(Widget* copy)
{
    if (!copy)
        return;
    // A forwarding may be running inside this very copy's callback, so the copy is kept until the
    // depth is back to zero.
    if (__forwardingDepth > 0)
        retiredCopies().push_back(copy);
    else
        delete copy;
}

void BorderlessPanel::__deleteRetiredCopies()
{
    // A forwarding running in a nested run loop may still be inside one of them.
    if (__forwardingDepth > 0)
        return;
    std::vector<Widget*> copies;
    // Swapped out first, so the list stays whole if a deletion reaches __retire again.
    copies.swap(retiredCopies());
    for (Widget* copy : copies)
        delete copy;
}

std::size_t BorderlessPanel::__retiredCopyCount() { return retiredCopies().size(); }

void BorderlessPanel::__sourcePanelChanging(Panel* panel)
{
    if (!panel)
        return;
    // Works on a copy of the list and checks membership again for each pop-up, so one leaving the
    // list during the loop does not break it.
    std::vector<BorderlessPanel*> popups(__borderlessPanels.begin(), __borderlessPanels.end());
    for (BorderlessPanel* p : popups)
        if (p && __borderlessPanels.contains(p) && p->_source == panel)
            p->populateFromPanel(nullptr);
}

void BorderlessPanel::__sourceWidgetGoing(Widget* widget)
{
    if (!widget)
        return;
    // When a view being drawn off screen goes away, it is forgotten here, and __forwardCustom then
    // does not put it back.
    if (gDrawnOffScreen == widget)
        gDrawnOffScreen = nullptr;
    // The count lookup spares a scan of every pop-up when no copy of this widget exists.
    if (!mirroredSources().count(widget))
        return;
    std::vector<BorderlessPanel*> popups(__borderlessPanels.begin(), __borderlessPanels.end());
    for (BorderlessPanel* p : popups) {
        if (!p || !__borderlessPanels.contains(p))
            continue;
        for (auto const& e : *p->_copies)
            if (e.second == widget) {
                // The whole pop-up is emptied, not just this copy, and its scan stops.
                p->populateFromPanel(nullptr);
                break;
            }
    }
}

Widget* BorderlessPanel::__sourceOf(Widget* copy, int type) const
{
    // Both copy and recorded source must carry the expected tag, or the answer is null.
    if (!copy || copy->type() != type)
        return nullptr;
    Widget* source = nullptr;
    if (!_copies->find(copy, source) || !source || source->type() != type)
        return nullptr;
    return source;
}

bool BorderlessPanel::__stillShows(BorderlessPanel* popup, Liveness::Watch const& alive, Widget* copy, Widget* source)
{
    if (!alive.alive())
        return false;
    Widget* now = nullptr;
    // True only while the pop-up lives and still maps copy to the same source, so an emptied or
    // refilled pop-up is left alone.
    return popup->_copies->find(copy, now) && now == source;
}

void BorderlessPanel::__forward(Widget* copy, Widget* source, bool keepOpenAndKey, std::function<bool()> const& work)
{
    Liveness::Watch alive = __liveness().watch();
    // The earlier value is kept so a nested forwarding gives back the outer one's setting.
    bool noted = _keepOpen;
    if (keepOpenAndKey)
        _keepOpen = true;
    ++__forwardingDepth;
    // work answers whether it already synchronised; otherwise a pair that still shows is
    // synchronised with resizing.
    bool synced = work();
    // The control's callback may have deleted the pop-up, the copy, the panel or the control.
    bool exists = alive.alive();
    bool live = __stillShows(this, alive, copy, source);
    if (live && !synced)
        __syncAllWidgets(true);
    // _keepOpen is a member, so it is restored only if the pop-up still exists.
    if (exists && keepOpenAndKey)
        _keepOpen = noted;
    // Key status is taken back only while the pair still shows and a window exists.
    if (live && keepOpenAndKey && _window)
        _window->makeKeyAndOrderFront(nullptr);
    // Only the outermost forwarding schedules deletion of retired copies.
    if (--__forwardingDepth == 0 && !retiredCopies().empty())
        scheduleCallback(new DeleteRetiredCopies, 0);
}

void BorderlessPanel::__genericButtonCB()
{
    if (!__borderlessPanels.contains(this))
        return;
    // The copy that fired comes from the class-wide last-clicked record, since the forwarder
    // carries only the pop-up.
    Widget* copy = ClickWidget::lastClickedWidget();
    Button* s = dynamic_cast<Button*>(__sourceOf(copy, Widget::ButtonType));
    if (!s || !dynamic_cast<Button*>(copy))
        return;
    __forward(copy, s, true, [&] {
        // The qualified call bypasses any override of click in the source's class; returning false
        // leaves the resynchronisation to __forward.
        s->ClickWidget::click();
        return false;
    });
}

void BorderlessPanel::__genericCheckboxCB()
{
    if (!__borderlessPanels.contains(this))
        return;
    Widget* copy = ClickWidget::lastClickedWidget();
    Checkbox* s = dynamic_cast<Checkbox*>(__sourceOf(copy, Widget::CheckboxType));
    Checkbox* c = dynamic_cast<Checkbox*>(copy);
    if (!s || !c)
        return;
    __forward(copy, s, true, [&] {
        // The copy's state is carried first so the source's callback sees the new state.
        s->setState(c->state());
        s->ClickWidget::click();
        return false;
    });
}

void BorderlessPanel::__genericRadioButtonCB()
{
    if (!__borderlessPanels.contains(this))
        return;
    Widget* copy = ClickWidget::lastClickedWidget();
    RadioButton* s = dynamic_cast<RadioButton*>(__sourceOf(copy, Widget::RadioButtonType));
    RadioButton* c = dynamic_cast<RadioButton*>(copy);
    if (!s || !c)
        return;
    __forward(copy, s, true, [&] {
        s->setState(c->state());
        s->ClickWidget::click();
        return false;
    });
}

void BorderlessPanel::__genericLabelCB()
{
    if (!__borderlessPanels.contains(this))
        return;
    Widget* copy = ClickWidget::lastClickedWidget();
    Label* s = dynamic_cast<Label*>(__sourceOf(copy, Widget::LabelType));
    // Labels linked to a panel are not forwarded at all.
    if (!s || !dynamic_cast<Label*>(copy) || s->linkedPanel())
        return;
    __forward(copy, s, true, [&] {
        s->click();
        return false;
    });
}

void BorderlessPanel::__genericStepperUpClickCB()
{
    if (!__borderlessPanels.contains(this))
        return;
    Widget* copy = ClickWidget::lastClickedWidget();
    Stepper* s = dynamic_cast<Stepper*>(__sourceOf(copy, Widget::StepperType));
    if (!s || !dynamic_cast<Stepper*>(copy))
        return;
    // Stepper clicks keep neither the pop-up open nor key, and carry no state: only the source's
    // callback runs.
    __forward(copy, s, false, [&] {
        if (nuv::utils::Callback* cb = s->upClickCallback())
            cb->execute();
        return false;
    });
}

void BorderlessPanel::__genericStepperDownClickCB()
{
    if (!__borderlessPanels.contains(this))
        return;
    Widget* copy = ClickWidget::lastClickedWidget();
    Stepper* s = dynamic_cast<Stepper*>(__sourceOf(copy, Widget::StepperType));
    if (!s || !dynamic_cast<Stepper*>(copy))
        return;
    __forward(copy, s, false, [&] {
        if (nuv::utils::Callback* cb = s->downClickCallback())
            cb->execute();
        return false;
    });
}

void BorderlessPanel::__genericSliderValChangingCB()
{
    if (!__borderlessPanels.contains(this))
        return;
    Widget* copy = ValueChangingWidget::lastValueChangingWidget();
    Slider* s = dynamic_cast<Slider*>(__sourceOf(copy, Widget::SliderType));
    Slider* c = dynamic_cast<Slider*>(copy);
    if (!s || !c)
        return;
    __forward(copy, s, true, [&] {
        // The value is carried before the changing event, so the source reports the copy's
        // position.
        s->setValue(c->value());
        s->ValueChangingWidget::valueChanging();
        return false;
    });
}

void BorderlessPanel::__genericColorWellCB()
{
    if (!__borderlessPanels.contains(this))
        return;
    Widget* copy = ValueChangedWidget::lastValueChangedWidget();
    ColorWell* s = dynamic_cast<ColorWell*>(__sourceOf(copy, Widget::ColorWellType));
    ColorWell* c = dynamic_cast<ColorWell*>(copy);
    if (!s || !c)
        return;
    __forward(copy, s, true, [&] {
        // The color is carried before the changed event fires on the source.
        s->setCurrentColor(c->currentColor());
        s->ValueChangedWidget::valueChanged();
        return false;
    });
}

void BorderlessPanel::__genericPopupMenuCB()
{
    if (!__borderlessPanels.contains(this))
        return;
    Widget* copy = ValueChangedWidget::lastValueChangedWidget();
    PopupMenu* s = dynamic_cast<PopupMenu*>(__sourceOf(copy, Widget::PopupMenuType));
    PopupMenu* c = dynamic_cast<PopupMenu*>(copy);
    if (!s || !c)
        return;
    __forward(copy, s, true, [&] {
        // Only the index is carried: copy and source hold cloned entries in the same order.
        s->setCurrentIndex(c->currentIndex());
        s->valueChanged();
        return false;
    });
}

void BorderlessPanel::__genericComboBoxValChangingCB()
{
    if (!__borderlessPanels.contains(this))
        return;
    Widget* copy = ValueChangingWidget::lastValueChangingWidget();
    ComboBox* s = dynamic_cast<ComboBox*>(__sourceOf(copy, Widget::ComboBoxType));
    ComboBox* c = dynamic_cast<ComboBox*>(copy);
    if (!s || !c)
        return;
    __forward(copy, s, true, [&] {
        // While editing, only the typed value is carried, not the index.
        s->setCurrentValue(c->currentValue());
        s->ValueChangingWidget::valueChanging();
        return false;
    });
}

void BorderlessPanel::__genericComboBoxValChangedCB()
{
    if (!__borderlessPanels.contains(this))
        return;
    Widget* copy = ValueChangedWidget::lastValueChangedWidget();
    ComboBox* s = dynamic_cast<ComboBox*>(__sourceOf(copy, Widget::ComboBoxType));
    ComboBox* c = dynamic_cast<ComboBox*>(copy);
    if (!s || !c)
        return;
    __forward(copy, s, true, [&] {
        // The index is set before the value, so a typed value that differs from the chosen entry
        // is the one the source keeps.
        s->setCurrentIndex(c->currentIndex());
        s->setCurrentValue(c->currentValue());
        s->valueChanged();
        return false;
    });
}

void BorderlessPanel::__genericTextFieldValChangingCB()
{
    if (!__borderlessPanels.contains(this))
        return;
    Widget* copy = ValueChangingWidget::lastValueChangingWidget();
    TextField* s = dynamic_cast<TextField*>(__sourceOf(copy, Widget::TextFieldType));
    TextField* c = dynamic_cast<TextField*>(copy);
    if (!s || !c)
        return;
    __forward(copy, s, true, [&] {
        // The last typed character is carried before the text, so the source's callback can read
        // both.
        s->__setLastCharTyped(c->lastCharTyped());
        s->setText(c->text());
        s->valueChanging();
        return false;
    });
}

void BorderlessPanel::__genericTextFieldValChangedCB()
{
    if (!__borderlessPanels.contains(this))
        return;
    Widget* copy = ValueChangedWidget::lastValueChangedWidget();
    TextField* s = dynamic_cast<TextField*>(__sourceOf(copy, Widget::TextFieldType));
    TextField* c = dynamic_cast<TextField*>(copy);
    if (!s || !c)
        return;
    __forward(copy, s, true, [&] {
        s->__setLastCharTyped(c->lastCharTyped());
        s->setText(c->text());
        s->valueChanged();
        return false;
    });
}

void BorderlessPanel::__genericTextViewValChangingCB()
{
    if (!__borderlessPanels.contains(this))
        return;
    Widget* copy = ValueChangingWidget::lastValueChangingWidget();
    TextView* s = dynamic_cast<TextView*>(__sourceOf(copy, Widget::TextViewType));
    TextView* c = dynamic_cast<TextView*>(copy);
    if (!s || !c)
        return;
    __forward(copy, s, true, [&] {
        s->__setLastCharTyped(c->lastCharTyped());
        s->setText(c->text());
        s->valueChanging();
        return false;
    });
}

void BorderlessPanel::__genericTextViewValChangedCB()
{
    if (!__borderlessPanels.contains(this))
        return;
    Widget* copy = ValueChangedWidget::lastValueChangedWidget();
    TextView* s = dynamic_cast<TextView*>(__sourceOf(copy, Widget::TextViewType));
    TextView* c = dynamic_cast<TextView*>(copy);
    if (!s || !c)
        return;
    __forward(copy, s, true, [&] {
        s->__setLastCharTyped(c->lastCharTyped());
        s->setText(c->text());
        s->valueChanged();
        return false;
    });
}

void BorderlessPanel::__genericListViewCB()
{
    if (!__borderlessPanels.contains(this))
        return;
    Widget* copy = ValueChangedWidget::lastValueChangedWidget();
    ListView* s = dynamic_cast<ListView*>(__sourceOf(copy, Widget::ListViewType));
    ListView* c = dynamic_cast<ListView*>(copy);
    if (!s || !c)
        return;
    Liveness::Watch alive = __liveness().watch();
    // The row is read before forwarding, because the synchronisation replaces the copy's rows.
    int row = c->currentIndex();
    __forward(copy, s, true, [&] {
        s->setCurrentIndex(row);
        s->ValueChangedWidget::valueChanged();
        return false;
    });
    // The synchronisation replaced the copy's rows; a plain list keeps no scroll position.
    if (!__stillShows(this, alive, copy, s))
        return;
    // Scrolls the rebuilt table to the chosen row; nothing happens unless the copy is a scroll
    // view holding a table.
    if (NSScrollView* scroll = dynamic_cast<NSScrollView*>(c->platformWidget()))
        if (NSTableView* table = dynamic_cast<NSTableView*>(scroll->documentView()))
            table->scrollRowToVisible(row);
}

void BorderlessPanel::__genericColumnViewValChangedCB()
{
    if (!__borderlessPanels.contains(this))
        return;
    Widget* copy = ValueChangedWidget::lastValueChangedWidget();
    ColumnView* s = dynamic_cast<ColumnView*>(__sourceOf(copy, Widget::ColumnViewType));
    ColumnView* c = dynamic_cast<ColumnView*>(copy);
    if (!s || !c)
        return;
    __forward(copy, s, true, [&] {
        // Selection moves by index, since the copy's entries are clones in the source's order.
        s->setCurrentIndex(c->currentIndex());
        s->ValueChangedWidget::valueChanged();
        return false;
    });
}

void BorderlessPanel::__genericHierarchicalViewValChangedCB()
{
    if (!__borderlessPanels.contains(this))
        return;
    Widget* copy = ValueChangedWidget::lastValueChangedWidget();
    HierarchicalView* s = dynamic_cast<HierarchicalView*>(__sourceOf(copy, Widget::HierarchicalViewType));
    HierarchicalView* c = dynamic_cast<HierarchicalView*>(copy);
    if (!s || !c)
        return;
    __forward(copy, s, true, [&] {
        // Trees select by index path, which means the same place in both trees.
        s->setCurrentIndexPath(c->currentIndexPath());
        s->ValueChangedWidget::valueChanged();
        return false;
    });
}

void BorderlessPanel::__genericHierColumnViewValChangedCB()
{
    if (!__borderlessPanels.contains(this))
        return;
    Widget* copy = ValueChangedWidget::lastValueChangedWidget();
    HierColumnView* s = dynamic_cast<HierColumnView*>(__sourceOf(copy, Widget::HierColumnViewType));
    HierColumnView* c = dynamic_cast<HierColumnView*>(copy);
    if (!s || !c)
        return;
    __forward(copy, s, true, [&] {
        s->setCurrentIndexPath(c->currentIndexPath());
        s->ValueChangedWidget::valueChanged();
        return false;
    });
}

void BorderlessPanel::__genericColumnViewImageClickCB()
{
    if (!__borderlessPanels.contains(this))
        return;
    Widget* copy = Widget::_lastImageClickWidget;
    ColumnView* s = dynamic_cast<ColumnView*>(__sourceOf(copy, Widget::ColumnViewType));
    ColumnView* c = dynamic_cast<ColumnView*>(copy);
    if (!s || !c)
        return;
    __forward(copy, s, true, [&] {
        BaseColumnEntryData* clicked = s->clickedEntry();
        // The source's clicked entry becomes the top-level one with the copy's entry id; with no
        // match it stays as it was.
        if (c->clickedEntry() && s->entries())
            for (std::size_t i = 0; i < s->entries()->size(); ++i) {
                BaseColumnEntryData* e = (*s->entries())[i];
                if (e && e->entryID() == c->clickedEntry()->entryID()) {
                    clicked = e;
                    break;
                }
            }
        s->__setClicked(clicked, c->clickedColumnIndex());
        if (nuv::utils::Callback* cb = s->imageClickCallback())
            cb->execute();
        return false;
    });
}

void BorderlessPanel::__genericHierarchicalViewImageClickCB()
{
    if (!__borderlessPanels.contains(this))
        return;
    Widget* copy = Widget::_lastImageClickWidget;
    HierarchicalView* s = dynamic_cast<HierarchicalView*>(__sourceOf(copy, Widget::HierarchicalViewType));
    HierarchicalView* c = dynamic_cast<HierarchicalView*>(copy);
    if (!s || !c)
        return;
    __forward(copy, s, true, [&] {
        BaseTreeEntryData* clicked = c->clickedEntry();
        // Trees match by id path from the root, since cloned entries are distinct objects; a path
        // the source lacks clears its clicked entry.
        s->__setClickedEntry(clicked ? findIDPath(s->entries(), idPathOf(clicked)) : nullptr);
        if (nuv::utils::Callback* cb = s->imageClickCallback())
            cb->execute();
        return false;
    });
}

void BorderlessPanel::__genericHierColumnViewImageClickCB()
{
    if (!__borderlessPanels.contains(this))
        return;
    Widget* copy = Widget::_lastImageClickWidget;
    HierColumnView* s = dynamic_cast<HierColumnView*>(__sourceOf(copy, Widget::HierColumnViewType));
    HierColumnView* c = dynamic_cast<HierColumnView*>(copy);
    if (!s || !c)
        return;
    __forward(copy, s, true, [&] {
        BaseTreeColumnEntryData* clicked = c->clickedEntry();
        s->__setClicked(clicked ? findIDPath(s->entries(), idPathOf(clicked)) : nullptr, c->clickedColumnIndex());
        if (nuv::utils::Callback* cb = s->imageClickCallback())
            cb->execute();
        return false;
    });
}

void BorderlessPanel::__genericHierarchicalViewExpansionCB()
{
    if (!__borderlessPanels.contains(this))
        return;
    Widget* copy = Widget::_lastEntryExpansionWidget;
    HierarchicalView* s = dynamic_cast<HierarchicalView*>(__sourceOf(copy, Widget::HierarchicalViewType));
    HierarchicalView* c = dynamic_cast<HierarchicalView*>(copy);
    if (!s || !c)
        return;
    __forward(copy, s, true, [&] {
        carryExpansion<HierarchicalView, BaseTreeEntryData>(c, s);
        if (nuv::utils::Callback* cb = s->expansionCallback())
            cb->execute();
        return false;
    });
}

void BorderlessPanel::__genericHierColumnViewExpansionCB()
{
    if (!__borderlessPanels.contains(this))
        return;
    Widget* copy = Widget::_lastEntryExpansionWidget;
    HierColumnView* s = dynamic_cast<HierColumnView*>(__sourceOf(copy, Widget::HierColumnViewType));
    HierColumnView* c = dynamic_cast<HierColumnView*>(copy);
    if (!s || !c)
        return;
    __forward(copy, s, true, [&] {
        carryExpansion<HierColumnView, BaseTreeColumnEntryData>(c, s);
        if (nuv::utils::Callback* cb = s->expansionCallback())
            cb->execute();
        return false;
    });
}

void BorderlessPanel::__forwardCustom(CustomWidget* copy, bool (CustomWidget::*trigger)(), bool keepOpenAndKey)
{
    // When the source view can draw, or has none, the trigger runs in place; during a running
    // synchronisation the copy is then repainted and reported synced, and otherwise __forward
    // synchronises.
    if (!__borderlessPanels.contains(this))
        return;
    CustomWidget* s = dynamic_cast<CustomWidget*>(__sourceOf(copy, Widget::CustomType));
    if (!s)
        return;
    Liveness::Watch alive = __liveness().watch();
    __forward(copy, s, keepOpenAndKey, [&] {
        s->__copyMouseState(*copy);
        NSView* view = s->platformWidget();
        if (!view || view->canDraw()) {
            (s->*trigger)();
            // The callback may have deleted the pop-up: it is asked about only once known to live.
            if (!__stillShows(this, alive, copy, s) || !_syncing)
                return false;
            __paintCustomCopy(copy, s);
            return true;
        }
        // The panel is not on screen: the view draws in a window of its own far off screen and
        // then goes back to its place among its siblings.
        Rect f = s->frame();
        // The window only gives the view somewhere to draw while its panel is hidden, and is
        // released at the end.
        NSWindow* offScreen = alloc<NSWindow>()->initWithContentRect_styleMask_backing_defer(
            NSMakeRect(-10000, -10000, f.size.width * 2, f.size.height * 2), NSWindowStyleMask(3),
            NSBackingStoreType(1), false);
        NSView* home = view->superview();
        // The next sibling is remembered so the view can go back to the same place in the stacking
        // order.
        NSView* above = nullptr;
        if (home) {
            std::vector<NSView*> const& siblings = home->subviewList();
            for (std::size_t i = 0; i + 1 < siblings.size(); ++i)
                if (siblings[i] == view) {
                    above = siblings[i + 1];
                    break;
                }
            // home, above and view are retained so they outlive the move, and are released at the
            // end.
            home->retain();
        }
        if (above)
            above->retain();
        view->retain();
        // __sourceWidgetGoing clears this if the source goes during the trigger, and the view is
        // then not put back.
        gDrawnOffScreen = s;
        if (offScreen)
            offScreen->contentView()->addSubview(view);
        (s->*trigger)();
        bool synced = false;
        if (__stillShows(this, alive, copy, s)) {
            __syncAllWidgets(true);
            synced = true;
        }
        bool sourceLives = gDrawnOffScreen == s;
        gDrawnOffScreen = nullptr;
        // The view goes back only if the source lives and its window's platform view is still
        // home: below the old next sibling if that stayed, otherwise on top.
        if (sourceLives && s->window() && s->window()->platformWindow() == home && home) {
            bool aboveStays = above && above->superview() == home;
            home->addSubview_positioned_relativeTo(view, aboveStays ? NSWindowBelow : NSWindowAbove,
                                                   aboveStays ? above : nullptr);
        } else if (offScreen && view->superview() == offScreen->contentView()) {
            view->removeFromSuperview();
        }
        view->release();
        if (above)
            above->release();
        if (home)
            home->release();
        if (offScreen)
            offScreen->release();
        return synced;
    });
}

void BorderlessPanel::__genericCustomMouseOverCB()
{
    // Mouse events keep the pop-up open and key; the draw forwarder below does not.
    __forwardCustom(CustomWidget::_lastMouseOverCustomWidget, &CustomWidget::_mouseOverTrigger, true);
}

void BorderlessPanel::__genericCustomMouseMoveCB()
{
    __forwardCustom(CustomWidget::_lastMouseMoveCustomWidget, &CustomWidget::_mouseMoveTrigger, true);
}

void BorderlessPanel::__genericCustomMouseOutCB()
{
    __forwardCustom(CustomWidget::_lastMouseOutCustomWidget, &CustomWidget::_mouseOutTrigger, true);
}

void BorderlessPanel::__genericCustomMouseDownCB()
{
    __forwardCustom(CustomWidget::_lastMouseDownCustomWidget, &CustomWidget::_mouseDownTrigger, true);
}

void BorderlessPanel::__genericCustomMouseDragCB()
{
    __forwardCustom(CustomWidget::_lastMouseDragCustomWidget, &CustomWidget::_mouseDragTrigger, true);
}

void BorderlessPanel::__genericCustomMouseUpCB()
{
    __forwardCustom(CustomWidget::_lastMouseUpCustomWidget, &CustomWidget::_mouseUpTrigger, true);
}

void BorderlessPanel::__genericCustomDrawCB()
{
    __forwardCustom(CustomWidget::_lastDrawCustomWidget, &CustomWidget::_drawControl, false);
}

void BorderlessPanel::allHide()
{
    // A copy: blurring a copy may run a callback that deletes a pop-up, so each is looked up again.
    std::vector<BorderlessPanel*> panels(__borderlessPanels.begin(), __borderlessPanels.end());
    for (BorderlessPanel* p : panels)
        if (p && __borderlessPanels.contains(p))
            p->hide();
}

void BorderlessPanel::__allAdjustBrightness()
{
    // The theme color is read once and set on every pop-up with content, and each content window
    // then adjusts its own brightness.
    NSColor* color = themeBackground();
    for (BorderlessPanel* p : __borderlessPanels) {
        if (!p || !p->_content)
            continue;
        if (p->_window)
            p->_window->setBackgroundColor(color);
        p->_content->adjustBrightness();
    }
}

}  // namespace plugin
}  // namespace nuv
