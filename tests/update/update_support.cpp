/*
 * Builds what the update tests run against: a temp folder with a test CA, a server certificate and
 * a signing key, plus three loopback servers. The first call to world() makes it all, later calls
 * return the same object, and an exit handler stops the servers and removes the folder. Keys and
 * signatures come from the openssl command line. The servers are child processes that report their
 * port through a file and their requests through a log, which the helpers read from disk.
 */
#include "update_support.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "update/bv_http.h"
#include "update/bv_manifest.h"
#include "update/bv_net.h"

extern char **environ;

// mkdtemp writes the final name over the X characters, so it needs a writable copy with a
// terminator. The result is empty when no folder could be made.
std::string make_temp_dir(const std::string &tag) {
    std::string t = "/tmp/bv_update_" + tag + "_XXXXXX";
    std::vector<char> buf(t.begin(), t.end());
    buf.push_back(0);
    if (!mkdtemp(buf.data())) return "";
    return buf.data();
}

// Starts the program without a shell, so arguments need no quoting, and without a PATH search, so
// argv[0] must be a full path. Its output is thrown away. The result is the exit code, or -1 when
// it did not start or was ended by a signal.
int run_program(const std::vector<std::string> &argv) {
    std::vector<char *> a;
    for (auto &s : argv) a.push_back(const_cast<char *>(s.c_str()));
    a.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    int rc = posix_spawn(&pid, a[0], &fa, nullptr, a.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) return -1;
    int st = 0;
    waitpid(pid, &st, 0);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

bool write_file(const std::string &path, const std::string &data) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(data.data(), (std::streamsize)data.size());
    return (bool)f;
}

