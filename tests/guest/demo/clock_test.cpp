// The intro player's sound clock: played-sample position, block notifications, film time.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "guest/demo/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t S = 0x06070000u;     // the movie record
constexpr uint32_t FILM = 0x06070800u;  // its film information
constexpr uint32_t OUT_TIME = 0x06071000u, OUT_RAW = 0x06071004u;

// Sound RAM and the TV status register as the tests give them; everything else reads 0.
uint8_t g_sound[0x1000];
// Returned for a read at TV_STATUS of whatever size. The constructor clears it, so a test sets it
// after building the fixture and before the run.
uint32_t g_status;
// Assembles bytes big endian, as the SH-2 reads them: a 2-byte read at 0x25A00404 gives
// g_sound[0x404] << 8 | g_sound[0x405]. The test on a + size keeps a wide read at the window's end
// from running off the array; such a read gives 0.
uint32_t dev_rd(uint32_t a, int size) {
    if (a == demo::TV_STATUS) return g_status;
    if (a >= 0x25A00000u && a + size <= 0x25A01000u) {
        uint32_t v = 0;
        for (int k = 0; k < size; ++k) v = v << 8 | g_sound[a - 0x25A00000u + k];
        return v;
    }
    return 0;
}
// Device writes are dropped, so sound RAM changes only when a test writes g_sound itself.
void dev_wr(uint32_t, uint32_t, int) {}

// A fixture with the movie in slot 0, the kernel's division routines as stand-ins (R0 = R1 op R0,
// 0 and the error word on a zero divisor) and the devices above.
struct clock_fixture : guest_fixture {
    // The bus is global. The copy is taken before the constructor body replaces it, and the
    // destructor puts it back for the tests that follow.
    sh2_bus_ops saved;
    // One entry for each division in call order, as "name dividend,divisor". It is logged before
    // the zero check, so failed divisions show up too.
    std::vector<std::string> divisions;
    clock_fixture() : guest_fixture(&demo_module), saved(bus) {
        bus = {dev_rd, dev_wr};
        memset(g_sound, 0, sizeof g_sound);
        g_status = 0;
        // A handle is the address of a slot word, not of the record: the routines get SLOT_TABLE
        // in R4 and reach S through it.
        put32(demo::SLOT_TABLE, S);
        put32(S + 368, FILM);
        // The stubs outlive this local helper, so they copy name and f. They also hold this, which
        // ties them to the fixture's address.
        auto op = [this](const char *name, uint32_t (*f)(uint32_t, uint32_t)) {
            return [this, name, f](sh2_ctx &c) {
                divisions.push_back(std::string(name) + " " + std::to_string(c.r[1]) + "," +
                                    std::to_string(c.r[0]));
                // The check must come first, since a zero divisor would be undefined behaviour in
                // the host's own division.
                if (c.r[0] == 0) {
                    put32(k0::RT_ERROR, k0::RT_ERROR_ZERO_DIVIDE);
                    c.r[0] = 0;
                } else {
                    c.r[0] = f(c.r[1], c.r[0]);
                }
            };
        };
        stub(k0::F_0601B6A0,
             op("sdiv", [](uint32_t a, uint32_t b) { return (uint32_t)((int32_t)a / (int32_t)b); }));
        stub(k0::F_0601B7A4,
             op("srem", [](uint32_t a, uint32_t b) { return (uint32_t)((int32_t)a % (int32_t)b); }));
        stub(k0::F_0601BBE0, op("udiv", [](uint32_t a, uint32_t b) { return a / b; }));
        stub(k0::F_0601B86C, op("urem", [](uint32_t a, uint32_t b) { return a % b; }));
    }
    ~clock_fixture() { bus = saved; }
    // The coarse timer as the read gives it.
    void timer(uint32_t now) { stub_ret(demo::F_06063520, now); }
    void movie(int32_t mode, uint32_t blocks, uint32_t rate, uint32_t timer_rate, uint32_t stamp) {
        put32(S + 60, (uint32_t)mode);
        put32(S + 200, blocks);
        put32(S + 196, rate);
        put32(S + 224, timer_rate);
        put32(S + 220, stamp);
    }
    // Passes the handle in R4 and returns R0, which is all ones when the mode has no clock.
    uint32_t position() {
        c.r[4] = demo::SLOT_TABLE;
        run(0x06063624);
        return c.r[0];
    }
};

