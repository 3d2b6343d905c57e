/*
 * Hands the implementation side its own heap copy of a public callback, made by the callback's
 * clone().
 */
#include "framework/core/vocabulary/CallbackConversions.h"

namespace nuv {
namespace core {

nuv::utils::Callback* __pubCallbackToIntCallback(const Callback& callback)
{
    return callback.clone();
}

}  // namespace core
}  // namespace nuv
