// The actor routine's sub-step loop: the allowance by the speed stat or the scene, the work of one
// sub-step (with and without the pause), the per-kind sub-step cases and the positions inside them
// that are entered on their own.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st291/st291.h"
#include "runtime.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
// Offsets from the step table are added to this base. Instructions are two bytes long and a return
// address lies just past the delay slot, so a case's first call returns at its offset + 6: case
// 184 gives SB + 190.
constexpr uint32_t SB = st291::STEP_BASE;
constexpr uint32_t F66E = game::F_0606D66E, FF74 = game::F_0606CF74, F6DE = game::F_0606D6DE,
                   F782 = game::F_0606D782, F43C = game::F_0606943C;

using calls = std::vector<std::pair<uint32_t, uint32_t>>;

// An actor inside the routine's frame at the loop, every callee stubbed; the frame load puts the
// frame's X offset, displacements, flag and timer in place.
struct loop_rig {
    guest_fixture f{&st291_module};
    // The frame-load stub reads these when it is called, not when the rig is built, so a test may
    // change them before run(). The stub captures this, so a rig must stay where it was built.
    int8_t dx = 3, dy = -2, hit = 0;
    int16_t frame_x = 5, timer = 0;
    explicit loop_rig(uint8_t kind = 84) {
        st291_runtime(f);
        for (uint32_t a : {F66E, FF74, F782, F43C, game::F_0606D2BC, k0::F_0600F0A8, st291::SCRIPT,
                           game::F_06080720, game::F_0608077A, st291::F_0609FA74, st291::F_0609FADE,
                           game::F_0609075A, game::F_06090812, 0x060C5000u})
            f.stub(a, [](sh2_ctx &c) {  // R4 to R7 are the callee's to change
                // Code that relied on R4 to R7 across a call would pass one of these markers on,
                // and the checks of R4 at the next call would fail.
                c.r[4] = 0xDEAD0004, c.r[5] = 0xDEAD0005, c.r[6] = 0xDEAD0006, c.r[7] = 0xDEAD0007;
            });
        f.stub(F6DE, [this](sh2_ctx &) {
            f.put16(A + act::FRAME_X, (uint16_t)frame_x);
            f.put8(A + act::FRAME_DX, (uint8_t)dx);
            f.put8(A + act::FRAME_DY, (uint8_t)dy);
            f.put8(A + act::FRAME_HIT, (uint8_t)hit);
            f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
        });
        f.fill(A, A + 440, 0);
        f.put8(A + act::KIND, kind);
        f.put16(A + act::SCREEN_X, 0x7000);  // off the screen: no drawing
        f.put8(k0::STORY_EVENT, 0);
        // Nine marker words stand for the registers the routine saved on entry. Pushed from 8 down
        // to 0, they leave 0xA5A50000 at the lowest address, and the routine's own exit pops them.
        for (int k = 8; k >= 0; --k) f.push_arg(0xA5A50000u + k);
        // An entry in mid-routine needs the registers that the routine's start would have set: the
        // actor in R14, the constants 0, -1 and 1 in R13 to R11, the address of the scene byte in
        // R8.
        f.c.r[14] = A, f.c.r[13] = 0, f.c.r[12] = 0xFFFFFFFFu, f.c.r[11] = 1, f.c.r[8] = k0::STORY_EVENT;
    }
    void run(uint32_t entry = 0x060988FC) { f.run_raw(entry); }
    // A sub-step loads the frame once, paused or not, so the loads count the sub-steps. An entry
    // that lies past the load leaves its own sub-step uncounted.
    size_t sub_steps() const { return calls_to(f, F6DE).size(); }
    // Drops the callees of the loop itself, which leaves the kind's routines with their return
    // addresses in call order. The default 0 matches no callee; F43C stays in, as it is the whole
    // step of some kinds.
    calls got(uint32_t from_after = 0) const {
        calls v;
        for (const call_rec &c : f.calls)
            if (c.addr != F6DE && c.addr != F782 && c.addr != game::F_0606D2BC && c.addr != F66E &&
                c.addr != FF74 && c.addr != from_after)
                v.push_back({c.addr, c.pr});
        return v;
    }
};

