/*
 * Checks how a borderless pop-up copies a source panel's controls. populateFromPanel makes one
 * copy per control, 3 points further in and in the pop-up's content, and rebuilds radio groups,
 * tab orders and label links among the copies. __syncAllWidgets carries later changes of existing
 * controls to their copies, while new controls appear only at the next fill, and
 * populateFromPanel(nullptr) empties the pop-up. Further tests cover scroll positions across a
 * sync, web view and custom widget copies, and emptying when the panel or a control goes.
 */
#include <fstream>
#include <string>
#include <vector>

#include "framework/Sources/controls/nuvpluginBox.h"
#include "framework/Sources/controls/nuvpluginButton.h"
#include "framework/Sources/controls/nuvpluginCheckbox.h"
#include "framework/Sources/controls/nuvpluginCustomWidget.h"
#include "framework/Sources/controls/nuvpluginLabel.h"
#include "framework/Sources/controls/nuvpluginRadioButton.h"
#include "framework/Sources/controls/nuvpluginRadioButtonGroup.h"
#include "framework/Sources/controls/nuvpluginTabOrder.h"
#include "framework/Sources/controls/nuvpluginTextField.h"
#include "framework/Sources/controls/nuvpluginTextView.h"
#include "framework/Sources/controls/nuvpluginWebView.h"
#include "framework/Sources/lists/nuvpluginEntryData.h"
#include "framework/Sources/lists/nuvpluginHierarchicalView.h"
#include "framework/Sources/lists/nuvpluginListView.h"
#include "framework/Sources/lists/nuvpluginTreeEntryData.h"
#include "platform/appkit/NSScrollView.h"
#include "tests/panels/PopupFixture.h"

using nuv::plugin::BorderlessPanel;
using nuv::plugin::Point;
using nuv::plugin::Rect;
using nuv::plugin::Size;
namespace np = nuv::plugin;

namespace {

// Entries "r0" onward, named "Row i", with value i.
np::ListView::EntryList rows(int n)
{
    np::ListView::EntryList list;
    for (int i = 0; i < n; ++i)
        list.push_back(new np::EntryData<int>("r" + std::to_string(i), "Row " + std::to_string(i), i));
    return list;
}

// Tree entry with the given id as id and name, and with its expansion set before it is returned.
np::TreeEntryData<int>* node(std::string const& id, bool expanded = false)
{
    np::TreeEntryData<int>* e = new np::TreeEntryData<int>(id, id, 0);
    e->setExpanded(expanded);
    return e;
}

// Sets the child's parent pointer and appends it to the parent's children, so links hold in both
// directions.
void adopt(np::BaseTreeEntryData* parent, np::BaseTreeEntryData* child)
{
    child->__parent = parent;
    parent->children.push_back(child);
}

// Top of the visible part of the widget's scroll view; the tests call it only on list and tree
// views.
NSPoint scrolledTo(np::Widget* w)
{
    return static_cast<NSScrollView*>(w->platformWidget())->documentVisibleRect().origin;
}

// Scrolls the document view so that y lies at the top of the visible area.
void scroll(np::Widget* w, double y)
{
    static_cast<NSScrollView*>(w->platformWidget())->documentView()->scrollPoint(NSMakePoint(0, y));
}

}  // namespace

TEST_F(PopupTest, APanelsControlsAreCopiedThreePointsInWithTheBoxBeneath)
{
    np::Label* label = add(new np::Label(Point(10, 40), 80, "Name"));
    np::Box* box = add(new np::Box(Rect(0, 0, 150, 100), "Group"));
    np::Button* button = add(new np::Button(Point(20, 70), 60, "Go", nullptr));
    BorderlessPanel popup(Point(0, 0), Size(50, 50));
    popup.populateFromPanel(impl);

    // Three controls give three copies; the box counts as one of them.
    ASSERT_EQ(3u, popup.copies().size());
    EXPECT_EQ(impl, popup.sourcePanel());
    for (np::Widget* source : std::vector<np::Widget*>{label, box, button}) {
        np::Widget* copy = copyOf(popup, source);
        ASSERT_NE(nullptr, copy);
        EXPECT_NE(source, copy);
        EXPECT_EQ(source->type(), copy->type());
        // Each copy sits 3 points right and 3 points down from its source, with the same width,
        // inside the pop-up's content.
        EXPECT_EQ(source->frame().origin.x + 3, copy->frame().origin.x);
        EXPECT_EQ(source->frame().origin.y + 3, copy->frame().origin.y);
        EXPECT_EQ(source->frame().size.width, copy->frame().size.width);
        EXPECT_EQ(popup.content(), copy->window());
    }
    EXPECT_EQ("Name", copyOf(popup, label)->text());
    EXPECT_EQ("Go", copyOf(popup, button)->text());
    // The box's view lies beneath the others in the pop-up's content view.
    NSView* content = reinterpret_cast<NSView*>(popup.content()->platformWindow());
    EXPECT_EQ(copyOf(popup, box)->platformWidget(), content->subviewList().front());
    // Filling leaves the size its opener gave; a forwarded event's synchronisation takes the panel's.
    EXPECT_EQ(50.0, popup.size().width);
    popup.setOrigin(Point(100, 500));
    popup.__syncAllWidgets(true);
    // A sync with true resizes the pop-up; 206 by 126 matches a 200 by 120 source panel with the
    // 3-point inset on both sides, and the y origin stays at 500.
    EXPECT_EQ(206.0, popup.size().width);
    EXPECT_EQ(126.0, popup.size().height);
    EXPECT_NEAR(500, popup.origin().y, 1e-9);
}

