// A small disc served to the machine model's hooks: an ISO track (MODE1/2352) with test files, and
// three audio tracks (one with a PREGAP, one with an in-file pregap).
#pragma once
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "disc/disc.h"
#include "disc/disc_fixture.h"
#include "machine/hle.h"
#include "machine/hle_cd.h"
#include "machine/hle_file.h"
#include "machine/hle_save.h"
#include "runtime/sh2.h"

// The multiplier alone repeats every 256 bytes, so i >> 9 adds one per 512 bytes to tell sectors
// apart. With seed 2, byte 0 is 2 and byte 2048 is 0 + 2 + 4 = 6, so a read from the wrong sector
// fails the compare.
inline std::vector<uint8_t> test_pattern(size_t n, uint8_t seed) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; i++) v[i] = (uint8_t)(i * 13 + seed + (i >> 9));
    return v;
}

// Data track of 60 sectors: FAD 150..209; track 2 PREGAP 210..359 then 360..459; track 3 in-file
// pregap 460..609 then 610..709; track 4 710..809.
struct machine_disc : testing::Test {
    std::string dir;
    std::vector<uint8_t> game = test_pattern(3000, 1), stage = test_pattern(5000, 2);
    void SetUp() override {
        sh2_test_reset();
        hle_machine_reset();
        hle_file_reset();
        hle_cd_reset();
        dir = tmp_dir("machine");
        // The order fixes the vrn ids, which count from 2: GAME.BIN is 2, ST011.MAP 3 and BAD.BIN
        // 8. Inserting or moving an entry breaks the tests that use these numbers.
        std::vector<iso_entry> files = {
            {"GAME.BIN;1", game},
            {"ST011.MAP;1", stage},
            {"Z0.BIN;1", {}},
            {"Z1.BIN;1", test_pattern(1, 3)},
            {"Z2048.BIN;1", test_pattern(2048, 4)},
            {"Z2049.BIN;1", test_pattern(2049, 5)},
            {"BAD.BIN;1", std::vector<uint8_t>(100, 1), 0, 100000},
        };
        write_bytes(dir + "/data.bin", wrap_2352(iso_build(files, "SYS QT-40712 V1.002", 60)));
        write_bytes(dir + "/t2.bin", std::vector<uint8_t>(100 * 2352, 2));
        // 250 sectors because this file holds its own pregap: 150 (two seconds at 75 per second)
        // plus 100 of sound. Track 2 covers the same span on the disc with only 100 in its file.
        write_bytes(dir + "/t3.bin", std::vector<uint8_t>(250 * 2352, 3));
        write_bytes(dir + "/t4.bin", std::vector<uint8_t>(100 * 2352, 4));
        write_text(dir + "/disc.cue",
                   "FILE data.bin BINARY\n TRACK 01 MODE1/2352\n  INDEX 01 00:00:00\n"
                   "FILE t2.bin BINARY\n TRACK 02 AUDIO\n  PREGAP 00:02:00\n  INDEX 01 00:00:00\n"
                   "FILE t3.bin BINARY\n TRACK 03 AUDIO\n  INDEX 00 00:00:00\n  INDEX 01 00:02:00\n"
                   "FILE t4.bin BINARY\n TRACK 04 AUDIO\n  INDEX 01 00:00:00\n");
        disc_image img;
        ASSERT_EQ(disc_open(&img, (dir + "/disc.cue").c_str()), 0);
        ASSERT_EQ(disc_read_root(&img), 0);
        hle_file_use_image(&img);
    }
    void TearDown() override {
        hle_file_close_disc();
        run("rm -rf '" + dir + "'");
    }
    static void put_name(uint32_t addr, const char *s) {
        // The terminating zero is written too, so a short name can replace a longer one at the
        // same address.
        size_t n = strlen(s) + 1;
        for (size_t i = 0; i < n; i++) hle_raw_wr(addr + (uint32_t)i, (uint8_t)s[i], 1);
    }
    // Calls a hook as the guest would and checks that it returns to PR.
    static sh2_ctx call(sh2_fn fn, uint32_t r4 = 0, uint32_t r5 = 0, uint32_t r6 = 0, uint32_t r7 = 0) {
        sh2_ctx c = {};
        // A marker in R0 lets a test see that a hook left the register alone, as k_vrn_close must.
        c.r[0] = 0xAAAAAAAAu;
        c.r[4] = r4;
        c.r[5] = r5;
        c.r[6] = r6;
        c.r[7] = r7;
        // R8 to R15 belong to the caller in the SH-2 calling convention, so a hook must hand them
        // back unchanged; each gets its own value to expose a swap.
        for (int i = 8; i < 16; i++) c.r[i] = 0x1000u + (uint32_t)i;
        c.pr = 0x06001234u;
        fn(&c);
        EXPECT_EQ(c.next, 0x06001234u);
        for (int i = 8; i < 16; i++) EXPECT_EQ(c.r[i], 0x1000u + (uint32_t)i);
        return c;
    }
};
