// The barrage fighter's motion modes 28 (the two-shot throw) and 29 (the barrage): the cases of the stages
// that hold the kind at this stage's shift, then the entries this stage has inside the two routines, each
// run with its routine's frame pushed and the registers the routine leaves there.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/module.h"
#include "runtime.h"
#include "stage/kind_a_charge_cases.h"
#include "stage/leaper_cases.h"

namespace {

const stage_held_at KIND{&st272_module, 0x5080u};
const stage_leaper THROWER{&st272_module, {}, 0, 0, 0x0609F9A4u};

constexpr uint32_t A = stage_leaper_cases::A, O = stage_leaper_cases::O;
constexpr uint32_t OWN_R14 = 0x0600E000u, OWN_PR = 0x06004440u, OWN_MACL = 0x0600F000u;

TEST(St272BarrageModes, ThrowsAtFramesFourAndSix) {
    stage_leaper_cases::stage_leaper_Throws(THROWER);
}
TEST(St272BarrageModes, BarrageFirstFrame) {
    stage_kind_a_charge_cases::charge_sub_step(KIND);
    stage_kind_a_charge_cases::first_burst_pair_and_recoil_speed(KIND);
}
TEST(St272BarrageModes, BarrageEndsFrameOneOnAButton) {
    stage_kind_a_charge_cases::release(KIND);
}
TEST(St272BarrageModes, BarrageShotAndRecoil) {
    stage_kind_a_charge_cases::shot_and_recoil(KIND);
}
TEST(St272BarrageModes, BarrageEnd) {
    stage_kind_a_charge_cases::end_of_the_move(KIND);
}

// The routine's frame: `regs` registers from R14 down, PR and MACL, then `locals` words.
void push_frame(guest_fixture &f, int regs, int locals) {
    for (int i = 0; i < regs; ++i) f.push_arg(OWN_R14 - 4u * (uint32_t)i);
    f.push_arg(OWN_PR);
    f.push_arg(OWN_MACL);
    for (int i = 0; i < locals; ++i) f.push_arg(0);
}

// The addresses of the calls made, in order.
std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls) v.push_back(k.addr);
    return v;
}

// The throw's inner entries: the first shot's sound, then the second shot's test (frame 6 on its first
// tick: a second shot, else none); the second shot's set-up after its first block clear. Each pops the
// five saved registers and returns, or stands by a tail jump at the animation's end.
TEST(St272BarrageModes, ThrowInnerEntries) {
    const std::vector<uint32_t> second = {k0::F_060094F4,   k0::F_06009478,   game::F_0606CCFC,
                                          game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                          game::F_0606CDB8, game::F_0606F434, k0::F_060082B4};
    struct {
        const char *name;
        uint32_t entry;
        uint8_t frame, end;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"sound, frame 4: no second shot", 0x0609FAB8u, 4, 0, {k0::F_060082B4}},
        {"sound, then frame 6's shot", 0x0609FAB8u, 6, 0, {}},
        {"sound, then standing", 0x0609FAB8u, 4, 1, {k0::F_060082B4, game::F_0606AA00}},
        {"second shot's set-up", 0x0609FAF8u, 6, 0, {}},
        {"second shot's set-up, then standing", 0x0609FAF8u, 6, 1, {}},
    };
    rows[1].calls = {k0::F_060082B4};
    rows[1].calls.insert(rows[1].calls.end(), second.begin(), second.end());
    rows[3].calls.assign(second.begin() + 3, second.end());
    rows[4].calls = rows[3].calls;
    rows[4].calls.push_back(game::F_0606AA00);
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st272_module);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 320, 0x55);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, O);
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, k0::F_060082B4, game::F_0606AA00})
            f.stub(a);
        f.put8(A + act::FRAME, r.frame);
        f.put8(A + act::ANIM_END, r.end);
        f.put32(A + act::X, 0x1000000);
        f.put16(A + act::SCALE, 0x100);
        push_frame(f, 3, 0);
        const uint32_t sp = f.c.r[15] + 20;
        f.c.r[14] = A, f.c.r[12] = 0, f.c.r[13] = O, f.c.r[2] = k0::F_060082B4;
        f.run_raw(r.entry);
        EXPECT_EQ(order(f), r.calls);
        const auto sounds = calls_to(f, k0::F_060082B4);
        for (const call_rec &s : sounds) EXPECT_EQ(s.r[4], 34u);
        const auto stats = calls_to(f, game::F_0606F434);
        if (!stats.empty()) {
            EXPECT_EQ(gt_hex(stats[0].r[5]), gt_hex(O));
            EXPECT_EQ(f.get16(O + 176), 0x380u) << "the second shot's turn";
            EXPECT_EQ(gt_hex(f.get32(O + 124)), "01400000") << "64.0 ahead at facing 0";
            EXPECT_EQ(gt_hex(f.get32(O + 8)), gt_hex(A));
        }
        if (r.entry == 0x0609FAF8u) {
            EXPECT_EQ(gt_hex(calls_to(f, game::F_0606CD04)[0].r[4]), gt_hex(O + 76));
        }
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
        EXPECT_EQ(gt_hex(f.c.r[12]), gt_hex(OWN_R14 - 8));
        EXPECT_EQ(gt_hex(f.c.macl), gt_hex(OWN_MACL));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        if (r.end) {
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(OWN_PR)) << "standing, by a tail jump";
        }
    }
}

