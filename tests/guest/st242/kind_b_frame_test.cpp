// Kind B's motion step: the glitter of a living actor, the mode's routine through the stage's table,
// the re-run of the checks; the entry past the saves; and the depth-plane jump's motion.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
constexpr int16_t CASES[26] = {78,  88,  98,  108, 118, 128, 138, 148, 158, 168, 178, 188, 198,
                               208, 218, 228, 236, 244, 252, 252, 252, 252, 252, 252, 252, 252};

std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

struct motion_rig {
    guest_fixture f{&st242_module};
    std::vector<uint32_t> draws;
    size_t drawn = 0;
    motion_rig() {
        for (uint32_t s : {st242::F_0609D1A2, st242::F_0609D7E8, st242::F_0609E978, st242::F_0609FE18,
                           game::F_0606943C, game::F_0606F9C2, st242::F_060A06E0})
            f.stub(s);
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = drawn < draws.size() ? draws[drawn++] : 1; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.fill(A, A + 440, 0);
        f.put32(A + act::HEIGHT, 0x00A00000);
        f.put16(A + act::SCALE_Y, 0x0100);
        for (int k = 0; k < 26; ++k) f.put16(st242::MOTION_CASES + 2 * k, (uint16_t)CASES[k]);
    }
};

TEST(St242KindBFrame, MotionStep) {
    struct row {
        const char *name;
        uint8_t mode, rerun;
        int16_t points;
        std::vector<uint32_t> draws;
        uint32_t routine;
        size_t particles;
        uint8_t rerun_after;
    };
    const row rows[] = {
        {"mode 16: GAME.BIN's step", 16, 0, 0, {}, game::F_0606943C, 0, 0},
        {"mode 17: the first case", 17, 0, 0, {}, st242::F_0609D1A2, 0, 0},
        {"mode 19: the recharge", 19, 0, 0, {}, st242::F_0609D7E8, 0, 0},
        {"mode 24: the stomp", 24, 0, 0, {}, st242::F_0609E978, 0, 0},
        {"mode 34: the dive", 34, 0, 0, {}, st242::F_0609FE18, 0, 0},
        {"mode 42: the last case, GAME.BIN's step", 42, 0, 0, {}, game::F_0606943C, 0, 0},
        {"mode 43: GAME.BIN's step", 43, 0, 0, {}, game::F_0606943C, 0, 0},
        {"one glitter roll", 16, 0, 0, {5, 0x20, 9}, game::F_0606943C, 2, 0},
        {"two glitter rolls", 16, 0, 5, {0, 1, 0x40, 2}, game::F_0606943C, 4, 0},
        {"a defeated actor does not glitter", 16, 0, -1, {0, 1, 0, 2}, game::F_0606943C, 0, 0},
        {"the re-run", 16, 1, 0, {}, game::F_0606943C, 0, 0},
        {"a re-run flag of 2 stays", 16, 2, 0, {}, game::F_0606943C, 0, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        motion_rig h;
        h.draws = w.draws;
        h.f.put8(A + act::MOTION, w.mode);
        h.f.put8(A + act::RERUN, w.rerun);
        h.f.put16(A + act::POINTS, (uint16_t)w.points);
        h.f.c.r[4] = A;
        h.f.run(st242::F_060A074A);
        const auto routine = calls_to(h.f, w.routine);
        ASSERT_EQ(routine.size(), 1u);
        EXPECT_EQ(routine[0].r[4], A);
        EXPECT_EQ(calls_to(h.f, game::F_0606F9C2).size(), w.particles);
        EXPECT_EQ(calls_to(h.f, st242::F_060A06E0).size(), w.rerun == 1 ? 1u : 0u);
        EXPECT_EQ(h.f.get8(A + act::RERUN), w.rerun_after);
        if (w.particles) {
            const uint32_t e = game::EFFECT_REQUEST;
            EXPECT_EQ(gt_hex(h.f.get32(e + 4)), "00500000") << "80 above";
            EXPECT_EQ(gt_hex(h.f.get32(e + 16)), "00A00000");
            EXPECT_EQ(h.f.get16(e + 26), 4u);
            EXPECT_EQ(h.f.get16(e + 24), 97u + w.draws.back() % 6);
            for (const call_rec &r : calls_to(h.f, game::F_0606F9C2)) EXPECT_EQ(r.r[4], e);
        }
    }
    // A case value outside the list goes on in the interpreter.
    motion_rig u;
    u.f.put16(st242::MOTION_CASES, 40);
    u.f.put8(A + act::MOTION, 17);
    u.f.put16(A + act::POINTS, (uint16_t)-1);
    u.f.allow_miss(st242::MOTION_BASE + 40);
    u.f.c.r[4] = A;
    u.f.run_raw(st242::F_060A074A);
    ASSERT_EQ(u.f.misses.size(), 1u);
    EXPECT_EQ(gt_hex(u.f.misses[0]), gt_hex(st242::MOTION_BASE + 40));
}

// 060A075C past the saves: R3 the vitality decides the glitter, not the record.
TEST(St242KindBFrame, PastTheSaves) {
    motion_rig h;
    h.draws = {0, 3};
    h.f.put16(A + act::POINTS, 0);
    for (int k = 0; k < 5; ++k) h.f.push_arg(0xA5A50000u + k);
    h.f.push_arg(0x06001230u);
    h.f.c.r[14] = A, h.f.c.r[3] = 0xFFFFFFFFu;
    EXPECT_EQ(gt_hex(h.f.run_raw(0x060A075C)), "06001230");
    EXPECT_EQ(calls_to(h.f, game::F_0606F9C2).size(), 0u);
    EXPECT_EQ(calls_to(h.f, game::F_0606943C).size(), 1u);
    EXPECT_EQ(gt_hex(h.f.c.r[10]), "A5A50004");
    EXPECT_EQ(gt_hex(h.f.c.r[15]), gt_hex(GT_STACK_TOP));
}

TEST(St242KindBFrame, DepthPlaneJump) {
    const struct {
        const char *name;
        uint8_t end, frame;
        uint16_t timer;
        uint32_t depth, jump;
    } rows[] = {
        {"the end: standing", 1, 3, 0, 0x00110000, game::F_0606AA00},
        {"frame 3's first tick: the target depth", 0, 3, 0, 0x00600000, 0},
        {"frame 3 later", 0, 3, 1, 0x00110000, 0},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st242_module);
        f.stub(game::F_0606AA00);
        f.fill(A, A + 440, 0);
        f.put32(A + act::DEPTH, 0x00110000);
        f.put32(A + act::MOTION_WORD, 0x00600000);
        f.put8(A + act::ANIM_END, w.end);
        f.put8(A + act::FRAME, w.frame);
        f.put16(A + act::FRAME_TIMER, w.timer);
        f.c.r[4] = A;
        f.run(0x0609D784);
        EXPECT_EQ(gt_hex(f.get32(A + act::DEPTH)), gt_hex(w.depth));
        EXPECT_EQ(f.calls.size(), w.jump ? 1u : 0u);
    }
}

}  // namespace
