// The kernel's pad, peripheral and clock hooks over guest RAM written by the test.
#include "host/bv_host.h"
#include "host/bv_input.h"
#include "host/bv_pad_hooks.h"
#include "host_fixture.h"
#include "runtime/sh2_call.h"
#include "runtime/sh2_mem.h"
#include "runtime/sh2_runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

// Each test writes host pad state or guest RAM, calls a hook directly on a guest context, and
// reads the result back through the bus. The fixture resets the runtime, the host pad words and
// the collect count, and pins the clock, so a hook starts from known state. A decode compares with
// the one before it, so successive decodes in one test stand for successive frames. The last test
// runs assembled SH-2 code against the tables that the decode fills.
struct PadHooks : ::testing::Test {
    sh2_ctx c{};
    void SetUp() override {
        sh2_test_reset();
        memset(bv_pad_buttons, 0, sizeof bv_pad_buttons);
        memset(bv_pad_connected, 0, sizeof bv_pad_connected);
        // A recognisable return address: a hook goes back to its guest caller by setting next to
        // pr, which the tests compare.
        c.pr = 0x06010000;
        // Set again for every test, because one test swaps in a clock that fails.
        bv_rtc_now = fixed_time;
        bv_pad_collect_calls = 0;
    }
    void TearDown() override {}
    static bool fixed_time(struct tm *t) {
        memset(t, 0, sizeof *t);
        t->tm_year = 2026 - 1900;
        t->tm_mon = 11;  // December
        t->tm_mday = 19;
        t->tm_wday = 6;
        t->tm_hour = 15;
        t->tm_min = 4;
        t->tm_sec = 9;
        return true;
    }
    // Each player has an 8-byte record: the connected byte at 0, then held at 2, newly pressed at
    // 4 and changed at 6. Player 1's held word is therefore at table + 10.
    static uint32_t raw(int p, int off) { return sh2_bus_rd16(BV_PAD_RAW_TABLE + 8u * p + off); }
    static uint32_t mapped(int p, int off) { return sh2_bus_rd16(BV_PAD_MAPPED_TABLE + 8u * p + off); }
};

TEST_F(PadHooks, DecodeWritesHeldNewlyPressedAndChangedOverThreeFrames) {
    bv_pad_connected[0] = 1;
    sh2_bus_wr8(BV_PAD_PLAYERS_BYTE, 0);  // a cleared count would hide every pad from "all players" reads
    struct {
        uint16_t host;
        uint32_t held, pressed, changed;
    } frames[] = {
        // host RIGHT|START -> guest 0x0080|0x0008; bits 0..2 of the host word never reach the guest.
        {BV_PAD_RIGHT | BV_PAD_START | 0x0007, 0x0088, 0x0088, 0x0088},
        {BV_PAD_RIGHT | BV_PAD_L, 0x0880, 0x0800, 0x0808},
        {0, 0, 0, 0x0880},
    };
    // Changed is the held word XOR the previous one, and pressed is the part of it now held. In
    // the second frame 0x0088 becomes 0x0880: changed is 0x0808 and pressed is 0x0800, since START
    // was let go and L went down.
    for (auto &f : frames) {
        bv_pad_buttons[0] = f.host;
        k_pad_decode(&c);
        EXPECT_EQ(raw(0, 2), f.held);
        EXPECT_EQ(raw(0, 4), f.pressed);
        EXPECT_EQ(raw(0, 6), f.changed);
    }
    EXPECT_EQ(sh2_bus_rd8(BV_PAD_RAW_TABLE), 1u);
    EXPECT_EQ(sh2_bus_rd8(BV_PAD_RAW_TABLE + 1), 0u);
    EXPECT_EQ(sh2_bus_rd8(BV_PAD_RAW_TABLE + 8), 0u);  // player 1 absent
    // The decode writes the count of 12 itself, although the test cleared it.
    EXPECT_EQ(sh2_bus_rd8(BV_PAD_PLAYERS_BYTE), 12u);
    EXPECT_EQ(c.next, c.pr);
}

