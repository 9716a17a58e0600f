// Block decompression: output throughput (bytes per second of decoded
// output) on a 1 MB picture-like bitmap, from the bare stream and through the
// picture-file framing, beside a plain memory copy of the same bytes; and the
// encoder's speed. The compression ratio is reported as a counter.
//
// With VELMORA_PICTURE_OUT=FILE in the environment the bitmap is also written
// to FILE (bench/compare_decompress.sh uses it to compare with gzip).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/block_decoder.h"
#include "engine/block_encoder.h"
#include "engine/vlr_file.h"
#include "tests/support/picture_like_data.h"

namespace velmora {
namespace {

const std::vector<uint8_t>& Picture() {
    static const std::vector<uint8_t> data = [] {
        std::vector<uint8_t> d = testing::PictureLikeData(1024, 1024 - 2);  // about 1 MB
        if (const char* out = std::getenv("VELMORA_PICTURE_OUT")) {
            std::ofstream(out, std::ios::binary)
                .write(reinterpret_cast<const char*>(d.data()),
                       static_cast<std::streamsize>(d.size()));
        }
        return d;
    }();
    return data;
}

const EncodedStream& Stream() {
    static const EncodedStream stream = [] {
        auto encoder = std::make_unique<BlockEncoder>();
        return encoder->Encode(Picture().data(), Picture().size());
    }();
    return stream;
}

const std::vector<uint8_t>& VlrFile() {
    static const std::vector<uint8_t> file = FrameVlrBlocks(Stream());
    return file;
}

void BM_DecompressStream(benchmark::State& state) {
    const auto& stream = Stream().bytes;
    std::vector<uint8_t> out(Picture().size() + 64);
    auto decoder = std::make_unique<BlockDecoder>();
    for (auto _ : state) {
        decoder->Start();
        size_t in = stream.size(), space = out.size();
        decoder->Decode(stream.data(), in, out.data(), space, true);
        benchmark::DoNotOptimize(out.data());
        if (out.size() - space != Picture().size()) state.SkipWithError("wrong output size");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Picture().size()));
    state.counters["ratio"] =
        static_cast<double>(stream.size()) / static_cast<double>(Picture().size());
}
BENCHMARK(BM_DecompressStream);

void BM_ExpandPictureFile(benchmark::State& state) {
    auto decoder = std::make_unique<BlockDecoder>();
    for (auto _ : state) {
        auto out = ExpandVlrBytes(*decoder, VlrFile().data(), VlrFile().size());
        benchmark::DoNotOptimize(out.data());
        if (out.size() != Picture().size()) state.SkipWithError("wrong output size");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Picture().size()));
    state.counters["ratio"] =
        static_cast<double>(VlrFile().size()) / static_cast<double>(Picture().size());
}
BENCHMARK(BM_ExpandPictureFile);

void BM_MemcpyBaseline(benchmark::State& state) {
    const auto& in = Picture();
    std::vector<uint8_t> out(in.size());
    for (auto _ : state) {
        std::memcpy(out.data(), in.data(), in.size());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}
BENCHMARK(BM_MemcpyBaseline);

void BM_Compress(benchmark::State& state) {
    auto encoder = std::make_unique<BlockEncoder>();
    for (auto _ : state) {
        auto stream = encoder->Encode(Picture().data(), Picture().size());
        benchmark::DoNotOptimize(stream.bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Picture().size()));
}
BENCHMARK(BM_Compress);

}  // namespace
}  // namespace velmora
