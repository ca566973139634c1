// k_loadfile, k_filesize and the vrn calls against a test disc.
#include "machine_files/machine_files.h"

namespace {

constexpr uint32_t NAME = 0x06070000u;

using FileHooks = machine_disc;

void native_entry(sh2_ctx *c) {
    c->next = c->pr;
}

TEST_F(FileHooks, LoadfileCodesAndLines) {
    struct {
        const char *name;
        uint32_t r0;
        const char *line;
    } cases[] = {
        {"GAME.BIN", 3000, ""},
        {"game.bin;1", 3000, ""},
        {"NOPE.BIN", (uint32_t)-9, "[hle] loadfile: no file \"NOPE.BIN\" on the disc\n"},
        {"BAD.BIN", (uint32_t)-1, "[hle] loadfile: cannot read \"BAD.BIN\"\n"},
        {"Z0.BIN", 0, ""},
        // Raw image bytes as a name reach the terminal escaped (ESC ] 0 ; retitles it, ESC [ 2 J clears it).
        {"\x1b]0;owned\x07\x1b[2J\xff\n.BIN", (uint32_t)-9,
         "[hle] loadfile: no file \"\\x1B]0;owned\\x07\\x1B[2J\\xFF\\x0A.BIN\" on the disc\n"},
    };
    for (auto &k : cases) {
        SCOPED_TRACE(k.line);
        put_name(NAME, k.name);
        testing::internal::CaptureStderr();
        sh2_ctx c = call(k_loadfile, NAME, 0x06080000u);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), k.line);
        EXPECT_EQ(c.r[0], k.r0);
    }
    EXPECT_EQ(memcmp(sh2_wramh + 0x80000, game.data(), game.size()), 0);
    // A name of more than 63 characters is cut there.
    std::string longname = "GAME.BIN" + std::string(70, 'X');
    put_name(NAME, longname.c_str());
    testing::internal::CaptureStderr();
    call(k_loadfile, NAME, 0x06080000u);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("\"GAME.BIN" + std::string(55, 'X') + "\""), std::string::npos) << err;
    EXPECT_EQ(err.find(std::string(56, 'X')), std::string::npos);

    struct {
        const char *name;
        uint32_t r0;
    } sizes[] = {{"GAME.BIN", 3000}, {"z2049.bin", 2049}, {"Z0.BIN", 0}, {"NOPE", (uint32_t)-9}};
    for (auto &k : sizes) {
        put_name(NAME, k.name);
        EXPECT_EQ(call(k_filesize, NAME).r[0], k.r0) << k.name;
    }
}

// The load reports exactly the written range: a module on it activates, an active module just past
// its end stays, one overlapping it is dropped.
TEST_F(FileHooks, LoadIntoWorkRamActivatesTheMatchingModule) {
    static const sh2_func_entry tab_game[] = {{0x06060000u, 0, native_entry}, {0, 0, nullptr}};
    static const sh2_func_entry tab_after[] = {{0x06060BB8u, 0, native_entry}, {0, 0, nullptr}};
    static const sh2_func_entry tab_over[] = {{0x06060100u, 0, native_entry}, {0, 0, nullptr}};
    static sh2_module m_game = {"GAME.BIN", 0x06060000u, 3000, sh2_fnv1a64(game.data(), game.size()),
                                tab_game};
    static sh2_module m_after = {"AFTER.BIN", 0x06060BB8u, 16, 0, tab_after};
    static sh2_module m_over = {"OVER.BIN", 0x06060100u, 16, 0, tab_over};
    static const sh2_module *list[] = {&m_game, &m_after, &m_over, nullptr};
    m_game.hash = sh2_fnv1a64(game.data(), game.size());
    sh2_overlay_register(list);
    sh2_test_install(&m_after);
    sh2_test_install(&m_over);
    put_name(NAME, "GAME.BIN");
    EXPECT_EQ(call(k_loadfile, NAME, 0x26060000u).r[0], 3000u);  // cache-through view of the same RAM
    EXPECT_TRUE(sh2_overlay_is_active(&m_game));
    EXPECT_TRUE(sh2_overlay_is_active(&m_after));
    EXPECT_FALSE(sh2_overlay_is_active(&m_over));
    EXPECT_EQ(sh2_slot_fn(0x06060000u), native_entry);
}