TEST_F(PopupTest, NewControlsShowAtTheNextFillAndChangesAtTheNextSynchronisation)
{
    np::Checkbox* check = add(new np::Checkbox(Point(10, 10), 80, "Bold", false));
    np::ListView* list = add(new np::ListView(Rect(10, 40, 120, 60), rows(3), 0));
    BorderlessPanel popup(Point(0, 0), Size(50, 50));
    popup.populateFromPanel(impl);
    ASSERT_EQ(2u, popup.copies().size());

    np::Button* later = add(new np::Button(Point(10, 110), 60, "Later", nullptr));
    check->setText("Italic");
    check->setState(np::Checkbox::StateType(1));
    np::ListView::EntryList more = rows(5);
    list->setEntries(more, true);
    list->setCurrentIndex(4);
    // Before a sync, the copy still shows the old text.
    EXPECT_EQ("Bold", copyOf(popup, check)->text());

    popup.__syncAllWidgets(false);
    // A sync updates existing copies only; the button added after the fill has no copy.
    EXPECT_EQ(nullptr, copyOf(popup, later));
    EXPECT_EQ("Italic", copyOf(popup, check)->text());
    EXPECT_EQ(1, copyAs<np::Checkbox>(popup, check)->state());
    np::ListView* listCopy = copyAs<np::ListView>(popup, list);
    ASSERT_EQ(5u, listCopy->entries()->size());
    // Clones, not the panel's own entries.
    EXPECT_NE((*list->entries())[0], (*listCopy->entries())[0]);
    EXPECT_EQ(4, listCopy->currentIndex());

    popup.populateFromPanel(impl);
    // Filling again picks up the new button.
    EXPECT_EQ(3u, popup.copies().size());
    EXPECT_EQ("Later", copyOf(popup, later)->text());
}

TEST_F(PopupTest, RadioGroupsAndTabOrdersAreRebuiltFromTheCopies)
{
    np::RadioButton* a = add(new np::RadioButton(Point(10, 10), 60, "A", true));
    np::RadioButton* b = add(new np::RadioButton(Point(10, 30), 60, "B", false));
    np::RadioButton* alone = add(new np::RadioButton(Point(10, 50), 60, "C", false));
    np::TextField* f1 = add(new np::TextField(Point(100, 10), 60, "1"));
    np::TextField* f2 = add(new np::TextField(Point(100, 30), 60, "2"));
    // Lives in no panel; the copied tab order must leave it out.
    np::TextField elsewhere(Point(0, 0), 60, "other window");
    np::RadioButtonGroup group;
    group.add(a);
    group.add(b);
    np::TabOrder order;
    // The tab order is f2, the outside field, then f1. The copied order must keep f2 before f1 and
    // drop the outside field.
    order.pushBack(f2);
    order.pushBack(&elsewhere);
    order.pushBack(f1);

    BorderlessPanel popup(Point(0, 0), Size(50, 50));
    popup.populateFromPanel(impl);
    ASSERT_EQ(1u, popup.radioGroups().size());
    np::RadioButtonGroup* copied = popup.radioGroups()[0];
    EXPECT_TRUE(copied->hasButton(copyAs<np::RadioButton>(popup, a)));
    EXPECT_TRUE(copied->hasButton(copyAs<np::RadioButton>(popup, b)));
    EXPECT_EQ(2u, copied->buttons()->size());
    // A radio button outside any group stays ungrouped in the copy.
    EXPECT_EQ(nullptr, copyAs<np::RadioButton>(popup, alone)->group());
    ASSERT_EQ(1u, popup.tabOrders().size());
    EXPECT_EQ((std::vector<np::Widget*>{copyOf(popup, f2), copyOf(popup, f1)}),
              std::vector<np::Widget*>(popup.tabOrders()[0]->widgets()->begin(),
                                       popup.tabOrders()[0]->widgets()->end()));

    // Each synchronisation builds them anew; emptying drops them and every copy.
    popup.__syncAllWidgets(false);
    EXPECT_EQ(1u, popup.radioGroups().size());
    EXPECT_EQ(1u, popup.tabOrders().size());
    popup.populateFromPanel(nullptr);
    EXPECT_TRUE(popup.copies().empty());
    EXPECT_TRUE(popup.radioGroups().empty());
    EXPECT_TRUE(popup.tabOrders().empty());
    EXPECT_TRUE(popup.content()->widgetList()->empty());
    EXPECT_EQ(nullptr, popup.sourcePanel());
    // The panel's own group and tab order keep their members after the pop-up is emptied.
    EXPECT_EQ(2u, group.buttons()->size());
    EXPECT_EQ(3u, order.widgets()->size());
    // Empties the tab order by hand before the locals go out of scope.
    order.popBack();
    order.popBack();
    order.popBack();
}

