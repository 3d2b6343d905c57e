#pragma once
// The text engine's paints, arrays and style iterators (included by ATEText.h, which defines the
// counting members they share), and the attribute lists the features, inspectors and styles there
// are generated from.
#include "platform/sdk/ATEAttributes.h"
#include "platform/sdk/ATESuites.h"

namespace ATE {

class IFont;
class ITextRange;
class ICharStyle;
class ICharStyles;
class IParaStyle;
class IParaStyles;

// A paint of text (a fill or stroke colour); "AIATE Paint Suite" turns it into a host colour.
class IApplicationPaint {
    ATE_COUNTED(IApplicationPaint, ApplicationPaintRef)
    IApplicationPaint();
};

#define ATE_ARRAY_CLASS(Short, T)        \
    class I##Short {                     \
        ATE_COUNTED(I##Short, Short##Ref) \
        I##Short();                      \
        ASInt32 GetSize() const;         \
        T Item(ASInt32 index) const;     \
    };
#define ATE_ARRAY_CLASS_A(Short, T, S) ATE_ARRAY_CLASS(Short, T)
#define ATE_ARRAY_CLASS_O(Short, W, R) class W; ATE_ARRAY_CLASS(Short, W)
ATE_ARRAYS(ATE_ARRAY_CLASS_A, ATE_ARRAY_CLASS_O)
#undef ATE_ARRAY_CLASS_A
#undef ATE_ARRAY_CLASS_O

// Steps through a style collection; copies share the host iterator and its position.
#define ATE_STYLES_ITERATOR_CLASS(Kind)                                  \
    class I##Kind##StylesIterator {                                       \
        ATE_COUNTED(I##Kind##StylesIterator, Kind##StylesIteratorRef)     \
        I##Kind##StylesIterator(I##Kind##Styles const& styles, Direction direction); \
        bool IsNotDone() const;                                           \
        bool IsDone() const { return !IsNotDone(); }                      \
        void Next();                                                      \
        void Previous();                                                  \
        I##Kind##Style Item() const;                                      \
    };
ATE_STYLES_ITERATOR_CLASS(Char)
ATE_STYLES_ITERATOR_CLASS(Para)
#undef ATE_STYLES_ITERATOR_CLASS

}  // namespace ATE
