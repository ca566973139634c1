// Program copy against cp -a of the same setup folder (600 MiB: large files and 2,000 small licence
// files), and the unpacking of a game update with its checks against a bare tar xzf of the same
// 300 MiB package. Run by hand; each pair reports real time per iteration.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "launcher/core/program_copy.h"
#include "platform/fs/bv_fs.h"
#include "update/bv_stage.h"

// Times four jobs over generated trees kept in one scratch folder: a program copy, cp -a, a
// package unpack and tar xzf. The first benchmark to need a tree builds it before its timed loop,
// and its rival then reads the same files. Inside the loops the clock is paused while the last
// output is deleted, so each iteration writes to a fresh place. The scratch folder must exist
// before the benchmarks run and is removed after them.
extern char **environ;

namespace {

std::string g_root;

// posix_spawn does not search PATH, so argv[0] has to be a full path. Returns the child's exit
// code, or -1 if it could not be started or was ended by a signal.
int run(const std::vector<std::string> &argv) {
    std::vector<char *> a;
    for (auto &s : argv) a.push_back(const_cast<char *>(s.c_str()));
    a.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, a[0], nullptr, nullptr, a.data(), environ) != 0) return -1;
    int st = 0;
    waitpid(pid, &st, 0);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

void write_bytes(const std::string &path, size_t size, uint32_t seed, bool compressible) {
    std::string dir = path.substr(0, path.rfind('/'));
    bv_fs_mkdirs(dir.c_str());
    FILE *f = std::fopen(path.c_str(), "wb");
    std::vector<uint32_t> buf(1 << 18);
    // The seed fixes the bytes, so a file comes out the same on every run. The xorshift state must
    // not be zero, or it would stay zero.
    uint64_t x = seed * 0x9E3779B97F4A7C15ull + 1;
    for (size_t done = 0; done < size;) {
        for (auto &w : buf) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            // Compressible bytes run from 0x41 to 0x44, two random bits in each; the others take
            // the low 32 bits of the state, which gzip can hardly shrink.
            w = compressible ? static_cast<uint32_t>(0x41414141u + (x & 0x03030303u))
                             : static_cast<uint32_t>(x);
        }
        // The last chunk is cut to fit: 2048 bytes write only the start of the 1 MiB buffer.
        size_t n = std::min(size - done, buf.size() * 4);
        std::fwrite(buf.data(), 1, n, f);
        done += n;
    }
    std::fclose(f);
}

const std::string &setup_dir() {
    static std::string s;
    if (!s.empty()) return s;
    s = g_root + "/setup";
    write_bytes(s + "/brimvale", 380u << 20, 1, false);
    write_bytes(s + "/BVLauncher", 120u << 20, 2, false);
    write_bytes(s + "/lib/libbig.so.1", 60u << 20, 3, false);
    write_bytes(s + "/lib/libsmall.so.2", 38u << 20, 4, false);
    // Sizes cycle through seven steps from 1024 to 2824 bytes, spread over 40 folders.
    for (int i = 0; i < 2000; i++)
        write_bytes(s + "/LICENSES/p" + std::to_string(i % 40) + "/l" + std::to_string(i) + ".txt",
                    1024 + static_cast<size_t>(i % 7) * 300, static_cast<uint32_t>(i + 10), true);
    return s;
}

void BM_CopyProgramFiles(benchmark::State &state) {
    const std::string &s = setup_dir();
    std::string dest = g_root + "/copy_dest";
    BvTask task;
    bv_task_init(&task);
    for (auto _ : state) {
        state.PauseTiming();
        bv_fs_remove_tree(dest.c_str());
        bv_task_reset(&task);
        state.ResumeTiming();
        if (!CopyProgramFilesFrom(s, dest, &task)) state.SkipWithError("copy failed");
    }
    bv_task_free(&task);
}

void BM_CpA(benchmark::State &state) {
    const std::string &s = setup_dir();
    std::string dest = g_root + "/cp_dest";
    for (auto _ : state) {
        state.PauseTiming();
        // If dest were left in place, cp would put the copy inside it as dest/setup.
        bv_fs_remove_tree(dest.c_str());
        state.ResumeTiming();
        if (run({"/bin/cp", "-a", s, dest}) != 0) state.SkipWithError("cp failed");
    }
}

const std::string &package() {
    static std::string p;
    if (!p.empty()) return p;
    std::string src = g_root + "/pkg_src/release";
    write_bytes(src + "/brimvale", 150u << 20, 5, false);
    write_bytes(src + "/BVLauncher", 60u << 20, 6, false);
    write_bytes(src + "/data.bin", 90u << 20, 7, true);
    for (int i = 0; i < 500; i++)
        write_bytes(src + "/LICENSES/l" + std::to_string(i) + ".txt", 2048, static_cast<uint32_t>(i + 99),
                    true);
    p = g_root + "/package.tar.gz";
    run({"/usr/bin/tar", "czf", p, "-C", g_root + "/pkg_src", "release"});
    return p;
}

void BM_UnpackChecked(benchmark::State &state) {
    const std::string &p = package();
    std::string update = g_root + "/stage/update";
    bv_fs_mkdirs(update.c_str());
    // link fails if the name is taken, so an earlier package is removed first. The hard link
    // avoids copying the archive; the copy is the fallback.
    bv_fs_remove((update + "/package.tar.gz").c_str());
    if (link(p.c_str(), (update + "/package.tar.gz").c_str()) != 0)
        bv_fs_copy(p.c_str(), (update + "/package.tar.gz").c_str());
    for (auto _ : state) {
        state.PauseTiming();
        bv_fs_remove_tree((update + "/staging").c_str());
        state.ResumeTiming();
        if (!bv_unpack_package(update.c_str())) state.SkipWithError("unpack failed");
    }
}

void BM_TarXzf(benchmark::State &state) {
    const std::string &p = package();
    std::string dest = g_root + "/tar_dest";
    for (auto _ : state) {
        state.PauseTiming();
        bv_fs_remove_tree(dest.c_str());
        // tar -C needs the folder to exist already.
        bv_fs_mkdirs(dest.c_str());
        state.ResumeTiming();
        if (run({"/usr/bin/tar", "xzf", p, "-C", dest}) != 0) state.SkipWithError("tar failed");
    }
}

// Real time is needed because cp and tar work in child processes, whose CPU time this process's
// own clock does not count.
BENCHMARK(BM_CopyProgramFiles)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_CpA)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_UnpackChecked)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_TarXzf)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace

int main(int argc, char **argv) {
    char tmpl[] = "/tmp/bv_bench_launcher_XXXXXX";
    // mkdtemp writes the final name into tmpl, so the array must be writable.
    if (!mkdtemp(tmpl)) return 1;
    g_root = tmpl;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bv_fs_remove_tree(g_root.c_str());
    return 0;
}
