#pragma once
#include <string>

#include "platform/sdk/AIFontSuite.h"

namespace nuv {
namespace plugin {
class Font;
}
namespace core {

class Typeface;

// The public handle of one host font; copies share the one implementation font of its key. An
// empty font answers a null key, empty names, false and the default Info.
class Font {
public:
    // What the host knows of a font (its information record); every member 0 or false by default,
    // and when the host can't tell.
    class Info {
    public:
        enum Encoding { StandardEncoding = 10, CustomEncoding = 20 };
        enum Technology { OutlineTechnology = 10, ScalableTechnology = 20, CompositeTechnology = 30 };
        enum Script {
            UnknownScript = 10,
            RomanScript = 20,
            JapaneseScript = 30,
            TraditionalChineseScript = 40,
            SimplifiedChineseScript = 50,
            KoreanScript = 60,
            ArabicScript = 70,
            HebrewScript = 80,
            GreekScript = 90,
            CyrillicScript = 100,
            CentralEuroRomanScript = 110,
            TurkishScript = 120,
            BalticScript = 130,
            SymbolScript = 140,
        };
        enum Kind { TextKind = 10, SymbolKind = 20, DecorativeKind = 30, PictorialKind = 40 };

        Info();
        virtual ~Info();

        Encoding encoding;
        Technology technology;
        Script script;
        bool fromSystem;
        bool embeddable;
        bool multipleMaster;
        bool composite;
        Kind kind;
        bool vertical;
        bool kerning;
        bool ligatures;
        bool variable;
        // The host's record has nothing for it: always false.
        bool reserved;
    };

    // The host's default font; empty when the host gives none.
    Font();
    explicit Font(AIFontKey fontKey);
    explicit Font(nuv::plugin::Font const& font);
    Font(Font const& other);
    virtual ~Font();

    virtual Font& operator=(Font const& other);
    virtual bool operator==(Font const& other) const;
    virtual bool operator!=(Font const& other) const;
    virtual AIFontKey aiFontKey() const;
    virtual Info info() const;
    virtual std::string name() const;
    // Empty when the host reports an error.
    virtual std::string familyName() const;
    virtual std::string styleName() const;
    // The font's typeface and its style index in it; false, writing nothing, when the host gives
    // none.
    virtual bool typefaceAndStyle(Typeface& typeface, int& style) const;

private:
    friend nuv::plugin::Font* __accessImpl(Font const& font);

    nuv::plugin::Font* _impl;
};

nuv::plugin::Font* __accessImpl(Font const& font);
Font __accessCtor(nuv::plugin::Font const& font);

}  // namespace core
}  // namespace nuv