// The loop adds 32 to the remainder for each sub-step while it is below the allowance S, then
// takes S off. S is speed / 2 + 30, or 32 in a scene whatever the speed. Speed 255 gives 127 + 30
// = 157: from 0 the remainder goes 32, 64, 96, 128, 160, so five sub-steps run and 3 is kept.
TEST(St291SubSteps, AllowanceBySpeedOrScene) {
    struct row {
        const char *name;
        uint8_t speed, scene;
        // The remainder is signed: from -40 the sub-steps give -8, 24 and 56, and 56 - 30 leaves
        // 26.
        int16_t acc, acc_after;
        size_t steps;
    };
    const row rows[] = {
        {"speed 0 from 0: 30, one sub-step, 2 left", 0, 0, 0, 2, 1},
        {"speed 0 from 28: one sub-step, 30 left", 0, 0, 28, 30, 1},
        {"speed 0 from 30: none, the remainder reset", 0, 0, 30, 0, 0},
        {"speed 255 from 0: 157, five sub-steps", 255, 0, 0, 3, 5},
        {"speed 255 from 30: four sub-steps", 255, 0, 30, 1, 4},
        {"speed 1 halves to 0: 30", 1, 0, 29, 31, 1},
        {"speed 200 in a scene: 32, one sub-step, 5 kept", 200, 1, 5, 5, 1},
        {"in a scene from 32: none, 0 left", 0, 0x80, 32, 0, 0},
        {"a negative remainder: sub-steps up to it", 0, 0, -40, 26, 3},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        loop_rig r;
        r.f.put8(A + act::SPEED, w.speed);
        r.f.put8(k0::STORY_EVENT, w.scene);
        r.f.put16(A + act::SUBSTEP, (uint16_t)w.acc);
        r.run();
        EXPECT_EQ(r.sub_steps(), w.steps);
        EXPECT_EQ((int16_t)r.f.get16(A + act::SUBSTEP), w.acc_after);
        EXPECT_EQ(r.f.get16(A + act::TICKS), w.steps);
        ASSERT_EQ(calls_to(r.f, F782).size(), 1u) << "the boxes once, after the last sub-step";
        const call_rec b = calls_to(r.f, F782)[0];
        EXPECT_EQ(gt_hex(b.pr), "06099354");
        EXPECT_EQ(gt_hex(b.r[4]), gt_hex(A));
        ASSERT_EQ(calls_to(r.f, game::F_0606D2BC).size(), 1u);
        const call_rec p = calls_to(r.f, game::F_0606D2BC)[0];
        EXPECT_EQ(gt_hex(p.r[4]), gt_hex(A + 16)) << "the placement of the sprite record";
        EXPECT_EQ(gt_hex(p.r[5]), gt_hex(A + 120));
        EXPECT_EQ(gt_hex(p.r[6]), gt_hex(A + 76));
        EXPECT_EQ(gt_hex(b.r[5]), gt_hex(A + 120));
        EXPECT_EQ(gt_hex(b.r[6]), gt_hex(A + 76));
        EXPECT_EQ(gt_hex(b.r[7]), gt_hex(A + 100));
        EXPECT_EQ(b.r[10], w.steps) << "R10 counts the frame's sub-steps";
    }
}

