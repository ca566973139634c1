// Fighter kind 060A5622's gauge specials, motion modes 43 to 46, at TVS.BIN's addresses on VS.BIN's kind
// 1424 routines under the map: each mode's children under TVS.BIN's child routines, its effect and
// sounds, its hand-overs (standing, the attribute copy, the sound request), a resumed listed entry and
// the ends of the frames that are rows of their own.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "interpreted.h"
#include "runtime/sh2_unit.h"
#include "step_restarts.h"

namespace {

constexpr uint32_t ME = GT_SCRATCH, RUN = GT_SCRATCH + 0x800, REQ = 0x060E2324u;
constexpr uint32_t STAND = 0x0606BED0u, COPY = 0x06070904u, EFFECT = 0x060794CCu;
constexpr uint32_t SETUPS[5] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};
constexpr uint32_t X = 0x01000000u, Y = 0x02000000u, Z = 0x00300000u;

struct rig {
    guest_fixture f{&tvs_module};
    std::vector<uint32_t> handlers, sounds;
    int free_runs = 99;
    rig(uint8_t frame, int16_t timer) {
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4]; });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 1000u - c.r[4]; });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            handlers.push_back(c.r[7]);
            c.r[0] = free_runs-- > 0 ? RUN + 0x180u * (uint32_t)(handlers.size() - 1) : 0;
        });
        f.stub(k0::F_060082B4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        for (uint32_t a : SETUPS) f.stub(a);
        for (uint32_t a : {STAND, COPY, EFFECT}) f.stub(a);
        f.put8(ME + act::FRAME, frame);
        f.put16(ME + act::FRAME_TIMER, (uint16_t)timer);
        f.put32(ME + act::X, X);
        f.put32(ME + act::HEIGHT, Y);
        f.put32(ME + act::DEPTH, Z);
        f.put16(ME + act::SCALE, 0x100);
        f.put16(ME + act::SCALE_X, 0x100);
        f.put16(ME + act::SCALE_Y, 0x100);
        f.put16(ME + act::DEPTH_BIAS, 40);
        f.put8(ME + act::BIT, 7);
        f.c.r[4] = ME;
    }
    int calls_to(uint32_t a) const {
        int n = 0;
        for (const call_rec &c : f.calls) n += c.addr == a;
        return n;
    }
};

// Frame 2 at timer 0 in each mode: the children's routines at TVS.BIN's addresses, the sounds, and the
// last step (a tail to the attribute copy or the sound request, or a plain return).
TEST(TvsKindA5622GaugeModes, SpawnOnFrame2) {
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> handlers, sounds;
        uint32_t tail;  // 0 = returns
        uint8_t mode;   // the first child's motion mode
    };
    const row rows[] = {
        {"mode 43", 0x060A36AC, {0x0607D544}, {}, 0, 28},
        {"mode 44", 0x060A37A6, {0x0607CABA}, {34}, COPY, 35},
        {"mode 45", 0x060A3A6E, {0x0607E0AA, 0x0607F0BE}, {32}, k0::F_060082B4, 0},
        {"mode 46", 0x060A3CDC, {0x0607CABA}, {35}, COPY, 22},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(2, 0);
        g.f.run(r.entry);
        EXPECT_EQ(g.handlers, r.handlers);
        EXPECT_EQ(g.sounds, r.sounds);
        EXPECT_EQ(g.f.get8(RUN + obj::STEP), r.mode);
        EXPECT_EQ(g.f.get8(RUN + obj::FACING), 0u);
        if (r.tail) {
            EXPECT_EQ(gt_hex(g.f.calls.back().addr), gt_hex(r.tail));
            EXPECT_EQ(g.f.calls.back().pr, SH2_SENTINEL_PR);
        }
        if (r.tail == COPY) {
            EXPECT_EQ(gt_hex(g.f.calls.back().r[4]), gt_hex(ME));
            EXPECT_EQ(gt_hex(g.f.calls.back().r[5]), gt_hex(RUN));
        }
    }
}

