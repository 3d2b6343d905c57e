#include "framework/Sources/foundation/nuvpluginInternetPOST.h"

#include "framework/Sources/foundation/nuvplugin__InternetPOSTImpl.h"
#include "framework/Sources/prefs/nuvpluginPersistentDictionary.h"
#include "framework/json/JsonText.h"
#include "framework/json/Node.h"
#include "framework/utils/Strings.h"

namespace nuv {
namespace plugin {

namespace {

// application/x-www-form-urlencoded: every byte but letters, digits and "-._~" as %XX, so that
// "&", "=" and "+" inside a key or value cannot start, end or change a field.
std::string formEscape(std::string const& text)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

// False when a container's JSON text cannot be written whole.
bool fieldValue(nuv::json::Node* value, std::string& text)
{
    switch (value->nodeType()) {
    case nuv::json::Node::BoolType:
        text = value->boolValue() ? "1" : "0";
        return true;
    case nuv::json::Node::NumberType:
        text = nuv::utils::dtoa(value->doubleValue());
        return true;
    case nuv::json::Node::StringType:
        text = value->stringValue();
        return true;
    case nuv::json::Node::ArrayType:
    case nuv::json::Node::ObjectType:
        return nuv::json::serialize(value, false, 0, text);
    default:
        text.clear();
        return true;
    }
}

}  // namespace

bool InternetPOST::__formBody(PersistentDictionary const* fields, std::string& body)
{
    body.clear();
    nuv::json::Node* node = fields ? fields->dataNode() : nullptr;
    if (!node)
        return true;
    bool whole = true;
    if (node->nodeType() == nuv::json::Node::ObjectType) {
        std::string value;
        for (auto const& member : *node->members()) {
            if (!member.second)
                continue;
            if (!fieldValue(member.second, value)) {
                whole = false;
                body.clear();
                break;
            }
            if (!body.empty())
                body += '&';
            body += formEscape(member.first);
            body += '=';
            body += formEscape(value);
        }
    }
    node->release();
    return whole;
}

InternetPOST::InternetPOST(std::string const& url, PersistentDictionary const* fields,
                           nuv::utils::Callback* successCallback, nuv::utils::Callback* failureCallback,
                           bool asynchronous)
    : _impl(nullptr)
{
    std::string body;
    bool whole = __formBody(fields, body);
    _impl = new __InternetPOSTImpl(url, body, whole, successCallback, failureCallback, asynchronous);
}

// A worker still inside the request deletes the record itself when it is done.
InternetPOST::~InternetPOST() { __InternetRequestImpl::__dispose(_impl); }

bool InternetPOST::asynchronous() const { return _impl->asynchronous(); }

// This object may be gone when the record's run returns (deleted in a synchronous callback).
void InternetPOST::run() { _impl->run(); }

bool InternetPOST::running() const { return _impl->running(); }

std::string InternetPOST::content() const { return _impl->content(); }

int32_t InternetPOST::errorCode() const { return __InternetRequestImpl::__translateError(_impl->errorCode(), true); }

int32_t InternetPOST::platformErrorCode() const { return _impl->errorCode(); }

std::string InternetPOST::error() const { return _impl->error(); }

}  // namespace plugin
}  // namespace nuv