TEST(DemoClock, PlayedSamplePosition) {
    struct row {
        const char *name;
        int32_t mode;
        uint32_t blocks, rate, timer_rate, elapsed, want;
        // Whether the routine must read the coarse timer. Modes 1 and 6 have a position but must
        // not read it.
        bool timed;
    };
    // 22,050 samples a second, 820 timer units a second: 410 units are 11,025 samples.
    const row rows[] = {
        {"no clock (-1)", -1, 3, 22050, 820, 410, 0xFFFFFFFFu, false},
        {"no clock (0)", 0, 3, 22050, 820, 410, 0xFFFFFFFFu, false},
        {"blocks only", 1, 3, 22050, 820, 410, 3 * 4096, false},
        {"interpolated", 2, 3, 22050, 820, 410, (3 * 4096 + 11025) & ~3u, true},
        {"counting blocks", 4, 1, 22050, 820, 1000, (4096 + 26890) & ~3u, true},
        {"mode 5", 5, 0, 22050, 820, 7, 188 & ~3u, true},
        {"mode 6: no interpolation", 6, 2, 22050, 820, 410, 2 * 4096, false},
        {"timer rate 0", 2, 2, 22050, 0, 410, 2 * 4096, true},
    };
    // A new fixture for each row keeps the call log, the division log and the error word from
    // carrying over.
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        clock_fixture f;
        f.movie(r.mode, r.blocks, r.rate, r.timer_rate, 5000);
        f.timer(5000 + r.elapsed);
        f.c.i = 3;
        EXPECT_EQ(f.position(), r.want);
        bool read_timer = false;
        for (const call_rec &k : f.calls) read_timer = read_timer || k.addr == demo::F_06063520;
        EXPECT_EQ(read_timer, r.timed);
        EXPECT_EQ(f.c.i, 3u) << "the caller's interrupt mask";
        // Modes -1 and 0 skip this check. Modes 1 and 6 still divide, with an elapsed time of 0.
        if (r.mode != -1 && r.mode != 0) {
            // The product is split to keep it small. For 1000 units, 1000 = 1 * 820 + 180 and
            // 22050 = 26 * 820 + 730, so the samples are 22050 + 180 * 26 + 180 * 730 / 820 =
            // 22050 + 4680 + 160 = 26890. With t = 0 the stubs return 0, hence the guard and a
            // last entry of "udiv 0,0".
            const uint32_t e = r.timed ? r.elapsed : 0, t = r.timer_rate, n = r.rate;
            const std::vector<std::string> want = {"sdiv " + std::to_string(e) + "," + std::to_string(t),
                                                   "srem " + std::to_string(e) + "," + std::to_string(t),
                                                   "udiv " + std::to_string(n) + "," + std::to_string(t),
                                                   "urem " + std::to_string(n) + "," + std::to_string(t),
                                                   "udiv " + std::to_string(t ? (e % t) * (n % t) : 0) + "," +
                                                       std::to_string(t)};
            EXPECT_EQ(f.divisions, want);
        }
        EXPECT_EQ(f.get32(k0::RT_ERROR), r.timer_rate == 0 && r.mode > 0 ? k0::RT_ERROR_ZERO_DIVIDE : 0u);
    }
}

TEST(DemoClock, StampAndTimeSinceIt) {
    clock_fixture f;
    uint32_t now = 0x1234;
    // Captures now by reference, so the assignment further down changes what the second run reads.
    f.stub(demo::F_06063520, [&](sh2_ctx &c) {
        EXPECT_EQ(c.i, 15u) << "read with interrupts masked";
        c.r[0] = now;
    });
    f.movie(4, 0, 22050, 820, 0x100);
    f.c.i = 5;
    f.c.r[4] = demo::SLOT_TABLE;
    f.run(0x06063590);
    EXPECT_EQ(f.get32(S + 220), 0x1234u);
    EXPECT_EQ(f.c.i, 5u);
    // 0x1230 - 0x1234 is -4, which is 0xFFFFFFFC unsigned; the routine must return it without
    // clamping.
    now = 0x1230;  // before the stamp: the difference wraps
    f.c.r[4] = demo::SLOT_TABLE;
    f.run(0x060635D6);
    EXPECT_EQ(f.c.r[0], 0xFFFFFFFCu);
    EXPECT_EQ(f.c.i, 5u);
}

