// Disc import of a 32,934-sector image against `sha256sum` plus `cp` of the same files, timed in
// the same run. The ratio counter is the figure to watch (at most 0.8).
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "disc/bv_disc.h"

namespace {

// Builds a one-track disc image in a temporary directory, then times its import and the shell
// baseline over the same files in one loop. The fixture owns the directory, and holds the cue path
// and the facts the import is given. Both durations are summed over the passes, and the ratio is
// taken from the sums, so the number of passes cancels out.
constexpr uint32_t SECTORS = 32934;

struct fixture {
    std::string dir, cue, digest;
    bv_disc_facts facts;
    fixture() {
        char tmpl[] = "/tmp/bvbench_import_XXXXXX";
        dir = mkdtemp(tmpl);
        // Incompressible sectors with the product code in the first.
        std::vector<uint8_t> sec(2352);
        FILE *fp = fopen((dir + "/game.bin").c_str(), "wb");
        uint64_t x = 0x9E3779B97F4A7C15ull;
        for (uint32_t s = 0; s < SECTORS; s++) {
            for (size_t i = 0; i < sec.size(); i += 8) {
                // One 64-bit xorshift step per 8 bytes: 2352 / 8 = 294 steps fill a sector
                // exactly. The seed must not be zero, as zero only ever yields zero.
                x ^= x << 13, x ^= x >> 7, x ^= x << 17;
                memcpy(&sec[i], &x, 8);
            }
            // In a raw MODE1/2352 sector the user data starts after 12 sync and 4 header bytes,
            // hence offset 16.
            if (s == 0) memcpy(&sec[16], "QT-40712 V1.002", 15);
            fwrite(sec.data(), 1, sec.size(), fp);
        }
        fclose(fp);
        cue = dir + "/game.cue";
        fp = fopen(cue.c_str(), "w");
        fputs("FILE \"game.bin\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n", fp);
        fclose(fp);
        disc_image img;
        char hex[65] = {};
        if (disc_open(&img, cue.c_str()) == 0) {
            bv_disc_data_sha256(&img, &img.tracks[0], hex);
            disc_close(&img);
        }
        digest = hex;
        // The digest is assigned before its c_str() is taken, as a later assignment could move the
        // characters.
        facts = {"QT-40712", "V1.002", SECTORS, digest.c_str(), nullptr, 0};
    }
    ~fixture() { (void)system(("rm -rf '" + dir + "'").c_str()); }
};

double seconds_of(const std::string &cmd) {
    auto t0 = std::chrono::steady_clock::now();
    if (system(cmd.c_str()) != 0) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_DiscImportAgainstShaSumAndCopy(benchmark::State &state) {
    static fixture f;
    std::string out = f.dir + "/out", datos = f.dir + "/datos";
    double import_s = 0, base_s = 0;
    int n = 0;
    for (auto _ : state) {
        // Clearing the last pass's output is not timed. Only out is made again, because cp needs
        // it as a directory.
        state.PauseTiming();
        (void)system(("rm -rf '" + out + "' '" + datos + "' && mkdir '" + out + "'").c_str());
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        int32_t rc = bv_disc_import_ex(f.cue.c_str(), datos.c_str(), nullptr, nullptr, nullptr, &f.facts);
        import_s += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (rc != 0) state.SkipWithError("import failed");
        base_s += seconds_of("sha256sum '" + f.dir + "/game.bin' >/dev/null && cp '" + f.dir +
                             "/game.bin' '" + f.cue + "' '" + out + "/'");
        n++;
    }
    state.counters["import_ms"] = import_s * 1000 / n;
    state.counters["sha256sum_cp_ms"] = base_s * 1000 / n;
    state.counters["ratio"] = import_s / base_s;
}
BENCHMARK(BM_DiscImportAgainstShaSumAndCopy)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
