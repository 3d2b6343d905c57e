/*
 * Holds a list of radio buttons it does not own, plus an optional default member. It sets each
 * member's back-pointer on joining and clears it on leaving; a button's destructor uses that
 * pointer to leave, and the group's destructor clears it.
 */
#include "framework/Sources/controls/nuvpluginRadioButtonGroup.h"

#include <vector>

#include "framework/Sources/controls/nuvpluginRadioButton.h"

namespace nuv {
namespace plugin {

RadioButtonGroup::RadioButtonGroup() : _buttons(new nuv::utils::List<RadioButton*>), _defaultButton(nullptr) {}

RadioButtonGroup::~RadioButtonGroup()
{
    // Members can outlive the group, so each is told the group is gone.
    for (RadioButton* b : *_buttons)
        if (b)
            b->__setGroup(nullptr);
    _buttons->clear();
    delete _buttons;
}

void RadioButtonGroup::add(RadioButton* button)
{
    if (!button || button->group() || _buttons->contains(button))
        return;
    _buttons->push_back(button);
    button->__setGroup(this);
}

void RadioButtonGroup::remove(RadioButton* button)
{
    if (!hasButton(button))
        return;
    _buttons->remove(button);
    button->__setGroup(nullptr);
    // A departing default leaves the group without one.
    if (_defaultButton == button)
        _defaultButton = nullptr;
}

bool RadioButtonGroup::hasButton(RadioButton* button) const { return button && _buttons->contains(button); }

nuv::utils::List<RadioButton*>* RadioButtonGroup::buttons() const { return _buttons; }

RadioButton* RadioButtonGroup::defaultButton() const { return _defaultButton; }

void RadioButtonGroup::setDefaultButton(RadioButton* button)
{
    if (!button || hasButton(button))
        _defaultButton = button;
}

}  // namespace plugin
}  // namespace nuv
