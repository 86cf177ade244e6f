/*
 * Hashes the bytes with a single OpenSSL call and prints each of the 16 digest bytes as two
 * digits, so that 10 becomes "0a"; a failed call throws.
 */
#include "base/md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace tess {

std::string md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("this system's crypto library offers no MD5");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace tess