// Remainder 0 and speed 0 give exactly one sub-step, so each effect shows once. The displacement
// is in whole pixels, shifted left by 16 onto X and height: dx 3 adds 0x30000, or subtracts it
// when facing left, while dy is not mirrored.
TEST(St291SubSteps, OneSubStepWithAndWithoutThePause) {
    struct row {
        const char *name;
        // Displacement and contact word need the frame's timer at 0 and no pause: the row with
        // timer 4 and the paused one both have hit 1 and expect neither.
        int16_t pause, delay, timer;
        uint8_t facing;
        int8_t hit;
        bool work;  // timer, speeds, checks and the kind's step
        int16_t frame_x_after;
        int32_t x_after, h_after;
        uint32_t contact_after;
    };
    const row rows[] = {
        {"running, facing right", 0, 0, 0, 0, 0, true, 5, 0x10000 + (3 << 16), 0x20000 - (2 << 16), 0},
        {"running, facing left: mirrored once", 0, 0, 0, 1, 0, true, -5, 0x10000 - (3 << 16),
         0x20000 - (2 << 16), 0},
        {"the flags held back by the delay", 0, 2, 0, 0, 0, true, 5, 0x10000 + (3 << 16), 0x20000 - (2 << 16),
         0},
        {"past the frame's first tick: no displacement", 0, 0, 4, 0, 1, true, 5, 0x10000, 0x20000, 0},
        {"an attack frame's first tick: the contact word set", 0, 0, 0, 0, 1, true, 5, 0x10000 + (3 << 16),
         0x20000 - (2 << 16), 0xFFFFFFFFu},
        {"paused: only the frame, the mirror and the counts", 3, 0, 0, 1, 1, false, -5, 0x10000, 0x20000, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        loop_rig r;
        r.timer = w.timer, r.hit = w.hit;
        r.f.put16(A + act::SUBSTEP, 0);
        r.f.put16(A + act::PAUSE, (uint16_t)w.pause);
        r.f.put16(A + act::INPUT_DELAY, (uint16_t)w.delay);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::FRAME_CHECK, 0x0C);
        r.f.put8(A + act::CHECKS, 0x01);
        r.f.put8(A + act::REACTION, 9);
        r.f.put16(A + act::TICKS, 1023);
        r.f.put32(A + act::X, 0x10000);
        r.f.put32(A + act::HEIGHT, 0x20000);
        // The flags are looked at inside the step, as the sub-step clears them right after it. The
        // frame's 0x0C joins the pending 0x01 as 0x0D when the delay is 0; with a delay of 2 only
        // 0x01 is there.
        r.f.stub(F43C, [&](sh2_ctx &) {
            EXPECT_EQ(r.f.get8(A + act::CHECKS), w.delay == 0 ? 0x0Du : 0x01u) << "the frame's flags merged";
        });
        r.run();
        EXPECT_EQ(r.sub_steps(), 1u);
        EXPECT_EQ(calls_to(r.f, F66E).size(), w.work ? 1u : 0u);
        EXPECT_EQ(calls_to(r.f, FF74).size(), w.work ? 1u : 0u);
        EXPECT_EQ(calls_to(r.f, F43C).size(), w.work ? 1u : 0u);
        if (w.work) {
            EXPECT_EQ(gt_hex(calls_to(r.f, F66E)[0].pr), "06098D5E");
            EXPECT_EQ(gt_hex(calls_to(r.f, F66E)[0].r[4]), gt_hex(A + 76));
            EXPECT_EQ(gt_hex(calls_to(r.f, FF74)[0].pr), "06098D64");
            EXPECT_EQ(gt_hex(calls_to(r.f, FF74)[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(calls_to(r.f, F43C)[0].pr), "060992BE");
        }
        EXPECT_EQ(gt_hex(calls_to(r.f, F6DE)[0].pr), "060992CA");
        EXPECT_EQ(r.f.get8(A + act::CHECKS), w.work ? 0u : 0x01u) << "cleared after the kind's step only";
        EXPECT_EQ(r.f.get8(A + act::REACTION), 0u);
        EXPECT_EQ(r.f.get16(A + act::TICKS), 0u) << "1023 wraps to 0";
        EXPECT_EQ((int16_t)r.f.get16(A + act::FRAME_X), w.frame_x_after);
        EXPECT_EQ((int32_t)r.f.get32(A + act::X), w.x_after);
        EXPECT_EQ((int32_t)r.f.get32(A + act::HEIGHT), w.h_after);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CONTACT)), gt_hex(w.contact_after));
    }
}

TEST(St291SubSteps, TheSpriteFieldsAtTheLoopsEnd) {
    loop_rig r;
    // 100 is past the allowance of 30, so no sub-step runs and no frame is loaded, yet the fields
    // below are still worked out; 100 - 30 = 70 is kept.
    r.f.put16(A + act::SUBSTEP, 100);
    r.f.put8(A + act::FACING, 1);
    r.f.put8(A + act::FRAME_FLIP, 0x03);
    // The top bit is set to show that the byte is widened without its sign: 0xC7, not 0xFFC7.
    r.f.put8(A + act::BOX_PAT, 0xC7);
    r.f.put16(A + act::COLOUR, 0x8123);
    r.run();
    EXPECT_EQ(r.sub_steps(), 0u);
    EXPECT_EQ(r.f.get16(A + act::FLIP), 0x20u);
    EXPECT_EQ(r.f.get16(A + act::PATTERN), 0xC7u);
    EXPECT_EQ(r.f.get16(A + act::DRAW_WORD), 0x8123u);
    EXPECT_EQ(r.f.get16(A + act::SUBSTEP), 70u);
}

