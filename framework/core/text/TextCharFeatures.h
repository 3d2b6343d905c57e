#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/geometry/Angle.h"
#include "framework/core/paint/ArtColor.h"
#include "framework/core/paint/StrokeStyle.h"
#include "framework/core/text/AutoKernType.h"
#include "framework/core/text/FigureStyle.h"
#include "framework/core/text/Font.h"
#include "framework/core/text/FontBaseline.h"
#include "framework/core/text/FontCapsType.h"
#include "framework/core/text/FontOpenTypePosition.h"
#include "framework/core/text/StrikethroughPosition.h"
#include "framework/core/text/TextAttributeLists.h"
#include "framework/core/text/UnderlinePosition.h"
#include "platform/sdk/ATEText.h"

namespace nuv {
namespace plugin {
class TextCharFeatures;
}
namespace core {

// The public handle of character features; default-made ones are new host features with nothing
// assigned. Copies share one implementation object; two handles on the same host object compare
// equal. Each attribute of TextAttributeLists.h has a getter that fills its argument and answers
// whether the attribute is assigned (`fontSize(double&)`), a setter (`setFontSize(double)`) and a
// clear (`clearFontSize()`). A plain getter (doubles, ints, bools) writes its argument even when
// it answers false; every other getter writes only a value it could convert. Doubles go to the
// host in single precision.
class TextCharFeatures {
public:
    // The host's language codes, by the public value that stands for each.
    enum Language : int32_t {
        Language10 = 10, Language20 = 20, Language30 = 30, Language50 = 50, Language60 = 60, Language70 = 70,
        Language80 = 80, Language90 = 90, Language100 = 100, Language110 = 110, Language120 = 120,
        Language130 = 130, Language140 = 140, Language150 = 150, Language160 = 160, Language170 = 170,
        Language180 = 180, Language190 = 190, Language200 = 200, Language210 = 210, Language220 = 220,
        Language230 = 230, Language250 = 250, Language270 = 270, Language280 = 280, Language290 = 290,
        Language300 = 300, Language320 = 320, Language330 = 330, Language340 = 340, Language370 = 370,
        Language390 = 390, Language400 = 400, Language410 = 410, Language430 = 430, Language440 = 440,
        Language450 = 450, Language460 = 460, Language470 = 470, Language480 = 480, Language490 = 490,
        Language520 = 520, Language530 = 530, Language540 = 540, Language550 = 550,
    };

    // A new host object.
    TextCharFeatures();
    explicit TextCharFeatures(nuv::plugin::TextCharFeatures const& impl);
    TextCharFeatures(TextCharFeatures const& other);
    virtual ~TextCharFeatures();

    virtual TextCharFeatures& operator=(TextCharFeatures const& other);
    virtual bool operator==(TextCharFeatures const& other) const;
    virtual bool operator!=(TextCharFeatures const& other) const;
    // A new host SDK wrapper on the same host object; null for an empty handle.
    virtual std::unique_ptr<ATE::ICharFeatures> ateCharFeatures() const;
    virtual bool isEmpty() const;
    // New features over a copy of the host object; null for an empty handle.
    virtual std::unique_ptr<TextCharFeatures> duplicate() const;

#define NUV_CF_GET(K, l, U, P, I, th, tp) virtual bool l(P& value) const;
#define NUV_CF_SET(K, l, U, P, I, th, tp) NUV_CF_SET_##K(U, P)
#define NUV_CF_SET_P(U, P) virtual void set##U(P value);
#define NUV_CF_SET_E(U, P) virtual void set##U(P value);
#define NUV_CF_SET_L(U, P) virtual void set##U(P value);
#define NUV_CF_SET_F(U, P) virtual void set##U(P const& value);
#define NUV_CF_SET_R(U, P) virtual void set##U(P const& value);
#define NUV_CF_SET_C(U, P) virtual void set##U(P const& value);
#define NUV_CF_SET_D(U, P) virtual void set##U(P const& value);
#define NUV_CF_CLEAR(K, l, U, P, I, th, tp) virtual void clear##U();
    NUV_CHAR_GETTERS(NUV_CF_GET)
    NUV_CHAR_SETTERS(NUV_CF_SET)
    NUV_CHAR_CLEARS(NUV_CF_CLEAR)
#undef NUV_CF_GET
#undef NUV_CF_SET
#undef NUV_CF_SET_P
#undef NUV_CF_SET_E
#undef NUV_CF_SET_L
#undef NUV_CF_SET_F
#undef NUV_CF_SET_R
#undef NUV_CF_SET_C
#undef NUV_CF_SET_D
#undef NUV_CF_CLEAR

private:
    friend nuv::plugin::TextCharFeatures* __accessImpl(TextCharFeatures const& handle);

    nuv::plugin::TextCharFeatures* _impl;
};

nuv::plugin::TextCharFeatures* __accessImpl(TextCharFeatures const& handle);
TextCharFeatures __accessCtor(nuv::plugin::TextCharFeatures const& impl);

}  // namespace core
}  // namespace nuv
