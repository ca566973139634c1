// Fighter kind B's motion mode 17 (VS.BIN's type 8AA0 mode 17, held 0xF558 lower): the end, the two lines
// of frame 4, frame 5's pull, sounds, aura, 20-tick effect and ring effect, and the entry inside the aura's
// set-up, at ST252.BIN's addresses and with GAME.BIN's services and records.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st252/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u, AURA = 0x060C2000u, MODE17 = 0x0609C27Eu;

// The aura argument is what the allocation stub returns, 0 meaning no room. The memory at AURA is
// filled either way, so a write there after a failed allocation would show as a change from 0xEE.
struct rig {
    guest_fixture f{&st252_module};
    explicit rig(uint32_t aura = AURA) {
        f.fill(A, A + 440, 0xEE);
        f.fill(AURA, AURA + 212, 0xEE);
        // The arithmetic helpers compute real results because the mode goes on with them: the
        // absolute value of R4 here, then R1 by R0 for the signed remainder, the unsigned
        // remainder and the signed division. A division by 0 gives 0.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        // Sine and cosine ignore the angle, so the ring effect's offsets can be worked out by hand
        // whatever angle is asked for.
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = 0x4000; });  // sine
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0x2000; });  // cosine
        f.stub_ret(k0::F_060094F4, 2);
        f.stub_ret(k0::F_06009478, aura);
        // These are recorded but do nothing, so the values checked later are the mode's own stores
        // and not a service's.
        for (uint32_t s :
             {game::F_0606C5F0, game::F_0606C612, game::F_0606F9C2, game::F_06077FFC, game::F_0606CCFC,
              game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, k0::F_060082B4})
            f.stub(s);
        f.put32(A + act::X, 0x1000000);
        f.put32(A + act::HEIGHT, 0x500000);
        f.put32(A + act::DEPTH, 0x200000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::STRETCH_X, 0x100);
        f.put16(A + act::STRETCH_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 10);
        f.put8(A + act::FACING, 1);
        f.put8(A + act::ANIM_END, 0);
    }
    int count(uint32_t a) const {
        int n = 0;
        for (auto &k : f.calls) n += k.addr == a;
        return n;
    }
};

// Each row is one call on a fresh rig, so no tick inherits another's stretch. STRETCH_X starts at
// 0x100 and frame 5 takes 2 off per call, giving 0xFE at ticks 0, 3 and 4. Tick 4 draws twice for
// the ring alone and tick 0 also draws twice, so the 20-tick effect uses no random number.
TEST(St252KindBMode17, ByFrameAndTimer) {
    struct {
        const char *name;
        uint8_t frame, end;
        uint16_t timer;
        std::vector<uint32_t> randoms;
        int lines, sounds, auras, effects;
        uint16_t stretch_x;
    } rows[] = {
        {"the end", 5, 1, 0, {}, 0, 0, 0, 0, 0x100},
        {"frame 4: two lines", 4, 0, 7, {1, 2}, 2, 0, 0, 0, 0x100},
        {"frame 5, tick 0: sounds, aura, 20-tick effect, ring", 5, 0, 0, {0x101, 0x10}, 0, 2, 1, 2, 0xFE},
        {"frame 5, tick 4: the ring only", 5, 0, 4, {3, 4}, 0, 0, 0, 1, 0xFE},
        {"frame 5, tick 3: the pull only", 5, 0, 3, {}, 0, 0, 0, 0, 0xFE},
        {"frame 3: nothing", 3, 0, 0, {}, 0, 0, 0, 0, 0x100},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k;
        k.f.put8(A + act::FRAME, r.frame);
        k.f.put8(A + act::ANIM_END, r.end);
        k.f.put16(A + act::FRAME_TIMER, r.timer);
        // The script is passed as a braced list, so the vector is unpacked by hand. Rows hold no
        // values or two; another length would run unscripted.
        if (r.randoms.size() == 2) k.f.random_script({r.randoms[0], r.randoms[1]});
        k.f.c.r[4] = A;
        k.f.run(MODE17);
        EXPECT_EQ(k.f.draws(), (int)r.randoms.size());
        EXPECT_EQ(k.count(game::F_0606F9C2), r.lines);
        EXPECT_EQ(k.count(k0::F_060082B4), r.sounds);
        EXPECT_EQ(k.count(k0::F_06009478), r.auras);
        EXPECT_EQ(k.count(game::F_06077FFC), r.effects);
        EXPECT_EQ(k.f.get16(A + act::STRETCH_X), r.stretch_x);
        // This row also has frame 5 and timer 0, which otherwise start the sounds, aura and
        // effects, so its zero counts show that ANIM_END is tested first.
        if (r.end) {
            EXPECT_EQ(k.f.get16(A + act::STATE), 2u);
            EXPECT_EQ(k.f.get8(A + act::ACTION), 0u);
            EXPECT_EQ(k.f.get8(A + act::MOTION), 1u);
            EXPECT_EQ(k.count(game::F_0606C5F0), 1);
        }
        // The request record is read after both lines, so it shows the second one: its draw of 2
        // gives 81 + 2 % 6 = 83. The height comes to 0x500000 - 0x500000 = 0.
        if (r.lines) {
            const uint32_t E = game::EFFECT_REQUEST;
            EXPECT_EQ(gt_hex(k.f.get32(E + 4)), gt_hex(0x500000 - 0x100 * 0x5000));
            EXPECT_EQ(k.f.get16(E + 26), 4u);
            EXPECT_EQ(k.f.get16(E + 24), 81u + 2 % 6);
        }
        if (r.auras) {
            // Index 3 counts recorded helper calls too, so another stubbed call ahead of the
            // allocation would shift it.
            EXPECT_EQ(gt_hex(k.f.calls[3].r[7]), gt_hex(game::F_06077D06)) << "the aura's GAME.BIN handler";
            EXPECT_EQ(k.f.get16(AURA + act::COLOUR), 0x1850u);
            EXPECT_EQ(k.f.get16(AURA + act::SCALE), 0x400u);
            EXPECT_EQ(k.f.get16(AURA + act::MODE_TIMER), 0x80u);
            // One less than the actor's own 10.
            EXPECT_EQ(k.f.get16(AURA + act::DEPTH_BIAS), 9u);
        }
        if (r.effects) {  // the ring effect last: 0x4000 / 0x10 = 0x400; sine / 0x400 = 16, cosine / 0x400 =
                          // 8
            const uint32_t Q = game::SPAWN_REQUEST;
            EXPECT_EQ(gt_hex(k.f.calls.back().r[4]), gt_hex(Q));
            EXPECT_EQ(gt_hex(k.f.calls.back().pr), gt_hex(k.f.entry.pr)) << "the ring effect by a jump";
            EXPECT_EQ(k.f.get8(Q + 52), 0x45u);
            EXPECT_EQ(k.f.get16(Q + 50), 0x1890u);
            EXPECT_EQ(gt_hex(k.f.get32(Q + 32)), "FFFFE000");
            // The other ring row has different draws, so the offsets are checked for tick 0's
            // alone: X = 0x1000000 + 0x100000 and depth = 0x200000 - 0x80000.
            if (r.timer == 0) {
                EXPECT_EQ(gt_hex(k.f.get32(Q + 4)), gt_hex(0x1000000 + ((0x100 * 16) << 8)));
                EXPECT_EQ(gt_hex(k.f.get32(Q + 12)), gt_hex(0x200000 - ((0x100 * 8) << 8)));
            }
        }
    }
}

