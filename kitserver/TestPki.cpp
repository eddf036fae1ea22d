#include "kitserver/TestPki.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>

namespace testsupport {

namespace {

void run(const std::string& command)
{
    const std::string quiet = command + " >/dev/null 2>&1";
    if (std::system(quiet.c_str()) != 0) {
        throw std::runtime_error("openssl failed: " + command);
    }
}

void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path);
    out << text;
}

struct Pki {
    std::string dir;
    TlsFiles trusted;
    TlsFiles wrongHost;
    TlsFiles untrusted;

    Pki()
    {
        char pattern[] = "/tmp/camp-test-pki-XXXXXX";
        if (!mkdtemp(pattern)) {
            throw std::runtime_error("mkdtemp");
        }
        dir = pattern;
        const std::string ec = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
        const std::string ca = dir + "/ca.pem";
        const std::string caKey = dir + "/ca.key";
        run("openssl req -x509 " + ec + " -keyout " + caKey + " -out " + ca + " -days 3 -subj '/CN=Camp Test CA'");

        const std::string serverExt = dir + "/server.ext";
        writeFile(serverExt,
                  "subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n"
                  "keyUsage=digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth\n");
        const std::string otherExt = dir + "/other.ext";
        writeFile(otherExt,
                  "subjectAltName=DNS:kit.example.invalid\nbasicConstraints=CA:FALSE\n"
                  "extendedKeyUsage=serverAuth\n");

        auto signedCert = [&](const std::string& name, const std::string& ext) {
            TlsFiles f{ca, dir + "/" + name + ".pem", dir + "/" + name + ".key"};
            const std::string csr = dir + "/" + name + ".csr";
            run("openssl req " + ec + " -keyout " + f.keyFile + " -out " + csr + " -subj '/CN=" + name + "'");
            run("openssl x509 -req -in " + csr + " -CA " + ca + " -CAkey " + caKey + " -CAcreateserial -days 3 -out " +
                f.certFile + " -extfile " + ext);
            return f;
        };
        trusted = signedCert("server", serverExt);
        wrongHost = signedCert("other", otherExt);

        untrusted.certFile = dir + "/self.pem";
        untrusted.keyFile = dir + "/self.key";
        untrusted.caFile = untrusted.certFile;
        run("openssl req -x509 " + ec + " -keyout " + untrusted.keyFile + " -out " + untrusted.certFile +
            " -days 3 -subj '/CN=127.0.0.1' -addext 'subjectAltName=IP:127.0.0.1,DNS:localhost'");
    }

    ~Pki()
    {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

const Pki& pki()
{
    static Pki instance;
    return instance;
}

}  // namespace

const TlsFiles& trustedTls()
{
    return pki().trusted;
}
const TlsFiles& wrongHostTls()
{
    return pki().wrongHost;
}
const TlsFiles& untrustedTls()
{
    return pki().untrusted;
}

}  // namespace testsupport
