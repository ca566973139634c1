// The start-up check of the save storage: a scripted save library for the decisions, then the
// machine's own library on a saves folder of the test.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "guest/kesp_chk/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "machine/hle_bios.h"
#include "machine/hle_save.h"

namespace {

// Stand-ins of the scripted library (free BIOS-area addresses).
constexpr uint32_t FAKE_INIT = 0x06000900u;
// The module gets this address and FAKE_DIR from the service table, which the scripted
// initialisation fills in, not from a fixed place.
constexpr uint32_t FAKE_STAT = 0x06000904u;
constexpr uint32_t FAKE_DIR = 0x06000908u;
constexpr uint32_t FAKE_TABLE = 0x06000A00u;

// One row of the decision table: first what the scripted library, screens and kernel calls answer,
// then what the module must have called and left in memory. The rows are initialised by position,
// so the order of the fields matters.
struct script {
    const char *name;
    // An id of 0 means that there is no such device, and its status is then not asked for.
    uint16_t units[2];      // unit ids of devices 0 and 1
    // A result of 2 brings up the screen for an unformatted device; the rows expect 1 to change
    // nothing.
    uint32_t stat[2];       // status result per device
    // 19 units of 64 bytes, 1216 in all, are enough for a new save; 1215 bytes are only 18 whole
    // units and lead to the not-enough-space screen.
    uint32_t free[2];       // free bytes per device
    // The rows expect 0x100 to choose device 0, as a plain 0 would; answer and valid have 0x100
    // rows that behave like 0 too.
    uint32_t choice;        // R0 of the device choice
    // 0 means no save is there, and then the free space counts. Other values, negative ones
    // included, count as a save and skip the space check.
    uint32_t dir;           // R0 of the directory service
    uint32_t answer;        // R0 of the not-enough-space screen
    // A read result of 0 leads on to the validation, and 1 to the defaults with no validation.
    uint32_t read, valid;   // R0 of the save read and of the validation
    // It matters in the row without devices, where the module must leave the byte as it was.
    uint8_t device_before;  // save_device before the run
    // expected
    std::vector<uint32_t> calls;  // stand-ins, screens and kernel calls in order
    // The rows expect enabled to be 0 after the not-enough-space screen, whatever its answer, and
    // 1 otherwise.
    uint8_t device, enabled;
};

// MENU is the BIOS entry that the test puts behind k0::BIOS_TO_BIOS. Its stub returns, so rows
// that reach it can list further calls after it.
constexpr uint32_t UNFORMATTED = kesp_chk::F_06060198, CHOICE = kesp_chk::F_06060458,
                   NO_ROOM = kesp_chk::F_060607F0, INVALID = kesp_chk::F_06060B9C, MENU = HLE_BIOS_TO_BIOS,
                   READ = k0::F_06009DCC, DEFAULTS = k0::F_06004B1C, VALIDATE = k0::F_06004E4C;

// Stubs what lies outside the library, for the scripted and the machine's library alike. It reads
// choice, answer, read and valid at once, so these must be set in the script before the call.
void wire_common(guest_fixture &f, const script &s) {
    f.put32(k0::BIOS_TO_BIOS, HLE_BIOS_TO_BIOS);
    f.stub(HLE_BIOS_TO_BIOS);
    f.stub(UNFORMATTED);
    f.stub_ret(CHOICE, s.choice);
    f.stub_ret(NO_ROOM, s.answer);
    f.stub(INVALID);
    f.stub_ret(READ, s.read);
    f.stub(DEFAULTS);
    f.stub_ret(VALIDATE, s.valid);
}

// The scripted library: the initialisation fills the device table and puts the service table in place.
void fake_library(guest_fixture &f, const script &s) {
    // The stubs hold f and s by reference, so both must live until the run is over.
    f.stub(FAKE_INIT, [&f, &s](sh2_ctx &c) {
        // Three words go to the table at R6: the unit id in the upper halfword and 1 in the lower,
        // or 0 for no device. Unit 5 gives 0x00050001. The third word is 0, for no device.
        for (int d = 0; d < 3; ++d) f.put32(c.r[6] + 4 * d, d < 2 ? (uint32_t)s.units[d] << 16 | 1 : 0);
        f.put32(k0::BIOS_KESP_TABLE, FAKE_TABLE);
        f.put32(FAKE_TABLE + k0::KESP_STAT, FAKE_STAT);
        f.put32(FAKE_TABLE + k0::KESP_DIR, FAKE_DIR);
    });
    f.stub(FAKE_STAT, [&f, &s](sh2_ctx &c) {
        // The 24 bytes are filled with a pattern before the free space is put at offset 12, so a
        // module that took the space from another word would see 0xEEEEEEEE and decide wrongly.
        for (uint32_t o = 0; o < 24; o += 4) f.put32(c.r[6] + o, 0xEEEEEEEEu);
        // The mask keeps the index inside the two-element arrays even for a wrong device number;
        // the test checks the number itself after the run.
        f.put32(c.r[6] + 12, s.free[c.r[4] & 1]);
        c.r[0] = s.stat[c.r[4] & 1];
    });
    f.stub(FAKE_DIR, [&f, &s](sh2_ctx &c) {
        // Saving must already be switched on when the directory is asked. The byte starts as 0x77,
        // so the 1 has to come from the module.
        EXPECT_EQ(f.get8(k0::SAVE_ENABLED), 1u);
        c.r[0] = s.dir;
    });
}

// Each row runs the whole module on a fresh fixture and checks the order of calls, the two result
// bytes, the arguments and that nothing else in RAM changed.
TEST(KespCheck, Decisions) {
    const script cases[] = {
        {"no save, 19 units free",
         {1, 0},
         {0, 0},
         {19 * 64, 0},
         0,
         0,
         0,
         1,
         0,
         0,
         {FAKE_INIT, FAKE_STAT, FAKE_DIR, READ, DEFAULTS},
         0,
         1},
        {"no save, 18 units, answer 0",
         {1, 0},
         {0, 0},
         {19 * 64 - 1, 0},
         0,
         0,
         0,
         1,
         0,
         0,
         {FAKE_INIT, FAKE_STAT, FAKE_DIR, NO_ROOM, READ, DEFAULTS},
         0,
         0},
        {"no save, 18 units, answer 0x100",
         {1, 0},
         {0, 0},
         {0, 0},
         0,
         0,
         0x100,
         1,
         0,
         0,
         {FAKE_INIT, FAKE_STAT, FAKE_DIR, NO_ROOM, READ, DEFAULTS},
         0,
         0},
        {"no save, 18 units, answer 1",
         {1, 0},
         {0, 0},
         {0, 0},
         0,
         0,
         1,
         1,
         0,
         0,
         {FAKE_INIT, FAKE_STAT, FAKE_DIR, NO_ROOM, MENU, READ, DEFAULTS},
         0,
         0},
        {"negative directory result counts as a save",
         {1, 0},
         {0, 0},
         {0, 0},
         0,
         (uint32_t)-1,
         0,
         1,
         0,
         0,
         {FAKE_INIT, FAKE_STAT, FAKE_DIR, READ, DEFAULTS},
         0,
         1},
        {"save read and valid",
         {1, 0},
         {0, 0},
         {0, 0},
         0,
         1,
         0,
         0,
         0,
         0,
         {FAKE_INIT, FAKE_STAT, FAKE_DIR, READ, VALIDATE},
         0,
         1},
        {"validation 0x100 is valid",
         {1, 0},
         {0, 0},
         {0, 0},
         0,
         1,
         0,
         0,
         0x100,
         0,
         {FAKE_INIT, FAKE_STAT, FAKE_DIR, READ, VALIDATE},
         0,
         1},
        {"save read and invalid",
         {1, 0},
         {0, 0},
         {0, 0},
         0,
         1,
         0,
         0,
         1,
         0,
         {FAKE_INIT, FAKE_STAT, FAKE_DIR, READ, VALIDATE, INVALID, MENU},
         0,
         1},
        {"device 0 not formatted",
         {1, 0},
         {2, 0},
         {19 * 64, 0},
         0,
         0,
         0,
         1,
         0,
         0,
         {FAKE_INIT, FAKE_STAT, UNFORMATTED, MENU, FAKE_DIR, READ, DEFAULTS},
         0,
         1},
        {"status 1 is not acted on",
         {1, 0},
         {1, 0},
         {19 * 64, 0},
         0,
         0,
         0,
         1,
         0,
         0,
         {FAKE_INIT, FAKE_STAT, FAKE_DIR, READ, DEFAULTS},
         0,
         1},
        {"two devices, device 1 chosen, its room",
         {1, 2},
         {0, 0},
         {19 * 64, 0},
         1,
         0,
         0,
         1,
         0,
         0,
         {FAKE_INIT, FAKE_STAT, FAKE_STAT, CHOICE, FAKE_DIR, NO_ROOM, READ, DEFAULTS},
         1,
         0},
        {"two devices, device 0 chosen, its room",
         {1, 2},
         {0, 0},
         {19 * 64, 0},
         0x100,
         0,
         0,
         1,
         0,
         0,
         {FAKE_INIT, FAKE_STAT, FAKE_STAT, CHOICE, FAKE_DIR, READ, DEFAULTS},
         0,
         1},
        {"device 1 alone is the save device",
         {0, 5},
         {0, 0},
         {0, 19 * 64},
         0,
         0,
         0,
         1,
         0,
         0,
         {FAKE_INIT, FAKE_STAT, FAKE_DIR, READ, DEFAULTS},
         1,
         1},
        {"no device keeps the save device",
         {0, 0},
         {0, 0},
         {0, 0},
         0,
         1,
         0,
         1,
         0,
         1,
         {FAKE_INIT, FAKE_DIR, READ, DEFAULTS},
         1,
         1},
    };
    for (const script &s : cases) {
        SCOPED_TRACE(s.name);
        guest_fixture f(&kesp_chk_module);
        wire_common(f, s);
        f.put32(k0::BIOS_KESP_INIT, FAKE_INIT);
        f.put8(k0::SAVE_DEVICE, s.device_before);
        // Neither 0 nor 1, so a result byte that the module did not write cannot pass for an
        // expected one.
        f.put8(k0::SAVE_ENABLED, 0x77);
        fake_library(f, s);
        f.run(0x06060000);

        std::vector<uint32_t> got;
        for (const call_rec &r : f.calls) got.push_back(r.addr);
        EXPECT_EQ(got, s.calls);
        EXPECT_EQ(f.get8(k0::SAVE_DEVICE), s.device);
        EXPECT_EQ(f.get8(k0::SAVE_ENABLED), s.enabled);
        for (const call_rec &r : f.calls) {
            SCOPED_TRACE(gt_hex(r.addr));
            if (r.addr == FAKE_INIT) {
                EXPECT_EQ(r.r[4], k0::KESP_WORK);
                EXPECT_EQ(r.r[5], k0::KESP_SERVICES);
                // The frame starts 136 bytes below the stack top, and the device table lies at
                // offset 92 of it. Its three words end exactly at 104, the size of the local area.
                EXPECT_EQ(r.r[6], GT_STACK_TOP - 32 - 104 + 92);
                EXPECT_EQ(r.r[14], 1u);
            } else if (r.addr == FAKE_STAT) {
                EXPECT_LT(r.r[4], 2u);
                EXPECT_NE(s.units[r.r[4] & 1], 0u);
                EXPECT_EQ(r.r[5], 0u);
                // One 24-byte status block per device: device 0 at offset 44 and device 1 at 68,
                // which ends at 92, where the device table begins.
                EXPECT_EQ(r.r[6], GT_STACK_TOP - 32 - 104 + 44 + 24 * r.r[4]);
            } else if (r.addr == FAKE_DIR) {
                // The device byte is passed on sign-extended, so the expected value goes through
                // int8_t first.
                EXPECT_EQ(r.r[4], (uint32_t)(int32_t)(int8_t)s.device);
                EXPECT_EQ(r.r[5], k0::SAVE_FILE_NAME);
                EXPECT_EQ(r.r[6], 1u);
                EXPECT_EQ(r.r[7], GT_STACK_TOP - 32 - 104 + 8);
            } else if (r.addr == UNFORMATTED) {
                EXPECT_EQ(r.r[4], 0u);
            } else if (r.addr == NO_ROOM) {
                EXPECT_EQ(r.r[4], (uint32_t)s.device);
            }
        }
        // The table pointer and the service table are listed because the scripted initialisation
        // writes them; the module's own results are the two bytes from SAVE_DEVICE.
        f.expect_ram_only({{k0::SAVE_DEVICE, k0::SAVE_DEVICE + 2},
                           {k0::BIOS_KESP_TABLE, k0::BIOS_KESP_TABLE + 4},
                           {FAKE_TABLE, FAKE_TABLE + 32}});
    }
}

// The reset button is off around the library initialisation: commands 0x1A then 0x19 through the
// tamo, each after raising the status flag.
std::vector<std::pair<uint32_t, uint32_t>> g_dev;
// Reads give 0 whatever was written, so the status flag reads as clear right after it was raised.
uint32_t dev_rd(uint32_t, int) {
    return 0;
}
// Other device writes are dropped, so the expected list holds just the flag and command pairs.
void dev_wr(uint32_t a, uint32_t v, int) {
    if (a == k0::TAMO_SF || a == k0::TAMO_COMREG) g_dev.push_back({a, v});
}

TEST(KespCheck, ResetButtonOffAroundTheInitialisation) {
    guest_fixture f(&kesp_chk_module);
    // Everything not set below is 0: no save is found. With 0x8000 bytes free and a read result of
    // 1 the run goes straight to the defaults without a screen.
    script s{};
    s.read = 1;
    wire_common(f, s);
    f.put32(k0::BIOS_KESP_INIT, FAKE_INIT);
    g_dev.clear();
    s.units[0] = 1;
    s.free[0] = 0x8000;
    fake_library(f, s);
    // The bus is global, so it is put back right after the run, before the checks, and later tests
    // get the ordinary one.
    sh2_bus_ops saved = bus;
    bus = {dev_rd, dev_wr};
    f.run(0x06060000);
    bus = saved;
    std::vector<std::pair<uint32_t, uint32_t>> want = {
        {k0::TAMO_SF, 1}, {k0::TAMO_COMREG, 0x1A}, {k0::TAMO_SF, 1}, {k0::TAMO_COMREG, 0x19}};
    EXPECT_EQ(g_dev, want);
    ASSERT_FALSE(f.calls.empty());
    EXPECT_EQ(f.calls[0].addr, FAKE_INIT);
}

// The machine's save library on an empty saves folder: no screen, defaults into the save block.
TEST(KespCheck, MachineLibraryFirstStart) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folder, and
    // remove_all clears what an earlier process of the same id may have left.
    fs::path dir = fs::temp_directory_path() / ("bv_kesp_chk_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // hle_save_dir is a global character array, so its text is copied here to be restored at the
    // end.
    std::string saved_dir = hle_save_dir;
    snprintf(hle_save_dir, sizeof hle_save_dir, "%s", dir.c_str());
    {
        // The inner block destroys the fixture before the folder setting is restored and the
        // folder removed.
        guest_fixture f(&kesp_chk_module);
        hle_save_install();
        script s{};
        s.read = 1;
        wire_common(f, s);
        f.put32(k0::BIOS_KESP_INIT, HLE_BIOS_KESP_INIT);
        const char *name = "BRIMVALE_01";
        // The name has 11 characters, and the loop runs to index 11 to write the terminating 0 as
        // well.
        for (uint32_t i = 0; i <= 11; ++i) f.put8(k0::SAVE_FILE_NAME + i, i < 11 ? (uint8_t)name[i] : 0);
        f.run(0x06060000);
        std::vector<uint32_t> got;
        for (const call_rec &r : f.calls) got.push_back(r.addr);
        // The library's services are not stubs here and so do not show in the log. The absence of
        // any screen shows that the empty folder counted as formatted, with enough room and
        // without a save.
        EXPECT_EQ(got, (std::vector<uint32_t>{READ, DEFAULTS}));
        EXPECT_EQ(f.get8(k0::SAVE_DEVICE), 0u);
        EXPECT_EQ(f.get8(k0::SAVE_ENABLED), 1u);
    }
    snprintf(hle_save_dir, sizeof hle_save_dir, "%s", saved_dir.c_str());
    fs::remove_all(dir);
}

}  // namespace
