// The fighter kinds' routine sets and the fighters' display task as VS.BIN holds them: the check
// dispatchers and motion steps of three kinds, the paid starters, the display task's screen test and
// set-up cases, the stat bonuses, the display-word leaf and the shared tails.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/camera_full.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_link.h"

namespace {

// The tests put records into scratch guest memory, replace the callees of interest with stubs, run
// a guest routine by its address with R4 on a record, then compare memory, registers and the call
// log. A fresh fixture is built for each case, so guest state does not leak between rows; the host
// global sh2_wide_x lies outside it and has to be handled by the tests. OBJ and TASK are one
// address under two names, and FIGHTER sits 0x400 above, so task and fighter writes can be told
// apart.
constexpr uint32_t OBJ = GT_SCRATCH, TASK = GT_SCRATCH, FIGHTER = GT_SCRATCH + 0x400;

// Keeps the log's order and its repeats, so comparing the result checks both sequence and count.
// Calls to addresses not in `of` are dropped, which lets a test stub other helpers freely. An
// address given twice in `of` would be reported twice per call, so pass each one once.
std::vector<uint32_t> called(const guest_fixture &f, const std::vector<uint32_t> &of) {
    std::vector<uint32_t> out;
    for (const call_rec &r : f.calls)
        for (uint32_t a : of)
            if (r.addr == a && a != 0) out.push_back(a);
    return out;
}

// One kind's dispatcher, its motion step and its checks in the order bit 0, bit 2, bit 4, bit 1, bit 3
// (0: the kind has no check there).
struct kind_set {
    const char *name;
    // The index is the place in the call order, not the flag bit: index 1 is the bit-2 check and
    // index 3 the bit-1 check. The tables below use these indices in `accepts` and `expected`.
    uint32_t dispatcher, motion, checks[5];
};
const kind_set KINDS[] = {
    {"kind A", 0x06081818, 0x06081872, {0x0608132E, 0x06081696, 0, 0x060814BE, 0x06081624}},
    {"kind B", 0x06084858, 0x060848C2, {0x06083F9A, 0x06084462, 0x06084788, 0x0608415A, 0x060843B0}},
    {"third kind", 0x06086624, 0x0608668A, {0x06085EC6, 0x06086350, 0x0608656C, 0x06086074, 0x060862CA}},
};

// Byte 275 other than 0 blocks everything; otherwise the bits of byte 273 pick the checks. An
// accepted check can end the pass: flags 0x06 set bits 1 and 2, the bit-2 check returns 1, and the
// bit-1 check is not reached. Likewise 0x0A sets bits 1 and 3, and an accepted bit-1 check leaves
// bit 3 out.
TEST(VsFighterKinds, DispatchersRunTheChecksInOrder) {
    struct {
        const char *name;
        uint8_t reaction, flags;
        int accepts;          // index of the check that returns 1, or -1
        // A short list needs its 0xFF, because the remaining elements are zero-filled and 0 is a
        // valid index. The lists of five have no terminator and rely on the loop's limit of 5.
        uint8_t expected[5];  // check indices in call order, 0xFF-ended
    } rows[] = {
        {"a reaction runs nothing", 1, 0x1F, -1, {0xFF}},
        {"every flag: bit 0, 2, 4, 1, 3", 0, 0x1F, -1, {0, 1, 2, 3, 4}},
        {"the bit-0 result is ignored", 0, 0x1F, 0, {0, 1, 2, 3, 4}},
        {"bit 4 alone", 0, 0x10, -1, {2, 0xFF}},
        {"an accepted bit-2 check ends it", 0, 0x06, 1, {1, 0xFF}},
        {"an accepted bit-1 check keeps bit 3 out", 0, 0x0A, 3, {3, 0xFF}},
    };
    for (const kind_set &k : KINDS)
        for (auto &r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            guest_fixture f(&vs_module);
            std::vector<uint32_t> checks;
            for (int i = 0; i < 5; ++i)
                if (k.checks[i]) {
                    // The stub's return value stands for the check's verdict: 1 accepts, 0
                    // declines. With `accepts` at -1 no index matches and all of them decline.
                    f.stub_ret(k.checks[i], i == r.accepts ? 1 : 0);
                    checks.push_back(k.checks[i]);
                }
            f.put8(OBJ + 275, r.reaction);
            f.put8(OBJ + 273, r.flags);
            f.c.r[4] = OBJ;
            f.run(k.dispatcher);
            // The expected addresses come from the row's indices, less the checks the kind lacks.
            // For "bit 4 alone" kind A therefore expects an empty list, while the other two expect
            // one call.
            std::vector<uint32_t> want;
            for (int i = 0; i < 5 && r.expected[i] != 0xFF; ++i)
                if (k.checks[r.expected[i]]) want.push_back(k.checks[r.expected[i]]);
            EXPECT_EQ(called(f, checks), want);
        }
}

// The motion step calls the shared step first and then looks at byte 274. Exactly 1 is a request:
// it is cleared, and the checks run if byte 275 is 0. The clearing happens even when a reaction
// keeps the checks from running, so the request does not survive to a later frame.
TEST(VsFighterKinds, MotionStepsRerunTheChecksOnce) {
    struct {
        const char *name;
        uint8_t rerun, reaction;
        bool checks_run;
        uint8_t rerun_after;
    } rows[] = {
        {"re-run requested", 1, 0, true, 0},
        {"re-run under a reaction: cleared, nothing runs", 1, 2, false, 0},
        {"a value of 2 is no request and stays", 2, 0, false, 2},
    };
    for (const kind_set &k : KINDS)
        for (auto &r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            guest_fixture f(&vs_module);
            f.stub(vs::F_0606A534);
            std::vector<uint32_t> checks;
            for (uint32_t a : k.checks)
                if (a) {
                    f.stub_ret(a, 0);
                    checks.push_back(a);
                }
            f.put8(OBJ + 263, 1);  // a shared mode
            // Bit 0 is the one flag for which all three kinds have a check and nothing else
            // follows, so a re-run shows up as exactly one call.
            f.put8(OBJ + 273, 0x01);
            f.put8(OBJ + 274, r.rerun);
            f.put8(OBJ + 275, r.reaction);
            f.c.r[4] = OBJ;
            f.run(k.motion);
            // This has to be an ASSERT: with an empty log the next line would read past the end of
            // the vector.
            ASSERT_FALSE(f.calls.empty());
            EXPECT_EQ(f.calls[0].addr, vs::F_0606A534);
            EXPECT_EQ(called(f, checks).size(), r.checks_run ? 1u : 0u);
            EXPECT_EQ(f.get8(OBJ + 274), r.rerun_after);
        }
}

// The spend routine answers in R0, 1 for refused and 0 for paid, and the starter must ask it
// before it writes anything. Each row runs both ways: refusal must leave memory untouched and hand
// the 1 back to the caller, payment must set the action, the mode and byte 272.
TEST(VsFighterKinds, PaidStartersChangeNothingWhenRefused) {
    struct {
        const char *name;
        uint32_t entry;
        uint32_t cost;  // R5 of the spend
        uint8_t action, mode;
    } rows[] = {
        {"kind A, action 219", 0x060800F4, 32, 219, 28},
        {"kind A, action 220 at the gauge maximum", 0x06080186, 0x40, 220, 29},
        {"third kind, action 226", 0x0608545C, 32, 226, 33},
    };
    for (auto &r : rows)
        for (bool refused : {true, false}) {
            SCOPED_TRACE(std::string(r.name) + (refused ? ", refused" : ", paid"));
            guest_fixture f(&vs_module);
            // The pattern makes writes visible. Byte 272 is expected to be 0 after payment, which
            // proves a store only because it held 0x5A before.
            f.fill(OBJ, OBJ + 0x200, 0x5A);
            f.put16(OBJ + 248, 0x40);
            // No row has this cost, so a starter that never reaches the spend fails the
            // comparison.
            uint32_t cost = 0xFFFFFFFF;
            f.stub(vs::F_0606E520, [&](sh2_ctx &c) {
                cost = c.r[5];
                c.r[0] = refused ? 1 : 0;
            });
            for (uint32_t a : {vs::F_0606D6E8, vs::F_0606D70A, vs::F_0606D726}) f.stub(a);
            f.c.r[4] = OBJ;
            f.run(r.entry);
            EXPECT_EQ(cost, r.cost);
            if (refused) {
                EXPECT_EQ(f.calls.size(), 1u) << "only the spend";
                EXPECT_EQ(f.c.r[0] & 0xFF, 1u);
                // The empty list allows no changed range at all, so a single stored byte on the
                // refused path fails here.
                f.expect_ram_only({});
            } else {
                EXPECT_EQ(f.get8(OBJ + 86), r.action);
                EXPECT_EQ(f.get8(OBJ + 263), r.mode);
                EXPECT_EQ(f.get8(OBJ + 272), 0u);
            }
        }
}

// A running display task at TASK whose fighter is alive; the placement writes the screen point.
struct display_rig {
    guest_fixture f{&vs_module};
    bool drawn = false;
    std::vector<uint32_t> steps;
    display_rig(int16_t x, int16_t y) {
        f.put16(TASK + 2, 1);
        f.put32(TASK + 8, FIGHTER);
        f.put16(FIGHTER + 0, 3);
        f.put16(FIGHTER + 2, 1);
        for (uint32_t a : {vs::F_0606E766, vs::F_0606E7D6, vs::F_0606E87A})
            f.stub(a, [this, a](sh2_ctx &) { steps.push_back(a); });
        // The screen point is injected here and not set beforehand, because the placement call
        // within the frame is what fills +12 and +14. The screen test then reads the row's values.
        f.stub(vs::F_0606E3B4, [this, x, y](sh2_ctx &c) {
            f.put16(c.r[4] + 12, (uint16_t)x);
            f.put16(c.r[4] + 14, (uint16_t)y);
        });
        f.stub(k0::F_0600F0A8, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], TASK + 16);
            drawn = true;
        });
        f.c.r[4] = TASK;
    }
};

