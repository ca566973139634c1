// The knock-down and timed motion modes as TVS.BIN holds them: their thresholds, and the inner entries
// TVS.BIN names, each run from the registers and the frame the mode has there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// CHILD plays two parts: the first entry of the child table for mode 22, and the hitter that +204
// points to in the mode 9 cases. PARAMS is only an address to put into +208.
constexpr uint32_t A = GT_SCRATCH, CHILD = 0x060C2000, PARAMS = 0x060C4000;
// Three easily told apart values for the frames built by hand. Finding each one back in its own
// register after the run shows that the epilogue popped the right slots in the right order.
constexpr uint32_t SAVED_PR = 0x06012340u, SAVED_R13 = 0x13131313u, SAVED_R14 = 0x14141414u;
constexpr uint32_t MATCH_PHASE = 0x0601DD73u, CHILD_TABLE = 0x0601DEC8u;
constexpr uint32_t STAND = 0x0606BED0u, CROUCH_STAND = 0x0606BF06u, LANDING = 0x0606C190u,
                   RECOVER = 0x0606CC36u, BOUNCE = 0x0606D45C, GET_UP = 0x0606D62E, RESTART = 0x0606DAC0u,
                   CLEAR = 0x0606DAE2u;

// A fighter on its ground with the callees the modes reach as recorders and the kernel's absolute
// value and remainder.
struct fighter {
    guest_fixture f{&tvs_module};
    fighter() {
        // These callees only record the call and change no field, so the fields a test reads
        // afterwards hold what the mode itself wrote.
        for (uint32_t s : {STAND, CROUCH_STAND, LANDING, RECOVER, BOUNCE, GET_UP, RESTART, CLEAR}) f.stub(s);
        // Both kernel helpers need real results, since the modes go on computing with R0.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (uint32_t)std::abs((int32_t)c.r[4]); });
        // The dividend comes in R1 and the divisor in R0, and the result replaces the divisor: R1
        // = 9 with R0 = 2 gives 1. The sign follows the dividend, and a divisor of 0 must not get
        // here.
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.put32(A + 208, PARAMS);
        // +120 is the ground line and +128 the height, equal here, so the fighter stands exactly
        // on its ground. Heights grow downwards: a case that needs it in the air puts a smaller
        // value such as 0x00400000 into +128.
        f.put32(A + 120, 0x00500000);
        f.put32(A + 128, 0x00500000);
    }
    // Lists the recorded calls in order without the two arithmetic helpers, so the expected lists
    // name only the routines that change what the fighter does.
    std::vector<uint32_t> callees() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_0601BBBC && r.addr != k0::F_0601B7A4) v.push_back(r.addr);
        return v;
    }
};

