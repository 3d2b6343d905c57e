/*
 * Installs ShowColorPicker, which runs the host colour picker on the caller's colour and answers 1
 * only when runColorPicker reports true. Installing also clears the picker's log.
 */
#include "platform/host/PaintStyleSuite.h"

#include "platform/host/ColorPicker.h"
#include "platform/host/SuiteCatalogue.h"

namespace host {

namespace {

ASBoolean showColorPicker(AIColor* color)
{
    if (!color)
        return 0;
    return runColorPicker(*color) ? 1 : 0;
}

}  // namespace

void installPaintStyleSuite()
{
    AIPaintStyleSuite& s = suiteTable<AIPaintStyleSuite>();
    s.ShowColorPicker = showColorPicker;
    clearColorPickerLog();
}

}  // namespace host
