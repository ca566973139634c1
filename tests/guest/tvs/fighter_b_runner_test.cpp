// Fighter B (kinds 55 and 57) at TVS.BIN's addresses: the action runner's motion-mode dispatch through
// the image's table and its re-run, the action-3 burst with kind 57's four satellites, the ground
// sparks, and the first per-frame routine.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "interpreted.h"
#include "runtime/sh2_unit.h"
#include "step_restarts.h"

namespace {

constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t RUNNER = 0x060A8C36, INPUT = 0x060A8BCC, COMMON = 0x0606A90C, MODES = 0x060A9408,
                   CASES = 0x060A93D6, SPAWN = 0x060A9D66, SPARK = 0x060794CC, REQ = 0x060E2324,
                   SATELLITE = 0x060AB170;
// The handlers of case offsets 124, 134, ..., 294 in case order.
constexpr uint32_t HANDLERS[18] = {0x060A6A98, 0x060A6796, 0x060A6D60, 0x060A6E42, 0x060A6F38, 0x060A71CA,
                                   0x060A730A, 0x060A740C, 0x060A7516, 0x060A767A, 0x060A777C, 0x060A78E8,
                                   0x060A7A1C, 0x060A7B04, 0x060A7C08, 0x060A7D58, 0x060A7EE6, 0x060A808C};

// The calls other than the kernel's.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls)
        if (c.addr >= 0x06060000u) v.push_back(c.addr);
    return v;
}
void spend(sh2_ctx &c) {
    c.r[4] = 0x0600DEADu;
}

// The kernel's arithmetic, sine and record count as the routines compute them (the sine table at
// k0::SINE in test memory).
void kernel(guest_fixture &f) {
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(k0::F_06009764,
           [&f](sh2_ctx &c) { c.r[0] = (uint32_t)(int16_t)f.get16(k0::SINE + 2 * (c.r[4] & 1023)); });
    f.stub(k0::F_06009772,
           [&f](sh2_ctx &c) { c.r[0] = (uint32_t)(int16_t)f.get16(k0::SINE + 2 * ((c.r[4] + 256) & 1023)); });
    f.stub_ret(k0::F_060094F4, 3);
}

// A fighter on its floor (y = ground = 200.0) in action 0, no burst and no sparks; every handler, the
// common step, the input routine and the spawners logged.
void rig(guest_fixture &f, uint8_t kind = 57) {
    kernel(f);
    for (uint32_t a : HANDLERS) f.stub(a, spend);
    for (uint32_t a : {COMMON, INPUT, SPAWN, SPARK}) f.stub(a, spend);
    f.put32(F + 120, 0x00C80000);
    f.put32(F + 128, 0x00C80000);
    f.put32(F + 124, 0x00640000);
    f.put32(F + 132, 0x00140000);
    f.put8(F + 186, kind);
    f.put16(F + 236, 1);  // no sparks unless a case sets it
    for (uint32_t i = 0; i < 37; ++i) f.put16(MODES + 2 * i, 304);
    f.c.r[4] = F;
}

// Modes 0 to 4 and 42 to 255 take the default without the table; modes 5 to 41 take the case the table
// names, offset 304 the common step; each case returns to its own point and then the re-run test.
TEST(TvsFighterBRunner, ModeDispatch) {
    struct row {
        const char *name;
        uint8_t mode;
        int16_t word;
        uint32_t routine, ret;
    } rows[] = {
        {"mode 0", 0, 124, COMMON, 0x060A950C},
        {"mode 4", 4, 124, COMMON, 0x060A950C},
        {"mode 42", 42, 124, COMMON, 0x060A950C},
        {"mode 255", 255, 124, COMMON, 0x060A950C},
        {"mode 5, 124", 5, 124, HANDLERS[0], CASES + 124 + 6},
        {"mode 26, 134", 26, 134, HANDLERS[1], CASES + 134 + 6},
        {"mode 41, 294", 41, 294, HANDLERS[17], CASES + 294 + 6},
        {"mode 9, 304", 9, 304, COMMON, 0x060A950C},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        rig(f);
        for (uint32_t i = 0; i < 37; ++i) f.put16(MODES + 2 * i, 124);
        if (r.mode >= 5 && r.mode <= 41) f.put16(MODES + 2 * (r.mode - 5), (uint16_t)r.word);
        f.put8(F + 263, r.mode);
        f.run(RUNNER);
        ASSERT_EQ(addrs(f), std::vector<uint32_t>{r.routine});
        EXPECT_EQ(f.calls[0].r[4], F);
        EXPECT_EQ(f.calls[0].pr, r.ret);
    }
}

