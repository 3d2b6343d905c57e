#include "framework/Sources/dispatch/nuvpluginAnnotate.h"

#include <string>

#include "framework/Sources/art/nuvpluginDocumentView.h"
#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginDispatcher.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/text/nuvpluginFont.h"
#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {
namespace annotate {

namespace {

AIAnnotatorDrawer* context()
{
    BasePlugin* plugin = BasePlugin::instance();
    Dispatcher* dispatcher = plugin ? plugin->existingDispatcher() : nullptr;
    return dispatcher ? static_cast<AIAnnotatorDrawer*>(dispatcher->annotationContext()) : nullptr;
}

}  // namespace

void setColor(Color const& color)
{
    AIAnnotatorDrawer* drawer = context();
    AIAnnotatorDrawerSuite* suite = __nuvplugin_sAIAnnotatorDrawer;
    if (!drawer || !suite)
        return;
    if (suite->SetColor)
        suite->SetColor(drawer, color.toAIRGBColor(kAIRGBColorRange16Bit));
    if (suite->SetOpacity)
        suite->SetOpacity(drawer, (AIReal)color.opacity);
}

void setFontType(FontType type)
{
    AIAnnotatorDrawer* drawer = context();
    AIAnnotatorDrawerSuite* suite = __nuvplugin_sAIAnnotatorDrawer;
    if (!drawer || !suite)
        return;
    const char* name = "Lucida Grande";
    double size = 13;
    switch (type) {
    case BoldFontType: name = "Lucida Grande Bold"; break;
    case ItalicFontType: name = "Verdana Italic"; size = 12.5; break;
    case BoldItalicFontType: name = "Verdana Bold Italic"; size = 12.5; break;
    case SmallRegularFontType: size = 9; break;
    case SmallBoldFontType: name = "Lucida Grande Bold"; size = 9; break;
    case SmallItalicFontType: name = "Verdana Italic"; size = 8.5; break;
    case SmallBoldItalicFontType: name = "Verdana Bold Italic"; size = 8.5; break;
    default: break;
    }
    Illustrator* app = Illustrator::instance();
    Font* font = app ? app->fontWithName(name) : nullptr;
    if (!font && app)
        font = app->fontWithName("Lucida Grande");
    if (font && suite->SetFont)
        suite->SetFont(drawer, font->fontKey());
    if (suite->SetFontSize)
        suite->SetFontSize(drawer, (AIReal)size);
    if (font)
        font->release();
}

void invalidateAll()
{
    AIDocumentViewSuite* views = acquireSuite<AIDocumentViewSuite>();
    AIAnnotatorSuite* annotators = acquireSuite<AIAnnotatorSuite>();
    ASInt32 count = 0;
    if (!views || !views->CountDocumentViews || !views->GetNthDocumentView || views->CountDocumentViews(&count) ||
        count <= 0)
        return;
    for (ASInt32 i = 0; i < count; ++i) {
        AIDocumentViewHandle handle = nullptr;
        if (views->GetNthDocumentView(i, &handle))
            return;
        DocumentView view(handle);
        AIRect rect = view.artworkRectToViewRect(view.bounds()).toAIRect();
        if (annotators && annotators->InvalidateAnnotationRect)
            annotators->InvalidateAnnotationRect(handle, &rect);
    }
}

}  // namespace annotate
}  // namespace plugin
}  // namespace nuv