TEST_F(FileHooks, LoadsIntoDevicesAndTheMapName) {
    // Sound RAM: written directly, never taken for sound commands.
    hle_raw_wr(HLE_SOUND_RAM_BASE + SND_HDR_CMD_AREA, 0x1000, 4);
    put_name(NAME, "GAME.BIN");
    uint64_t before = hle_snd_ring.captured;
    EXPECT_EQ(call(k_loadfile, NAME, 0x25A01000u).r[0], 3000u);
    EXPECT_EQ(hle_snd_ring.captured, before);
    EXPECT_EQ(memcmp(bv_sound_ram + 0x1000, game.data(), 3000), 0);
    // zfx1 VRAM.
    EXPECT_EQ(call(k_loadfile, NAME, 0x25C00100u).r[0], 3000u);
    EXPECT_EQ(memcmp(bv_zfx1_vram + 0x100, game.data(), 3000), 0);
    // The stage map.
    EXPECT_EQ(hle_map_loads, 0u);
    put_name(NAME, "st011.map");
    EXPECT_EQ(call(k_loadfile, NAME, HLE_MAP_ADDR).r[0], 5000u);
    EXPECT_STREQ(hle_map_name, "ST011.MAP");
    EXPECT_EQ(hle_map_loads, 1u);
    EXPECT_EQ(memcmp(sh2_wramh + 0xF0000, stage.data(), 5000), 0);
}

TEST_F(FileHooks, VrnTable) {
    // Ids: the root's entries in order from 2.
    EXPECT_EQ(call(k_vrn_init, 1, 2, 3).r[0], 7u + 2u);
    put_name(NAME, "Z2049.BIN");
    EXPECT_EQ(call(k_vrn_name_to_id, NAME).r[0], 7u);
    put_name(NAME, "NOPE.BIN");
    testing::internal::CaptureStderr();
    EXPECT_EQ(call(k_vrn_name_to_id, NAME).r[0], (uint32_t)-9);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[hle] vrn: no file \"NOPE.BIN\" on the disc\n");

    // get_size for sizes 0, 1, 2048 and 2049, and a bad handle.
    constexpr uint32_t OUT = 0x06071000u;
    struct {
        int id;
        uint32_t count, last;
    } sizes[] = {{4, 1, 0}, {5, 1, 1}, {6, 1, 2048}, {7, 2, 1}};
    for (auto &s : sizes) {
        uint32_t h = call(k_vrn_open, (uint32_t)s.id).r[0];
        ASSERT_NE(h, 0u);
        EXPECT_EQ(call(k_vrn_get_size, h, OUT, OUT + 4, OUT + 8).r[0], 0u);
        EXPECT_EQ(sh2_hi_rd32(OUT), 2048u);
        EXPECT_EQ(sh2_hi_rd32(OUT + 4), s.count) << s.id;
        EXPECT_EQ(sh2_hi_rd32(OUT + 8), s.last) << s.id;
        call(k_vrn_close, h);
    }
    sh2_hi_wr32(OUT + 8, 0x55555555u);
    call(k_vrn_get_size, 0x12345678u, 0, OUT + 4, OUT + 8);
    EXPECT_EQ(sh2_hi_rd32(OUT + 4), 1u);
    EXPECT_EQ(sh2_hi_rd32(OUT + 8), 0u);

    // Bad ids.
    for (uint32_t bad : {0u, 1u, 9u, 0xFFFFFFFFu}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(call(k_vrn_open, bad).r[0], 0u);
        char line[64];
        snprintf(line, sizeof line, "[hle] vrn: open of bad fid %d\n", (int32_t)bad);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), line);
    }

    // The 25th open finds no slot; handles are base + 64 * slot.
    std::vector<uint32_t> hs;
    for (int i = 0; i < 24; i++) {
        hs.push_back(call(k_vrn_open, 2).r[0]);
        EXPECT_EQ(hs.back(), HLE_VRN_HANDLE_BASE + 64u * (uint32_t)i);
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(call(k_vrn_open, 2).r[0], 0u);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[hle] vrn: too many open files\n");
    // Garbage closes nothing; the cache-through view of a handle closes it; R0 is kept.
    for (uint32_t junk :
         {0u, HLE_VRN_HANDLE_BASE + 1, HLE_VRN_HANDLE_BASE + 64 * 24, HLE_VRN_HANDLE_BASE - 64})
        EXPECT_EQ(call(k_vrn_close, junk).r[0], 0xAAAAAAAAu);
    testing::internal::CaptureStderr();
    EXPECT_EQ(call(k_vrn_open, 2).r[0], 0u);  // still full
    testing::internal::GetCapturedStderr();
    call(k_vrn_close, hs[5] | 0x20000000u);
    EXPECT_EQ(call(k_vrn_open, 3).r[0], hs[5]);
    for (uint32_t h : hs) call(k_vrn_close, h);
}

