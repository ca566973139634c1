/*
 * Replaces three guest kernel routines with native ones that write the pad and clock records
 * straight into guest memory. Decode turns the host's pad words into the raw and mapped tables;
 * set-up points the clock pointer at a record, which collect then refreshes from time to time.
 * Each hook ends with sh2_return, and none is in force before bv_pad_hooks_install has run.
 */
#include "host/bv_pad_hooks.h"

#include "host/bv_host.h"
#include "runtime/sh2_call.h"
#include "runtime/sh2_mem.h"
#include "runtime/sh2_module.h"

static bool bv_rtc_local(struct tm *out) {
    time_t t = time(nullptr);
    return t != (time_t)-1 && localtime_r(&t, out) != nullptr;
}
bool (*bv_rtc_now)(struct tm *out) = bv_rtc_local;
uint32_t bv_pad_collect_calls;

// One decimal digit per nibble: 59 becomes 0x59. Hundreds are dropped.
static uint8_t bv_bcd(int v) {
    return (uint8_t)((v / 10 % 10) << 4 | v % 10);
}

void write_rtc(uint32_t a) {
    struct tm t;
    if (!bv_rtc_now || !bv_rtc_now(&t)) return;
    int year = t.tm_year + 1900;
    sh2_bus_wr8(a + 0, bv_bcd(t.tm_sec));
    sh2_bus_wr8(a + 1, bv_bcd(t.tm_min));
    sh2_bus_wr8(a + 2, bv_bcd(t.tm_hour));
    sh2_bus_wr8(a + 3, bv_bcd(t.tm_mday));
    // tm_wday counts from Sunday as 0 and tm_mon from January as 0, so a Wednesday in December
    // gives 0x3C.
    sh2_bus_wr8(a + 4, (uint8_t)((t.tm_wday & 0xF) << 4 | ((t.tm_mon + 1) & 0xF)));
    sh2_bus_wr8(a + 5, bv_bcd(year % 100));
    sh2_bus_wr8(a + 6, bv_bcd(year / 100));
}

// One record: +0 bit 0 connected, +1 port, u16 +2 held, +4 newly pressed, +6 changed.
static void bv_pad_record(uint32_t rec, int connected, uint32_t held) {
    // Read before +2 is overwritten, since both edge words depend on it: 0x0400 before and 0x0500
    // now give 0x0100 as newly pressed.
    uint32_t prev = sh2_bus_rd16(rec + 2);
    sh2_bus_wr8(rec + 0, connected ? 1 : 0);
    sh2_bus_wr8(rec + 1, 0);
    sh2_bus_wr16(rec + 2, held);
    sh2_bus_wr16(rec + 4, held & ~prev);
    sh2_bus_wr16(rec + 6, held ^ prev);
}

void k_pad_decode(sh2_ctx *c) {
    for (int p = 0; p < BV_PADS; ++p) {
        // The guest sees the host word with its two bytes exchanged and bits 0 to 2 cleared.
        uint32_t w = bv_pad_buttons[p] & 0xFFF8u;
        uint32_t raw = ((w >> 8) | (w << 8)) & 0xFFFFu;
        bv_pad_record(BV_PAD_RAW_TABLE + 8u * (uint32_t)p, bv_pad_connected[p], raw);
        // These bits are START and the four directions after the exchange; they pass through
        // unmapped. Other buttons get into the mapped word only through the key map.
        uint32_t mapped = raw & 0x00F8u;
        for (uint32_t k = 0; k < 8; ++k) {
            uint32_t mask = sh2_bus_rd16(BV_PAD_MASKS + 2u * k);
            if (!(raw & mask)) continue;
            // Each player has eight map bytes, one per mask, each an index into the targets.
            uint32_t to = sh2_bus_rd8(BV_PAD_KEY_MAP + 8u * (uint32_t)p + k);
            mapped |= sh2_bus_rd16(BV_PAD_TARGETS + 2u * to);
        }
        bv_pad_record(BV_PAD_MAPPED_TABLE + 8u * (uint32_t)p, bv_pad_connected[p], mapped & 0xFFFFu);
    }
    // Every "all players" read ORs over this many records; absent pads read 0.
    sh2_bus_wr8(BV_PAD_PLAYERS_BYTE, BV_PADS);
    sh2_return(c);
}

void k_pad_collect(sh2_ctx *c) {
    if (bv_pad_collect_calls % 60 == 0) {
        uint32_t rec = sh2_bus_rd32(BV_RTC_RECORD_PTR);
        // The pointer comes from guest memory, so nothing is written through a value that
        // sh2_is_hi rejects.
        if (sh2_is_hi(rec)) write_rtc(rec);
    }
    ++bv_pad_collect_calls;
    uint32_t n = sh2_bus_rd8(BV_PAD_COLLECT_COUNTDOWN);
    // Stops at 0 instead of wrapping to 255.
    if (n) sh2_bus_wr8(BV_PAD_COLLECT_COUNTDOWN, n - 1);
    sh2_return(c);
}

// The arguments arrive in r4 to r7, and the 0 in r0 is the result.
void k_per_init(sh2_ctx *c) {
    sh2_bus_wr8(k0::PER_SETUP + 0x13, c->r[4] & 0xFF);
    sh2_bus_wr8(k0::PER_SETUP + 0x18, c->r[5] & 0xFF);
    sh2_bus_wr16(k0::PER_SETUP + 0x16, c->r[6] & 0xFFFF);
    sh2_bus_wr32(k0::PER_SETUP + 0x1C, c->r[7]);
    static const uint8_t status[9] = {0x00, 0x04, 0, 0, 0, 0, 0, 0, 0x80};
    for (uint32_t i = 0; i < 9; ++i) sh2_bus_wr8(k0::PER_SETUP + i, status[i]);
    write_rtc(k0::RTC_RECORD_A);
    write_rtc(k0::RTC_RECORD_B);
    sh2_bus_wr32(k0::RTC_RECORD_A_PTR, k0::RTC_RECORD_A);
    sh2_bus_wr32(BV_RTC_RECORD_PTR, k0::RTC_RECORD_B);
    sh2_bus_wr8(k0::RTC_READY, 1);
    sh2_bus_wr8(k0::PER_SETUP + 0x0C, 1);
    c->r[0] = 0;
    sh2_return(c);
}

void bv_pad_hooks_install(void) {
    sh2_override(k0::F_060072F4, k_pad_collect);
    sh2_override(k0::F_0600731A, k_pad_decode);
    sh2_override(k0::F_06015428, k_per_init);
}