// The re-run flag: 1 runs the input routine once more and clears the flag, 2 is left alone; the return
// point of case 144 goes on with the same test.
TEST(TvsFighterBRunner, ReRun) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t flag;
        std::vector<uint32_t> calls;
        uint8_t after;
    } rows[] = {
        {"flag 1", RUNNER, 1, {COMMON, INPUT}, 0},
        {"flag 2", RUNNER, 2, {COMMON}, 2},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        rig(f);
        f.put8(F + 274, r.flag);
        if (r.entry == RUNNER) {
            f.run(r.entry);
        } else {
            for (uint8_t code : {14, 13, 12, 11, 10, 9, 8}) f.push_arg(0x06070000u + code);
            f.push_arg(0x06071234u);  // the caller's PR
            f.push_arg(0);            // MACL
            f.push_arg(0);
            f.push_arg(0);
            f.c.r[14] = F;
            f.c.r[12] = 0;
            EXPECT_EQ(f.run_raw(r.entry), 0x06071234u);
            EXPECT_EQ(f.c.r[14], 0x0607000Eu);
        }
        EXPECT_EQ(addrs(f), r.calls);
        if (r.flag == 1) {
            EXPECT_EQ(f.calls.back().pr, 0x060A9518u);
        }
        EXPECT_EQ(f.get8(F + 274), r.after);
    }
}

