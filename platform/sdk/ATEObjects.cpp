/*
 * Supplies the counting members and default constructors for ten engine object wrappers, each tied
 * to its suite global. Features and inspectors get a NEW default, which also names the suite, and
 * their suites are the only ones among these with an entry-3 Initialize; glyph runs, styles, style
 * collections and fonts default to null.
 */
#include "platform/sdk/ATEWrapperSupport.h"

namespace ATE {

ATE_DEFINE_COUNTED(IGlyphRun, GlyphRunRef, __nuvplugin_sGlyphRun)
ATE_DEFINE_NULL_DEFAULT(IGlyphRun)
ATE_DEFINE_COUNTED(ICharFeatures, CharFeaturesRef, __nuvplugin_sCharFeatures)
ATE_DEFINE_NEW_DEFAULT(ICharFeatures, __nuvplugin_sCharFeatures)
ATE_DEFINE_COUNTED(IParaFeatures, ParaFeaturesRef, __nuvplugin_sParaFeatures)
ATE_DEFINE_NEW_DEFAULT(IParaFeatures, __nuvplugin_sParaFeatures)
ATE_DEFINE_COUNTED(ICharInspector, CharInspectorRef, __nuvplugin_sCharInspector)
ATE_DEFINE_NEW_DEFAULT(ICharInspector, __nuvplugin_sCharInspector)
ATE_DEFINE_COUNTED(IParaInspector, ParaInspectorRef, __nuvplugin_sParaInspector)
ATE_DEFINE_NEW_DEFAULT(IParaInspector, __nuvplugin_sParaInspector)
ATE_DEFINE_COUNTED(ICharStyle, CharStyleRef, __nuvplugin_sCharStyle)
ATE_DEFINE_NULL_DEFAULT(ICharStyle)
ATE_DEFINE_COUNTED(ICharStyles, CharStylesRef, __nuvplugin_sCharStyles)
ATE_DEFINE_NULL_DEFAULT(ICharStyles)
ATE_DEFINE_COUNTED(IParaStyle, ParaStyleRef, __nuvplugin_sParaStyle)
ATE_DEFINE_NULL_DEFAULT(IParaStyle)
ATE_DEFINE_COUNTED(IParaStyles, ParaStylesRef, __nuvplugin_sParaStyles)
ATE_DEFINE_NULL_DEFAULT(IParaStyles)
ATE_DEFINE_COUNTED(IFont, FontRef, __nuvplugin_sFont)
ATE_DEFINE_NULL_DEFAULT(IFont)

}  // namespace ATE
