#pragma once
// How the public character and paragraph features hand a plain or an enumerated attribute to
// their implementation object C's: an empty handle reads nothing and sets nothing; enumerated
// values cross as the host's I, turned by th on the way there and by tp on the way back.

#define NUV_TEXT_FEATURES_PLAIN(C, l, U, P)                                           \
    bool C::l(P& value) const { return _impl && _impl->l(value); }                    \
    void C::set##U(P value)                                                           \
    {                                                                                 \
        if (_impl)                                                                    \
            _impl->set##U(value);                                                     \
    }

#define NUV_TEXT_FEATURES_ENUMERATED(C, l, U, P, I, th, tp)                           \
    bool C::l(P& value) const                                                         \
    {                                                                                 \
        I host = I(0);                                                                \
        if (!_impl || !_impl->l(host))                                                \
            return false;                                                             \
        value = tp(host);                                                             \
        return true;                                                                  \
    }                                                                                 \
    void C::set##U(P value)                                                           \
    {                                                                                 \
        if (_impl)                                                                    \
            _impl->set##U(th(value));                                                 \
    }
