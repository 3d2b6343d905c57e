/*
 * Copies picture ids field by field between the public rollover set and the implementation's set.
 * Only the implementation's set carries the bgOver flag.
 */
#include "framework/core/controls/ImageIDConversions.h"

namespace nuv {
namespace core {

nuv::plugin::ImageWidget::ImageIDs __pubRolloverIDsToIntIDs(ImageWithRolloverIDs const& p, bool bgOver)
{
    nuv::plugin::ImageWidget::ImageIDs i = nuv::plugin::ImageWidget::ImageIDs();
    i.lightID = p.lightID;
    i.lightID_3to2x = p.lightID_3to2x;
    i.lightID_2x = p.lightID_2x;
    i.lightID_3x = p.lightID_3x;
    i.lightID_4x = p.lightID_4x;
    i.darkID = p.darkID;
    i.darkID_3to2x = p.darkID_3to2x;
    i.darkID_2x = p.darkID_2x;
    i.darkID_3x = p.darkID_3x;
    i.darkID_4x = p.darkID_4x;
    i.lightOverID = p.lightOverID;
    i.lightOverID_3to2x = p.lightOverID_3to2x;
    i.lightOverID_2x = p.lightOverID_2x;
    i.lightOverID_3x = p.lightOverID_3x;
    i.lightOverID_4x = p.lightOverID_4x;
    i.darkOverID = p.darkOverID;
    i.darkOverID_3to2x = p.darkOverID_3to2x;
    i.darkOverID_2x = p.darkOverID_2x;
    i.darkOverID_3x = p.darkOverID_3x;
    i.darkOverID_4x = p.darkOverID_4x;
    // bgOver comes from the caller, since the public ids have no such field.
    i.bgOver = bgOver;
    return i;
}

ImageWithRolloverIDs __intIDsToPubRolloverIDs(nuv::plugin::ImageWidget::ImageIDs const& i)
{
    // The arguments follow the twenty-id constructor's order: five light, five dark, five light
    // rollover, five dark rollover. bgOver is dropped, so a round trip keeps it only if the caller
    // passes it again.
    return ImageWithRolloverIDs(i.lightID, i.lightID_3to2x, i.lightID_2x, i.lightID_3x, i.lightID_4x, i.darkID,
                                i.darkID_3to2x, i.darkID_2x, i.darkID_3x, i.darkID_4x, i.lightOverID,
                                i.lightOverID_3to2x, i.lightOverID_2x, i.lightOverID_3x, i.lightOverID_4x,
                                i.darkOverID, i.darkOverID_3to2x, i.darkOverID_2x, i.darkOverID_3x, i.darkOverID_4x);
}

}  // namespace core
}  // namespace nuv
