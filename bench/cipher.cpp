// The save cipher beside OpenSSL's AES-256-CBC on the same bytes. Each iteration runs ours
// and then OpenSSL's, so both meet the same load on a shared machine; a row's time is ours,
// and its counters give OpenSSL's speed and how many times longer ours took.
// Arguments: our block size in bytes (32 as the save file uses, 16 for a like-for-like
// comparison with AES), the text length (a mid-game save is about 4 KiB), and the path
// (0: the lookup tables, as a processor without AES instructions runs; 1: the fastest this
// processor has).
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

#include "core/Utilities/Orvell/Encryption/Rijndael.h"

namespace {

using namespace Utilities::Orvell::Encryption;
using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

Bytes Pattern(std::size_t count, std::uint32_t seed) {
    Bytes bytes(count);
    for (auto& byte : bytes) {
        seed = seed * 1664525u + 1013904223u;
        byte = std::uint8_t(seed >> 24);
    }
    return bytes;
}

const Bytes& Key() {
    static const Bytes key = Pattern(32, 1);
    return key;
}

Bytes OpenSsl(bool encrypt, std::span<const std::uint8_t> iv, std::span<const std::uint8_t> input) {
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    Bytes out(input.size() + 16);
    int length = 0, tail = 0;
    EVP_CipherInit_ex(context, EVP_aes_256_cbc(), nullptr, Key().data(), iv.data(), encrypt ? 1 : 0);
    EVP_CipherUpdate(context, out.data(), &length, input.data(), int(input.size()));
    EVP_CipherFinal_ex(context, out.data() + length, &tail);
    EVP_CIPHER_CTX_free(context);
    out.resize(std::size_t(length + tail));
    return out;
}

// Times ours and theirs by turns; reports ours as the benchmark's time.
template <class Ours, class Theirs>
void SideBySide(benchmark::State& state, std::size_t bytes, Ours ours, Theirs theirs) {
    double oursSeconds = 0, theirsSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(ours());
        const auto middle = Clock::now();
        benchmark::DoNotOptimize(theirs());
        const auto end = Clock::now();
        const double mine = std::chrono::duration<double>(middle - start).count();
        oursSeconds += mine;
        theirsSeconds += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(mine);
    }
    const double total = double(bytes) * double(state.iterations());
    state.SetBytesProcessed(std::int64_t(total));
    state.counters["openssl_bytes_per_second"] =
        benchmark::Counter(theirsSeconds > 0 ? total / theirsSeconds : 0, benchmark::Counter::kDefaults,
                           benchmark::Counter::kIs1024);
    state.counters["times_openssl"] = theirsSeconds > 0 ? oursSeconds / theirsSeconds : 0;
}

Rijndael Cipher(benchmark::State& state, std::size_t block) {
    return Rijndael(Key(), block, state.range(2) ? Rijndael::BestPath(block) : Rijndael::Path::Tables);
}

void BM_EncryptCbc(benchmark::State& state) {
    const std::size_t block = std::size_t(state.range(0));
    const Bytes plain = Pattern(std::size_t(state.range(1)), 2);
    const Bytes ourIv = Pattern(block, 3), theirIv = Pattern(16, 3);
    state.counters["aes_instructions"] = Cipher(state, block).path() == Rijndael::Path::ProcessorAes;
    SideBySide(
        state, plain.size(), [&] { return EncryptCbcPkcs7(Cipher(state, block), ourIv, plain); },
        [&] { return OpenSsl(true, theirIv, plain); });
}

void BM_DecryptCbc(benchmark::State& state) {
    const std::size_t block = std::size_t(state.range(0));
    const Bytes plain = Pattern(std::size_t(state.range(1)), 2);
    const Bytes ourIv = Pattern(block, 3), theirIv = Pattern(16, 3);
    const Bytes ours = EncryptCbcPkcs7(Rijndael(Key(), block), ourIv, plain);
    const Bytes theirs = OpenSsl(true, theirIv, plain);
    Bytes back;
    state.counters["aes_instructions"] = Cipher(state, block).path() == Rijndael::Path::ProcessorAes;
    SideBySide(
        state, plain.size(), [&] { return DecryptCbcPkcs7(Cipher(state, block), ourIv, ours, back); },
        [&] { return OpenSsl(false, theirIv, theirs); });
}

}  // namespace

BENCHMARK(BM_EncryptCbc)->ArgsProduct({{32, 16}, {4 << 10, 64 << 10}, {0, 1}})->UseManualTime();
BENCHMARK(BM_DecryptCbc)->ArgsProduct({{32, 16}, {4 << 10, 64 << 10}, {0, 1}})->UseManualTime();