// The table holds one 16-bit offset for each of the kinds 0 to 83, and the routine goes on at SB
// plus that offset. A case with two calls returns at offset + 6 and + 12, so 200 gives 206 and
// 212. Offset 1316 and the kinds from 84 up come to the same common step.
TEST(St291SubSteps, KindCases) {
    const uint32_t S = st291::SCRIPT;
    struct row {
        const char *name;
        uint8_t kind;
        int16_t v;
        calls want;     // with the return addresses
        int first_reg;  // the register that holds the first routine at its call
    };
    const row rows[] = {
        {"kind 84: the common step alone, no table read", 84, 184, {{F43C, 0x060992BE}}, 3},
        {"kind 255", 255, 184, {{F43C, 0x060992BE}}, 3},
        {"kind 83 reads the last entry: a GAME pair",
         83,
         184,
         {{game::F_06080720, SB + 190}, {game::F_0608077A, SB + 196}},
         3},
        {"the empty routine twice, first through R2", 0, 200, {{S, SB + 206}, {S, SB + 212}}, 2},
        {"the stage's own pair", 1, 848, {{st291::F_0609FA74, SB + 854}, {st291::F_0609FADE, SB + 860}}, 3},
        {"the empty routine once", 2, 1050, {{S, SB + 1056}}, 3},
        {"the common step's case by value", 3, 1316, {{F43C, 0x060992BE}}, 3},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        loop_rig r(w.kind);
        if (w.kind < 84) r.f.put16(st291::STEP_CASES + 2 * w.kind, (uint16_t)w.v);
        if (w.kind >= 84) r.f.put16(st291::STEP_CASES + 2 * 83, 190);  // would miss if read
        r.run();
        EXPECT_EQ(r.got(), w.want);
        ASSERT_FALSE(r.f.calls.empty());
        // Only the first call of the kind's routine is checked. The callees before it have
        // overwritten R4, so A there shows that the case loads it again.
        for (const call_rec &c : r.f.calls) {
            if (c.addr != w.want[0].first) continue;
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(c.r[w.first_reg]), gt_hex(c.addr));
            break;
        }
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u);
    }
    // A value that is no case enters the image at the base plus the value.
    loop_rig u(7);
    // Entry 7 lies at byte 14. 190 falls inside case 184, where no case begins, so the jump must
    // be recorded as a miss at exactly SB + 190.
    u.f.put16(st291::STEP_CASES + 14, 190);
    u.f.allow_miss(SB + 190);
    u.run();
    ASSERT_EQ(u.f.misses.size(), 1u);
    EXPECT_EQ(gt_hex(u.f.misses[0]), gt_hex(SB + 190));
}

