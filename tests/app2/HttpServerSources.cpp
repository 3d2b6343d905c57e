// The HTTP tests' TLS server and certificates, built into these tests as well.
#include "tests/http/TestCertificates.cpp"
#include "tests/http/TestServer.cpp"
