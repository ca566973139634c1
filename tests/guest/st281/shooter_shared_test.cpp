// The shooter: ST071.BIN's kind C held 0x438 higher, the shared cases of the kind
// (stage/slide_fighter_*_cases.h): its set-up, setters, motion modes, frame steps, attack and special
// choosers and computer control.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/st071/st071.h"
#include "guest/st281/module.h"
#include "stage/slide_fighter_choosers_cases.h"
#include "stage/slide_fighter_control_cases.h"
#include "stage/slide_fighter_frame_cases.h"
#include "stage/slide_fighter_modes_cases.h"
#include "stage/slide_fighter_power_cases.h"
#include "stage/slide_fighter_setters_cases.h"
#include "stage/slide_fighter_starters_cases.h"

namespace {

const stage_held_at ST281{&st281_module, 0x438u};

STAGE_SLIDE_FIGHTER_SETTERS_TESTS(St281Shooter, ST281)
STAGE_SLIDE_FIGHTER_STARTERS_TESTS(St281Shooter, ST281)
STAGE_SLIDE_FIGHTER_MODES_TESTS(St281Shooter, ST281)
STAGE_SLIDE_FIGHTER_POWER_TESTS(St281Shooter, ST281)
STAGE_SLIDE_FIGHTER_FRAME_TESTS(St281Shooter, ST281)
// The attack and special-move choosers (the movement chooser at 0609DA54 is not held here).
TEST(St281Shooter, GroundAttackChooser) {
    slide_fighter_choosers::GroundAttackChooser(ST281);
}
TEST(St281Shooter, AirAttackChooser) {
    slide_fighter_choosers::AirAttackChooser(ST281);
}
TEST(St281Shooter, SpecialCommandChooser) {
    slide_fighter_choosers::SpecialCommandChooser(ST281);
}
STAGE_SLIDE_FIGHTER_CONTROL_TESTS(St281ShooterControl, ST281)

// 0609D1E8, the back hop's first call slot: R14 = R4 with the frame already pushed, then on past the
// action reset (not made again) to the speed reset and the hop's stores; the frame popped.
TEST(St281Shooter, BackHopFromItsCallSlot) {
    slide_rig g(ST281);
    g.stubs({game::F_0606C5F0, game::F_0606C612});
    g.f.put8(SF_ACTOR + act::CROUCH, 7);
    const uint32_t canary14 = g.f.c.r[14];
    g.f.push_arg(canary14);
    g.f.push_arg(SH2_SENTINEL_PR);
    const uint32_t sp = g.f.c.r[15];
    g.f.c.r[14] = 0x5A5A5A5Au, g.f.c.r[4] = SF_ACTOR;
    EXPECT_EQ(gt_hex(g.f.run_raw(0x0609D1E8u)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(g.f.c.r[15], sp + 8);
    EXPECT_EQ(g.f.c.r[14], canary14);
    ASSERT_EQ(sf_names(g.called()), sf_names({game::F_0606C612}));
    EXPECT_EQ(gt_hex(g.logged()[0].r[4]), gt_hex(SF_ACTOR));
    EXPECT_EQ(gt_hex(g.logged()[0].pr), gt_hex(0x0609D1F2u));
    EXPECT_EQ(g.f.get8(SF_ACTOR + act::ACTION), 24u);
    EXPECT_EQ(g.f.get8(SF_ACTOR + act::MOTION), 21u);
    EXPECT_EQ(g.f.get8(SF_ACTOR + act::CROUCH), 0u);
    EXPECT_EQ(gt_hex(g.f.get32(SF_ACTOR + act::VX)), gt_hex(0xFFFC0000u));
    EXPECT_EQ(gt_hex(g.f.get32(SF_ACTOR + act::VHEIGHT)), gt_hex(0xFFFD0000u));
}

// The attack chooser entered inside its frame (R14 .. R8, PR, the local; R14 the fighter, R13 the
// opponent, R10 the turn, R11 = 1, R9 = 0x600000): 0609E0E8, the first absolute value's delay slot (R0
// taken as dx, then dh and dz measured), and 0609E36E, 0x20 and 4 at the fighter + R0, then the turn.
TEST(St281ShooterControl, ChooserEntriesInsideTheFrame) {
    const struct {
        const char *name;
        uint32_t entry, r0;
        uint16_t held, pressed;
        int abs_calls;
    } rows[] = {
        // Both on the floor, 16.0 apart by R0 (the X apart is 400.0), the odd draw's close press.
        {"dx's delay slot: R0 is dx", 0x0609E0E8u, 0x00100000, 0, 4, 2},
        {"the press: R0 = 418", 0x0609E36Eu, 418, 0x20, 4, 0},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        slide_rig g(ST281);
        g.f.stub(game::F_0606EEFE);
        g.f.random_script({1});
        for (uint32_t a : {SF_ACTOR, SF_OTHER}) {
            g.f.put32(a + act::FLOOR, 0);
            g.f.put32(a + act::HEIGHT, 0);
            g.f.put32(a + act::DEPTH, 0);
        }
        g.f.put8(SF_ACTOR + act::ACTION, 16);
        g.f.put32(SF_ACTOR + act::X, 0x01000000);
        g.f.put32(SF_OTHER + act::X, 0x02900000);
        const sh2_saves &sv = st071::SAVES_0609DC80;
        for (int k = 0; k < sv.n; ++k) g.f.push_arg(sv.code[k] == SH2_PR ? SH2_SENTINEL_PR : 0xE0u + k);
        g.f.push_arg(0);  // the local
        const uint32_t sp = g.f.c.r[15] + 4 + 4 * sv.n;
        g.f.c.r[14] = SF_ACTOR, g.f.c.r[13] = SF_OTHER, g.f.c.r[10] = game::F_0606EEFE, g.f.c.r[11] = 1;
        g.f.c.r[9] = 0x600000, g.f.c.r[0] = w.r0, g.f.c.r[3] = 0, g.f.c.r[4] = 0;
        EXPECT_EQ(gt_hex(g.f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(g.f.c.r[14], 0xE0u);
        EXPECT_EQ(g.f.get16(SF_ACTOR + act::HELD), w.held);
        EXPECT_EQ(g.f.get16(SF_ACTOR + act::PRESSED), w.pressed);
        int abs_calls = 0;
        for (const call_rec &r : g.f.calls) abs_calls += r.addr == k0::F_0601BBBC;
        EXPECT_EQ(abs_calls, w.abs_calls);
        const auto turns = g.logged();
        ASSERT_EQ(turns.size(), 1u);
        EXPECT_EQ(gt_hex(turns[0].addr), gt_hex(game::F_0606EEFE));
        EXPECT_EQ(gt_hex(turns[0].r[5]), gt_hex(SF_OTHER));
    }
}

// 0609DFD6: the control task inside its frame at the event byte's test, the byte read through R3: set,
// the frame ends with the pads kept; clear, the pads cleared and the state run (16: the steering on).
TEST(St281ShooterControl, TaskAtTheEventTest) {
    constexpr uint32_t FLAG = 0x060C3000u;
    for (uint8_t flag : {1, 0}) {
        SCOPED_TRACE(flag);
        slide_rig g(ST281);
        g.stubs({game::F_0606C70E, game::F_0606CBF8, game::F_0606ECF2});
        g.f.stub_ret(game::F_0606EA28, 0);
        g.f.put8(FLAG, flag);
        g.f.put8(k0::STORY_EVENT, flag ^ 1);  // R3, not the event byte, is read
        g.f.fill(SF_TASK, SF_TASK + 36, 0);
        g.f.put16(SF_TASK + ctl::STATE, 16);
        g.f.put16(SF_TASK + ctl::RETARGET, 5);
        g.f.put32(SF_TASK + ctl::ACTOR, SF_ACTOR);
        g.f.put16(SF_ACTOR + act::HELD, 0x1234);
        const sh2_saves &sv = st071::SAVES_0609DB56;
        for (int k = 0; k < sv.n; ++k) g.f.push_arg(sv.code[k] == SH2_PR ? SH2_SENTINEL_PR : 0xE0u + k);
        const uint32_t sp = g.f.c.r[15] + 4 * sv.n;
        g.f.c.r[14] = SF_TASK, g.f.c.r[13] = SF_ACTOR, g.f.c.r[12] = 0, g.f.c.r[3] = FLAG;
        EXPECT_EQ(gt_hex(g.f.run_raw(0x0609DFD6u)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(g.f.c.r[14], 0xE0u);
        EXPECT_EQ(g.f.get16(SF_ACTOR + act::HELD), flag ? 0x1234u : 0u);
        EXPECT_EQ(g.f.get16(SF_TASK + ctl::RETARGET), flag ? 5u : 4u);
        EXPECT_EQ(g.called().empty(), flag != 0);
    }
}

// 0609DF96: the control task at its push of PR, with R14, R13 and R12 pushed by its head (R4 = the
// record): the same run as from the head, 0609DF8E: the pads cleared, the steering of state 16, the
// same calls; the frame popped to the caller's registers.
TEST(St281ShooterControl, TaskFromItsPrPush) {
    auto run = [](uint32_t entry) {
        slide_rig g(ST281);
        g.stubs({game::F_0606C70E, game::F_0606CBF8, game::F_0606ECF2});
        g.f.stub_ret(game::F_0606EA28, 0);
        g.f.put8(k0::STORY_EVENT, 0);
        g.f.fill(SF_TASK, SF_TASK + 36, 0);
        g.f.put16(SF_TASK + ctl::STATE, 16);
        g.f.put16(SF_TASK + ctl::RETARGET, 5);
        g.f.put32(SF_TASK + ctl::ACTOR, SF_ACTOR);
        g.f.put16(SF_ACTOR + act::HELD, 0x1234);
        g.f.put16(SF_ACTOR + 0, 4);  // a live run, not going away
        g.f.put16(SF_ACTOR + act::STATE, 1);
        const uint32_t sp = g.f.c.r[15];
        if (entry == 0x0609DF96u) {
            for (int n = 14; n >= 12; --n) g.f.push_arg(g.f.c.r[n]);
            g.f.c.r[14] = g.f.c.r[13] = g.f.c.r[12] = 0xA5A5A5A5u;
        }
        g.f.c.r[4] = SF_TASK;
        EXPECT_EQ(gt_hex(g.f.run_raw(entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(sp));
        for (int n = 12; n <= 14; ++n) EXPECT_EQ(gt_hex(g.f.c.r[n]), gt_hex(GT_CANARY + n)) << n;
        return std::make_pair(g.called(), g.f.get_bytes(SF_TASK, 36));
    };
    const auto head = run(0x0609DF8Eu);
    EXPECT_FALSE(head.first.empty());
    const auto inner = run(0x0609DF96u);
    EXPECT_EQ(inner.first.size(), head.first.size());
    EXPECT_EQ(inner.first, head.first);
    EXPECT_EQ(inner.second, head.second);
}

// 0609D4C8: mode 26 at its effects' X (R0 = 124, R2 = the fighter's X, R3 = the forward offset, R4 =
// the spawn request, R13 = the fighter; R14, R13, PR and MACL pushed): the request as the head fills
// it, the four effects and sound 21, the frame popped.
TEST(St281Shooter, LowShotFromItsEffects) {
    constexpr uint32_t F = 0x060C1000u, O = 0x060C4000u, Q = game::SPAWN_REQUEST;
    auto world = [&](guest_fixture &f) {
        f.fill(F, F + 440, 0);
        f.fill(O, O + 320, 0x5A);
        f.fill(Q, Q + 56, 0xCC);
        f.put32(F + act::X, 0x01000000u);
        f.put32(F + act::HEIGHT, 0x00800000u);
        f.put32(F + act::DEPTH, 0x00200000u);
        f.put16(F + act::SCALE, 0x0120);
        f.put16(F + act::SCALE_X, 0x0100);
        f.put16(F + act::DEPTH_BIAS, 9);
        f.put8(F + act::FACING, 1);
        f.put8(F + act::FRAME, 2);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, O);
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_060783EC, k0::F_060082B4})
            f.stub(a);
    };
    auto names = [](const guest_fixture &f) {
        std::vector<uint32_t> v;
        for (const call_rec &k : f.calls) v.push_back(k.addr);
        return v;
    };
    guest_fixture h(&st281_module);
    world(h);
    h.c.r[4] = F;
    h.run(0x0609D3A6u);
    const std::vector<uint32_t> all = names(h);
    const auto cleared = std::find(all.begin(), all.end(), game::F_0606CDB8);
    ASSERT_NE(cleared, all.end());
    const std::vector<uint32_t> tail(cleared + 1, all.end());
    ASSERT_EQ(tail.size(), 5u);
    const std::vector<uint8_t> request = h.get_bytes(Q, 56);
    const uint32_t x_offset = 0x01000000u - h.get32(Q + 4);  // the forward offset the head used

    guest_fixture f(&st281_module);
    world(f);
    f.c.macl = 0x4D41434Cu;
    for (int n = 14; n >= 13; --n) f.push_arg(f.c.r[n]);
    f.push_arg(f.c.pr);
    f.push_arg(f.c.macl);
    f.c.r[13] = F, f.c.r[0] = act::X, f.c.r[2] = 0x01000000u, f.c.r[3] = x_offset, f.c.r[4] = Q;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609D4C8u)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(names(f), tail);
    EXPECT_EQ(f.calls.back().r[4], 21u);
    EXPECT_EQ(f.get_bytes(Q, 56), request);
    EXPECT_EQ(gt_hex(f.get16(O + act::SCALE)), gt_hex(0x5A5Au));  // the child is not touched
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    for (int n = 13; n <= 14; ++n) EXPECT_EQ(gt_hex(f.c.r[n]), gt_hex(GT_CANARY + n)) << n;
    EXPECT_EQ(gt_hex(f.c.macl), gt_hex(0x4D41434Cu));
}

// 0609D8A0: mode 29's end inside its frame (R14, R13, PR, MACL, then P): P dropped, the frame popped,
// the jump to the setter in R1 with R4 as it stands; nothing else written.
TEST(St281Shooter, StreamEndJumpsToR1) {
    for (uint32_t setter : {game::F_0606AA00, game::F_0606C4EC}) {
        SCOPED_TRACE(gt_hex(setter));
        slide_rig g(ST281);
        g.f.stub(setter);
        const sh2_saves &sv = st071::SAVES_0609D432;
        for (int k = 0; k < sv.n; ++k) g.f.push_arg(sv.code[k] == SH2_PR ? SH2_SENTINEL_PR : 0xE0u + k);
        g.f.push_arg(0x100);  // P
        const uint32_t sp = g.f.c.r[15] + 4 + 4 * sv.n;
        g.f.c.r[13] = 0x13131313u, g.f.c.r[4] = SF_ACTOR, g.f.c.r[1] = setter;
        EXPECT_EQ(gt_hex(g.f.run_raw(0x0609D8A0u)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(g.f.c.r[14], 0xE0u);
        EXPECT_EQ(g.f.c.r[13], 0xE1u);
        const auto v = g.logged();
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(gt_hex(v[0].addr), gt_hex(setter));
        EXPECT_EQ(gt_hex(v[0].r[4]), gt_hex(SF_ACTOR));
        EXPECT_EQ(gt_hex(v[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a jump with the frame popped";
        EXPECT_EQ(g.f.get16(SF_ACTOR + act::MODE_TIMER), 0xEEEEu) << "the count not touched";
    }
}

}  // namespace

namespace {

// The summoner's control task: ST071.BIN's kind C's 0x1100 lower (the shooter's 0x1538 lower), calling the
// summoner's own decision.
const stage_held_at SUMMONER{&st281_module, 0u - 0x1100u};

TEST(St281SummonerControl, States) {
    slide_fighter_control::States(SUMMONER);
}

}  // namespace
