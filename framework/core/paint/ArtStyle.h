#pragma once
// The public handle on one art style of the host, shared through the style registry. Each bound
// ArtStyle holds a parse of its own (copies parse anew); the paint fields, effects and blend fields
// it hands out read and write that parse, and each keeps the parse alive for as long as it lives,
// so an item stays usable after its ArtStyle is destroyed or assigned. Parse edits change the
// parse only; the host's stored style stays as it is.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/art/BlendKnockout.h"
#include "framework/core/art/BlendMode.h"
#include "framework/core/dispatch/LiveEffect.h"
#include "framework/core/geometry/ArtboardPoint.h"
#include "platform/sdk/AIArtTypes.h"

namespace nuv {
namespace plugin {
class ArtStyle;
}
namespace core {

class ArtStyle;
class FillStyle;
class StrokeStyle;
class __IntArtStyleData;
class __IntArtStylePaintFieldData;
class __IntArtStyleEffectData;
class __IntArtStyleBlendFieldData;
nuv::plugin::ArtStyle* __accessImpl(ArtStyle const& style);
ArtStyle __accessCtor(nuv::plugin::ArtStyle*& impl);

class ArtStyle {
public:
    enum StyleType {
        UnknownStyleType = 0,
        PrimaryStyleType = 10,    // host style type 1
        SecondaryStyleType = 20,  // host style type 2
    };

    // The host's style attribute bits, each under a public bit of its own.
    enum Attributes : uint32_t {
        NoAttributes = 0,
        AttributeBit1 = 0x1,
        AttributeBit2 = 0x2,
        AttributeBit3 = 0x4,
        AttributeBit4 = 0x8,
        AttributeBit5 = 0x10,
        AttributeBit6 = 0x20,
        AttributeBit7 = 0x40,
        AttributeBit8 = 0x80,
        AttributeBit9 = 0x100,
        AttributeBit10 = 0x200,
        AttributeBit11 = 0x400,
        AttributeBit12 = 0x800,
    };

    // Where a fill or stroke paint lies; every value the largest double by default.
    class PaintData {
    public:
        PaintData();
        PaintData(PaintData const& other);
        PaintData& operator=(PaintData const& other);
        virtual ~PaintData();

        ArtboardPoint fillOrigin;
        double fillAngle;
        double fillLength;
        ArtboardPoint strokeOrigin;
        double strokeAngle;
        double strokeLength;
    };

    class Effect;
    class BlendField;

    // A fill or stroke of the style with its own effects and blending.
    class PaintField {
    public:
        PaintField();
        PaintField(PaintField const& other);
        PaintField& operator=(PaintField const& other);
        virtual ~PaintField();

        bool isEmpty() const;
        bool visible() const;
        void setVisible(bool visible);
        bool isFill() const;
        bool isStroke() const;
        int colorPosition() const;
        void setColorPosition(int position);
        bool evenOdd() const;
        void setEvenOdd(bool evenOdd);
        int effectCount() const;
        std::unique_ptr<Effect> effectAtIndex(int index) const;
        std::unique_ptr<BlendField> blend() const;
        bool fill(FillStyle& fill, PaintData& data) const;
        void setFill(FillStyle const& fill, PaintData const& data);
        bool stroke(StrokeStyle& stroke, PaintData& data) const;
        void setStroke(StrokeStyle const& stroke, PaintData const& data);
        bool liveEffectInfo(LiveEffect& effect, LiveEffect::Parameters& params) const;
        void setLiveEffectInfo(LiveEffect const& effect, LiveEffect::Parameters const& params);

    private:
        friend class ArtStyle;
        explicit PaintField(__IntArtStylePaintFieldData* data);
        __IntArtStylePaintFieldData* __data;
    };

    // A live effect of the style or of one of its paint fields.
    class Effect {
    public:
        Effect();
        Effect(Effect const& other);
        Effect& operator=(Effect const& other);
        virtual ~Effect();

        bool isEmpty() const;
        bool visible() const;
        void setVisible(bool visible);
        std::unique_ptr<LiveEffect> liveEffect() const;
        void setLiveEffect(LiveEffect const& effect);
        std::unique_ptr<LiveEffect::Parameters> parameters() const;
        void setParameters(LiveEffect::Parameters const& params);

    private:
        friend class ArtStyle;
        friend class PaintField;
        explicit Effect(__IntArtStyleEffectData* data);
        __IntArtStyleEffectData* __data;
    };

    // The blending of the whole style or of one paint field. The transparency values are read
    // from and written back to the host's blending dictionary of the parse.
    class BlendField {
    public:
        BlendField();
        BlendField(BlendField const& other);
        BlendField& operator=(BlendField const& other);
        virtual ~BlendField();

        bool isEmpty() const;
        bool isDefault() const;
        void setDefault();
        bool visible() const;
        void setVisible(bool visible);
        // 0 for no mode; written only for the sixteen modes.
        BlendMode mode() const;
        void setMode(BlendMode mode);
        // 1.0 when the host has none; written clamped into [0, 1].
        double opacity() const;
        void setOpacity(double opacity);
        BlendKnockout knockout() const;
        void setKnockout(BlendKnockout knockout);
        bool isolated() const;
        void setIsolated(bool isolated);
        bool alphaIsShape() const;
        void setAlphaIsShape(bool alphaIsShape);

    private:
        friend class ArtStyle;
        friend class PaintField;
        explicit BlendField(__IntArtStyleBlendFieldData* data);
        __IntArtStyleBlendFieldData* __data;
    };

    // Empty.
    ArtStyle();
    // The style of a host handle, parsed; null gives an empty object.
    explicit ArtStyle(_t_AIArtStyle* handle);
    ArtStyle(ArtStyle const& other);
    virtual ~ArtStyle();

    virtual ArtStyle& operator=(ArtStyle const& other);
    virtual bool operator==(ArtStyle const& other) const;
    virtual bool operator!=(ArtStyle const& other) const;
    virtual _t_AIArtStyle* aiArtStyleHandle() const;
    virtual bool valid();
    virtual std::string name() const;
    virtual void setName(std::string const& name);
    virtual bool isAnonymous() const;
    virtual StyleType styleType() const;
    virtual Attributes attributes() const;
    virtual bool visible() const;
    virtual bool hasFillOrStroke() const;
    virtual bool hasEffects() const;
    virtual bool hasTransparency() const;
    virtual int paintFieldCount() const;
    virtual std::unique_ptr<PaintField> paintFieldAtIndex(int index) const;
    virtual std::unique_ptr<PaintField> focusFill() const;
    virtual std::unique_ptr<PaintField> focusStroke() const;
    virtual int preEffectCount() const;
    virtual std::unique_ptr<Effect> preEffectAtIndex(int index) const;
    virtual int postEffectCount() const;
    virtual std::unique_ptr<Effect> postEffectAtIndex(int index) const;
    virtual std::unique_ptr<BlendField> blendField() const;
    virtual bool isEmpty() const;

    // The shared implementation, or null when empty.
    nuv::plugin::ArtStyle* __impl() const;

private:
    friend ArtStyle __accessCtor(nuv::plugin::ArtStyle*& impl);
    explicit ArtStyle(nuv::plugin::ArtStyle*& impl);
    void __parse();

    __IntArtStyleData* __data;
};

ArtStyle::Attributes operator|(ArtStyle::Attributes a, ArtStyle::Attributes b);
ArtStyle::Attributes& operator|=(ArtStyle::Attributes& a, ArtStyle::Attributes b);

}  // namespace core
}  // namespace nuv