// The limits are exclusive and move with the margin. For x, margin 0 accepts -63 to 383; margin 53
// rejects -64 - 53 = -117 and 384 + 53 = 437 but accepts 436. The upper side of y is tried at
// margin 53, where 479 passes and 480 does not. At the lower side -64 fails with margin 0, while
// -100 passes with 53.
TEST(VsFighterDisplay, DrawnInsideTheWidenedScreen) {
    struct {
        int wide;
        int16_t x, y;
        bool drawn;
    } rows[] = {
        {53, -100, 0, true}, {53, -117, 0, false}, {53, 436, 0, true},  {53, 437, 0, false},
        {53, 0, -100, true}, {53, 0, 479, true},   {53, 0, 480, false}, {0, -63, -63, true},
        {0, -64, 0, false},  {0, 383, 0, true},    {0, 384, 0, false},  {0, 0, -64, false},
    };
    const int32_t saved = sh2_wide_x;
    for (auto &r : rows) {
        SCOPED_TRACE("margin " + std::to_string(r.wide) + " at " + std::to_string(r.x) + ", " +
                     std::to_string(r.y));
        display_rig d(r.x, r.y);
        sh2_wide_x = r.wide;
        d.f.run(0x0607FB76);
        EXPECT_EQ(d.drawn, r.drawn);
        // Animation, frame and boxes run for a fighter off the screen too; the screen test holds
        // back the draw call alone.
        EXPECT_EQ(d.steps.size(), 3u);
    }
    // The margin is a host global, so it is put back by hand for the tests that follow. The loop
    // uses EXPECT, which does not return early; an ASSERT in it could skip this line.
    sh2_wide_x = saved;
}

