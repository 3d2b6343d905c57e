#pragma once
// Certificates made at test time: an authority and server certificates it signs (or that another
// authority signs), each with its private key as PEM.
#include <string>

namespace httptest {

struct Credentials {
    std::string certificatePem;
    std::string keyPem;
};

enum class Validity { Current, Expired, NotYetValid };

class Authority {
public:
    explicit Authority(std::string const& name);
    ~Authority();
    Authority(Authority const&) = delete;
    Authority& operator=(Authority const&) = delete;

    std::string certificatePem() const;
    // A server certificate for subjectAltName (e.g. "IP:127.0.0.1").
    Credentials issue(std::string const& subjectAltName, Validity validity = Validity::Current) const;

private:
    void* _key;
    void* _cert;
};

}  // namespace httptest