// Mode by mode: the placement and sizes that show the fighter's fields reach the children; mode 44's
// effect request at TVS.BIN's record; mode 45's bound child kept in +196.
TEST(TvsKindA5622GaugeModes, ChildFields) {
    {
        SCOPED_TRACE("mode 43: 64.0 above the fighter times word +168, +156 = 32, box pattern 3");
        rig g(2, 0);
        g.f.run(0x060A36AC);
        EXPECT_EQ(gt_hex(g.f.get32(RUN + obj::HEIGHT)), gt_hex(Y - 0x400000u));
        EXPECT_EQ(gt_hex(g.f.get32(RUN + obj::ADEPTH)), gt_hex(32u));
        EXPECT_EQ(g.f.get8(RUN + obj::BOX_PATTERN), 3u);
    }
    {
        SCOPED_TRACE("mode 44, byte +268 = 12: size 496, the effect request, rise -(496 * 0x400)");
        rig g(2, 0);
        g.f.put8(ME + 268, 12);
        g.f.run(0x060A37A6);
        EXPECT_EQ(g.calls_to(EFFECT), 1);
        EXPECT_EQ(g.f.get16(REQ + 42), 744u);
        EXPECT_EQ(g.f.get8(REQ + 52), 65u);
        EXPECT_EQ(gt_hex(g.f.get32(REQ + 4)), gt_hex(X));
        EXPECT_EQ(g.f.get16(RUN + obj::SCALE), 496u);
        EXPECT_EQ(gt_hex(g.f.get32(RUN + obj::VHEIGHT)), gt_hex(0u - 496u * 0x400u));
        EXPECT_EQ(g.f.get8(RUN + obj::BIT), 3u);
    }
    {
        SCOPED_TRACE("mode 45: the bound child owned and kept, the fanned one 36.0 in front");
        rig g(2, 0);
        g.f.run(0x060A3A6E);
        EXPECT_EQ(gt_hex(g.f.get32(ME + 196)), gt_hex(RUN));
        EXPECT_EQ(gt_hex(g.f.get32(RUN + 8)), gt_hex(ME));
        EXPECT_EQ(g.f.get16(RUN + 84), 64u);
        const uint32_t fan = RUN + 0x180;
        EXPECT_EQ(gt_hex(g.f.get32(fan + obj::X)), gt_hex(X + 0x240000u));
        EXPECT_EQ(g.f.get16(fan + obj::SCALE), 176u);
        EXPECT_EQ(g.f.get16(fan + obj::DEPTH_BIAS), 41u);
        EXPECT_EQ(g.calls_to(COPY), 2);
    }
    {
        SCOPED_TRACE("mode 46: 8.0 in front, 144.0 above, falling");
        rig g(2, 0);
        g.f.run(0x060A3CDC);
        EXPECT_EQ(gt_hex(g.f.get32(RUN + obj::X)), gt_hex(X + 0x80000u));
        EXPECT_EQ(gt_hex(g.f.get32(RUN + obj::HEIGHT)), gt_hex(Y - 0x900000u));
        EXPECT_EQ(gt_hex(g.f.get32(RUN + obj::VHEIGHT)), gt_hex(0x80000u));
        EXPECT_EQ(gt_hex(g.f.get32(RUN + obj::AHEIGHT)), gt_hex(0xFFFFC000u));
    }
}

// The end of the animation wins in every mode (standing, as a tail); odd timers, a full table and
// other frames make nothing; mode 45 without a free run asks no sound.
TEST(TvsKindA5622GaugeModes, EndsAndNothing) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, end;
        int16_t timer;
        int free_runs;
        int sounds;
    };
    const row rows[] = {
        {"43 end", 0x060A36AC, 2, 1, 0, 99, 0},
        {"44 end", 0x060A37A6, 2, 1, 0, 99, 0},
        {"45 end", 0x060A3A6E, 2, 1, 0, 99, 0},
        {"46 end", 0x060A3CDC, 2, 1, 0, 99, 0},
        {"44 odd timer", 0x060A37A6, 2, 0, 3, 99, 0},
        {"46 odd timer", 0x060A3CDC, 2, 0, 5, 99, 0},
        {"45 timer 2", 0x060A3A6E, 2, 0, 2, 99, 0},
        {"45 full table", 0x060A3A6E, 2, 0, 0, 0, 0},
        {"46 full table: sound only", 0x060A3CDC, 2, 0, 0, 0, 1},
        {"43 frame 1", 0x060A36AC, 1, 0, 0, 99, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(r.frame, r.timer);
        g.free_runs = r.free_runs;
        g.f.put8(ME + act::ANIM_END, r.end);
        g.f.run(r.entry);
        EXPECT_EQ((int)g.sounds.size(), r.sounds);
        EXPECT_EQ(g.calls_to(COPY), 0);
        EXPECT_EQ(g.calls_to(STAND), r.end);
        if (r.end) {
            EXPECT_TRUE(g.handlers.empty());
            EXPECT_EQ(g.f.calls.back().addr, STAND);
            EXPECT_EQ(gt_hex(g.f.calls.back().r[4]), gt_hex(ME));
        }
    }
}

// A listed entry between the body's points resumes mode 43 at the step that holds it: the child's
// place and fields from R14, R13 inside the frame.
TEST(TvsKindA5622GaugeModes, ResumedEntry) {
    expect_interpreted({0x060A3752});
}