TEST(PadWords, GuestBitsForEveryButton) {
    struct {
        uint16_t host;
        uint16_t guest;
    } cases[] = {{BV_PAD_RIGHT, 0x0080}, {BV_PAD_LEFT, 0x0040}, {BV_PAD_DOWN, 0x0020}, {BV_PAD_UP, 0x0010},
                 {BV_PAD_START, 0x0008}, {BV_PAD_A, 0x0004},    {BV_PAD_C, 0x0002},    {BV_PAD_B, 0x0001},
                 {BV_PAD_R, 0x8000},     {BV_PAD_X, 0x4000},    {BV_PAD_Y, 0x2000},    {BV_PAD_Z, 0x1000},
                 {BV_PAD_L, 0x0800}};
    sh2_ctx c{};
    for (auto &k : cases) {
        // Starting each button from a reset runtime keeps one case's held word out of the next.
        // Using player 3 also checks the 8-byte record stride.
        sh2_test_reset();
        memset(bv_pad_buttons, 0, sizeof bv_pad_buttons);
        bv_pad_buttons[3] = k.host;
        k_pad_decode(&c);
        EXPECT_EQ(sh2_bus_rd16(BV_PAD_RAW_TABLE + 8 * 3 + 2), k.guest) << std::hex << k.host;
    }
}

TEST_F(PadHooks, MappedTableFollowsThePlayersKeyMap) {
    // Remappable bits: k = 0 is A (0x0004), k = 1 is B (0x0001); targets: index 2 = C, index 5 = X.
    sh2_bus_wr16(BV_PAD_MASKS + 0, 0x0004);
    sh2_bus_wr16(BV_PAD_MASKS + 2, 0x0001);
    sh2_bus_wr16(BV_PAD_TARGETS + 2 * 2, 0x0002);
    sh2_bus_wr16(BV_PAD_TARGETS + 2 * 5, 0x4000);
    // The key map has eight bytes per player, one per remappable button. The value 2 is an index
    // into the two-byte targets, so it selects the word at +4, not a button mask.
    sh2_bus_wr8(BV_PAD_KEY_MAP + 8 * 1 + 0, 2);  // player 1: A acts as C
    sh2_bus_wr8(BV_PAD_KEY_MAP + 8 * 1 + 1, 5);  // player 1: B acts as X
    bv_pad_connected[1] = 1;
    bv_pad_buttons[1] = BV_PAD_A | BV_PAD_B | BV_PAD_UP | BV_PAD_R;
    k_pad_decode(&c);
    EXPECT_EQ(raw(1, 2), 0x0004u | 0x0001u | 0x0010u | 0x8000u);  // the raw table is never remapped
    // Kept: the raw bits within 0x00F8 (UP); gained: C for A, X for B; R is outside both.
    EXPECT_EQ(mapped(1, 2), 0x0010u | 0x0002u | 0x4000u);
    EXPECT_EQ(mapped(1, 4), 0x0010u | 0x0002u | 0x4000u);
    // Edges come from the mapped words: held falls from 0x4012 to 0x0010, so the changed bits are
    // C and X, not the A and B that were released.
    bv_pad_buttons[1] = BV_PAD_UP;
    k_pad_decode(&c);
    EXPECT_EQ(mapped(1, 2), 0x0010u);
    EXPECT_EQ(mapped(1, 6), 0x0002u | 0x4000u);
}

TEST_F(PadHooks, WriteRtcPacksBcd) {
    write_rtc(0x06050000);
    // The order is seconds, minutes, hours, day, weekday with month, year, century. In 0x6C the
    // high digit is weekday 6 and the low one is month 12 in plain binary; the other bytes are
    // BCD.
    const uint8_t want[7] = {0x09, 0x04, 0x15, 0x19, 0x6C, 0x26, 0x20};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(sh2_bus_rd8(0x06050000 + i), want[i]) << i;
    bv_rtc_now = [](struct tm *) { return false; };
    sh2_bus_wr8(0x06050100, 0xEE);
    write_rtc(0x06050100);
    EXPECT_EQ(sh2_bus_rd8(0x06050100), 0xEEu);  // no time: nothing written
}

TEST_F(PadHooks, CollectRewritesTheClockEverySixtiethCallAndCountsDown) {
    sh2_bus_wr32(BV_RTC_RECORD_PTR, 0x06050000);
    sh2_bus_wr8(BV_PAD_COLLECT_COUNTDOWN, 2);
    int writes = 0;
    for (int call = 0; call < 121; ++call) {
        // The marker goes back before each call, so reading 0x09, the fixed time's seconds, proves
        // that this very call wrote the clock.
        sh2_bus_wr8(0x06050000, 0xEE);
        k_pad_collect(&c);
        bool wrote = sh2_bus_rd8(0x06050000) == 0x09;
        EXPECT_EQ(wrote, call % 60 == 0) << call;
        writes += wrote;
    }
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(sh2_bus_rd8(BV_PAD_COLLECT_COUNTDOWN), 0u);  // 2, 1, then stays at 0
    // A record pointer outside high work RAM is left alone.
    bv_pad_collect_calls = 0;
    // The call count is back at 0, so a clock write is due; only the pointer, now into low work
    // RAM, can hold it back.
    sh2_bus_wr32(BV_RTC_RECORD_PTR, 0x00200000);
    sh2_wraml[0] = 0xEE;
    k_pad_collect(&c);
    EXPECT_EQ(sh2_wraml[0], 0xEE);
}

