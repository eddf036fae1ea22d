#pragma once

// Certificates for HTTPS tests, made once per test process with the openssl command in a
// temporary folder (removed at exit). Hand caFile to the client under test as its trusted set.

#include <string>

namespace testsupport {

struct TlsFiles {
    std::string caFile;    // the authority that signed certFile (the certificate itself when self-signed)
    std::string certFile;  // the server's certificate
    std::string keyFile;   // its private key
};

// Signed by the test CA, valid for 127.0.0.1 and localhost.
const TlsFiles& trustedTls();
// Signed by the same test CA but for another host name only (host check must fail).
const TlsFiles& wrongHostTls();
// Self-signed for 127.0.0.1 and localhost: not trusted by the test CA.
const TlsFiles& untrustedTls();

}  // namespace testsupport