// The timed modes' counters and the match phase.
TEST(TvsTimedModes, CountdownsPressesAndTheMatchPhase) {
    // A mode ends when the counter falls below zero, not when it reaches it: 0 goes to -1 and
    // stands, 1 goes to 0 and waits. A press takes 3 more than the tick, so 4 also goes to 0 and
    // still waits. A match phase other than 0 ends the mode whatever is left, after the usual
    // count from 100 to 99.
    struct {
        const char *name;
        uint32_t entry;
        int16_t timer;
        uint16_t pressed;
        uint8_t phase;
        int16_t timer_after;
        bool stands;
    } rows[] = {
        {"mode 23 from 0 ends at once", 0x0606BD74, 0, 0, 0, -1, true},
        {"mode 23 from 1 waits", 0x0606BD74, 1, 0, 0, 0, false},
        {"mode 23 a press counts 4", 0x0606BD74, 4, 1, 0, 0, false},
        {"mode 23 the match phase ends it", 0x0606BD74, 100, 0, 1, 99, true},
        {"mode 24 from 0 ends at once", 0x0606BDAC, 0, 0, 0, -1, true},
        {"mode 24 the match phase ends it", 0x0606BDAC, 100, 0, 2, 99, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        fighter t;
        t.f.put16(A + 180, (uint16_t)row.timer);
        t.f.put16(A + 420, row.pressed);
        t.f.put8(MATCH_PHASE, row.phase);
        // The two values differ so that mode 24's refill of +250 from +252 shows: 30 after an end,
        // 1 while it still waits.
        t.f.put16(A + 250, 1);
        t.f.put16(A + 252, 30);
        t.f.c.r[4] = A;
        t.f.run(row.entry);
        EXPECT_EQ((int16_t)t.f.get16(A + 180), row.timer_after);
        EXPECT_EQ(t.f.get16(A + 84), row.pressed ? 3u : 0u);
        EXPECT_EQ(t.callees(), row.stands ? std::vector<uint32_t>{STAND} : std::vector<uint32_t>{});
        if (row.entry == 0x0606BDAC) {
            EXPECT_EQ(t.f.get16(A + 250), row.stands ? 30u : 1u);
        }
    }
}

// Mode 24 raises gauge A on every 4th frame, up to its maximum (one above is cut down).
TEST(TvsTimedModes, StunRecoversGaugeAEveryFourthFrame) {
    // The frame count steps by one in each run. 2 to 3 gives nothing; 3 to 4 and 7 to 8 give the
    // raise, so 10 becomes 11, a full 20 stays at 20, and 25 comes down to the maximum of 20.
    struct {
        uint32_t frames;
        int16_t gauge, max, after;
    } rows[] = {{2, 10, 20, 10}, {3, 10, 20, 11}, {3, 20, 20, 20}, {7, 25, 20, 20}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.frames);
        fighter t;
        t.f.put32(A + 156, row.frames);
        // The countdown is far from its end, so the mode does not stand up during the one tick
        // under test.
        t.f.put16(A + 180, 50);
        t.f.put16(A + 242, (uint16_t)row.gauge);
        t.f.put16(A + 244, (uint16_t)row.max);
        t.f.c.r[4] = A;
        t.f.run(0x0606BDAC);
        EXPECT_EQ(t.f.get32(A + 156), row.frames + 1);
        EXPECT_EQ((int16_t)t.f.get16(A + 242), row.after);
    }
}

// Mode 22 writes the first child's state from the selector on the first tick of frame 0 only.
TEST(TvsTimedModes, ChildStateBySelector) {
    struct {
        const char *name;
        uint16_t selector;
        uint8_t frame;
        int16_t timer;
        bool child;
        uint16_t state;
    } rows[] = {
        {"0 -> 3", 0, 0, 0, true, 3},           {"1 -> 4", 1, 0, 0, true, 4},
        {"2 -> 2", 2, 0, 0, true, 2},           {"3 -> 1", 3, 0, 0, true, 1},
        {"4 -> 5", 4, 0, 0, true, 5},           {"5 writes nothing", 5, 0, 0, true, 0x77},
        {"timer running", 0, 0, 1, true, 0x77}, {"later frame", 0, 1, 0, true, 0x77},
        {"no child", 0, 0, 0, false, 0x77},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        fighter t;
        t.f.put16(A + 180, row.selector);
        t.f.put8(A + 87, row.frame);
        // The write needs both this timer and the frame at +87 to be 0; the last rows break one
        // condition at a time.
        t.f.put16(A + 84, (uint16_t)row.timer);
        t.f.put8(A + 258, 3);  // the fighter's own slot does not matter
        if (row.child) t.f.put32(CHILD_TABLE, CHILD);
        // 0x77 is none of the states 1 to 5, so a state that was not written can be told from one
        // that was. In the row without a child the table entry stays unset and this object must
        // not be touched.
        t.f.put16(CHILD + 2, 0x77);
        t.f.c.r[4] = A;
        t.f.run(0x0606BD02);
        EXPECT_EQ(t.f.get16(CHILD + 2), row.state);
    }
}