TEST_F(PopupTest, TreeCopiesKeepShapeExpansionAndScrollWhileListCopiesDoNot)
{
    np::HierarchicalView::EntryList top;
    for (int i = 0; i < 30; ++i)
        top.push_back(node("t" + std::to_string(i)));
    np::TreeEntryData<int>* child = node("child", true);
    adopt(top[0], child);
    adopt(child, node("grandchild"));
    // Only t0 and its child are expanded; the grandchild is not, and the copy must keep all three
    // states.
    top[0]->setExpanded(true);
    np::HierarchicalView* tree = add(new np::HierarchicalView(Rect(0, 0, 150, 60), top, std::vector<int>{0}));
    np::ListView* list = add(new np::ListView(Rect(0, 70, 150, 60), rows(30), 0));
    BorderlessPanel popup(Point(0, 0), Size(50, 50));
    popup.populateFromPanel(impl);

    np::HierarchicalView* treeCopy = copyAs<np::HierarchicalView>(popup, tree);
    ASSERT_NE(nullptr, treeCopy);
    ASSERT_EQ(30u, treeCopy->entries()->size());
    np::BaseTreeEntryData* first = (*treeCopy->entries())[0];
    EXPECT_NE((*tree->entries())[0], first);
    ASSERT_EQ(1u, first->children.size());
    EXPECT_EQ("child", first->children[0]->entryID());
    // The copied child points back to the copied parent, not to the source's entry.
    EXPECT_EQ(first, first->children[0]->parent());
    EXPECT_TRUE(first->expanded());
    EXPECT_TRUE(first->children[0]->expanded());
    ASSERT_EQ(1u, first->children[0]->children.size());
    EXPECT_EQ("grandchild", first->children[0]->children[0]->entryID());
    EXPECT_FALSE(first->children[0]->children[0]->expanded());

    np::Widget* listCopy = copyOf(popup, list);
    scroll(treeCopy, 100);
    scroll(listCopy, 100);
    ASSERT_EQ(100.0, scrolledTo(treeCopy).y);
    ASSERT_EQ(100.0, scrolledTo(listCopy).y);
    // After this sync the tree copy keeps its scroll position, while the list copy returns to the
    // top.
    popup.__syncAllWidgets(true);
    EXPECT_EQ(100.0, scrolledTo(treeCopy).y);
    EXPECT_EQ(0.0, scrolledTo(listCopy).y);
}

TEST_F(PopupTest, CopiedLabelsLinkToTheCopiedFieldAndKeepTheirPanelLink)
{
    np::TextField* field = add(new np::TextField(Point(100, 10), 60, "x"));
    np::TextView* view = add(new np::TextView(Rect(100, 40, 80, 40), "y", true));
    np::Label* toField = add(new np::Label(Point(10, 10), 80, "Field"));
    np::Label* toView = add(new np::Label(Point(10, 40), 80, "View"));
    np::Label* toPanel = add(new np::Label(Point(10, 90), 80, "More"));
    toField->setLinkedTextField(field);
    toView->setLinkedTextView(view);
    nuv::core::Panel other("Other", nuv::core::Size(80, 40), false, false, nuv::core::ImageIDs());
    toPanel->setLinkedPanel(nuv::core::__accessImpl(other));

    BorderlessPanel popup(Point(0, 0), Size(50, 50));
    popup.populateFromPanel(impl);
    // Links to the text field and text view point to their copies; the link to another panel still
    // points to that panel.
    EXPECT_EQ(copyOf(popup, field), copyAs<np::Label>(popup, toField)->linkedTextField());
    EXPECT_EQ(copyOf(popup, view), copyAs<np::Label>(popup, toView)->linkedTextView());
    EXPECT_EQ(nuv::core::__accessImpl(other), copyAs<np::Label>(popup, toPanel)->linkedPanel());
    // The panel's own links stay as they were.
    EXPECT_EQ(field, toField->linkedTextField());
    EXPECT_EQ(toField, field->linkedLabel());
    // The pop-up is emptied and the link cleared before the linked panel is destroyed.
    popup.populateFromPanel(nullptr);
    toPanel->setLinkedPanel(nullptr);
    other.destroy();
}