// The spark tests: less than 64.0 above the ground, action 16 or more (as 0 to 255), +242 not
// negative, +236 a multiple of 4 (the remainder keeps the dividend's sign).
TEST(TvsFighterBRunner, SparkTests) {
    struct row {
        const char *name;
        int32_t above;
        uint8_t action;
        int16_t w242, w236;
        bool spark;
    } rows[] = {
        {"on the ground", 0, 16, 0, 0, true},
        {"63.99 above", 0x003FFFFF, 16, 0, 0, true},
        {"exactly 64.0 above", 0x00400000, 16, 0, 0, false},
        {"action 15", 0, 15, 0, 0, false},
        {"action 200", 0, 200, 0, 8, true},
        {"+242 negative", 0, 16, -1, 0, false},
        {"+236 = -4", 0, 16, 0, -4, true},
        {"+236 = -3", 0, 16, 0, -3, false},
        {"action 3 frame 3 timer 1", 0, 3, 0, 0, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        rig(f);
        f.put32(F + 128, 0x00C80000u - (uint32_t)r.above);
        f.put8(F + 86, r.action);
        f.put8(F + 87, 3);
        f.put16(F + 84, 1);
        f.put16(F + 242, (uint16_t)r.w242);
        f.put16(F + 236, (uint16_t)r.w236);
        f.random_script({5, 7});
        f.run(RUNNER);
        std::vector<uint32_t> want = {COMMON};
        if (r.spark) want.insert(want.begin(), SPARK);
        EXPECT_EQ(addrs(f), want);
    }
}

// One spark: the angle from the first draw (its sine and cosine from the kernel's table), the radius
// factor from the second (r = draw % 80, q = 0x4000 / r); x + offset, z - offset, the request filled
// and the owner, word +44 and word +48 left as they were.
TEST(TvsFighterBRunner, SparkPlacement) {
    struct row {
        const char *name;
        uint32_t r2;
        int16_t scale;
        int32_t x, z;
    } rows[] = {
        // a = 100: sine 0x4000, cosine 0x2000; r = 1: q = 0x4000, dx = 1, dz = 0.
        {"r = 1", 81, 0x100, 0x00640000 + (0x100 << 8), 0x00140000},
        // r = 79: q = 207, dx = 0x4000 / 207 = 79, dz = 0x2000 / 207 = 39.
        {"r = 79", 79, 0x100, 0x00640000 + ((79 * 0x100) << 8), 0x00140000 - ((39 * 0x100) << 8)},
        {"negative scale", 79, -0x100, 0x00640000 - ((79 * 0x100) << 8), 0x00140000 + ((39 * 0x100) << 8)},
        {"r = 0", 160, 0x100, 0x00640000, 0x00140000},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        rig(f);
        f.put16(k0::SINE + 2 * 100, 0x4000);
        f.put16(k0::SINE + 2 * 356, 0x2000);
        f.put8(F + 86, 16);
        f.put8(F + 187, 1);
        f.put16(F + 164, (uint16_t)r.scale);
        f.put16(F + 236, 0);
        f.put32(REQ + 0, 0x0BEEF000);
        f.put16(REQ + 44, 0x4444);
        f.put16(REQ + 48, 0x4848);
        f.random_script({0x12345400u + 100, r.r2});
        f.run(RUNNER);
        ASSERT_EQ(addrs(f), (std::vector<uint32_t>{SPARK, COMMON}));
        for (const call_rec &c : f.calls) {
            if (c.addr == SPARK) {
                EXPECT_EQ(c.r[4], REQ);
            }
        }
        EXPECT_EQ(f.draws(), 2);
        EXPECT_EQ(f.get32(REQ + 4), (uint32_t)r.x);
        EXPECT_EQ(f.get32(REQ + 8), 0x00C80000u);
        EXPECT_EQ(f.get32(REQ + 12), (uint32_t)r.z);
        for (uint32_t off : {16u, 20u, 24u, 28u, 36u}) EXPECT_EQ(f.get32(REQ + off), 0u) << off;
        EXPECT_EQ(f.get32(REQ + 32), 0xFFFFF000u);
        EXPECT_EQ(f.get16(REQ + 40), 64u);
        EXPECT_EQ(f.get16(REQ + 42), 256u);
        EXPECT_EQ(f.get8(REQ + 52), 75u);
        EXPECT_EQ(f.get8(REQ + 54), 2u);
        EXPECT_EQ(f.get16(REQ + 50), 0x1850u);
        EXPECT_EQ(f.get8(REQ + 55), 1u);
        EXPECT_EQ(f.get16(REQ + 46), 0u);
        EXPECT_EQ(f.get32(REQ + 0), 0x0BEEF000u);
        EXPECT_EQ(f.get16(REQ + 44), 0x4444u);
        EXPECT_EQ(f.get16(REQ + 48), 0x4848u);
    }
}

// The burst on frame 3's first tick of action 3: the effect request and its spawn, then for kind 57 four
// satellites, here with two free runs (their bytes left from an earlier task): satellites 1 and 2
// (actions 252, 253) are made with every field written, 3 and 4 not.
TEST(TvsFighterBRunner, BurstAndSatellites) {
    for (uint8_t kind : {55, 57}) {
        SCOPED_TRACE(kind);
        guest_fixture f(&tvs_module);
        rig(f, kind);
        f.put8(F + 86, 3);
        f.put8(F + 87, 3);
        f.put16(F + 84, 0);
        f.put16(F + 160, 0x1230);
        f.put16(F + 164, 0x0100);
        f.put16(F + 166, 16);
        f.put16(F + 168, 32);
        f.put16(F + 174, 7);
        f.put8(F + 187, 1);
        f.put8(F + 258, 0x58);
        f.put8(F + 259, 0x59);
        f.put8(F + 261, 0x61);
        f.put8(F + 265, 255);
        f.put16(REQ + 40, 0x4040);
        f.put8(REQ + 53, 0x53);
        // angle 128: sine 0x2D41, cosine 0x2D41; angle 384: sine 0x2D41, cosine -0x2D41.
        f.put16(k0::SINE + 2 * 128, 0x2D41);
        f.put16(k0::SINE + 2 * 384, 0x2D41);
        f.put16(k0::SINE + 2 * 640, (uint16_t)-0x2D41);
        const uint32_t runs[] = {GT_SCRATCH + 0x800, GT_SCRATCH + 0xA00, 0, 0};
        // The runs as a freed task left them, and the five block resets stood in for (they are tested
        // on their own): every field below is the satellite set-up's own store.
        for (uint32_t r : {runs[0], runs[1]}) f.fill(r, r + 320, 0xA5);
        for (uint32_t a : {0x0606E1CCu, 0x0606E1D4u, 0x0606E20Au, 0x0606E22Cu, 0x0606E288u}) f.stub(a);
        int n = 0;
        f.stub(k0::F_06009478, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 176u);
            EXPECT_EQ(c.r[5], 528u);
            EXPECT_EQ(c.r[7], SATELLITE);
            c.r[0] = runs[n++];
        });
        f.run(RUNNER);
        EXPECT_EQ(f.calls[0].addr, SPAWN);
        EXPECT_EQ(f.calls[0].r[4], REQ);
        EXPECT_EQ(f.get32(REQ + 16), 0xFFFE0000u);
        EXPECT_EQ(f.get32(REQ + 20), 0xFFFF0000u);
        EXPECT_EQ(f.get8(REQ + 52), 255u);
        EXPECT_EQ(f.get16(REQ + 50), 0x1230u);
        EXPECT_EQ(f.get32(REQ + 0), F);
        EXPECT_EQ(f.get16(REQ + 40), 0x4040u);  // not written
        EXPECT_EQ(f.get8(REQ + 53), 0x53u);
        EXPECT_EQ(n, kind == 57 ? 4 : 0);
        if (kind != 57) continue;
        struct sat {
            uint32_t run;
            uint8_t action;
            uint32_t params;
            int32_t s, c;
        } sats[] = {{runs[0], 252, 0x060D8CB8, 0x2D41, 0x2D41}, {runs[1], 253, 0x060D8CF8, 0x2D41, -0x2D41}};
        for (const sat &s : sats) {
            SCOPED_TRACE(s.action);
            const uint32_t o = s.run;
            EXPECT_EQ(f.get32(o + 208), s.params);
            EXPECT_EQ(f.get8(o + 86), s.action);
            EXPECT_EQ(f.get8(o + 263), 0u);
            EXPECT_EQ(f.get16(o + 160), 0x1240u);
            EXPECT_EQ(f.get32(o + 124), 0x00640000u + (uint32_t)(((s.s * 16) / 256) * 64));
            EXPECT_EQ(f.get32(o + 128), 0x00C80000u - 32u * 0x4000u - (uint32_t)(((32 * s.c) / 256) * 64));
            EXPECT_EQ(f.get32(o + 132), 0x00140000u);
            EXPECT_EQ(f.get32(o + 136), (uint32_t)(s.s * 8));
            EXPECT_EQ(f.get32(o + 140), (uint32_t)(-(s.c * 8)));
            for (uint32_t off : {148u, 152u, 156u}) EXPECT_EQ(f.get32(o + off), 0x2000u);
            EXPECT_EQ(f.get8(o + 187), 0u);
            EXPECT_EQ(f.get16(o + 174), 7u);
            EXPECT_EQ(f.get16(o + 164), 0x100u);
            EXPECT_EQ(f.get8(o + 258), 0x58u);
            EXPECT_EQ(f.get8(o + 259), 0x59u);
            EXPECT_EQ(f.get8(o + 261), 0x61u);
            EXPECT_EQ(f.get8(o + 265), 64u);
            EXPECT_EQ(f.get32(o + 8), F);
        }
    }
}