TEST(VsFighterDisplay, PausedFramesPlaceAndDrawOnly) {
    display_rig d(10, 10);
    sh2_wide_x = 0;
    // The fighter's position word and facing byte are given values the task does not yet hold, so
    // finding them in the task afterwards shows that a paused frame still copies them. Facing 1
    // becomes 0x10 in the task's halfword +36.
    d.f.put32(FIGHTER + 124, 0x00123456);
    d.f.put8(FIGHTER + 187, 1);
    d.f.put8(k0::STORY_PAUSE, 1);
    d.f.put32(FIGHTER + 228, 7);
    d.f.run(0x0607FB76);
    EXPECT_TRUE(d.steps.empty()) << "no animation, frame or boxes";
    EXPECT_TRUE(d.drawn);
    EXPECT_EQ(d.f.get32(TASK + 124), 0x00123456u);
    EXPECT_EQ(d.f.get16(TASK + 36), 0x10u) << "the flip from the copied facing";
    EXPECT_EQ(d.f.get32(FIGHTER + 228), 7u);
}

// Set-up copies three words of the type's 16-byte record into the task, links the fighter back to
// it and moves it to state 1. Types 1 to 78 also go through a table of halfword offsets, indexed
// by type - 1, to a case of their own. Types 0 and 79 check both sides of that range.
TEST(VsFighterDisplay, SetUpCasesByType) {
    struct {
        const char *name;
        uint8_t type;
        int16_t offset;  // the case table's entry for the type
        uint32_t stats;  // the stats routine reached (0: none)
        uint8_t own_animation;
        uint16_t word160, word162;
        uint8_t bonus0;
    } rows[] = {
        {"type 0 takes no case", 0, 238, 0, 0, 0x0041, 0x0007, 0xEE},
        {"a plain case", 5, 170, 0, 0, 0x0041, 0x0007, 0xEE},
        {"own animation", 6, 190, 0, 1, 0x0041, 0x0007, 0xEE},
        {"display words", 7, 238, 0, 0, 0x1841, 0x1841, 0xEE},
        {"bonus cleared", 8, 310, vs::F_060701E0, 0, 0x0041, 0x0007, 0},
        {"bonus set", 78, 318, vs::F_060701E0, 0, 0x0041, 0x0007, 8},
        {"above 78 takes no case", 79, 238, 0, 0, 0x0041, 0x0007, 0xEE},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.put32(TASK + 8, FIGHTER);
        f.put16(FIGHTER + 0, 3);
        f.put8(TASK + 186, r.type);
        f.put16(TASK + 160, 0x0041);
        f.put16(TASK + 162, 0x0007);
        // Type 0 would give index -1 and type 79 would fall past the last entry, so neither gets a
        // table entry.
        if (r.type >= 1 && r.type <= 78) f.put16(vs::PART_CASES + 2 * (r.type - 1), (uint16_t)r.offset);
        f.put32(vs::OBJ_TYPE_RECORDS + 16 * r.type, 0x11111111);
        f.put32(vs::OBJ_TYPE_RECORDS + 16 * r.type + 4, 0x22222222);
        f.put32(vs::OBJ_TYPE_RECORDS + 16 * r.type + 8, 0x33333333);
        // 0xEE is neither of the values a bonus case stores here, 0 or 8, so it stays in place for
        // the rows that must not touch the bonuses.
        f.put8(k0::CHAR_RECORDS + 27, 0xEE);
        f.put8(FIGHTER + 258, 0);
        f.stub(k0::F_06005C04);
        f.stub(vs::F_060701E0);
        f.stub(vs::F_0607056C);
        f.c.r[4] = TASK;
        f.run(0x0607FB76);
        EXPECT_EQ(f.get16(TASK + 2), 1u);
        EXPECT_EQ(f.get32(FIGHTER + 8), TASK);
        EXPECT_EQ(f.get32(TASK + 56), 0x11111111u);
        EXPECT_EQ(f.get32(TASK + 76), 0x22222222u);
        EXPECT_EQ(f.get32(TASK + 100), 0x33333333u);
        EXPECT_EQ(f.get8(TASK + 86), 16u);
        EXPECT_EQ(f.get8(TASK + 196), r.own_animation);
        EXPECT_EQ(f.get16(TASK + 160), r.word160);
        EXPECT_EQ(f.get16(TASK + 162), r.word162);
        EXPECT_EQ(f.get8(k0::CHAR_RECORDS + 27), r.bonus0);
        // Both stats routines are stubbed, so a turn to the other one appears in the list; rows
        // without stats must show an empty list.
        EXPECT_EQ(called(f, {vs::F_060701E0, vs::F_0607056C}),
                  r.stats ? std::vector<uint32_t>{r.stats} : std::vector<uint32_t>{});
    }
}

