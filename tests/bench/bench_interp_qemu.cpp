// The interpreter beside qemu-sh4eb-static (a JIT) on the same work: the five compiled C test
// programs in their benchmark build (run() called in a loop by the start-up code; data and stack on
// pages apart from the code, so that neither executor pays for stores into code pages).
//
// The interpreter runs the 20-loop image per iteration; qemu runs the 1-loop and the 500-loop ELF,
// best of five each, and the difference gives its time for 499 loops without its start-up and
// translation. Both sides are measured in CPU time: the interpreter's thread, qemu's process. Each benchmark
// reports both rates in guest instructions per second and their ratio (interpreter / qemu); at exit the
// geometric mean of the ratios is printed.
#include <benchmark/benchmark.h>
#include <math.h>
#include <stdio.h>
#include <string.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "common/file_bytes.h"
#include "runtime/sh2.h"

extern uint64_t sh2_interp_steps;
void sh2_interpret_counted(sh2_ctx *c, uint32_t pc);

namespace {

constexpr uint32_t kLoad = 0x06004000;
constexpr uint32_t kResults = 0x06080000;

// qemu's time per loop, by program; measured once (the library calls a benchmark more than once).
std::map<std::string, double> g_qemu_per_loop;

// CPU time (user and system) of one qemu run of the ELF, best of five; negative when it fails. CPU
// time, not wall time: a loaded machine stretches wall time without slowing either executor.
double qemu_seconds(const std::string &elf) {
    double best = -1;
    for (int i = 0; i < 5; ++i) {
        pid_t pid = fork();
        if (pid < 0) return -1;
        if (pid == 0) {
            int null = open("/dev/null", O_WRONLY);
            if (null >= 0) dup2(null, 1);
            execl(SH2PROG_QEMU_PATH, SH2PROG_QEMU_PATH, elf.c_str(), (char *)nullptr);
            _exit(127);
        }
        int status = 0;
        rusage use{};
        if (wait4(pid, &status, 0, &use) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
        double t = (double)use.ru_utime.tv_sec + (double)use.ru_utime.tv_usec * 1e-6 +
                   (double)use.ru_stime.tv_sec + (double)use.ru_stime.tv_usec * 1e-6;
        if (best < 0 || t < best) best = t;
    }
    return best;
}

bool load(const std::string &path) {
    std::vector<uint8_t> image = file_bytes(path);
    if (image.empty() || image.size() > 0x70000) return false;
    sh2_test_reset();
    memcpy(sh2_wramh + (kLoad & 0xFFFFF), image.data(), image.size());
    sh2_overlay_loaded(path.c_str(), kLoad, (uint32_t)image.size());  // what a disc load reports
    return true;
}

bool run_once(sh2_ctx &c, void (*interp)(sh2_ctx *, uint32_t)) {
    c = {};
    c.r[4] = kResults;
    c.r[15] = 0x060FFF00;
    c.pr = SH2_SENTINEL_PR;
    interp(&c, kLoad);
    return c.next == SH2_SENTINEL_PR;
}

void BM_VersusQemu(benchmark::State &state, const char *name) {
    const std::string dir = SH2PROG_DIR, base = dir + "/" + name + ".paged";
    const int il = SH2PROG_BENCH_INTERP_LOOPS, ql = SH2PROG_BENCH_QEMU_LOOPS;
    if (!*SH2PROG_QEMU_PATH) {
        state.SkipWithError("qemu-sh4eb-static missing: run scripts/setup.sh");
        return;
    }
    if (!g_qemu_per_loop.count(name)) {
        double q1 = qemu_seconds(base + "1.qemu.elf"),
               qn = qemu_seconds(base + std::to_string(ql) + ".qemu.elf");
        if (q1 < 0 || qn < 0 || qn <= q1) {
            state.SkipWithError("qemu did not run the benchmark builds");
            return;
        }
        g_qemu_per_loop[name] = (qn - q1) / (ql - 1);
    }
    const double qemu_per_loop = g_qemu_per_loop[name];

    if (!load(base + std::to_string(il) + ".bin")) {
        state.SkipWithError("image missing: build the sh2prog_images target (SH-2 cross tools needed)");
        return;
    }
    sh2_ctx c;
    sh2_interp_steps = 0;
    if (!run_once(c, sh2_interpret_counted)) {
        state.SkipWithError("the program did not return to the host");
        return;
    }
    const double steps_per_loop = (double)sh2_interp_steps / il;  // crt0's share is below 0.5 %
    for (auto _ : state) {
        if (!run_once(c, sh2_interpret)) {
            state.SkipWithError("the program did not return to the host");
            return;
        }
        benchmark::DoNotOptimize(c.r[0]);
    }
    // Per-iteration CPU time, as the benchmark library measures it, is read back through a rate
    // counter: iterations / CPU time = the counter's rate.
    state.counters["interp_MIPS"] = benchmark::Counter(steps_per_loop * il * (double)state.iterations() / 1e6,
                                                       benchmark::Counter::kIsRate);
    state.counters["qemu_MIPS"] = steps_per_loop / qemu_per_loop / 1e6;
    state.counters["qemu_ms_per_loop"] = qemu_per_loop * 1e3;
    state.counters["guest_insns_per_loop"] = steps_per_loop;
}

// Reports as the console reporter does, and keeps each run's time per loop for the ratio: the
// median over repetitions (the aggregate rows - mean, median, deviation - are not runs).
class ratio_reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &r : runs) {
            if (r.error_occurred || r.iterations == 0 || r.run_type == Run::RT_Aggregate) continue;
            std::string prog = r.run_name.str();  // BM_VersusQemu/NAME
            prog = prog.substr(prog.find('/') + 1);
            prog = prog.substr(0, prog.find('/'));
            auto q = g_qemu_per_loop.find(prog);
            if (q == g_qemu_per_loop.end()) continue;
            double interp_per_loop =
                r.cpu_accumulated_time / (double)r.iterations / SH2PROG_BENCH_INTERP_LOOPS;
            samples[prog].push_back(q->second / interp_per_loop);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> ratios() const {
        std::map<std::string, double> out;
        for (auto [prog, v] : samples) {
            std::sort(v.begin(), v.end());
            const size_t n = v.size();
            out[prog] = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
        }
        return out;
    }
    std::map<std::string, std::vector<double>> samples;
};

BENCHMARK_CAPTURE(BM_VersusQemu, arith, "arith")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VersusQemu, control, "control")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VersusQemu, memory, "memory")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VersusQemu, recursion, "recursion")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VersusQemu, wide, "wide")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    ratio_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double log_sum = 0;
    int n = 0;
    for (const auto &[prog, ratio] : reporter.ratios()) {
        printf("interpreter / qemu  %-10s %.3fx\n", prog.c_str(), ratio);
        log_sum += log(ratio);
        ++n;
    }
    if (n) printf("interpreter / qemu  geometric mean of %d: %.3fx\n", n, exp(log_sum / n));
    benchmark::Shutdown();
    return 0;
}
