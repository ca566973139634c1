// Throughput of the update client's download against the curl command line, both fetching the
// same 256 MiB file from a loopback HTTPS server.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "update/bv_download.h"
#include "../update_support.h"
#include "update/bv_net.h"

// POSIX leaves this declaration to the program; posix_spawn in setup passes it on as the server's
// environment.
extern char **environ;

namespace {
// 268435456 bytes. setup writes whole 1 MiB buffers, so this has to stay a multiple of 1 MiB, and
// the 256.0 in BM_bv_download's counter has to follow it.
const int64_t kSize = 256ll << 20;
std::string g_dir, g_url, g_sha, g_ca;
// Stays -1 until the spawn. stop signals only a positive pid, because kill with -1 would reach
// every process this user may signal.
pid_t g_server = -1;

// Runs through atexit, so it also cleans up when setup fails halfway. The server is reaped before
// its folder is deleted.
void stop() {
    if (g_server > 0) {
        kill(g_server, SIGTERM);
        waitpid(g_server, nullptr, 0);
    }
    // Only a path with this prefix reaches rm -rf; an empty g_dir deletes nothing.
    if (g_dir.rfind("/tmp/bv_update_bench_", 0) == 0) run_program({"/bin/rm", "-rf", g_dir});
}

bool setup() {
    g_dir = make_temp_dir("bench");
    if (g_dir.empty()) return false;
    // Registered as soon as the folder exists, so every later failure still removes it.
    atexit(stop);
    std::string o = BV_TEST_OPENSSL, d = g_dir;
    mkdir((d + "/www").c_str(), 0755);
    std::ofstream(d + "/san.cnf") << "subjectAltName=IP:127.0.0.1\n";
    // The clients connect by address, hence the IP in subjectAltName. Being self-signed, the
    // certificate serves both as the server's own and as the CA file given to the clients.
    if (run_program({o, "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                     "-keyout", d + "/k.pem", "-out", d + "/c.pem", "-days", "1", "-subj", "/CN=127.0.0.1",
                     "-addext", "subjectAltName=IP:127.0.0.1"}) != 0)
        return false;
    g_ca = d + "/c.pem";
    // Incompressible content, made once.
    {
        std::vector<char> buf(1 << 20);
        uint64_t x = 88172645463325252ull;
        FILE *f = fopen((d + "/www/big.bin").c_str(), "wb");
        uint8_t digest[32];
        bv_sha256_ctx ctx;
        bv_sha256_init(&ctx);
        for (int64_t done = 0; done < kSize; done += (int64_t)buf.size()) {
            // Each round fills 131072 words of 8 bytes. x carries on from one buffer to the next,
            // and its fixed start gives the same content on every run.
            for (size_t i = 0; i < buf.size(); i += 8) {
                x ^= x << 13;
                x ^= x >> 7;
                x ^= x << 17;
                memcpy(&buf[i], &x, 8);
            }
            fwrite(buf.data(), 1, buf.size(), f);
            bv_sha256_update(ctx, buf.data(), buf.size());
        }
        fclose(f);
        bv_sha256_final(&ctx, digest);
        char hex[65];
        bv_sha256_hex(digest, hex);
        g_sha = hex;
    }
    std::string portfile = d + "/port";
    std::vector<std::string> argv = {BV_TEST_PYTHON, BV_TEST_SERVER_PY, "--bind",     "127.0.0.1",
                                     "--root",       d + "/www",        "--log",      "/dev/null",
                                     "--portfile",   portfile,          "--cert",     d + "/c.pem",
                                     "--key",        d + "/k.pem",      "--lifetime", "600"};
    // These pointers borrow the strings of argv, which must stay unchanged until posix_spawn
    // returns. The closing null ends the list.
    std::vector<char *> a;
    for (auto &s : argv) a.push_back(const_cast<char *>(s.c_str()));
    a.push_back(nullptr);
    if (posix_spawn(&g_server, a[0], nullptr, nullptr, a.data(), environ) != 0) return false;
    // The port is learned from this file, awaited for at most 200 x 25 ms = 5 s. If it is absent
    // or holds no number, port ends as 0 and setup fails.
    for (int i = 0; i < 200 && access(portfile.c_str(), F_OK) != 0; i++) usleep(25000);
    std::ifstream pf(portfile);
    int port = 0;
    pf >> port;
    if (!port) return false;
    g_url = "https://127.0.0.1:" + std::to_string(port) + "/big.bin";
    // A proxy named in the environment could take the loopback requests elsewhere; curl is also
    // told --noproxy.
    for (const char *v : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        unsetenv(v);
    setenv("BV_TEST_CA_FILE", g_ca.c_str(), 1);
    bv_net_init(0);
    return true;
}

// Each round starts a new curl process, so its start-up and TLS handshake are part of the measured
// time.
void BM_curl_cli(benchmark::State &state) {
    std::string out = g_dir + "/curl.bin";
    for (auto _ : state) {
        if (run_program({"/usr/bin/curl", "-s", "--noproxy", "*", "--cacert", g_ca, "-o", out, g_url}) != 0)
            state.SkipWithError("curl failed");
        unlink(out.c_str());
    }
    state.SetBytesProcessed(state.iterations() * kSize);
}

// Measures two things: the benchmark's own time covers the whole bv_download call, verification
// included, while the watcher thread times the transfer alone.
void BM_bv_download(benchmark::State &state) {
    bv_download_part p{};
    snprintf(p.url, sizeof p.url, "%s", g_url.c_str());
    p.size = kSize;
    snprintf(p.sha256, sizeof p.sha256, "%s", g_sha.c_str());
    std::string dest = g_dir + "/out/big.bin";
    BvTask task;
    bv_task_init(&task);
    double transfer_s = 0;
    for (auto _ : state) {
        // A finished download leaves its phase at "Verifying"; without the reset the next watcher
        // could stop at once and count almost no time.
        bv_task_reset(&task);
        // The transfer phase ends when verification starts.
        std::atomic<bool> over{false};
        auto t0 = std::chrono::steady_clock::now();
        std::thread watch([&] {
            // Polling every 500 microseconds makes the measured end slightly late. transfer_s
            // needs no lock: the main thread reads it only after the join.
            while (!over) {
                BvTaskInfo i;
                bv_task_get(&task, &i);
                if (strcmp(i.phase, "Verifying") == 0) {
                    transfer_s +=
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                    return;
                }
                usleep(500);
            }
        });
        int ok = bv_download(&p, 1, kSize, g_sha.c_str(), dest.c_str(), &task, (int)state.range(0));
        // Set before the join, so that the watcher also ends when a download fails without
        // reaching verification.
        over = true;
        watch.join();
        if (!ok) state.SkipWithError(task.error);
        unlink(dest.c_str());
    }
    bv_task_free(&task);
    state.SetBytesProcessed(state.iterations() * kSize);
    // Mean over all rounds: 3 rounds with 1.5 s of transfer in total give 768 / 1.5 = 512 MiB/s.
    // It is 0 when no verification was seen.
    state.counters["transfer_MiB_per_s"] = transfer_s > 0 ? state.iterations() * 256.0 / transfer_s : 0;
}
}  // namespace

// Real time is used because the work runs in another process or in worker threads, which the main
// thread's CPU time would miss.
BENCHMARK(BM_curl_cli)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_bv_download)
    ->Arg(1)
    ->Arg(2)
    ->Arg(6)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (!setup()) {
        fprintf(stderr, "[update] benchmark set-up failed\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