// Each row starts in mid-case with the registers that the skipped instructions would have loaded.
// A return address is four bytes past its call: the call at 06098E5E returns to 06098E62. A start
// on a delay slot comes after the call it belongs to, so at 06099018 R3 is set but only the second
// routine runs.
TEST(St291SubSteps, EntriesInsideTheCases) {
    const uint32_t S = st291::SCRIPT, OTHER = 0x060C5000u;
    struct row {
        const char *name;
        uint32_t entry, r2, r3;
        calls want;
    };
    const row rows[] = {
        {"06098E5E: the call of R2, then the empty routine",
         0x06098E5E,
         OTHER,
         0,
         {{OTHER, 0x06098E62}, {S, 0x06098E68}}},
        {"06098E92: past the first call", 0x06098E92, 0, 0, {{S, 0x06098E98}}},
        {"06098F14: the call of R2", 0x06098F14, OTHER, 0, {{OTHER, 0x06098F18}}},
        {"06098FE0: past both calls", 0x06098FE0, 0, 0, {}},
        {"06099018: the first call's delay slot", 0x06099018, 0, OTHER, {{S, 0x06099020}}},
        {"06099074: from the start", 0x06099074, 0, 0, {{S, 0x0609907A}, {S, 0x06099080}}},
        {"060990AA: past the first call", 0x060990AA, 0, 0, {{S, 0x060990B0}}},
        {"060990EC: the call of R2", 0x060990EC, st291::F_0609FADE, 0, {{st291::F_0609FADE, 0x060990F0}}},
        {"06099126: the call of R3, then GAME's motion",
         0x06099126,
         0,
         OTHER,
         {{OTHER, 0x0609912A}, {game::F_06090812, 0x06099130}}},
        {"06099190: past both calls, as 06098FE0", 0x06099190, 0, 0, {}},
        {"06099194: from the start", 0x06099194, 0, 0, {{S, 0x0609919A}, {S, 0x060991A0}}},
        {"0609895A: the per-frame case's second call, then the loop", 0x0609895A, 0, 0, {{S, 0x06098960}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        loop_rig r;
        r.f.put16(A + act::SUBSTEP, 0x7000);  // the loop ends at its next test
        r.f.put8(A + act::CHECKS, 0x0F);
        r.f.put16(A + act::TICKS, 7);
        // R4 starts at 0, so the actor seen in it at the calls was put there by the code entered.
        // R10 says that one sub-step is already under way.
        r.f.c.r[2] = w.r2, r.f.c.r[3] = w.r3, r.f.c.r[4] = 0, r.f.c.r[10] = 1;
        r.run(w.entry);
        EXPECT_EQ(r.got(), w.want);
        for (const call_rec &c : r.f.calls)
            if (c.addr != F782 && c.addr != game::F_0606D2BC) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A + (c.addr == F6DE ? 76 : 0)));
            }
        // 0609895A lies before the loop: with the remainder at 0x7000 no sub-step starts, so the
        // flags and the tick counter stay as set.
        const bool loop_only = w.entry == 0x0609895A;
        EXPECT_EQ(r.f.get8(A + act::CHECKS), loop_only ? 0x0Fu : 0u);
        EXPECT_EQ(r.sub_steps(), loop_only ? 0u : 1u) << "the rest of the sub-step";
        EXPECT_EQ(r.f.get16(A + act::TICKS), loop_only ? 7u : 8u);
        EXPECT_EQ(calls_to(r.f, F782).size(), 1u);
    }
}

TEST(St291SubSteps, MirrorAndCounterEntries) {
    // 060992EC: the mirror, the displacement and the reaction cleared; 06099336: R0 = 275, R2 = 1023.
    loop_rig r;
    r.f.put16(A + act::SUBSTEP, 0x7000);
    // This entry lies past the frame load, so the frame's fields are put in by hand. Facing 3
    // mirrors as 1 does: 9 becomes -9 and dx 4 moves X by -4, while dy 1 still raises the height.
    r.f.put8(A + act::FACING, 3);
    r.f.put16(A + act::FRAME_X, 9);
    r.f.put8(A + act::FRAME_DX, 4);
    r.f.put8(A + act::FRAME_DY, 1);
    r.f.put8(A + act::REACTION, 5);
    r.f.put16(A + act::FRAME_TIMER, 0);
    r.run(0x060992EC);
    EXPECT_EQ((int16_t)r.f.get16(A + act::FRAME_X), -9);
    EXPECT_EQ((int32_t)r.f.get32(A + act::X), -(4 << 16));
    EXPECT_EQ((int32_t)r.f.get32(A + act::HEIGHT), 1 << 16);
    EXPECT_EQ(r.f.get8(A + act::REACTION), 0u);
    EXPECT_EQ(r.f.get16(A + act::TICKS), 1u);
    EXPECT_EQ(r.sub_steps(), 0u);

    loop_rig c;
    c.f.put16(A + act::SUBSTEP, 0x7000);
    c.f.put16(A + act::TICKS, 1023);
    // The 5 must survive: this entry lies past the store that clears the reaction in the first
    // half of the test.
    c.f.put8(A + act::REACTION, 5);
    c.f.c.r[0] = 275, c.f.c.r[2] = 0xFF;  // the mask is R2's
    c.run(0x06099336);
    EXPECT_EQ(c.f.get16(A + act::TICKS), 0u);
    EXPECT_EQ(c.f.get8(A + act::REACTION), 5u) << "the counter alone";
    EXPECT_EQ(calls_to(c.f, F782).size(), 1u);
}

}  // namespace