// The first per-frame routine: +250 and +252 = 9999; the break-out of actions 96..98 with a negative x
// acceleration and button 0x04 new; reaction 184 goes to the starter, any other to the common dispatch.
TEST(TvsFighterBFirstStep, BreakOutAndReaction) {
    constexpr uint32_t BREAK = 0x0606C614, OWN = 0x060A6376, DISPATCH = 0x0606AA10;
    struct row {
        const char *name;
        uint8_t action;
        int32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"action 95", 95, -1, 4, 0, {DISPATCH}},
        {"action 96", 96, -1, 4, 0, {BREAK, DISPATCH}},
        {"action 98, reaction 184", 98, -1, 4, 184, {BREAK, OWN}},
        {"action 99", 99, -1, 4, 0, {DISPATCH}},
        {"action 97, +148 = 0", 97, 0, 4, 0, {DISPATCH}},
        {"action 97, button 0x01", 97, -1, 1, 184, {OWN}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {BREAK, OWN, DISPATCH}) f.stub(a, spend);
        f.put8(F + 86, r.action);
        f.put32(F + 148, (uint32_t)r.ax);
        f.put16(F + 420, r.pressed);
        f.put8(F + 275, r.reaction);
        f.c.r[4] = F;
        f.run(0x060A9580);
        EXPECT_EQ(addrs(f), r.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], F);
        EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        EXPECT_EQ(f.get16(F + 250), 9999u);
        EXPECT_EQ(f.get16(F + 252), 9999u);
    }
}