// Mode 25 stops once the X speed after the friction is 0 to 0xFFFF; any negative speed slides on.
TEST(TvsTimedModes, DelayedSlideStopsBelowOneUnit) {
    // X moves by the old speed before the friction is added. With speed 0x18000, X goes from
    // 0x00100000 to 0x00118000, then 0x18000 - 0x10000 = 0x8000 is under one unit and the speed
    // becomes 0. From 0x8000 the friction gives 0xFFFF8000, which is negative and is kept.
    struct {
        const char *name;
        int16_t delay;
        uint32_t vx, ax, vx_after;
        uint32_t x_after;
    } rows[] = {
        {"delay 3 waits", 3, 0x20000, 0xFFFF0000u, 0x20000, 0x00100000},
        {"0x8000 after the friction stops", 0, 0x18000, 0xFFFF0000u, 0, 0x00118000},
        {"0xFFFF8000 after the friction slides on", 0, 0x8000, 0xFFFF0000u, 0xFFFF8000u, 0x00108000},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        fighter t;
        t.f.put16(A + 180, (uint16_t)row.delay);
        t.f.put32(A + 124, 0x00100000);
        t.f.put32(A + 136, row.vx);
        t.f.put32(A + 148, row.ax);
        t.f.c.r[4] = A;
        t.f.run(0x0606BE1E);
        EXPECT_EQ(gt_hex(t.f.get32(A + 136)), gt_hex(row.vx_after));
        EXPECT_EQ(gt_hex(t.f.get32(A + 124)), gt_hex(row.x_after));
        // Unlike the counters of modes 23 and 24, a delay of 0 stays at 0 and does not run on to
        // -1.
        EXPECT_EQ((int16_t)t.f.get16(A + 180), row.delay ? row.delay - 1 : 0);
    }
}

// The knock-down modes' thresholds.
TEST(TvsKnockDownModes, Thresholds) {
    {  // mode 12: a press at timer 4 rises at once
        fighter t;
        t.f.put16(A + 180, 4);
        t.f.put16(A + 420, 1);
        t.f.c.r[4] = A;
        t.f.run(0x0606B99E);
        // Here a press and the tick together take 5, one more than in mode 23, which is why a
        // timer of 4 already falls below zero.
        EXPECT_EQ((int16_t)t.f.get16(A + 180), -1);
        EXPECT_EQ(t.f.get8(A + 86), 105u);
        EXPECT_EQ(t.f.get8(A + 263), 9u);
    }
    {  // mode 14 at frame 0 does not fall, even above its ground
        fighter t;
        t.f.put32(A + 128, 0x00400000);
        // With this speed a fall would move the height to 0x00410000, so the unchanged height
        // shows that frame 0 skips the step.
        t.f.put32(A + 140, 0x10000);
        t.f.c.r[4] = A;
        t.f.run(0x0606BABA);
        EXPECT_EQ(gt_hex(t.f.get32(A + 128)), gt_hex(0x00400000u));
    }
    {  // mode 10: the 7th press recovers; the landing follows in the same step and the count still rises
        fighter t;
        // Six presses are already counted, so the new one in +420 is the 7th. The height is still
        // on the ground line, which is why the bounce follows the recovery.
        t.f.put8(A + 281, 6);
        t.f.put16(A + 420, 1);
        t.f.c.r[4] = A;
        t.f.run(0x0606B7BE);
        EXPECT_EQ(t.callees(), (std::vector<uint32_t>{RECOVER, BOUNCE}));
        EXPECT_EQ(t.f.get16(A + 180), 1u);
    }
    {  // mode 10 with gauge C negative never recovers
        fighter t;
        // 20 is far past the 7 presses needed, so only the negative word in +250 (0xFFFF is -1)
        // can hold the recovery back.
        t.f.put8(A + 281, 20);
        t.f.put16(A + 420, 1);
        t.f.put16(A + 250, 0xFFFF);
        t.f.c.r[4] = A;
        t.f.run(0x0606B7BE);
        EXPECT_EQ(t.callees(), std::vector<uint32_t>{BOUNCE});
    }
}