// The set-up's two case targets entered inside the frame: the state step, with the cleared bonus first
// for the second.
TEST(VsFighterDisplay, CaseEntriesInsideTheFrame) {
    for (uint32_t entry : {0x0607FD40u, 0x0607FDA4u}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&vs_module);
        f.put32(TASK + 8, FIGHTER);
        f.put8(k0::CHAR_RECORDS + 36 + 30, 0xEE);
        f.put8(FIGHTER + 258, 1);
        f.stub(vs::F_060701E0);
        // The entries lie past the pushes, so the test builds the saved frame itself: R14 at sp -
        // 4, down to R10 at sp - 20 and PR at sp - 24. R15 then starts 24 bytes lower, and the
        // routine's pops must bring it back to sp.
        const uint32_t sp = f.c.r[15];
        const uint32_t saved[6] = {0x14, 0x13, 0x12, 0x11, 0x10, 0x06061234};  // R14, R13 .. R10, PR
        for (int k = 0; k < 6; ++k) f.put32(sp - 4 - 4 * k, saved[k]);
        f.c.r[15] = sp - 24;
        f.c.r[14] = TASK;
        f.run_raw(entry);
        EXPECT_EQ(f.get16(TASK + 2), 1u);
        EXPECT_EQ(f.c.r[15], sp);
        EXPECT_EQ(f.c.r[14], 0x14u);
        EXPECT_EQ(f.c.r[10], 0x10u);
        EXPECT_EQ(f.c.pr, 0x06061234u);
        // The fighter's byte 258 is 1, so the record is the second of the 36-byte ones. Its byte
        // 30 is one of the six bonus bytes 27 to 32; the second entry clears it and the first
        // leaves it alone.
        EXPECT_EQ(f.get8(k0::CHAR_RECORDS + 36 + 30), entry == 0x0607FDA4u ? 0u : 0xEEu);
    }
}