// The runner's frame: its nine saves, then the two scratch words.
void runner_frame(guest_fixture &f) {
    for (uint32_t r = 14; r >= 8; --r) f.push_arg(0x0E0E0E00u + r);
    f.push_arg(SH2_SENTINEL_PR);
    f.push_arg(0x4D4D);
    f.push_arg(0);
    f.push_arg(0);
    f.c.r[14] = F;
    f.c.r[13] = REQ;
    f.c.r[12] = 0;
    f.c.r[10] = 256;
    f.c.r[9] = k0::F_06009772;
    f.c.r[8] = k0::F_06009764;
}
void expect_frame_back(const guest_fixture &f, uint32_t next) {
    EXPECT_EQ(next, SH2_SENTINEL_PR);
    EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    for (uint32_t r = 8; r <= 14; ++r) EXPECT_EQ(f.c.r[r], 0x0E0E0E00u + r) << "R" << r;
}

// The runner's listed points of its motion step, in its frame: 060A9294 reads the mode and dispatches,
// 060A93BC dispatches on R0 (its low byte), 060A93C8 reads the table at R0 = mode - 5, 060A946C is case
// 144's return (then the re-run test, which runs the input routine once more for +274 = 1).
TEST(TvsFighterBRunner, MotionStepEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0;
        uint8_t mode, rerun;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"060A9294: mode 5", 0x060A9294, 0, 5, 0, {HANDLERS[0]}},
        {"060A93BC: R0's low byte 5", 0x060A93BC, 0x0105, 0, 0, {HANDLERS[1]}},
        {"060A93BC: mode 4", 0x060A93BC, 4, 5, 0, {COMMON}},
        {"060A93C8: index 1", 0x060A93C8, 1, 0, 0, {HANDLERS[2]}},
        {"060A946C: the re-run", 0x060A946C, 0, 5, 1, {INPUT}},
        {"060A946C: no re-run", 0x060A946C, 0, 5, 2, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        rig(f);
        f.put16(MODES + 0, 124);
        f.put16(MODES + 2, 144);
        f.put8(F + 263, r.mode);
        f.put8(F + 274, r.rerun);
        if (r.entry == 0x060A93BC) f.put16(MODES, 134);
        runner_frame(f);
        f.c.r[0] = r.r0;
        const uint32_t next = f.run_raw(r.entry);
        EXPECT_EQ(addrs(f), r.calls);
        expect_frame_back(f, next);
        EXPECT_EQ(f.get8(F + 274), r.rerun == 1 ? 0u : r.rerun);
    }
}

// The listed points inside the burst's satellites, in the runner's frame with R11 the satellite's run:
// 060A8D56, 060A8D58 and 060A8D70 run the first satellite's x step from its start (R4 the cosine, the
// sine in the second scratch word), 060A8EEA the second's; 060A901A makes the third's fifth reset and goes on
// with its set-up. Each finishes its satellite, tries the next ones (no run free) and goes on with the
// sparks' tests and the motion step.
TEST(TvsFighterBRunner, BurstEntries) {
    constexpr uint32_t O = GT_SCRATCH + 0x800;
    for (uint32_t entry : {0x060A8D56u, 0x060A8D58u, 0x060A8D70u, 0x060A8EEAu, 0x060A901Au}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&tvs_module);
        rig(f);
        f.stub(0x0606E288);
        f.stub_ret(k0::F_06009478, 0);  // no run for the satellites after this one
        f.put16(F + 166, 16);
        f.put16(F + 168, 32);
        runner_frame(f);
        wr16(GT_STACK_TOP - 9 * 4 - 8 + 4, 0x2D41);  // the sine
        f.c.r[11] = O;
        f.c.r[4] = 0x2D41;  // the cosine, sign-extended
        f.c.r[0] = 166;
        const uint32_t next = f.run_raw(entry);
        expect_frame_back(f, next);
        const int32_t s = entry == 0x060A901Au ? 0 : 0x2D41, cs = entry == 0x060A901Au ? 0 : 0x2D41;
        EXPECT_EQ(f.get32(O + 124), 0x00640000u + (uint32_t)(((s * 16) / 256) * 64));
        EXPECT_EQ(f.get32(O + 128), 0x00C80000u - 32u * 0x4000u - (uint32_t)(((32 * cs) / 256) * 64));
        EXPECT_EQ(f.get32(O + 132), 0x00140000u);
        EXPECT_EQ(f.get32(O + 8), F);
        if (entry == 0x060A901Au) {
            ASSERT_FALSE(f.calls.empty());
            EXPECT_EQ(f.calls[0].addr, 0x0606E288u);
            EXPECT_EQ(f.calls[0].r[4], O + 196);
            EXPECT_EQ(f.get32(O + 208), 0x060D8D38u);
            EXPECT_EQ(f.get8(O + 86), 254u);
        }
        EXPECT_EQ(addrs(f).back(), COMMON);
    }
}