// No room for the aura: frame 5's first tick goes on with the 20-tick and ring effects; and the entry
// inside the aura's set-up, past its colour word.
TEST(St252KindBMode17, AuraMissingAndInnerEntry) {
    {
        rig k(0);
        k.f.put8(A + act::FRAME, 5);
        k.f.put16(A + act::FRAME_TIMER, 0);
        k.f.random_script({1, 1});
        k.f.c.r[4] = A;
        k.f.run(MODE17);
        EXPECT_EQ(k.count(game::F_0606CCFC), 0);
        EXPECT_EQ(k.count(game::F_06077FFC), 2);
        EXPECT_EQ(k.f.get16(AURA + act::COLOUR), 0xEEEEu);
    }
    rig k;
    k.f.put8(A + act::FRAME, 5);
    k.f.put16(A + act::FRAME_TIMER, 1);
    const sh2_ctx before = k.f.c;
    // The inner entry skips the prologue but still runs the epilogue, so the ten longwords must
    // lie in the order it pops them.
    for (int n : {14, 13, 12, 11, 10, 9}) k.f.push_arg(k.f.c.r[n]);
    k.f.push_arg(k.f.c.pr);
    k.f.push_arg(0);  // MACL
    k.f.push_arg(0);
    k.f.push_arg(0);
    // The registers the skipped code would have set: R14 the actor, R13 the aura, R12 zero, R10
    // and R11 routine addresses.
    k.f.c.r[14] = A, k.f.c.r[13] = AURA, k.f.c.r[12] = 0, k.f.c.r[0] = 160;
    k.f.c.r[10] = k0::F_0601BBBC, k.f.c.r[11] = k0::F_06012336;
    // Bits 9 to 15 exempt R9 to R15 from the fixture's own check, as they were altered by hand;
    // the test compares them with the saved values itself.
    k.f.may_change = 0x7Fu << 9;
    k.f.run(0x0609C3CCu);
    for (int n = 9; n <= 14; ++n) EXPECT_EQ(gt_hex(k.f.c.r[n]), gt_hex(before.r[n])) << n;
    EXPECT_EQ(gt_hex(k.f.c.r[15]), gt_hex(GT_STACK_TOP));
    EXPECT_EQ(k.f.get16(AURA + act::COLOUR), 0xEEEEu) << "written before the entry";
    EXPECT_EQ(k.f.get16(AURA + act::SCALE), 0x400u);
    // The actor's facing is 1, so this 0 is stored by the set-up and not copied from the actor.
    EXPECT_EQ(k.f.get8(AURA + act::FACING), 0u);
    EXPECT_EQ(k.f.get16(AURA + act::MODE_TIMER), 0x80u);
    EXPECT_EQ(k.f.draws(), 0) << "tick 1: neither effect";
}

}  // namespace
