// Loading 1,000 files of 64 KiB from the HD pack (zstd-compressed, zstd over bytes that do not
// compress, and stored) against reading the same bytes from 1,000 loose files. Every iteration loads
// all 1,000.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "hd/bv_vfs.h"
#include "hd/bvpack.h"
#include "hd/pack_writer.h"
#include "platform/fs/bv_fs.h"

namespace {

// Compares load times for the same number of equally sized files from three packs and from a plain
// folder. One shared data set is built on first use, before the timed loop of whichever benchmark
// asks first, and is deleted at program exit. Each pack benchmark mounts its own pack and then
// runs the common loading loop; the loose-file one needs no mount, as its paths name real files.
constexpr int kFiles = 1000;
constexpr size_t kSize = 64 * 1024;

struct bench_data {
    std::string dir;
    std::vector<std::string> loose, packed, stored;
    bench_data() {
        char tmpl[] = "/tmp/bvpack_bench_XXXXXX";
        dir = mkdtemp(tmpl);
        bv_fs_mkdirs((dir + "/loose").c_str());
        // A fixed seed makes the contents, and so the compression work, the same on every run.
        std::mt19937 rng(7);
        std::vector<tw_file> zfiles, sfiles, rfiles;
        for (int i = 0; i < kFiles; ++i) {
            // Art-like bytes: runs of a few values, so zstd has something to do.
            std::string content(kSize, '\0');
            for (size_t k = 0; k < kSize;) {
                char v = static_cast<char>(rng() % 16);
                // Runs are 1 to 24 bytes long, and the inner loop also stops at kSize, so the last
                // run may be cut short.
                size_t run = 1 + rng() % 24;
                for (; run > 0 && k < kSize; --run) content[k++] = v;
            }
            std::string name = "texpack/tiles/f" + std::to_string(i) + ".bin";
            zfiles.push_back({name, content, true});
            // Bytes that do not compress, as PNG files are: zstd keeps them in raw blocks.
            std::string noise(kSize, '\0');
            for (char &c : noise) c = static_cast<char>(rng());
            rfiles.push_back({name, noise, true});
            // Same bytes as in the compressed pack with only the flag changed, so the difference
            // between those two results is the cost of compression alone.
            sfiles.push_back({name, content, false});
            std::string lp = dir + "/loose/f" + std::to_string(i) + ".bin";
            tw_write_file(lp, content);
            loose.push_back(lp);
            // All three packs use the same names, so this one list serves each of them and the
            // mounted pack decides which bytes are read.
            packed.push_back("bvp:" + name);
        }
        tw_write(dir + "/z.bvp", tw_build(zfiles));
        tw_write(dir + "/s.bvp", tw_build(sfiles));
        tw_write(dir + "/r.bvp", tw_build(rfiles));
    }
    ~bench_data() {
        // The pack is released before the folder that holds it is removed.
        bvpack_unmount();
        bv_fs_remove_tree(dir.c_str());
    }
};

bench_data &data() {
    static bench_data d;
    return d;
}

void load_all(benchmark::State &state, const std::vector<std::string> &paths) {
    for (auto _ : state) {
        for (const std::string &p : paths) {
            uint64_t size = 0;
            char *got = bv_vfs_load(p.c_str(), BVPACK_MAX_FILE_SIZE, &size);
            benchmark::DoNotOptimize(got);
            // The loaded buffer belongs to the caller; without this, each iteration would leak
            // about 64 MB.
            std::free(got);
        }
    }
    // Counts unpacked bytes, 65,536,000 per iteration, for every variant, so the reported rates
    // can be compared directly whatever the pack's size on disk.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kFiles * kSize);
}

void BM_pack_zstd(benchmark::State &state) {
    bvpack_mount((data().dir + "/z.bvp").c_str());
    load_all(state, data().packed);
}

void BM_pack_stored(benchmark::State &state) {
    bvpack_mount((data().dir + "/s.bvp").c_str());
    load_all(state, data().packed);
}

void BM_pack_zstd_incompressible(benchmark::State &state) {
    bvpack_mount((data().dir + "/r.bvp").c_str());
    load_all(state, data().packed);
}

void BM_loose_files(benchmark::State &state) {
    load_all(state, data().loose);
}

BENCHMARK(BM_pack_zstd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_pack_zstd_incompressible)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_pack_stored)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_loose_files)->Unit(benchmark::kMillisecond);

}  // namespace