// The ends of the frames: what each pops and where it goes (R4, R5 as found).
TEST(TvsKindA5622GaugeModes, FrameEnds) {
    struct row {
        const char *name;
        uint32_t entry;
        sh2_saves saves;
        uint32_t locals;
        uint32_t to;  // 0 = returns
    };
    const row rows[] = {
        {"060A3A68: R13, R14", 0x060A3A68, sh2_saves{14, 13}, 0, 0},
        {"060A3A6A: R14", 0x060A3A6A, sh2_saves{14}, 0, 0},
        {"060A3AA4: R13, R14, standing", 0x060A3AA4, sh2_saves{14, 13}, 0, STAND},
        {"060A3CC4: R12-R14, the sound", 0x060A3CC4, sh2_saves{14, 13, 12}, 0, k0::F_060082B4},
        {"060A3CD6: R13, R14", 0x060A3CD6, sh2_saves{14, 13}, 0, 0},
        {"060A3EE8: locals and frame, the attribute copy", 0x060A3EE8, vs::SAVES_0607A34C, 2, COPY},
        {"060A3F00: R12-R14", 0x060A3F00, sh2_saves{14, 13, 12}, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(0, 0);
        push_saves(&g.f.c, r.saves);
        for (uint32_t i = 0; i < r.locals; ++i) g.f.push_arg(0);
        g.f.c.r[4] = 32;
        g.f.c.r[5] = RUN;
        for (int n : {11, 12, 13, 14}) g.f.c.r[n] = 0xDEAD0000u + (uint32_t)n;
        EXPECT_EQ(gt_hex(g.f.run_raw(r.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(g.f.c.r[14], GT_CANARY + 14u);
        if (r.saves.n > 1) {
            EXPECT_EQ(g.f.c.r[13], GT_CANARY + 13u);
        }
        if (r.saves.n > 2) {
            EXPECT_EQ(g.f.c.r[12], GT_CANARY + 12u);
        }
        ASSERT_EQ(g.f.calls.size(), r.to ? 1u : 0u);
        if (r.to) {
            EXPECT_EQ(gt_hex(g.f.calls[0].addr), gt_hex(r.to));
            EXPECT_EQ(g.f.calls[0].pr, SH2_SENTINEL_PR);
            EXPECT_EQ(g.f.calls[0].r[4], 32u);
            EXPECT_EQ(g.f.calls[0].r[5], RUN);
        }
    }
}

// Mode 46's listed point inside its angle's sine runs the angle from its start: entered in the mode's
// frame (R11 = 256, R12 = the size, R13 the fighter, every scratch register but R4 and R5, and R14, stale)
// on an even tick of frame 2, it makes what the mode makes from its head past the head's remainders by
// 64 and by 2: the same child and the same way out.
TEST(TvsKindA5622GaugeModes, Mode46AngleFromItsStart) {
    const struct {
        uint32_t entry;
        size_t skip;  // the head's calls before the step
    } rows[] = {{0x060A3D72u, 2}};
    for (const auto &w : rows)
        expect_same_as_start(&tvs_module, w.entry, 0x060A3CDCu, w.skip, [](guest_fixture &f, bool at_start) {
            f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4]; });
            f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 1000u - c.r[4]; });
            f.stub(k0::F_0601B6A0,
                   [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
            f.stub(k0::F_0601B7A4,
                   [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
            f.stub_ret(k0::F_060094F4, 3);
            f.stub_ret(k0::F_06009478, RUN);
            for (uint32_t a : SETUPS) f.stub(a);
            for (uint32_t a : {STAND, COPY, EFFECT, k0::F_060082B4}) f.stub(a);
            f.put8(ME + act::FRAME, 2);
            f.put16(ME + act::FRAME_TIMER, 6);
            f.put32(ME + act::X, X);
            f.put32(ME + act::HEIGHT, Y);
            f.put32(ME + act::DEPTH, Z);
            f.put16(ME + act::SCALE_X, 0x100);
            f.put16(ME + act::SCALE_Y, 0x100);
            f.put16(ME + act::DEPTH_BIAS, 40);
            f.put8(ME + act::STATS + 2, 3);
            f.c.r[4] = ME;
            if (at_start) return;
            for (int r = 14; r >= 11; --r) f.push_arg(f.c.r[r]);
            f.push_arg(f.c.pr);
            f.push_arg(f.c.macl);
            f.push_arg(0x0BADu);
            f.push_arg(0x0BADu);
            f.c.r[11] = 256;
            f.c.r[12] = 16u * 3u + 256u;
            f.c.r[13] = ME;
            f.c.r[14] = 0x0BAD000Eu;
            for (int r : {0, 1, 2, 3, 6, 7})
                f.c.r[r] = 0x0BAD0000u + (uint32_t)r;  // R4, R5 as the head has them
        });
}

}  // namespace