TEST_F(PadHooks, PerInitFillsTheRecords) {
    // The arguments are wider than their fields on purpose: only the low byte of r4 and r5 and the
    // low 16 bits of r6 may be stored.
    c.r[4] = 0x1234A1;
    c.r[5] = 0xB2;
    c.r[6] = 0xABCDC3D4;
    c.r[7] = 0x89ABCDEF;
    c.r[0] = 77;
    k_per_init(&c);
    EXPECT_EQ(c.r[0], 0u);
    EXPECT_EQ(c.next, c.pr);
    EXPECT_EQ(sh2_bus_rd8(0x06047473), 0xA1u);
    EXPECT_EQ(sh2_bus_rd8(0x06047478), 0xB2u);
    EXPECT_EQ(sh2_bus_rd16(0x06047476), 0xC3D4u);
    EXPECT_EQ(sh2_bus_rd32(0x0604747C), 0x89ABCDEFu);
    const uint8_t status[9] = {0x00, 0x04, 0, 0, 0, 0, 0, 0, 0x80};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(sh2_bus_rd8(0x06047460 + i), status[i]) << i;
    EXPECT_EQ(sh2_bus_rd8(0x060474A5), 0x09u);
    EXPECT_EQ(sh2_bus_rd8(0x060474AC + 6), 0x20u);
    EXPECT_EQ(sh2_bus_rd32(0x060474B4), 0x060474A5u);
    // This is the pointer that the collect hook follows, so after this call it has a valid place
    // for the clock.
    EXPECT_EQ(sh2_bus_rd32(BV_RTC_RECORD_PTR), 0x060474ACu);
    EXPECT_EQ(sh2_bus_rd8(0x060474A4), 1u);
    EXPECT_EQ(sh2_bus_rd8(0x0604746C), 1u);
}

}  // namespace

namespace {

// The guest's "every player" read: ORs the held words of the first (0x0602BF34) raw records.
TEST_F(PadHooks, AnAllPlayersReadSeesPlayerZerosStartAfterTheDecode) {
    namespace fs = std::filesystem;
    fs::path d = fs::path(testing::TempDir()) / ("allpads_" + std::to_string(getpid()));
    fs::create_directories(d);
    // The count is tested before the loop because dt would wrap a count of 0 to 0xFFFFFFFF. The
    // mov after rts sits in its delay slot, so r0 is set before the return. The count byte
    // directly follows twelve 8-byte records: 0x0602BED4 + 0x60 = 0x0602BF34.
    const char *src = R"(
        .text
        .global _start
_start: mov.l   players, r1
        mov.b   @r1, r2
        extu.b  r2, r2
        mov.l   table, r3
        add     #2, r3
        mov     #0, r5
        tst     r2, r2
        bt      done
loop:   mov.w   @r3, r4
        extu.w  r4, r4
        or      r4, r5
        add     #8, r3
        dt      r2
        bf      loop
done:   rts
        mov     r5, r0
        .align 2
players: .long  0x0602BF34
table:   .long  0x0602BED4
)";
    std::vector<uint8_t> code;
    ASSERT_TRUE(host_test::assemble_kernel_code(src, d.string(), "a.bin", &code))
        << "sh-elf-as/sh-elf-ld (binutils-sh-elf) failed or missing";
    // Offset 0x4000 in high work RAM is guest address 0x06004000, where the code was linked and is
    // started.
    memcpy(sh2_wramh + 0x4000, code.data(), code.size());
    fs::remove_all(d);

    bv_pad_connected[0] = 1;
    bv_pad_buttons[0] = BV_PAD_START;
    sh2_bus_wr8(BV_PAD_PLAYERS_BYTE, 0);
    sh2_ctx g{};
    // The stack grows down from here, away from the code above it.
    g.r[15] = 0x06002000;
    sh2_run_guest(&g, 0x06004000);
    EXPECT_EQ(g.r[0], 0u);  // a count of 0 hides every pad
    k_pad_decode(&c);
    sh2_run_guest(&g, 0x06004000);
    EXPECT_EQ(g.r[0], 0x0008u);  // START as the guest sees it
}

}  // namespace