// 060A8D70, inside the first satellite's x step past its division, runs the step from its start
// (060A8D56): entered with the registers the step leaves there (R0 the shifted quotient, R2 the divide,
// R3 the fighter's x, R5 = +166), it makes the same calls, the same stores and the same way out.
TEST(TvsFighterBRunner, SatelliteXPastItsDivision) {
    constexpr uint32_t O = GT_SCRATCH + 0x800;
    expect_same_as_start(&tvs_module, 0x060A8D70u, 0x060A8D56u, 0, [](guest_fixture &f, bool at_start) {
        rig(f);
        f.stub_ret(k0::F_06009478, 0);  // no run for the satellites after this one
        f.put16(F + 166, 16);
        f.put16(F + 168, 32);
        runner_frame(f);
        wr16(GT_STACK_TOP - 9 * 4 - 8 + 4, 0x2D41);  // the sine
        f.c.r[11] = O;
        f.c.r[4] = 0x2D41;  // the cosine, sign-extended
        if (!at_start) {
            f.c.r[0] = ((0x2D41u * 16u) / 256u) << 4;
            f.c.r[1] = 0x2D41u * 16u;
            f.c.r[2] = k0::F_0601B6A0;
            f.c.r[3] = 0x00640000u;
            f.c.r[5] = 16;
        }
    });
}

// The listed points inside a satellite's x or y step, past a division or at one: each runs its
// satellite from the cosine's call on (the angle in the first scratch word, the sine in the second).
// Entered with every scratch register stale, each calls the cosine with the angle, stores the x, y, z
// and speeds of its satellite's angle and leaves the set-up before the sine (+86) alone.
TEST(TvsFighterBRunner, SatelliteStepsFromTheCosine) {
    constexpr uint32_t O = GT_SCRATCH + 0x800;
    constexpr int32_t S = 0x2D41;
    const struct {
        uint32_t entry;
        uint16_t angle;
        int32_t s, c;
    } rows[] = {
        {0x060A8DFCu, 128, S, S},    // the first satellite's y past its division
        {0x060A8E02u, 128, S, S},    // the first satellite's y store
        {0x060A8EF8u, 384, S, -S},   // the second satellite's x past its division
        {0x060A907Cu, 640, -S, -S},  // the third satellite's y before its division
        {0x060A91CEu, 896, -S, S},   // the fourth satellite's x division
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f(&tvs_module);
        rig(f);
        f.stub_ret(k0::F_06009478, 0);  // no run for the satellites after this one
        f.put16(k0::SINE + 2 * 128, (uint16_t)S);
        f.put16(k0::SINE + 2 * 384, (uint16_t)S);
        f.put16(k0::SINE + 2 * 640, (uint16_t)-S);
        f.put16(k0::SINE + 2 * 896, (uint16_t)-S);
        f.put16(F + 166, 16);
        f.put16(F + 168, 32);
        runner_frame(f);
        wr16(GT_STACK_TOP - 9 * 4 - 8, w.angle);
        wr16(GT_STACK_TOP - 9 * 4 - 8 + 4, (uint16_t)w.s);
        f.c.r[11] = O;
        for (int r = 0; r <= 7; ++r) f.c.r[r] = 0x0BAD0000u + (uint32_t)r;
        const uint32_t next = f.run_raw(w.entry);
        expect_frame_back(f, next);
        ASSERT_FALSE(f.calls.empty());
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(k0::F_06009772));
        EXPECT_EQ(f.calls[0].r[4], w.angle);
        EXPECT_EQ(gt_hex(f.get32(O + 124)), gt_hex(0x00640000u + (uint32_t)(((w.s * 16) / 256) * 64)));
        EXPECT_EQ(gt_hex(f.get32(O + 128)),
                  gt_hex(0x00C80000u - 32u * 0x4000u - (uint32_t)(((32 * w.c) / 256) * 64)));
        EXPECT_EQ(gt_hex(f.get32(O + 132)), gt_hex(0x00140000u));
        EXPECT_EQ(gt_hex(f.get32(O + 136)), gt_hex((uint32_t)(w.s * 8)));
        EXPECT_EQ(gt_hex(f.get32(O + 140)), gt_hex((uint32_t)(-w.c * 8)));
        EXPECT_EQ(f.get32(O + 8), F);
        EXPECT_EQ(f.get8(O + 86), 0u);
        EXPECT_EQ(addrs(f).back(), COMMON);
    }
}

