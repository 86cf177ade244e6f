/*
 * Makes, hashes, compares and stores secrets with the help of OpenSSL. Random bytes and hashes
 * leave as lowercase hexadecimal text, and a failure to make, hash or store one throws, so no
 * caller goes on with a blank value.
 */
#include "server/secrets.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unistd.h>

#include "base/files.h"

namespace tess::server {
namespace {

std::string hex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

// Writes a file beside the target, flushes it to disk and then renames it, so a crash cannot leave
// a half-written secret under the final name. A short write counts as a failure.
void writeOwnerOnly(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    const std::string beside = file.string() + ".new";
    const int descriptor = open(beside.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0600);
    const bool written =
        descriptor >= 0 && write(descriptor, text.data(), text.size()) == std::ssize(text) && fsync(descriptor) == 0;
    if (descriptor >= 0) close(descriptor);
    if (!written) throw std::runtime_error("cannot write " + file.string());
    std::filesystem::rename(beside, file);
}

}  // namespace

std::string randomSecret() {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("the system gives no random bytes");
    return hex(bytes);
}

std::string slowHash(std::string_view credential, std::string_view salt, int cost) {
    // scrypt needs about 128 * kBlockSize * 2^cost bytes: 16 MiB at cost 14 and 512 MiB at 19.
    // Cost 20 comes out just above the limit of 1 GiB and throws.
    constexpr uint64_t kBlockSize = 8, kLanes = 1, kMostMemory = 1 << 30;
    unsigned char hash[32];
    if (EVP_PBE_scrypt(credential.data(), credential.size(), reinterpret_cast<const unsigned char*>(salt.data()),
                       salt.size(), uint64_t{1} << cost, kBlockSize, kLanes, kMostMemory, hash, sizeof hash) != 1)
        throw std::runtime_error("cannot hash a credential");
    return hex(hash);
}

bool sameSecret(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string secretKeptIn(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) writeOwnerOnly(file, randomSecret() + "\n");
    const std::string text = readFile(file).value_or("");
    // Cuts off the line end that was written with the secret. A file that cannot be read gives
    // empty text and is refused below.
    const std::string secret = text.substr(0, text.find_first_of(" \r\n"));
    if (secret.empty()) throw std::runtime_error("cannot read a key from " + file.string());
    return secret;
}

}  // namespace tess::server