TEST_F(PopupTest, WebViewCopiesReloadTheSourcePageAndCustomCopiesTakeItsPictureAndMouseState)
{
    std::string dir = ::testing::TempDir();
    // Each page is written to the temp directory as a file URL.
    std::string pageA = "file://" + dir + "popup_a.html", pageB = "file://" + dir + "popup_b.html";
    std::ofstream(dir + "popup_a.html") << "<p>a</p>";
    std::ofstream(dir + "popup_b.html") << "<p>b</p>";
    np::WebView* web = add(new np::WebView(Rect(0, 0, 100, 60)));
    web->loadURL(pageA);
    // One run-loop pass after each load lets the page finish before its URL is read.
    ak::runPasses(1);
    np::CustomWidget* custom = add(new np::CustomWidget(Rect(10, 70, 40, 30)));
    BorderlessPanel popup(Point(0, 0), Size(50, 50));
    popup.populateFromPanel(impl);
    ak::runPasses(1);
    np::WebView* webCopy = copyAs<np::WebView>(popup, web);
    ASSERT_NE(nullptr, webCopy);
    ASSERT_EQ(pageA, web->currentURL());
    EXPECT_EQ(pageA, webCopy->currentURL());
    web->loadURL(pageB);
    ak::runPasses(1);
    popup.__syncAllWidgets(false);
    ak::runPasses(1);
    EXPECT_EQ(pageB, webCopy->currentURL());

    np::CustomWidget* customCopy = copyAs<np::CustomWidget>(popup, custom);
    ASSERT_NE(nullptr, customCopy);
    // The copy's view sits 3 points in from the source's (10, 70).
    EXPECT_EQ(13.0, customCopy->platformWidget()->frame().origin.x);
    EXPECT_EQ(73.0, customCopy->platformWidget()->frame().origin.y);
    // A press at (5, 6) followed by a move to (9, 6); the next sync must copy the press point, the
    // current point, the drag state and the Shift modifier.
    custom->mouseDown(Point(5, 6), nuv::core::ShiftModifierKey);
    custom->mouseMove(Point(9, 6), nuv::core::ShiftModifierKey);
    // The pop-up's window has a device from creation, so a hidden pop-up still takes a picture.
    popup.__syncAllWidgets(false);
    Point down, current;
    Rect frame;
    customCopy->getDragInfo(down, current, frame);
    EXPECT_EQ(5.0, down.x);
    EXPECT_EQ(9.0, current.x);
    EXPECT_EQ(custom->getClickDragState(), customCopy->getClickDragState());
    EXPECT_EQ(nuv::core::ShiftModifierKey, customCopy->getClickDragModifiers());
    EXPECT_EQ(custom->isTrackingMouseDown(), customCopy->isTrackingMouseDown());
}

// The pop-up kept raw pointers to the panel and its controls: now it is emptied when they go.
TEST_F(PopupTest, APopupIsEmptiedWhenItsPanelOrAControlGoes)
{
    struct Case {
        const char* what;
        std::function<void(np::Button*)> change;
    };
    std::vector<Case> cases = {
        {"control removed", [this](np::Button* b) { impl->removeWidget(b); }},
        {"control deleted",
         [this](np::Button* b) {
             // Out of the panel's window behind the panel's back, then deleted.
             impl->implWindow()->removeWidget(b);
             // controls owns the added widgets; resetting the matching one deletes the button.
             for (auto& c : controls)
                 if (c.get() == b)
                     c.reset();
         }},
        {"panel destroyed",
         [this](np::Button*) {
             panel->destroy();
             panel.reset();
             impl = nullptr;
         }},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // The panel-destroyed case leaves no panel, so a later case starts with a new one.
        if (!panel) {
            panel.reset(new nuv::core::Panel("Source", nuv::core::Size(200, 120), false, false, nuv::core::ImageIDs()));
            impl = nuv::core::__accessImpl(*panel);
        }
        np::Button* button = add(new np::Button(Point(20, 70), 60, "Go", nullptr));
        add(new np::Checkbox(Point(10, 10), 80, "On", true));
        BorderlessPanel popup(Point(0, 0), Size(50, 50));
        popup.populateFromPanel(impl);
        popup.show();
        // Compared with the panel's widget count rather than 2, since controls from earlier cases
        // may still be in the panel.
        ASSERT_EQ(impl->widgetList()->size(), popup.copies().size());
        c.change(button);
        EXPECT_TRUE(popup.copies().empty());
        EXPECT_EQ(nullptr, popup.sourcePanel());
        EXPECT_TRUE(popup.content()->widgetList()->empty());
        // Nothing left points at what went.
        popup.__syncAllWidgets(true);
        popup.hide();
    }
}