// 060A8C96 fills the burst's request from +16 on (the position already copied: +4 to +12 stay as found)
// and spawns it; kind 55 then goes on with the sparks' tests and the motion step.
TEST(TvsFighterBRunner, BurstRequestFromItsSpeeds) {
    guest_fixture f(&tvs_module);
    rig(f, 55);
    runner_frame(f);
    f.put16(F + 164, 0x0180);
    f.put16(F + 160, 0x1230);
    f.put16(F + 174, 7);
    f.put8(F + 187, 1);
    for (uint32_t off = 0; off < 56; off += 4) f.put32(REQ + off, 0xA5A5A5A5u);
    const uint32_t next = f.run_raw(0x060A8C96);
    expect_frame_back(f, next);
    for (uint32_t off : {4u, 8u, 12u}) EXPECT_EQ(gt_hex(f.get32(REQ + off)), gt_hex(0xA5A5A5A5u)) << off;
    EXPECT_EQ(gt_hex(f.get32(REQ + 16)), gt_hex(0xFFFE0000u));
    EXPECT_EQ(gt_hex(f.get32(REQ + 20)), gt_hex(0xFFFF0000u));
    for (uint32_t off : {24u, 28u, 32u, 36u}) EXPECT_EQ(f.get32(REQ + off), 0u) << off;
    EXPECT_EQ(f.get16(REQ + 40), 0xA5A5u);  // not written
    EXPECT_EQ(f.get16(REQ + 42), 0x0180u);
    EXPECT_EQ(f.get16(REQ + 44), 0u);
    EXPECT_EQ(f.get16(REQ + 46), 7u);
    EXPECT_EQ(f.get16(REQ + 50), 0x1230u);
    EXPECT_EQ(f.get8(REQ + 52), 255u);
    EXPECT_EQ(f.get8(REQ + 55), 1u);
    EXPECT_EQ(f.get32(REQ + 0), F);
    ASSERT_EQ(addrs(f), (std::vector<uint32_t>{SPAWN, COMMON}));
    EXPECT_EQ(f.calls[0].r[4], REQ);
}

// The satellites' listed points after their speeds, in the runner's frame with R11 the run: for the
// first, 060A8E2C stores the accelerations (+156 and +152 again with the same 0x2000, then +148) and the
// copies, 060A8E30 the copies from +187 on, 060A8E48 those from +258 on; for the fourth, 060A923C the
// copies from +187 on and 060A9256 those from +261 on. The speeds stay as found; each then tries the
// satellites after it (no run free) and goes on with the sparks' tests and the motion step.
TEST(TvsFighterBRunner, SatelliteLastSteps) {
    constexpr uint32_t O = GT_SCRATCH + 0x800, MARK = 0xA5A5A5A5u;
    const struct {
        uint32_t entry;
        bool accel, head, at258;  // the accelerations, the copies before +258, +258's
    } cases[] = {
        {0x060A8E2Cu, true, true, true},    {0x060A8E30u, false, true, true},
        {0x060A8E48u, false, false, true},  {0x060A923Cu, false, true, true},
        {0x060A9256u, false, false, false},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(gt_hex(k.entry));
        guest_fixture f(&tvs_module);
        rig(f);
        f.stub_ret(k0::F_06009478, 0);
        runner_frame(f);
        f.put16(F + 164, 0x0180);
        f.put16(F + 174, 7);
        f.put8(F + 187, 1);
        f.put8(F + 258, 0x58);
        f.put8(F + 259, 0x59);
        f.put8(F + 261, 0x61);
        f.put8(F + 265, 0x13);
        for (uint32_t off = 120; off < 272; off += 4) f.put32(O + off, MARK);
        f.put32(O + 8, MARK);
        f.c.r[11] = O;
        f.c.r[1] = 0x0BADu;
        f.c.r[3] = 0x0BADu;
        const uint32_t next = f.run_raw(k.entry);
        expect_frame_back(f, next);
        for (uint32_t off : {136u, 140u, 144u}) EXPECT_EQ(f.get32(O + off), MARK) << off;
        for (uint32_t off : {148u, 152u, 156u})
            EXPECT_EQ(gt_hex(f.get32(O + off)), gt_hex(k.accel ? 0x2000u : MARK)) << off;
        EXPECT_EQ(f.get8(O + 187), k.head ? 0u : 0xA5u);
        EXPECT_EQ(f.get16(O + 174), k.head ? 7u : 0xA5A5u);
        EXPECT_EQ(f.get16(O + 164), k.head ? 0x0180u : 0xA5A5u);
        EXPECT_EQ(f.get8(O + 259), k.head ? 0x59u : 0xA5u);
        EXPECT_EQ(f.get8(O + 258), k.at258 ? 0x58u : 0xA5u);
        EXPECT_EQ(f.get8(O + 261), 0x61u);
        EXPECT_EQ(f.get8(O + 265), (0x13u >> 2) + 1);
        EXPECT_EQ(f.get32(O + 8), F);
        EXPECT_EQ(addrs(f).back(), COMMON);
    }
}