// The party byte is read as signed: 0 and 1 lead to one stats routine, -1 and -128 to the other.
// It is looked up by the fighter's byte 258, the same index that selects the character record.
TEST(VsFighterDisplay, BonusesByThePlayersSide) {
    struct {
        const char *name;
        uint32_t entry;
        int8_t side;
        uint8_t bytes[6];
        uint32_t stats;
    } rows[] = {
        {"set, human", 0x0607FABC, 0, {8, 6, 4, 4, 6, 10}, vs::F_060701E0},
        {"set, computer", 0x0607FABC, -1, {8, 6, 4, 4, 6, 10}, vs::F_0607056C},
        {"cleared, human", 0x0607F9FE, 1, {0, 0, 0, 0, 0, 0}, vs::F_060701E0},
        {"cleared, computer", 0x0607F9FE, -128, {0, 0, 0, 0, 0, 0}, vs::F_0607056C},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        const uint32_t rec = k0::CHAR_RECORDS + 36 * 2;
        // The fill puts a known value on both sides of the bonuses, so bytes 26 and 33 show
        // whether the six stores stay within 27 to 32.
        f.fill(rec, rec + 36, 0x77);
        f.put8(FIGHTER + 258, 2);
        f.put8(k0::STORY_PARTY + 2, (uint8_t)r.side);
        f.put32(TASK + 8, FIGHTER);
        uint32_t r4 = 0;
        for (uint32_t a : {vs::F_060701E0, vs::F_0607056C}) f.stub(a, [&](sh2_ctx &c) { r4 = c.r[4]; });
        f.c.r[4] = TASK;
        f.run(r.entry);
        EXPECT_EQ(called(f, {vs::F_060701E0, vs::F_0607056C}), std::vector<uint32_t>{r.stats});
        // The routine is entered with R4 on the task, so it has to load the fighter from the
        // task's +8 before it calls the stats routine.
        EXPECT_EQ(r4, FIGHTER);
        EXPECT_EQ(f.get_bytes(rec + 27, 6), std::vector<uint8_t>(r.bytes, r.bytes + 6));
        EXPECT_EQ(f.get8(rec + 26), 0x77u);
        EXPECT_EQ(f.get8(rec + 33), 0x77u);
    }
}

// All three entries must give the same result: 0x8041 with the bits 0x1800 set is 0x9841, and it
// goes into both halfwords. The old 0x1234 at +162 is lost, and the allowed range of four bytes
// covers just these two halfwords.
TEST(VsFighterDisplay, DisplayWordLeafAtEachEntry) {
    for (uint32_t entry : {0x0607F9B4u, 0x0607F9CAu, 0x0607F9E8u}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&vs_module);
        f.put16(OBJ + 160, 0x8041);
        f.put16(OBJ + 162, 0x1234);
        f.c.r[4] = OBJ;
        f.run(entry);
        EXPECT_EQ(f.get16(OBJ + 160), 0x9841u);
        EXPECT_EQ(f.get16(OBJ + 162), 0x9841u);
        f.expect_ram_only({{OBJ + 160, OBJ + 164}});
    }
}

