/*
 * Lists the ways an internet request can fail and maps a raw integer onto that list, folding any
 * value outside it into one catch-all.
 */
#pragma once

namespace nuv {
namespace core {

// Why a request failed.
enum InternetError {
    UnspecifiedInternetError = -1,
    NoInternetError = 0,
    UnknownInternetError = 10,
    CancelledInternetError = 20,
    BadURLInternetError = 30,
    UnsupportedURLInternetError = 40,
    TimedOutInternetError = 50,
    NotConnectedInternetError = 60,
    DNSLookupFailedInternetError = 70,
    CannotFindHostInternetError = 80,
    CannotConnectToHostInternetError = 90,
    ConnectionLostInternetError = 100,
    TooManyRedirectsInternetError = 110,
    BadRedirectInternetError = 120,
    BadServerResponseInternetError = 130,
    AuthenticationRequiredInternetError = 140,
    ClientCertificateRejectedInternetError = 150,
    CertificateNotYetValidInternetError = 160,
    CertificateBadDateInternetError = 170,
    CertificateUnknownRootInternetError = 180,
    FileDoesNotExistInternetError = 190
};

// Values of the enumeration pass unchanged; anything else becomes UnspecifiedInternetError.
inline InternetError __internetErrorFromValue(int value)
{
    // The named codes are 0 and each multiple of 10 from 10 to 190, with no gaps, so this test
    // accepts exactly them; e.g. 70 passes, while 75, 200 and -1 all give
    // UnspecifiedInternetError.
    if (value == 0 || (value >= 10 && value <= 190 && value % 10 == 0))
        return static_cast<InternetError>(value);
    return UnspecifiedInternetError;
}

}  // namespace core
}  // namespace nuv
