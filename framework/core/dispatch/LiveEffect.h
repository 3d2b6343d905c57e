#pragma once
// The public handle on one of the host's live effects, and a read-only typed view of a live
// effect's parameter dictionary. The framework registers no live effects: a LiveEffect always
// comes from a host handle (the host application's list, or an art style). Copies copy the
// handle; nothing is counted.
#include <cstdint>
#include <string>

#include "platform/sdk/AIEntryTypes.h"
#include "platform/sdk/AILiveEffectSuite.h"

namespace nuv {
namespace core {

class FillStyle;
class StrokeStyle;
class TransformMatrix;
class LiveEffect;
class __IntLiveEffectData;
class __IntLiveEffectParamsData;
_t_AILiveEffectOpaque* __accessImpl(LiveEffect const& effect);

class LiveEffect {
public:
    // How mergeIntoSelection adds the effect to the selected art's styles (host actions 0, 1, 2).
    enum MergeAction {
        AppendMergeAction = 10,
        ReplaceFillMergeAction = 20,
        ReplaceStrokeMergeAction = 30,
    };

    // The host's input-art preference bits, each under a public bit of its own.
    enum PreferredInputArtType : uint32_t {
        NoPreferredInputArt = 0,
        PreferredInputArtBit1 = 0x001,
        PreferredInputArtBit2 = 0x002,
        PreferredInputArtBit3 = 0x004,
        PreferredInputArtBit4 = 0x008,
        PreferredInputArtBit5 = 0x010,
        PreferredInputArtBit6 = 0x020,
        PreferredInputArtBit7 = 0x040,
        PreferredInputArtBit8 = 0x080,
        PreferredInputArtBit9 = 0x100,
        PreferredInputArtBit10 = 0x200,
        PreferredInputArtBit11 = 0x400,
    };

    class Parameters;

    LiveEffect();
    LiveEffect(LiveEffect const& other);
    explicit LiveEffect(_t_AILiveEffectOpaque* handle);
    virtual ~LiveEffect();

    virtual LiveEffect& operator=(LiveEffect const& other);
    virtual bool isEmpty() const;
    virtual _t_AILiveEffectOpaque* aiLiveEffectHandle() const;
    virtual bool operator==(LiveEffect const& other) const;
    virtual bool operator!=(LiveEffect const& other) const;
    virtual std::string name() const;
    virtual std::string title() const;
    // Both outputs untouched when it answers false.
    virtual bool version(int& major, int& minor) const;
    virtual PreferredInputArtType inputArtPreference() const;
    virtual uint32_t styleFlags() const;
    virtual bool mergeIntoSelection(MergeAction action);
    // Host versions outside 3..16 read as 9.
    virtual bool getEarliestAppVersion(short& major, short& minor) const;
    // Passed to the host only when both lie in 3..16.
    virtual void setEarliestAppVersion(short major, short minor);

    _t_AILiveEffectOpaque* __impl() const;

private:
    __IntLiveEffectData* __data;
};

LiveEffect::PreferredInputArtType operator|(LiveEffect::PreferredInputArtType a, LiveEffect::PreferredInputArtType b);
LiveEffect::PreferredInputArtType& operator|=(LiveEffect::PreferredInputArtType& a, LiveEffect::PreferredInputArtType b);

_AIDictionary* __accessImpl(LiveEffect::Parameters const& params);
LiveEffect::Parameters __accessCtor(_AIDictionary* dictionary);

class LiveEffect::Parameters {
public:
    Parameters();
    Parameters(Parameters const& other);
    // One reference on the shared wrapper of the dictionary; null gives an empty object.
    explicit Parameters(_AIDictionary* dictionary);
    virtual ~Parameters();

    virtual Parameters& operator=(Parameters const& other);
    virtual bool isEmpty() const;
    virtual _AIDictionary* aiLiveEffectParams() const;
    virtual bool operator==(Parameters const& other) const;
    virtual bool operator!=(Parameters const& other) const;
    // Readers of fixed keys; their defaults when the key is absent or of another type. The out-
    // parameters are written only on success.
    virtual std::string displayString() const;
    virtual std::string extraString() const;
    virtual bool fillStyle(FillStyle& style) const;
    virtual bool fillStyleMatrix(TransformMatrix& matrix) const;
    virtual bool xformedFillStyle(FillStyle& style) const;
    virtual bool strokeStyle(StrokeStyle& style) const;
    virtual bool strokeStyleMatrix(TransformMatrix& matrix) const;
    virtual bool xformedStrokeStyle(StrokeStyle& style) const;
    virtual bool evenOdd() const;
    // 1.0 by default.
    virtual double scaleFactor() const;

    _AIDictionary* __impl() const;

private:
    __IntLiveEffectParamsData* __data;
};

}  // namespace core
}  // namespace nuv