// The shared tails: the pops, then a jump to R2 with the caller's R4 and PR.
TEST(VsFighterKinds, SharedTailsPopAndJumpToR2) {
    struct {
        uint32_t entry;
        int pops;  // R14 down to R(15 - pops)
    } rows[] = {{0x06082E24, 4}, {0x0608562A, 1}};
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        guest_fixture f(&vs_module);
        uint32_t r4 = 0, pr = 0;
        f.stub(vs::F_0606BAF8, [&](sh2_ctx &c) {
            r4 = c.r[4];
            pr = c.pr;
        });
        const uint32_t sp = f.c.r[15];
        // Each saved word carries the number of its register, 0xAB00000E for R14, so pops in the
        // wrong order are noticed as well as a wrong count.
        for (int k = 0; k < r.pops; ++k) f.put32(sp - 4 - 4 * k, 0xAB000000u + (14 - k));
        f.c.r[15] = sp - 4 * r.pops;
        f.c.r[2] = vs::F_0606BAF8;
        f.c.r[4] = OBJ;
        f.c.pr = 0x06061234;
        f.run_raw(r.entry);
        EXPECT_EQ(r4, OBJ);
        // PR still holds the caller's address when the target starts, so the target returns
        // straight to the caller and not to the tail.
        EXPECT_EQ(pr, 0x06061234u);
        EXPECT_EQ(f.c.r[15], sp);
        for (int k = 0; k < r.pops; ++k) EXPECT_EQ(f.c.r[14 - k], 0xAB000000u + (14 - k));
    }
}

}  // namespace

namespace {

// Kind A's full-gauge special: the release writes VS.BIN's 0x0063 into the zfx2 copy; the entry inside
// the release stores the clamped first point and completes both points and the counter.
TEST(VsFighterKinds, FullGaugeReleaseAndItsInnerEntry) {
    for (uint32_t entry : {0x06080DA0u, 0x06081174u}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&vs_module);
        for (uint32_t a : {k0::F_060082B4, vs::F_06064084, vs::F_060640BA, vs::F_0607052C}) f.stub(a);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, 0);
        f.put8(OBJ + 282, 1);  // the release
        // The head starts from counter 0. The inner entry starts from 7, so the 8 expected below
        // proves one increment and not a fixed store.
        f.put16(OBJ + 180, entry == 0x06080DA0u ? 0 : 7);
        f.put32(OBJ + 124, 0x00800000);
        f.put32(OBJ + 128, 0x00100000);
        f.put32(OBJ + 132, 0x00200000);
        f.put32(vs::CAMERA + 408, 0);
        f.put32(vs::CAMERA + 412, 0x01000000);
        f.put8(vs::CAMERA, 2);
        f.c.r[4] = OBJ;
        if (entry == 0x06080DA0u) {
            f.run(entry);
            EXPECT_EQ(f.get16(k0::ZFX2_OFFSET_ENABLE), 0x0063u);
        } else {
            const uint32_t sp = f.c.r[15];
            for (int k = 0; k < 9; ++k) f.put32(sp - 4 - 4 * k, 0xC0DE0000u + k);
            f.c.r[15] = sp - 36;
            // R1 is the address of the first point's X slot and R5 the value to store there, as
            // the code before this entry would leave them. The lists at +4, +132 and +260 are 32
            // words each, so with a count of 2 the slot is at +12. The first point's second word
            // goes to +140 and the second point's third word to +272.
            f.c.r[1] = vs::CAMERA + 4 + 4 * 2;
            f.c.r[5] = 0x00F00000;
            f.c.r[13] = 0;
            f.c.r[14] = OBJ;
            f.run_raw(entry);
            EXPECT_EQ(f.c.r[15], sp);
            EXPECT_EQ(f.c.r[14], 0xC0DE0000u);
            EXPECT_EQ(f.get32(vs::CAMERA + 4 + 4 * 2), 0x00F00000u);
            EXPECT_EQ(f.get32(vs::CAMERA + 132 + 4 * 2), 0x00100000u);
            EXPECT_EQ(f.get32(vs::CAMERA + 260 + 4 * 3), 0x00200000u);
            EXPECT_EQ(f.get8(vs::CAMERA), 4u);
            EXPECT_EQ(f.get16(OBJ + 180), 8u);
        }
    }
}