// The hurt voice by the fighter type; its inner entry plays sound 207 through the routine at R14.
TEST(TvsKnockDownModes, HurtVoiceByType) {
    // A sound of 0 means that no sound is played. Types 74 and 76 share 214 while 75 between them
    // has none, so the types must not be treated as a range.
    struct {
        uint8_t type;
        uint32_t sound;
    } rows[] = {{2, 148}, {11, 128}, {30, 207}, {69, 237}, {74, 214}, {76, 214}, {3, 0}, {75, 0}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.type);
        fighter t;
        t.f.stub(k0::F_060082B4);
        t.f.put8(A + 186, row.type);
        t.f.c.r[4] = A;
        t.f.run(0x0606B410);
        // Only the argument of the sound routine counts here; other recorded calls are left out.
        std::vector<uint32_t> sounds;
        for (const call_rec &r : t.f.calls)
            if (r.addr == k0::F_060082B4) sounds.push_back(r.r[4]);
        EXPECT_EQ(sounds, row.sound ? std::vector<uint32_t>{row.sound} : std::vector<uint32_t>{});
    }
    fighter t;
    t.f.stub(k0::F_060082B4);
    // The inner entry finds the routine's address already in R14, so the fighter's own R14 has to
    // come back from the frame: PR at the stack pointer, the saved R14 four bytes above it.
    t.f.c.r[14] = k0::F_060082B4;
    const uint32_t sp = t.f.c.r[15] - 8;
    t.f.c.r[15] = sp;
    t.f.put32(sp, SAVED_PR);
    t.f.put32(sp + 4, SAVED_R14);
    EXPECT_EQ(gt_hex(t.f.run_raw(0x0606B4B4)), gt_hex(SAVED_PR));
    EXPECT_EQ(gt_hex(t.f.c.r[14]), gt_hex(SAVED_R14));
    ASSERT_EQ(t.f.calls.size(), 1u);
    EXPECT_EQ(t.f.calls[0].r[4], 207u);
}

// The names give the push order: R14 first, then R13, PR last, so PR lies at the stack pointer.
// With NO_FRAME the return address is still in PR itself.
enum frame_kind { NO_FRAME, PR_ONLY, R14_PR, R14_R13_PR };

// The set function runs after the default registers are loaded and may replace them; want runs
// after the return. The calls leave out the two arithmetic helpers.
struct inner_case {
    const char *name;
    uint32_t entry;
    frame_kind frame;
    std::function<void(guest_fixture &)> set;
    std::function<void(guest_fixture &)> want;
    std::vector<uint32_t> calls;
};