// The play-position byte of stream n (the command area at offset 0x100).
void position_byte(uint32_t n, uint8_t v) {
    // Streams are two bytes apart: stream 2 has its byte at 0xA0 + 0x100 + 4 = 0x1A4.
    g_sound[0xA0 + 0x100 + 2 * n] = v;
}

TEST(DemoClock, BlockNotifications) {
    struct row {
        const char *name;
        int32_t mode;
        uint32_t channel, vblanks_since_start;
        uint8_t cached, now;
        bool counts;
    };
    const row rows[] = {
        {"a new block", 4, 2, 3, 1, 2, true},
        {"two steps at once count one", 4, 2, 9, 1, 3, true},
        {"within two vblanks of the start: lost", 4, 2, 2, 1, 2, false},
        {"mode 5 never counts", 5, 2, 9, 1, 2, false},
        {"another stream changed", 4, 3, 9, 1, 2, false},
        {"nothing changed", 4, 2, 9, 2, 2, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        clock_fixture f;
        g_sound[0x404 - 0] = 0;
        // Big endian: 0x01 at 0x406 with 0 at 0x407 makes 0x0100, the offset that position_byte
        // assumes.
        g_sound[0x404 + 2] = 0x01;  // the command area's offset: 0x100
        for (uint32_t n = 0; n < 8; ++n) f.put8(demo::PCM_CHANNEL_BITS + n, 1u << n);
        f.put8(demo::PCM_STATUS_CACHE + 2, r.cached);
        position_byte(2, r.now);
        f.movie(r.mode, 7, 22050, 820, 0);
        f.put32(S + 32, r.channel);
        // The start is stored as 100 at S + 328, so only the difference matters: 3 vblanks count
        // and 2 do not.
        f.put32(demo::FRAME_COUNT, 100 + r.vblanks_since_start);
        f.put32(S + 328, 100);
        // Only slot 0 holds a player; the other slots give a null handle, which the search has to
        // pass over.
        f.stub(demo::F_06062794, [&](sh2_ctx &c) { c.r[0] = c.r[4] == 0 ? demo::SLOT_TABLE : 0; });
        f.stub(demo::F_06063590);
        f.run(0x06063E70);
        // The cache takes the new byte even when no block is counted, so a lost notification is
        // not seen again on the next call.
        EXPECT_EQ(f.get8(demo::PCM_STATUS_CACHE + 2), r.now);
        EXPECT_EQ(f.get32(S + 200), r.counts ? 8u : 7u);
        int stamps = 0, lookups = 0;
        for (const call_rec &k : f.calls) {
            stamps += k.addr == demo::F_06063590;
            lookups += k.addr == demo::F_06062794;
        }
        EXPECT_EQ(stamps, r.counts ? 1 : 0);
        // A changed stream searches all 32 slots, without stopping at the match; an unchanged one
        // searches none.
        EXPECT_EQ(lookups, r.cached == r.now ? 0 : 32);
    }
}

TEST(DemoClock, FilmTime) {
    struct row {
        const char *name;
        uint32_t routine;
        int32_t mode;
        bool frames;
        uint32_t status, n, rate, time, raw;
        // False means the routine must leave both outputs alone; time and raw are then not
        // compared.
        bool written;
    };
    // ts = 600 film units a second.
    const row rows[] = {
        {"60 vblanks at 59.83 Hz", 0x060636E8, 1, true, 0, 60, 0, 601, 60, true},
        {"60 vblanks at 49.92 Hz", 0x060636E8, 1, true, 1, 60, 0, 721, 60, true},
        {"60 vblanks at 50 Hz", 0x060636E8, 1, true, 0xC1, 60, 0, 720, 60, true},
        {"60 vblanks at 59.94 Hz", 0x060636E8, 1, true, 0x40, 60, 0, 600, 60, true},
        {"a second of samples", 0x060636E8, 1, false, 0, 22050, 22050, 600, 22050, true},
        {"sample rate 0", 0x060636E8, 1, false, 0, 22050, 0, 0, 22050, true},
        {"mode 2", 0x060636E8, 2, false, 0, 22050, 22050, 0, 0, true},
        {"mode 0", 0x060636E8, 0, false, 0, 22050, 22050, 0xFFFFFFFFu, 0xFFFFFFFFu, true},
        {"mode 6", 0x060636E8, 6, false, 0, 22050, 22050, 0, 0, false},
        {"mode 4 on the sample clock: base + played - origin", 0x060636E8, 4, false, 0, 22050, 22050, 1172,
         43100, true},
        {"absolute, mode 2", 0x06063C82, 2, false, 0, 22050, 22050, 1200, 44100, true},
        {"absolute, frame clock", 0x06063C82, 1, true, 0, 22050, 22050, 0xFFFFFFFFu, 0xFFFFFFFFu, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        clock_fixture f;
        g_status = r.status;
        f.movie(r.mode, 0, r.rate, 820, 0);
        f.put32(FILM + 56, 600);
        f.put32(S + 104, r.frames);
        f.put32(S + 320, 40);
        f.put32(S + 324, 40 + r.n);
        f.put32(S + 212, 1000);
        f.put32(S + 216, 1000 + r.n);  // the sample base; the absolute position adds the played samples
        f.stub_ret(demo::F_06063624, r.n - 1000);
        // A pattern unlike the expected values, so an output word that was never stored fails the
        // comparison.
        f.fill(OUT_TIME, OUT_TIME + 8, 0x77);
        f.c.r[4] = demo::SLOT_TABLE;
        f.c.r[5] = OUT_TIME;
        f.c.r[6] = OUT_RAW;
        f.run(r.routine);
        if (!r.written) {
            f.expect_ram_only({});
            continue;
        }
        EXPECT_EQ(f.get32(OUT_TIME), r.time);
        EXPECT_EQ(f.get32(OUT_RAW), r.raw);
    }
}

// The vblank path's inner entries: 06063796 picks the 50 Hz rate by T; the masked tail restores SR.
TEST(DemoClock, InnerEntriesAndTheMaskedTail) {
    for (uint32_t t : {1u, 0u}) {
        SCOPED_TRACE(t);
        clock_fixture f;
        f.c.r[6] = 120;       // 2n
        // The time is 2n * (ts << 5) / rate, with the rate in 64ths of a hertz: 120 * 19200 / 3195
        // = 721 for 49.92 Hz and 120 * 19200 / 3200 = 720 for 50 Hz.
        f.c.r[7] = 600 << 5;  // ts << 5
        f.c.r[9] = 0;         // as if the first division had given 0
        f.c.r[10] = 1;        // not the rate: the entry chooses it
        f.c.r[12] = OUT_TIME;
        f.c.r[13] = OUT_RAW;
        f.c.t = t;
        // The entry lies past the routine's start, so these nine words fill the stack it expects
        // to unwind.
        for (uint32_t k = 0; k < 9; ++k) f.push_arg(0);
        f.run_raw(0x06063796);
        EXPECT_EQ(f.divisions.front(), std::string("srem 120,") + (t ? "3195" : "3200"));
        EXPECT_EQ(f.get32(OUT_TIME), t ? 721u : 720u);
    }
    guest_fixture g(&demo_module);
    g.c.r[3] = 0x0000F1u;  // SR during the read: mask 15, T = 1
    // Clears bits 4 to 7, the mask field: 0xF1 becomes 0x01, and 3 << 4 makes it 0x31, which is
    // mask 3 with T kept.
    g.c.r[2] = 0xFFFFFF0Fu;
    g.c.r[0] = 3u << 4;
    g.c.r[4] = 0x1234;
    g.run(0x06063572);
    EXPECT_EQ(g.c.i, 3u);
    EXPECT_EQ(g.c.t, 1u);
    EXPECT_EQ(g.c.r[0], 0x1234u);
}

TEST(DemoClock, PositionByteCopy) {
    clock_fixture f;
    g_sound[0x404 + 2] = 0x01;
    // Stream 5 is at 0x1AA. The value has its top bit set so that sign extension shows in R0 while
    // the cached byte stays 0x85.
    g_sound[0xA0 + 0x100 + 2 * 5] = 0x85;
    f.c.r[4] = 5;
    f.run(0x06063E4A);
    EXPECT_EQ(f.get8(demo::PCM_STATUS_CACHE + 5), 0x85u);
    EXPECT_EQ(f.c.r[0], 0xFFFFFF85u) << "sign-extended";
}

}  // namespace
