#pragma once
// A self-signed certificate for 127.0.0.1 with its private key, written as PEM files into a
// temporary folder that goes away with the object: what a TLS loopback server presents and
// what its clients are told to trust.
#include <filesystem>

namespace testsupport {

class TestCertificate {
public:
    TestCertificate();
    ~TestCertificate();
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    const std::filesystem::path& certificateFile() const { return certificate_; }
    const std::filesystem::path& keyFile() const { return key_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path certificate_;
    std::filesystem::path key_;
};

}  // namespace testsupport