TEST_F(FileHooks, VrnLoadAndReads) {
    constexpr uint32_t DST = 0x06080000u, STAT = 0x06071000u;
    // load: whole file with a negative limit, from sector 1, a limit, past the end, bad id.
    struct {
        uint32_t sector, limit, r0, from;
    } loads[] = {{0, 0xFFFFFFFFu, 5000, 0},
                 {1, 0xFFFFFFFFu, 2952, 2048},
                 {1, 100, 100, 2048},
                 {2, 5000, 904, 4096},
                 {3, 10, 0, 0},
                 {0x00200000u, 10, 0, 0}};
    for (auto &l : loads) {
        memset(sh2_wramh + 0x80000, 0, 8192);
        EXPECT_EQ(call(k_vrn_load, 3, l.sector, DST, l.limit).r[0], l.r0) << l.sector << " " << l.limit;
        if (l.r0) {
            EXPECT_EQ(memcmp(sh2_wramh + 0x80000, stage.data() + l.from, l.r0), 0);
        }
        EXPECT_EQ(sh2_wramh[0x80000 + l.r0], 0);
    }
    EXPECT_EQ(call(k_vrn_load, 99, 0, DST, 10).r[0], (uint32_t)-1);
    EXPECT_EQ(call(k_vrn_load, 8, 0, DST, 10).r[0], (uint32_t)-1);  // BAD.BIN cannot be read

    // fread: 1 sector, then R5 = 0x200001 (no sector limit) with a byte limit, then the end.
    uint32_t h = call(k_vrn_open, 3).r[0];
    EXPECT_EQ(call(k_vrn_fread, h, 1, DST, 0xFFFFFFFFu).r[0], 2048u);
    EXPECT_EQ(memcmp(sh2_wramh + 0x80000, stage.data(), 2048), 0);
    EXPECT_EQ(call(k_vrn_fread, h, 0x200001u, DST, 100).r[0], 100u);
    EXPECT_EQ(memcmp(sh2_wramh + 0x80000, stage.data() + 2048, 100), 0);
    call(k_vrn_nw_get_stat, h, STAT, STAT + 4);
    EXPECT_EQ(sh2_hi_rd32(STAT), 0u);
    EXPECT_EQ(sh2_hi_rd32(STAT + 4), 100u);
    // The 100 bytes moved the position a whole sector: the next read starts at 4096.
    EXPECT_EQ(call(k_vrn_nw_fread, h, 0, DST, 0xFFFFFFFFu).r[0], 0u);  // R5 = 0: limit 0
    EXPECT_EQ(call(k_vrn_nw_fread, h, 0xFFFFFFFFu, DST, 0xFFFFFFFFu).r[0], 0u);
    call(k_vrn_nw_get_stat, h, STAT, STAT + 4);
    EXPECT_EQ(sh2_hi_rd32(STAT + 4), 904u);
    EXPECT_EQ(memcmp(sh2_wramh + 0x80000, stage.data() + 4096, 904), 0);
    EXPECT_EQ(call(k_vrn_fread, h, 10, DST, 0xFFFFFFFFu).r[0], 0u);  // end of file
    call(k_vrn_nw_get_stat, h, STAT, STAT + 4);
    EXPECT_EQ(sh2_hi_rd32(STAT + 4), 0u);
    call(k_vrn_close, h);
    EXPECT_EQ(call(k_vrn_fread, h, 1, DST, 10).r[0], (uint32_t)-11);
    EXPECT_EQ(call(k_vrn_nw_fread, h, 1, DST, 10).r[0], (uint32_t)-11);
    call(k_vrn_nw_get_stat, h, STAT, STAT + 4);
    EXPECT_EQ(sh2_hi_rd32(STAT + 4), 0u);
    for (uint32_t a : HLE_K_VRN_OK) {
        (void)a;
        EXPECT_EQ(call(k_vrn_ok, 1, 2, 3, 4).r[0], 0u);
    }
}

TEST_F(FileHooks, InstallFillsTheSlots) {
    hle_file_install();
    hle_cd_install();
    hle_save_install();
    EXPECT_EQ(sh2_slot_fn(k0::F_06009124), k_loadfile);
    EXPECT_EQ(sh2_slot_fn(k0::F_06012A64), k_vrn_fread);
    EXPECT_EQ(sh2_slot_fn(0x06013CBCu), k_vrn_ok);
    EXPECT_EQ(sh2_slot_fn(k0::F_06013F06), k_cdc_seek);
    EXPECT_EQ(sh2_slot_fn(HLE_BIOS_KESP_INIT), kesp_init);
    EXPECT_EQ(sh2_slot_fn(hle_bios_kesp_service(KESP_SVC_DIR)), kesp_dir);
}

}  // namespace
