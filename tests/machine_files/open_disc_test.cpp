// The start-up's disc open: the supported-disc check and the kernel check through the active table.
#include "disc/bv_disc.h"
#include "machine_files/machine_files.h"

namespace {

// The facts hold plain pointers to mods and, in one test, to the text of digest. Both are members,
// so they outlive every open, and TearDown withdraws the facts before they go.
struct OpenDisc : testing::Test {
    std::string dir, cue, digest;
    std::vector<uint8_t> kernel = test_pattern(4000, 9);
    // A hash of 0 means none is known yet; the entry with a null name ends the list.
    bv_module_fact mods[2] = {{"0KRNL.BIN", 0}, {nullptr, 0}};
    bv_disc_facts facts = {"QT-40712", "V1.002", 50, nullptr, mods, 0};
    void SetUp() override {
        sh2_test_reset();
        hle_machine_reset();
        dir = tmp_dir("open");
        std::vector<uint8_t> iso = iso_build({{"0KRNL.BIN;1", kernel}}, "SYS QT-40712 V1.002", 50);
        write_bytes(dir + "/d.iso", iso);
        write_text(dir + "/d.cue", "FILE d.iso BINARY\nTRACK 01 MODE1/2048\nINDEX 01 00:00:00\n");
        // The digest comes from an outside tool, so the disc code is not checked against itself.
        // With 2048-byte sectors the image file is exactly the data track's bytes, and its digest
        // is the track's.
        run("sha256sum '" + dir + "/d.iso' | cut -c1-64 > '" + dir + "/sha'");
        std::vector<uint8_t> s = read_bytes(dir + "/sha");
        digest.assign(s.begin(), s.begin() + 64);
        cue = dir + "/d.cue";
    }
    void TearDown() override {
        bv_disc_facts_use(nullptr);
        hle_file_close_disc();
        run("rm -rf '" + dir + "'");
    }
    // Tests change facts or mods first, then call this. The whole error output is handed back, so
    // an extra line fails a test as surely as a missing one.
    int open(int imported, std::string *err) {
        bv_disc_facts_use(&facts);
        testing::internal::CaptureStderr();
        int rc = hle_file_open_disc(cue.c_str(), imported);
        *err = testing::internal::GetCapturedStderr();
        return rc;
    }
};

// When both the digest and the kernel hash are known and match, the open prints nothing.
TEST_F(OpenDisc, KnownFactsAccepted) {
    facts.data_sha256 = digest.c_str();
    mods[0].hash = sh2_fnv1a64(kernel.data(), kernel.size());
    std::string err;
    ASSERT_EQ(open(0, &err), 0) << err;
    EXPECT_EQ(err, "");
    EXPECT_TRUE(hle_disc_ready);
    EXPECT_EQ(hle_disc.nentries, 1);
    testing::internal::CaptureStderr();
    // The facts set by open() are still in force here. The slots checked below show that file, CD
    // and save hooks all went in.
    ASSERT_EQ(hle_disc_services_init(cue.c_str(), 0), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(sh2_slot_fn(k0::F_06009124), k_loadfile);
    EXPECT_EQ(sh2_slot_fn(k0::F_06008714), k_cdda_play_track);
    EXPECT_EQ(sh2_slot_fn(HLE_BIOS_KESP_INIT), kesp_init);
}

// The default facts know neither value. Each computed one is printed, the track digest before the
// kernel hash, and the disc is still accepted.
TEST_F(OpenDisc, UnknownFactsArePrintedAndAccepted) {
    std::string err;
    ASSERT_EQ(open(0, &err), 0) << err;
    char line[128];
    snprintf(line, sizeof line, "[hle] 0KRNL.BIN hash %016llX (no expected hash known yet)\n",
             (unsigned long long)sh2_fnv1a64(kernel.data(), kernel.size()));
    EXPECT_EQ(err, "[disc] data track SHA-256 " + digest + " (no expected digest known yet)\n" + line);
}

// Each case spoils one fact and puts the previous one back, so the exact message shows which check
// refused the disc. All pass imported as 1, and no digest line is expected even though the digest
// is unknown.
TEST_F(OpenDisc, RefusedDiscs) {
    std::string err;
    // Product, version and sector count still match here, so the refusal comes from the kernel
    // hash alone.
    mods[0].hash = 0x0123456789ABCDEFull;
    ASSERT_EQ(open(1, &err), -1);
    char line[160];
    snprintf(line, sizeof line,
             "[hle] 0KRNL.BIN does not match the translated kernel (%016llX, expected 0123456789ABCDEF)\n",
             (unsigned long long)sh2_fnv1a64(kernel.data(), kernel.size()));
    EXPECT_EQ(err, line);
    EXPECT_FALSE(hle_disc_ready);

    mods[0].hash = 0;
    facts.product = "QT-40799";
    ASSERT_EQ(open(1, &err), -1);
    EXPECT_EQ(
        err, "[disc] this is not the supported disc (QT-40799 V1.002): its data track does not name QT-40799 "
             "V1.002 in its first sector\n");
    facts.product = "QT-40712";
    // The image was built with 50 sectors, so a difference of one is enough to be refused.
    facts.data_sectors = 51;
    ASSERT_EQ(open(1, &err), -1);
    EXPECT_EQ(
        err,
        "[disc] this is not the supported disc (QT-40712 V1.002): its track 1 has 50 sectors, the supported "
        "disc's data track 51 (a cut or other image)\n");
    EXPECT_FALSE(hle_disc_ready);
}

}  // namespace
