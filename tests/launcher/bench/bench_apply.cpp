// Applying a game update against the plain tools: staging and applying a 600 MiB update of 2,000
// files (half of them replacing installed ones) from a local package, against tar xzf of it plus
// cp -a of the replaced files to a backup folder and of the new files over the install; and a local
// HD pack install of 2 GiB against cp. Run by hand; each pair reports real time per iteration.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "launcher/core/options.h"
#include "launcher/update/update_ops.h"
#include "platform/fs/bv_fs.h"
#include "update/bv_stage.h"

extern char **environ;

namespace {

std::string g_root;

int run(const std::vector<std::string> &argv, const char *cwd = nullptr) {
    std::vector<char *> a;
    for (auto &s : argv) a.push_back(const_cast<char *>(s.c_str()));
    a.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    if (cwd) posix_spawn_file_actions_addchdir_np(&fa, cwd);
    pid_t pid;
    int rc = posix_spawn(&pid, a[0], &fa, nullptr, a.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) return -1;
    int st = 0;
    waitpid(pid, &st, 0);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

void write_bytes(const std::string &path, size_t size, uint32_t seed) {
    std::string dir = path.substr(0, path.rfind('/'));
    bv_fs_mkdirs(dir.c_str());
    FILE *f = std::fopen(path.c_str(), "wb");
    std::vector<uint32_t> buf(1 << 16);
    uint64_t x = seed * 0x9E3779B97F4A7C15ull + 1;
    for (size_t done = 0; done < size;) {
        for (auto &w : buf) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            // Half-compressible bytes, as program files are.
            w = static_cast<uint32_t>(x) & 0x0F0F0F0Fu;
        }
        size_t n = std::min(size - done, buf.size() * 4);
        std::fwrite(buf.data(), 1, n, f);
        done += n;
    }
    std::fclose(f);
}

constexpr int kFiles = 2000;
constexpr size_t kFileSize = 300u << 10;

std::string name(int i) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "d%d/f%d", i % 20, i);
    return buf;
}

// The package (made once) and a fresh install holding the first half of its files.
const std::string &package() {
    static std::string p;
    if (!p.empty()) return p;
    std::string src = g_root + "/src";
    for (int i = 0; i < kFiles; i++)
        write_bytes(src + "/" + name(i), kFileSize, static_cast<uint32_t>(i + 1));
    write_bytes(src + "/brimvale", 4096, 7);
    p = g_root + "/package.tar.gz";
    run({"/usr/bin/tar", "czf", p, "-C", src, "."});
    return p;
}

std::string fresh_install() {
    std::string inst = g_root + "/inst";
    bv_fs_remove_tree(inst.c_str());
    for (int i = 0; i < kFiles / 2; i++)
        write_bytes(inst + "/" + name(i), kFileSize, static_cast<uint32_t>(9000 + i));
    write_bytes(inst + "/brimvale", 4096, 8);
    FILE *f = std::fopen((inst + "/version.json").c_str(), "wb");
    std::fputs("{\"game\":\"0.1.0\",\"pack\":null}\n", f);
    std::fclose(f);
    run({"/bin/sync"});
    return inst;
}

void BM_StageAndApply(benchmark::State &state) {
    const std::string &pkg = package();
    g_opt.prueba = true;
    for (auto _ : state) {
        state.PauseTiming();
        std::string inst = fresh_install();
        bv_fs_mkdirs((inst + "/update").c_str());
        bv_fs_copy(pkg.c_str(), (inst + "/update/package.tar.gz").c_str());
        state.ResumeTiming();
        bv_unpack_package((inst + "/update").c_str());
        std::string origen = inst + "/update/staging";
        std::vector<std::string> a = {"BVLauncher", "--aplicar", "--origen",  origen,
                                      "--carpeta",  inst,        "--version", "0.2.0"};
        std::vector<char *> argv;
        for (auto &s : a) argv.push_back(s.data());
        if (RunApplyHelper(static_cast<int>(argv.size()), argv.data()) != 0)
            state.SkipWithError("apply failed");
    }
}

void BM_TarAndCp(benchmark::State &state) {
    const std::string &pkg = package();
    for (auto _ : state) {
        state.PauseTiming();
        std::string inst = fresh_install();
        std::string staging = inst + "/update/staging";
        bv_fs_mkdirs(staging.c_str());
        state.ResumeTiming();
        run({"/usr/bin/tar", "xzf", pkg, "-C", staging});
        // The replaced files to a backup folder, then the whole new build over the install.
        std::string backup = inst + "/update/backup";
        bv_fs_mkdirs(backup.c_str());
        std::vector<std::string> cp = {"/bin/cp", "-a", "--parents"};
        for (int i = 0; i < kFiles / 2; i++) cp.push_back(name(i));
        cp.push_back(backup);
        run(cp, inst.c_str());
        run({"/bin/cp", "-a", staging + "/.", inst});
    }
}

void BM_InstallPackFromFile(benchmark::State &state) {
    std::string src = g_root + "/big.bvp";
    if (!bv_fs_exists(src.c_str())) {
        write_bytes(src, 2ull << 30, 3);
        // A pack header: the magic, format 1 and a content version.
        FILE *f = std::fopen(src.c_str(), "r+b");
        unsigned char h[12] = {'B', 'V', 'P', 'K', 1, 0, 0, 0, 5, 0, 0, 0};
        std::fwrite(h, 1, sizeof h, f);
        std::fclose(f);
    }
    std::string inst = g_root + "/pinst";
    bv_fs_mkdirs(inst.c_str());
    BvTask task;
    bv_task_init(&task);
    for (auto _ : state) {
        bv_task_reset(&task);
        if (!InstallPackFromFile(src, inst, &task)) state.SkipWithError("copy failed");
    }
    bv_task_free(&task);
}

void BM_CpPack(benchmark::State &state) {
    std::string src = g_root + "/big.bvp";
    for (auto _ : state) run({"/bin/cp", src, g_root + "/pinst/cp.bvp"});
}

}  // namespace

BENCHMARK(BM_StageAndApply)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_TarAndCp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_InstallPackFromFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_CpPack)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char **argv) {
    char tmpl[] = "/tmp/bv_bench_apply_XXXXXX";
    g_root = mkdtemp(tmpl);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    bv_fs_remove_tree(g_root.c_str());
    return 0;
}