// The inner entries TVS.BIN names, from the registers and the frame the mode has there.
TEST(TvsKnockDownModes, InnerEntries) {
    inner_case rows[] = {
        {"mode 9: T clear lowers the hitter's word, the landing of action 100",
         0x0606B5B4,
         R14_R13_PR,
         [](guest_fixture &f) {
             // The entry lies behind the mode's own test, so T brings in its outcome. Clear takes
             // the hitter's word from 5 to 4; set leaves it at 5.
             f.c.t = 0;
             f.put32(A + 204, CHILD);
             f.put16(CHILD + 254, 5);
             f.put8(A + 86, 100);
             f.put16(A + 180, 7);
             // The landing copies this byte to +261, which is checked below.
             f.put8(A + 262, 2);
         },
         [](guest_fixture &f) {
             EXPECT_EQ(f.get16(CHILD + 254), 4u);
             EXPECT_EQ(f.get8(A + 261), 2u);
         },
         {BOUNCE}},
        {"mode 9: T set leaves the hitter's word",
         0x0606B5B4,
         R14_R13_PR,
         [](guest_fixture &f) {
             f.c.t = 1;
             f.put32(A + 204, CHILD);
             f.put16(CHILD + 254, 5);
             // Above the ground there is no landing, so the step ends by counting +180 from 0 to
             // 1.
             f.put32(A + 128, 0x00400000);
         },
         [](guest_fixture &f) {
             EXPECT_EQ(f.get16(CHILD + 254), 5u);
             EXPECT_EQ(f.get16(A + 180), 1u);
         },
         {}},
        {"mode 9: the recovery keeps R3",
         0x0606B69C,
         R14_R13_PR,
         [](guest_fixture &f) {
             // The value shows up again in +156, which proves that the entry uses the R3 it is
             // given.
             f.c.r[3] = 0x00C0;
             f.put8(A + 262, 1);
         },
         [](guest_fixture &f) {
             EXPECT_EQ(f.get32(A + 156), 0xC0u);
             EXPECT_EQ(f.get8(A + 261), 1u);
         },
         {RECOVER}},
        {"mode 9's landing end: T (action 103) bounces",
         0x0606B786,
         R14_R13_PR,
         [](guest_fixture &f) {
             // T carries the result of the comparison with 103, while R4 holds the action for the
             // test against 111 that follows. R4 is therefore not the fighter here; R14 is.
             f.c.t = 1;
             f.c.r[4] = 103;
         },
         [](guest_fixture &f) { EXPECT_EQ(f.get16(A + 180), 0u); },
         {BOUNCE}},
        {"mode 9's landing end: 111 bounces",
         0x0606B786,
         R14_R13_PR,
         [](guest_fixture &f) {
             f.c.t = 0;
             f.c.r[4] = 111;
         },
         [](guest_fixture &) {},
         {BOUNCE}},
        {"mode 9's landing end: another action stays and counts",
         0x0606B786,
         R14_R13_PR,
         [](guest_fixture &f) {
             f.c.t = 0;
             f.c.r[4] = 101;
         },
         [](guest_fixture &f) { EXPECT_EQ(f.get16(A + 180), 1u); },
         {}},
        {"mode 10 from the X step",
         0x0606B7E8,
         R14_PR,
         [](guest_fixture &f) {
             f.put32(A + 136, 0x10000);
             f.put32(A + 128, 0x00400000);
         },
         [](guest_fixture &f) {
             EXPECT_EQ(gt_hex(f.get32(A + 124)), gt_hex(0x10000u));
             EXPECT_EQ(f.get16(A + 180), 1u);
         },
         {}},
        {"mode 10 from the height speed step: no gravity rewrite",
         0x0606B826,
         R14_PR,
         [](guest_fixture &f) {
             // This speed would move X if the X step ran. X stays at 0, since the entry lies
             // behind that step.
             f.put32(A + 136, 0x10000);
             f.put32(A + 140, 0x1000);
             f.put32(A + 152, 0x100);
             f.put32(A + 128, 0x00400000);
         },
         [](guest_fixture &f) {
             EXPECT_EQ(f.get32(A + 124), 0u);
             // The speed is raised first, 0x1000 + 0x100 = 0x1100, and the new value then moves
             // the height from 0x00400000 to 0x00401100.
             EXPECT_EQ(gt_hex(f.get32(A + 140)), gt_hex(0x1100u));
             EXPECT_EQ(gt_hex(f.get32(A + 128)), gt_hex(0x00401100u));
         },
         {}},
        {"mode 12's jitter: odd timer shakes by 3",
         0x0606B9F0,
         R14_PR,
         [](guest_fixture &f) { f.put16(A + 180, 9); },
         [](guest_fixture &f) {
             // The timer is odd when the shake is chosen, at 9, and only afterwards counts down to
             // 8.
             EXPECT_EQ(f.get8(A + 188), 3u);
             EXPECT_EQ(f.get16(A + 180), 8u);
         },
         {}},
        {"mode 13's pop-up past its resets",
         0x0606BA8C,
         R14_PR,
         [](guest_fixture &f) { f.put32(A + 212, 0x5555); },
         [](guest_fixture &f) {
             EXPECT_EQ(f.get32(A + 212), 0u);
             EXPECT_EQ(f.get8(A + 86), 105u);
             // This is -0x50000, an upward speed, as heights grow downwards.
             EXPECT_EQ(gt_hex(f.get32(A + 140)), gt_hex(0xFFFB0000u));
         },
         {}},
        {"mode 17's height store and the removal",
         0x0606BC82,
         NO_FRAME,
         [](guest_fixture &f) {
             // R0 is the offset of the height field and R2 the value to store there. The 1 in +88
             // then brings on the removal, which leaves 2 in +2.
             f.c.r[0] = 128;
             f.c.r[2] = 0x00123456;
             f.put8(A + 88, 1);
         },
         [](guest_fixture &f) {
             EXPECT_EQ(gt_hex(f.get32(A + 128)), gt_hex(0x00123456u));
             EXPECT_EQ(f.get16(A + 2), 2u);
         },
         {}},
        {"mode 18's height speed step lands on the target line",
         0x0606BCC8,
         NO_FRAME,
         [](guest_fixture &f) {
             // R0 and R3 are the offsets of the speed and its acceleration, and R2 is the speed
             // already loaded. 0x10000 + 0x8000 = 0x18000 takes the height from 0x004F0000 to
             // 0x00508000, past the line, so it is set back to 0x00500000 and +132 takes the value
             // of +156.
             f.c.r[0] = 140;
             f.c.r[2] = 0x10000;
             f.c.r[3] = 152;
             f.put32(A + 152, 0x8000);
             f.put32(A + 128, 0x004F0000);
             f.put32(A + 156, 0x00300000);
         },
         [](guest_fixture &f) {
             EXPECT_EQ(gt_hex(f.get32(A + 140)), gt_hex(0x18000u));
             EXPECT_EQ(gt_hex(f.get32(A + 128)), gt_hex(0x00500000u));
             EXPECT_EQ(gt_hex(f.get32(A + 132)), gt_hex(0x00300000u));
         },
         {LANDING}},
        {"mode 22's state store",
         0x0606BD60,
         NO_FRAME,
         [](guest_fixture &f) {
             f.c.r[0] = 5;
             f.c.r[5] = CHILD;
         },
         [](guest_fixture &f) { EXPECT_EQ(f.get16(CHILD + 2), 5u); },
         {}},
        {"mode 24's end test, T set",
         0x0606BE0A,
         PR_ONLY,
         [](guest_fixture &f) { f.c.t = 1; },
         [](guest_fixture &f) { EXPECT_EQ(f.get16(A + 250), 0u); },
         {}},
        {"mode 24's end test, T clear: gauge C refilled",
         0x0606BE0A,
         PR_ONLY,
         [](guest_fixture &f) {
             // T clear stands for a countdown that has run out: +250 takes the 40 from +252 before
             // the fighter stands.
             f.c.t = 0;
             f.put16(A + 252, 40);
         },
         [](guest_fixture &f) { EXPECT_EQ(f.get16(A + 250), 40u); },
         {STAND}},
        {"mode 25's stop test: 0x8000 stops",
         0x0606BE90,
         R14_PR,
         [](guest_fixture &f) {
             // R4 is the speed after the friction and R2 the address of the absolute value
             // routine, both as the mode has them at this point. A stop clears the friction in
             // +148 as well as the speed.
             f.c.r[4] = 0x8000;
             f.c.r[3] = 0xFFFF0000u;
             f.c.r[2] = k0::F_0601BBBC;
             f.put32(A + 136, 0x8000);
             f.put32(A + 148, 0xFFFF0000u);
         },
         [](guest_fixture &f) {
             EXPECT_EQ(f.get32(A + 136), 0u);
             EXPECT_EQ(f.get32(A + 148), 0u);
         },
         {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        fighter t;
        guest_fixture &f = t.f;
        // Entries differ in where they expect the fighter, so both R4 and R14 point to it unless
        // the case's own set function replaces one.
        f.c.r[4] = A;
        f.c.r[14] = A;
        f.c.r[13] = 0;
        row.set(f);
        uint32_t sp = f.c.r[15];
        // The stack pointer before the frame is built is what the epilogue must return to; a pop
        // too many or too few would show as a difference.
        const uint32_t entry_sp = sp;
        if (row.frame == R14_R13_PR) {
            sp -= 12;
            f.put32(sp + 8, SAVED_R14);
            f.put32(sp + 4, SAVED_R13);
            f.put32(sp, SAVED_PR);
        } else if (row.frame == R14_PR) {
            sp -= 8;
            f.put32(sp + 4, SAVED_R14);
            f.put32(sp, SAVED_PR);
        } else if (row.frame == PR_ONLY) {
            sp -= 4;
            f.put32(sp, SAVED_PR);
        } else {
            f.c.pr = SAVED_PR;
        }
        f.c.r[15] = sp;
        EXPECT_EQ(gt_hex(f.run_raw(row.entry)), gt_hex(SAVED_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(entry_sp));
        if (row.frame == R14_PR || row.frame == R14_R13_PR) {
            EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(SAVED_R14));
        }
        if (row.frame == R14_R13_PR) {
            EXPECT_EQ(gt_hex(f.c.r[13]), gt_hex(SAVED_R13));
        }
        row.want(f);
        EXPECT_EQ(t.callees(), row.calls);
    }
}

}  // namespace