// A file that cannot be opened gives an empty string, just like an empty file; file_exists tells
// the two apart.
std::string read_file(const std::string &path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

bool file_exists(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

std::string sha256_hex(const std::string &data) {
    uint8_t d[32];
    char hex[65];
    bv_sha256(data.data(), data.size(), d);
    bv_sha256_hex(d, hex);
    return hex;
}

std::string random_bytes(size_t n, uint32_t seed) {
    std::string s(n, '\0');
    // The same seed gives the same bytes in each run. The added 1 matters for seed 0: a zero state
    // would stay zero through the shifts below, and all the output with it.
    uint64_t x = seed * 0x9E3779B97F4A7C15ull + 1;
    for (size_t i = 0; i < n; i += 8) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        // Each round yields 8 bytes, lowest first, and the last round stops at n. For n = 10 the
        // second round writes 2.
        for (size_t j = 0; j < 8 && i + j < n; j++) s[i + j] = (char)(x >> (8 * j));
    }
    return s;
}

std::string test_server::url(const std::string &path) const {
    return std::string(tls ? "https://" : "http://") + host + ":" + std::to_string(port) + path;
}

std::vector<std::string> test_server::log_lines() const {
    std::vector<std::string> out;
    std::ifstream f(log);
    std::string line;
    while (std::getline(f, line)) out.push_back(line);
    return out;
}

void test_server::clear_log() const {
    write_file(log, "");
}

static std::string control(const test_server &s, const char *path) {
    // The control pages are fetched with plain curl so that the client under test is not involved.
    std::string out = s.root + "/../ctl_" + std::to_string(s.port) + ".txt";
    // The output name holds the port, so the servers' pages do not overwrite each other. Proxies
    // are switched off for every host, since the page is on loopback.
    std::vector<std::string> argv = {"/usr/bin/curl", "-s", "--noproxy", "*", "-o", out};
    // The server certificate is signed by the test CA, which curl does not know unless it is told.
    if (s.tls) {
        argv.push_back("--cacert");
        argv.push_back(world().ca);
    }
    argv.push_back(s.url(path));
    run_program(argv);
    return read_file(out);
}

int test_server::max_conn() const {
    std::string j = control(*this, "/_stats");
    size_t p = j.find("\"max_conn\":");
    // 11 is the length of the searched key with its quotes and colon, so atoi starts at the number
    // and stops behind it. A page without the key gives -1.
    return p == std::string::npos ? -1 : atoi(j.c_str() + p + 11);
}

int test_server::max_active() const {
    std::string j = control(*this, "/_stats");
    size_t p = j.find("\"max_active\":");
    return p == std::string::npos ? -1 : atoi(j.c_str() + p + 13);
}

void test_server::reset() const {
    control(*this, "/_reset");
}

// Starts one server process and waits until its port is known. Assertions need a function that
// returns void, so the result goes into s; a failed one leaves this function only, and the caller
// goes on.
static void start_server(test_world &w, test_server &s, const std::string &host, bool tls,
                         const std::string &tag) {
    s.host = host;
    s.tls = tls;
    s.root = w.dir + "/www";
    s.log = w.dir + "/log_" + tag + ".txt";
    std::string portfile = w.dir + "/port_" + tag;
    write_file(s.log, "");
    std::vector<std::string> argv = {
        BV_TEST_PYTHON, BV_TEST_SERVER_PY, "--bind", host,         "--root", s.root, "--log",
        s.log,          "--portfile",      portfile, "--lifetime", "900"};
    if (tls) {
        argv.insert(argv.end(), {"--cert", w.dir + "/server.pem", "--key", w.dir + "/server.key"});
    }
    std::vector<char *> a;
    for (auto &x : argv) a.push_back(const_cast<char *>(x.c_str()));
    a.push_back(nullptr);
    pid_t pid;
    ASSERT_EQ(posix_spawn(&pid, a[0], nullptr, nullptr, a.data(), environ), 0)
        << "cannot start " << BV_TEST_PYTHON;
    // Stored before the wait, so that stop_servers can end the process even when its port file
    // does not appear.
    s.pid = pid;
    // The server tells its port by writing this file. 200 rounds of 25 ms allow it about 5
    // seconds.
    for (int i = 0; i < 200 && !file_exists(portfile); i++) usleep(25000);
    ASSERT_TRUE(file_exists(portfile)) << "test server on " << host << " did not start";
    s.port = atoi(read_file(portfile).c_str());
}

static void stop_servers() {
    test_world &w = world();
    for (test_server *s : {&w.https1, &w.https2, &w.http1}) {
        // A server that was not started keeps pid -1, and kill with -1 would signal every process
        // this user may signal. Waiting after the signal collects the ended child.
        if (s->pid > 0) {
            kill(s->pid, SIGTERM);
            waitpid(s->pid, nullptr, 0);
            s->pid = -1;
        }
    }
    std::string d = w.dir;
    // The folder is deleted only when its path begins as make_temp_dir builds it, so a change to
    // that prefix has to be made in both places.
    if (!d.empty() && d.rfind("/tmp/bv_update_", 0) == 0) run_program({"/bin/rm", "-rf", d});
}

static std::string cert_config(const std::string &dir) {
    std::string cnf = dir + "/san.cnf";
    write_file(cnf, "basicConstraints=CA:FALSE\n"
                    "subjectAltName=IP:127.0.0.1,IP:127.0.0.2,DNS:localhost\n"
                    "extendedKeyUsage=serverAuth\n");
    return cnf;
}

// The steps build on each other: the CA signs the server certificate, and the TLS servers need
// that certificate and its key at their start. The first failed assertion in this function skips
// the rest.
static void make_world(test_world &w) {
    ASSERT_EQ(access(BV_TEST_PYTHON, X_OK), 0) << "python3 is needed (scripts/setup.sh installs it)";
    ASSERT_EQ(access(BV_TEST_OPENSSL, X_OK), 0) << "openssl is needed (scripts/setup.sh installs it)";
    ASSERT_EQ(access("/usr/bin/curl", X_OK), 0) << "curl is needed (scripts/setup.sh installs it)";
    w.dir = make_temp_dir("world");
    ASSERT_FALSE(w.dir.empty());
    mkdir((w.dir + "/www").c_str(), 0755);
    const std::string o = BV_TEST_OPENSSL, d = w.dir;
    // A test CA, a server certificate for the loopback names signed by it, an unrelated CA.
    for (const char *ca : {"ca", "other"}) {
        ASSERT_EQ(run_program({o, "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                               "-nodes", "-keyout", d + "/" + ca + ".key", "-out", d + "/" + ca + ".pem",
                               "-days", "2", "-subj", std::string("/CN=bv test ") + ca}),
                  0);
    }
    ASSERT_EQ(
        run_program({o, "req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                     "-keyout", d + "/server.key", "-out", d + "/server.csr", "-subj", "/CN=127.0.0.1"}),
        0);
    ASSERT_EQ(run_program({o, "x509", "-req", "-in", d + "/server.csr", "-CA", d + "/ca.pem", "-CAkey",
                           d + "/ca.key", "-CAcreateserial", "-out", d + "/server.pem", "-days", "2",
                           "-extfile", cert_config(d)}),
              0);
    w.ca = d + "/ca.pem";
    w.other_ca = d + "/other.pem";
    // The manifest signing key and its public point.
    w.sign_key = d + "/sign.key";
    ASSERT_EQ(run_program({o, "ecparam", "-name", "prime256v1", "-genkey", "-noout", "-out", w.sign_key}), 0);
    ASSERT_EQ(
        run_program({o, "ec", "-in", w.sign_key, "-pubout", "-outform", "DER", "-out", d + "/sign.pub.der"}),
        0);
    std::string der = read_file(d + "/sign.pub.der");
    ASSERT_GE(der.size(), 65u);
    // The DER form of a P-256 public key ends with the uncompressed point: the byte 0x04, then 32
    // bytes of X and 32 of Y. The last 65 bytes are therefore enough, without parsing what
    // precedes them.
    std::string pt = der.substr(der.size() - 65);
    ASSERT_EQ((uint8_t)pt[0], 0x04);
    memcpy(w.key_x, pt.data() + 1, 32);
    memcpy(w.key_y, pt.data() + 33, 32);

    // A proxy set in the developer's shell would otherwise catch requests meant for the loopback
    // servers.
    for (const char *v : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        unsetenv(v);
    setenv("BV_TEST_CA_FILE", w.ca.c_str(), 1);
    start_server(w, w.https1, "127.0.0.1", true, "a");
    start_server(w, w.https2, "127.0.0.2", true, "b");
    start_server(w, w.http1, "127.0.0.1", false, "c");
    atexit(stop_servers);
}

test_world &world() {
    static test_world w;
    static bool made = false;
    if (!made) {
        // Set before the work starts, so a set-up that failed is not tried again and later callers
        // get the world as far as it was filled.
        made = true;
        make_world(w);
    }
    return w;
}

// Reads one DER INTEGER into 32 big-endian bytes.
static bool der_int(const std::string &der, size_t *p, uint8_t out[32]) {
    // On success p stands behind the integer, so two calls in a row read r and then s. The length
    // is taken as a single byte.
    if (*p + 2 > der.size() || der[*p] != 0x02) return false;
    size_t len = (uint8_t)der[*p + 1];
    *p += 2;
    if (*p + len > der.size()) return false;
    // DER puts a zero byte before a value whose top bit is set and drops needless leading zeros. A
    // 33-byte value loses its zero below, and a 31-byte one is written from out + 1 behind one
    // zero byte.
    std::string v = der.substr(*p, len);
    *p += len;
    while (v.size() > 32 && v[0] == 0) v.erase(0, 1);
    if (v.size() > 32) return false;
    memset(out, 0, 32);
    memcpy(out + 32 - v.size(), v.data(), v.size());
    return true;
}

std::string openssl_sign_hex(const std::string &data) {
    test_world &w = world();
    std::string in = w.dir + "/to_sign.bin", out = w.dir + "/sig.der";
    write_file(in, data);
    if (run_program({BV_TEST_OPENSSL, "dgst", "-sha256", "-sign", w.sign_key, "-out", out, in}) != 0)
        return "";
    std::string der = read_file(out);
    if (der.size() < 8 || der[0] != 0x30) return "";
    // Skips the sequence tag and a one-byte length. One byte is enough because two integers of at
    // most 35 bytes each make 70, below the 128 at which DER needs a longer form.
    size_t p = 2;
    uint8_t rs[64];
    if (!der_int(der, &p, rs) || !der_int(der, &p, rs + 32)) return "";
    char hex[129];
    // Each call writes two digits and a terminator, which the next call overwrites; the last one
    // ends the string at 128 digits.
    for (int i = 0; i < 64; i++) snprintf(hex + 2 * i, 3, "%02x", rs[i]);
    return hex;
}
