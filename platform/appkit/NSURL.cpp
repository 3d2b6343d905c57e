/*
 * Checks and parses URL text. initWithString rejects text that holds any byte outside printable
 * ASCII or in a small forbidden set, then copies the text and reads a lower-cased scheme by hand.
 * Only when there is a scheme does it ask libcurl's URL parser for the host. URLWithString wraps
 * this in an autorelease. Equality compares the stored texts alone, so two URLs whose schemes
 * differ only in case are unequal.
 */
#include "platform/appkit/NSURL.h"

#include <curl/curl.h>

#include <cctype>
#include <cstring>
#include <string>

namespace {

bool allowedInURL(unsigned char c)
{
    // 0x20 and below covers space and control characters; 0x7F and above covers DEL and every byte
    // of a multi-byte UTF-8 character. Because c is never 0 after this test, strchr cannot match
    // the terminator.
    if (c <= 0x20 || c >= 0x7F)
        return false;
    return !std::strchr("\"<>\\^`{|}", c);
}

NSString* part(CURLU* u, CURLUPart which)
{
    char* value = nullptr;
    if (curl_url_get(u, which, &value, 0) != CURLUE_OK || !value)
        return nullptr;
    std::string text(value);
    curl_free(value);
    // An empty part counts as absent.
    if (text.empty())
        return nullptr;
    return alloc<NSString>()->initWithUTF8String(text.c_str());
}

}  // namespace

NSURL* NSURL::URLWithString(NSString* text)
{
    NSURL* u = alloc<NSURL>()->initWithString(text);
    return u ? static_cast<NSURL*>(u->autorelease()) : nullptr;
}

NSURL* NSURL::initWithString(NSString* text)
{
    const char* utf8 = text ? text->UTF8String() : nullptr;
    // Null or empty text is invalid.
    bool valid = utf8 && *utf8;
    for (const char* p = utf8; valid && *p; ++p)
        valid = allowedInURL(static_cast<unsigned char>(*p));
    if (!valid) {
        release();
        return nullptr;
    }
    _text = static_cast<NSString*>(alloc<NSString>()->initWithUTF8String(utf8));
    // A scheme is letters, digits, "+", "-" and "." after a first letter, ended by ":".
    const char* p = utf8;
    if (std::isalpha(static_cast<unsigned char>(*p))) {
        while (std::isalnum(static_cast<unsigned char>(*p)) || *p == '+' || *p == '-' || *p == '.')
            ++p;
        if (*p == ':') {
            std::string scheme(utf8, p);
            for (char& c : scheme)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            _scheme = alloc<NSString>()->initWithUTF8String(scheme.c_str());
        }
    }
    if (_scheme) {
        CURLU* u = curl_url();
        // CURLU_NON_SUPPORT_SCHEME lets schemes that libcurl does not fetch still parse, so their
        // hosts are read too. A failed parse leaves the host nil.
        if (u && curl_url_set(u, CURLUPART_URL, utf8, CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK)
            _host = part(u, CURLUPART_HOST);
        curl_url_cleanup(u);
    }
    return this;
}

NSURL::~NSURL()
{
    if (_text)
        _text->release();
    if (_scheme)
        _scheme->release();
    if (_host)
        _host->release();
}

NSString* NSURL::absoluteString() const { return _text; }

NSString* NSURL::scheme() const { return _scheme; }

NSString* NSURL::host() const { return _host; }

bool NSURL::isEqual(NSObject* other) const
{
    if (other == this)
        return true;
    NSURL const* u = dynamic_cast<NSURL const*>(other);
    // Compares the original texts, not their parsed scheme and host.
    return u && u->_text->isEqualToString(_text);
}