// The point lists hold 32 points: with one entry left the release adds only its first point; a full
// list takes none, from the head or from the entry that stores the first point's X, and nothing of the
// camera record is written.
TEST(VsFighterKinds, FullGaugeReleaseLeavesAFullCameraListAlone) {
    // Both entries are tried because the inner one starts with the slot address already worked
    // out, and so needs its own guard on the count.
    for (uint32_t entry : {0x06080DA0u, 0x06081174u}) {
        for (const bool full : {false, true}) {
            SCOPED_TRACE(gt_hex(entry) + (full ? " full" : " one left"));
            guest_fixture f(&vs_module);
            for (uint32_t a : {k0::F_060082B4, vs::F_06064084, vs::F_060640BA, vs::F_0607052C}) f.stub(a);
            f.stub_ret(k0::F_060094F4, 3);
            f.stub_ret(k0::F_06009478, 0);
            f.put8(OBJ + 282, 1);
            f.put16(OBJ + 180, entry == 0x06080DA0u ? 0 : 7);
            f.put32(OBJ + 124, 0x00800000);
            f.put32(OBJ + 128, 0x00100000);
            f.put32(OBJ + 132, 0x00200000);
            camera_full_fill(f, vs::CAMERA);
            // The count and the two words after it are written after the fill, which could
            // otherwise replace them.
            if (!full) f.put8(vs::CAMERA, 31);
            f.put32(vs::CAMERA + 408, 0);
            f.put32(vs::CAMERA + 412, 0x01000000);
            f.c.r[4] = OBJ;
            if (entry == 0x06080DA0u) {
                f.run(entry);
            } else {
                const uint32_t sp = f.c.r[15];
                for (int k = 0; k < 9; ++k) f.put32(sp - 4 - 4 * k, 0xC0DE0000u + k);
                f.c.r[15] = sp - 36;
                // With 32 points the slot address is 4 + 128 = 132, the first word of the next
                // list, so a store without the guard would overwrite another point's data.
                f.c.r[1] = vs::CAMERA + 4 + 4 * (full ? 32 : 31);
                f.c.r[5] = 0x00F00000;
                f.c.r[13] = 0;
                f.c.r[14] = OBJ;
                f.run_raw(entry);
                EXPECT_EQ(f.c.r[15], sp);
            }
            if (full) {
                camera_full_expect_kept(f, vs::CAMERA);
                continue;
            }
            EXPECT_EQ(f.get8(vs::CAMERA), 32u);
            EXPECT_EQ(f.get32(vs::CAMERA + 132 + 4 * 31), 0x00100000u);
            // After the first point takes index 31, the X of a second one would land at +132. The
            // fill word still being there shows that it was left out.
            EXPECT_EQ(f.get32(vs::CAMERA + 132), camera_full_word(132)) << "no second point past the end";
            EXPECT_EQ(f.get32(vs::CAMERA + cam::X), camera_full_word(cam::X));
        }
    }
}

}  // namespace

namespace {

// The third kind's fan: the count by the stat (capped at seven), the angles from 256 - 32k in steps of
// 64, and both the sine and the cosine of the angle mirrored by the facing.
TEST(VsFighterKinds, ThirdKindFanAngles) {
    struct {
        uint8_t stat, facing;
        uint16_t timer;
        std::vector<uint32_t> angles;
    } rows[] = {
        {7, 0, 0, {256}},      {8, 0, 0, {224, 288}},
        {8, 1, 0, {800, 736}}, {200, 0, 0, {64, 128, 192, 256, 320, 384, 448}},
        {8, 0, 1, {}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE("stat " + std::to_string(r.stat) + ", facing " + std::to_string(r.facing) + ", timer " +
                     std::to_string(r.timer));
        guest_fixture f(&vs_module);
        std::vector<uint32_t> sines, cosines;
        // Sine and cosine arguments are kept in separate lists, so mirroring the angle for just
        // one of the two would be noticed.
        f.stub(k0::F_06009764, [&](sh2_ctx &c) { sines.push_back(c.r[4]); });
        f.stub(k0::F_06009772, [&](sh2_ctx &c) { cosines.push_back(c.r[4]); });
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, 0);
        f.put8(OBJ + 87, 2);
        f.put16(OBJ + 84, r.timer);
        f.put8(OBJ + 268, r.stat);
        f.put8(OBJ + 187, r.facing);
        f.c.r[4] = OBJ;
        f.run(0x06085B84);
        EXPECT_EQ(sines, r.angles);
        EXPECT_EQ(cosines, r.angles);
    }
}

}  // namespace