// 060A9308, the spark from the keeping of its angle (R0, the absolute value's result) in R11: the sine
// and the cosine of that angle, then the radius draw and the rest as from the tests; the calls return
// at the points of the block's layout, the angle's step after the motion mode's read (060A9294).
TEST(TvsFighterBRunner, SparkFromItsAngle) {
    guest_fixture f(&tvs_module);
    rig(f);
    runner_frame(f);
    f.put16(k0::SINE + 2 * 100, 0x4000);
    f.put16(k0::SINE + 2 * 356, 0x2000);
    f.put16(F + 164, 0x100);
    f.put8(F + 187, 1);
    f.random_script({79});
    f.c.r[0] = 100;
    const uint32_t next = f.run_raw(0x060A9308);
    expect_frame_back(f, next);
    EXPECT_EQ(f.draws(), 1);
    // r = 79: q = 207, dx = 0x4000 / 207 = 79, dz = 0x2000 / 207 = 39.
    EXPECT_EQ(f.get32(REQ + 4), 0x00640000u + ((79u * 0x100) << 8));
    EXPECT_EQ(f.get32(REQ + 12), 0x00140000u - ((39u * 0x100) << 8));
    EXPECT_EQ(f.get8(REQ + 52), 75u);
    ASSERT_EQ(addrs(f), (std::vector<uint32_t>{SPARK, COMMON}));
    std::vector<uint32_t> prs;
    for (const call_rec &c : f.calls) prs.push_back(c.pr);
    EXPECT_EQ(f.calls[0].addr, k0::F_06009764);
    EXPECT_EQ(f.calls[0].r[4], 100u);
    EXPECT_EQ(f.calls[1].addr, k0::F_06009772);
    EXPECT_EQ(f.calls[1].r[4], 100u);
    const std::vector<uint32_t> want = {0x060A930Eu, 0x060A9314u, 0x060A931Cu, 0x060A9326u, 0x060A932Eu,
                                        0x060A9336u, 0x060A9346u, 0x060A936Cu, 0x060A93B2u, 0x060A950Cu};
    prs.resize(want.size());
    EXPECT_EQ(prs, want);
}

// 060A95CA, reaction 184's jump: R4 = R14, R14 and PR popped, on to the starter 184/2.
TEST(TvsFighterBFirstStep, ReactionJump) {
    guest_fixture f(&tvs_module);
    f.stub(0x060A6376);
    f.push_arg(0x0E0E0E0E);
    f.push_arg(SH2_SENTINEL_PR);
    f.c.r[14] = F;
    f.c.r[4] = 0x77;
    f.run_raw(0x060A95CA);
    ASSERT_EQ(addrs(f), std::vector<uint32_t>{0x060A6376u});
    EXPECT_EQ(f.calls[0].r[4], F);
    EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
    EXPECT_EQ(f.calls[0].r[14], 0x0E0E0E0Eu);
    EXPECT_EQ(f.calls[0].r[15], GT_STACK_TOP);
}

}  // namespace
