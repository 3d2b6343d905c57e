#pragma once
// Radio buttons that keep at most one of their members on, with an optional default member that
// comes on when none is. Members are not owned; a dying member leaves, a dying group lets go.
#include "framework/utils/List.h"

namespace nuv {
namespace plugin {

class RadioButton;

class RadioButtonGroup {
public:
    RadioButtonGroup();
    virtual ~RadioButtonGroup();
    // Ignored for null, a button of any group, or one already listed.
    virtual void add(RadioButton* button);
    // A member leaves (and stops being the default); anything else is ignored.
    virtual void remove(RadioButton* button);
    virtual bool hasButton(RadioButton* button) const;
    // In the order of joining; the group's.
    virtual nuv::utils::List<RadioButton*>* buttons() const;
    virtual RadioButton* defaultButton() const;
    // Null or a member; anything else is ignored.
    virtual void setDefaultButton(RadioButton* button);

private:
    RadioButtonGroup(RadioButtonGroup const&);
    RadioButtonGroup& operator=(RadioButtonGroup const&);

    nuv::utils::List<RadioButton*>* _buttons;
    RadioButton* _defaultButton;
};

}  // namespace plugin
}  // namespace nuv