// The barrage's inner entries: frame 1 from its last burst on (the burst, the point, the counter and
// the recoil speed, then the button test past the second tick), the button test itself, and the frame-2
// phase. Each pops the local, MACL, PR and R8 to R14 and returns.
TEST(St272BarrageModes, BarrageInnerEntries) {
    struct {
        const char *name;
        uint32_t entry, r0;
        uint8_t frame;
        uint16_t timer, pressed;
        std::vector<uint32_t> calls;
        uint8_t frame_after;
        uint32_t counter, vx, x;
    } rows[] = {
        {"last burst, timer 1: no button test",
         0x0609FE90u,
         0,
         1,
         1,
         0x1005,
         {game::F_0606F9C2, game::F_0606D428},
         1,
         68,
         0xFFFE0000,
         0x1000000},
        {"last burst, timer 2, button",
         0x0609FE90u,
         0,
         1,
         2,
         0x0004,
         {game::F_0606F9C2, game::F_0606D428},
         2,
         68,
         0xFFFE0000,
         0x1000000},
        {"button test, button 0x1000",
         0x0609FED0u,
         act::PRESSED,
         1,
         2,
         0x1000,
         {},
         2,
         64,
         0xFFFF0000,
         0x1000000},
        {"button test, another button",
         0x0609FED0u,
         act::PRESSED,
         1,
         2,
         0x0002,
         {},
         1,
         64,
         0xFFFF0000,
         0x1000000},
        {"frame 2 past its first tick: the recoil",
         0x0609FF02u,
         act::FRAME,
         2,
         3,
         0,
         {},
         2,
         64,
         0xFFFF4000,
         0x0FF0000},
        {"frame 3: nothing", 0x0609FF02u, act::FRAME, 3, 0, 0, {}, 3, 64, 0xFFFF0000, 0x1000000},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st272_module);
        st272_runtime(f);
        f.fill(A, A + 440, 0);
        f.fill(game::EFFECT_REQUEST, game::EFFECT_REQUEST + 28, 0x77);
        f.stub(game::F_0606F9C2);
        f.stub(game::F_0606D428);
        f.put8(A + act::FRAME, r.frame);
        f.put16(A + act::FRAME_TIMER, r.timer);
        f.put16(A + act::PRESSED, r.pressed);
        f.put32(A + act::MOTION_WORD, 64);
        f.put32(A + act::X, 0x1000000);
        f.put32(A + act::VX, 0xFFFF0000);
        push_frame(f, 7, 1);
        const uint32_t sp = f.c.r[15] + 40;
        f.c.r[14] = A, f.c.r[13] = game::SPAWN_REQUEST, f.c.r[12] = game::EFFECT_REQUEST;
        f.c.r[9] = 0x100, f.c.r[8] = 0, f.c.r[0] = r.r0;
        f.run_raw(r.entry);
        EXPECT_EQ(order(f), r.calls);
        if (!r.calls.empty()) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(game::EFFECT_REQUEST));
            EXPECT_EQ(f.get16(game::EFFECT_REQUEST + 24), 0x1854u) << "the last burst's kind";
            EXPECT_EQ(f.calls[1].r[5], 1u) << "one point spent";
        }
        EXPECT_EQ(f.get8(A + act::FRAME), r.frame_after);
        if (r.frame_after != r.frame) {
            EXPECT_EQ(f.get16(A + act::FRAME_TIMER), 0xFFFFu);
        }
        EXPECT_EQ(f.get32(A + act::MOTION_WORD), r.counter);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(r.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
        EXPECT_EQ(gt_hex(f.c.r[8]), gt_hex(OWN_R14 - 24));
        EXPECT_EQ(gt_hex(f.c.macl), gt_hex(OWN_MACL));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    }
}

}  // namespace