namespace {

// The fourth kind's radial burst: the stat read unsigned (200 gives Q = 1776), the lead object and a
// ground object with sound effect 32 on timer 0, nothing on a timer of -1 or 2.
TEST(VsFighterKinds, FourthKindRadialBurst) {
    struct {
        int16_t timer;
        int allocations;
        bool sound;
    } rows[] = {{0, 2, true}, {4, 1, true}, {2, 0, false}, {-1, 0, false}};
    for (auto &r : rows) {
        SCOPED_TRACE("timer " + std::to_string(r.timer));
        guest_fixture f(&vs_module);
        const uint32_t child = GT_SCRATCH + 0x800;
        for (uint32_t a : {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0,
                           vs::F_0607052C, k0::F_06009764, k0::F_06009772, k0::F_060082B4})
            f.stub(a);
        f.stub_ret(k0::F_060094F4, 3);
        // The dividend is in R1 and the divisor in R0, and a zero divisor gives 0 to keep the host
        // from dividing by zero. The sign matters for the timer of -1: its remainder stays -1 for
        // a divisor above 1, so it does not pass for a multiple.
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) {  // signed remainder R1 % R0
            c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0;
        });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) {  // signed quotient R1 / R0
            c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0;
        });
        std::vector<uint32_t> handlers;
        // R7 carries the handler of the new object, so this list gives both the number of
        // allocations and their order. Every allocation returns the same child, so the fields
        // checked below are what remains after the last one.
        f.stub(k0::F_06009478, [&](sh2_ctx &c) {
            handlers.push_back(c.r[7]);
            c.r[0] = child;
        });
        f.put8(OBJ + 87, 2);
        f.put16(OBJ + 84, (uint16_t)r.timer);
        f.put8(OBJ + 268, 200);
        f.c.r[4] = OBJ;
        f.run(0x060896BE);
        EXPECT_EQ((int)handlers.size(), r.allocations);
        if (r.allocations == 2) {
            EXPECT_EQ(handlers[0], 0x0607DCD2u);
            EXPECT_EQ(f.get32(OBJ + 196), child);
        }
        if (r.allocations > 0) {
            // The ground object is allocated last, so back() finds it both on timer 0, after the
            // lead object, and on timer 4, where it is the only one.
            EXPECT_EQ(handlers.back(), vs::F_0607ECE6);
            EXPECT_EQ(f.get16(child + 164), 1776u);
            EXPECT_EQ(f.get16(child + 160), 6224u);
        }
        bool sound = false;
        for (const call_rec &c : f.calls) sound |= c.addr == k0::F_060082B4 && c.r[4] == 32;
        EXPECT_EQ(sound, r.sound);
    }
}

}  // namespace

namespace {

// The third kind's jump entered past the count's load (R3 = the count) and at its height step
// (R3 = the new height speed): the height moves by R3, and the ground with byte +92 = 255 lands.
TEST(VsFighterKinds, ThirdKindJumpInnerEntries) {
    struct {
        uint32_t entry, r3;
        int32_t height_after;
        bool lands;
    } rows[] = {
        {0x0608552C, 0, 0x00050000 + 0x00013000, false},  // falling: +1.0 and the 0.1875 top acceleration
        {0x0608552C, 1, 0x00050000, false},               // landed already: nothing moves
        {0x06085592, 0x00020000, 0x00070000, false},
        {0x06085592, 0x000C0000, 0x00100000, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry) + " R3 " + gt_hex(r.r3));
        guest_fixture f(&vs_module);
        f.stub(vs::F_06079724);
        f.put32(OBJ + 120, 0x00100000);
        f.put32(OBJ + 128, 0x00050000);
        f.put32(OBJ + 140, 0x00010000);
        f.put8(OBJ + 87, 7);
        f.put8(OBJ + 92, 255);
        // The meaning of R3 depends on the entry, the count for the first address and the height
        // speed for the second, so it is set directly and not through the object.
        f.c.r[3] = r.r3;
        f.c.r[5] = 0;
        f.c.r[4] = OBJ;
        f.run(r.entry);
        EXPECT_EQ((int32_t)f.get32(OBJ + 128), r.height_after);
        EXPECT_EQ(f.get8(OBJ + 282), r.lands ? 1u : 0u);
        // Landing must end with this call. The empty test comes first because back() is not
        // defined on an empty log, which the rows without a landing may leave.
        EXPECT_EQ(!f.calls.empty() && f.calls.back().addr == vs::F_06079724, r.lands);
    }
}

}  // namespace
