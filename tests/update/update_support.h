// Shared helpers of the update client tests: temp folders, openssl, the loopback test servers.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct test_server {
    std::string host;  // 127.0.0.1 or 127.0.0.2
    bool tls = false;
    int port = 0;
    int pid = -1;
    std::string root;  // folder it serves
    std::string log;   // request log
    std::string url(const std::string &path) const;
    std::vector<std::string> log_lines() const;
    void clear_log() const;
    int max_conn() const;    // most connections open at once since the last reset
    int max_active() const;  // most requests in progress at once since the last reset
    void reset() const;
};

struct test_world {
    std::string dir;       // this process's temp folder
    std::string ca;        // trusted test CA
    std::string other_ca;  // a CA that signed nothing of ours
    std::string sign_key;  // test manifest signing key (PEM)
    uint8_t key_x[32], key_y[32];
    test_server https1;  // https on 127.0.0.1 (allowed)
    test_server https2;  // https on 127.0.0.2 (not allowed)
    test_server http1;   // plain http on 127.0.0.1
};

// Starts everything once per test process; fails the test when a tool is missing.
test_world &world();
std::string make_temp_dir(const std::string &tag);
int run_program(const std::vector<std::string> &argv);
bool write_file(const std::string &path, const std::string &data);
std::string read_file(const std::string &path);
bool file_exists(const std::string &path);
// Signs data with the test key through the openssl command line; returns r||s as 128 hex digits.
std::string openssl_sign_hex(const std::string &data);
std::string sha256_hex(const std::string &data);
std::string random_bytes(size_t n, uint32_t seed);
