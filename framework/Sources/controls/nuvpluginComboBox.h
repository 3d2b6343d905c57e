#pragma once
// The combo box: an editable text with a list of suggested entries. Its text is whatever the user
// typed or picked, or what setCurrentValue set: any text, not only an entry's value. List items
// are tied to their entries by position; "-" is ordinary text here.
#include <string>

#include "framework/Sources/controls/nuvpluginTextWidget.h"
#include "framework/Sources/controls/nuvpluginValueChangedWidget.h"
#include "framework/Sources/controls/nuvpluginValueChangingWidget.h"
#include "framework/Sources/lists/nuvpluginEntriesWidget.h"

namespace nuv {
namespace plugin {

class ComboBox;

// The combo box whose control installed the shared Tab monitor; null while there is none.
extern ComboBox* __comboForKeyEvent;

class ComboBox : public EntriesWidget, public TextWidget, public ValueChangedWidget, public ValueChangingWidget {
public:
    // Height 21; the Cocoa control is 3 wider. Nothing selected.
    ComboBox(Point const& origin, double width);
    // The entries become the combo box's; -1 selects nothing.
    ComboBox(Point const& origin, double width, EntryList const& entries, int initialIndex);
    // Clones of the entries and both callbacks, the same selection and text; in no window.
    ComboBox(ComboBox const& other);
    virtual ~ComboBox();

    // The first entry with the value selected; without one the value becomes the text.
    static ComboBox* ComboBoxWithValue(Point const& origin, double width, EntryList const& entries,
                                       std::string const& initialValue);
    // The first entry with the ID selected, else nothing.
    static ComboBox* ComboBoxWithID(Point const& origin, double width, EntryList const& entries,
                                    std::string const& initialID);

    virtual int currentIndex() const;
    virtual bool setCurrentIndex(int index);
    // Any text; the list selection stays.
    virtual bool setCurrentValue(std::string const& value);
    virtual void _setEntries();
    virtual void _cleanupAndCopyEntries(EntryList const& entries, bool cleanup);
    // Only the entry's list item is put in or taken out while the items stand for the entries one
    // to one; the selected item stays selected and the text stays.
    virtual long _shownCount() const;
    virtual void _showInserted(std::size_t index);
    virtual void _showRemoved(std::size_t index, BaseEntryData* record);
    virtual ComboBox* clone() const;
    virtual std::string text() const;
    virtual void setText(std::string const& text);
    virtual void valueChanged();
    virtual bool hasFocus() const;
    virtual void focus() const;
    virtual void _adjustBrightness();
    virtual void _constructMac(Rect const& frame);
    virtual void _addToWindow(Window* window);
    virtual void _setupValueChangedCallback();
    virtual void _setupValueChangingCallback();

private:
    ComboBox& operator=(ComboBox const&);
    using TextWidget::_constructMac;

    void __takeEntries(EntryList const& entries, int initialIndex);
};

}  // namespace plugin
}  // namespace nuv
