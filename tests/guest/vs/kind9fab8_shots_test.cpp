// VS.BIN's fighter kind of 0609FAB8: the single shot (mode 29), the shot burst (mode 30) and the ground
// shot (mode 31): when each fires, the new object's fields, the effect request, the sounds and the
// ends.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "kind9b480_cases.h"

namespace {

using k9b480::A;
using k9b480::count;
using k9b480::first;
using k9b480::O;
constexpr uint32_t L = 0x10000u;
constexpr uint32_t SINGLE = 0x0609FDF6, BURST = 0x060A0018, GROUND = 0x060A0234;
constexpr uint32_t REQ = vs::SPAWN_REQUEST;

// Synthetic sine and cosine (distinct and signed), the kernel's signed division and remainder, the
// random draw 5, and every callee recorded; `run` the allocation's result.
void shot_world(guest_fixture &f, uint32_t run) {
    k9b480::stub_allocation(f, run,
                            {vs::F_0607052C, k0::F_060082B4, vs::F_060790F4, vs::F_0609FB5C, vs::F_0606BAF8});
    f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4] * 3u - 1000u; });
    f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 700u - c.r[4] * 2u; });
    f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
    f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
    f.stub_ret(k0::F_06012336, 0x1205);                            // & 63 = 5: the angle 325
    f.stub(vs::F_0607052C, [](sh2_ctx &c) { c.r[4] = 0xDEADu; });  // the step leaves R4 spent
    f.c.r[4] = A;
}
int32_t sine(int32_t a) {
    return a * 3 - 1000;
}
int32_t cosine(int32_t a) {
    return 700 - a * 2;
}
// A fighter at (100.0, -50.0, 30.0) with its scales, +174, contact bytes and facing.
void fighter(guest_fixture &f, uint8_t facing, int16_t scale) {
    f.put32(A + act::X, 100 * L);
    f.put32(A + act::HEIGHT, 0xFFCE0000u);
    f.put32(A + act::DEPTH, 30 * L);
    f.put32(A + act::VX, 0x28000);
    f.put16(A + act::SCALE, (uint16_t)scale);
    f.put16(A + act::SCALE_X, 0x0180);
    f.put16(A + act::SCALE_Y, 0x0100);
    f.put16(A + act::DEPTH_BIAS, 40);
    f.put8(A + act::BIT, 3);
    f.put8(A + act::SAVED_SIDE, 1);
    f.put8(A + act::FACING, facing);
}
std::vector<uint32_t> sounds(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls)
        if (c.addr == k0::F_060082B4) v.push_back(c.r[4]);
    return v;
}

enum outcome { RET, FLIGHT, STAND, EFFECT, SOUND };
outcome end_of(const guest_fixture &f) {
    if (f.calls.empty()) return RET;
    const call_rec &c = f.calls.back();
    if (c.pr != SH2_SENTINEL_PR) return RET;
    if (c.addr == vs::F_0609FB5C) return c.r[4] == A ? FLIGHT : RET;  // the flight step takes the fighter
    if (c.addr == vs::F_0606BAF8) return STAND;
    if (c.addr == vs::F_060790F4) return EFFECT;
    if (c.addr == k0::F_060082B4) return SOUND;
    return RET;
}

// When each routine fires: the end flag first in modes 29 and 31 (no shot on that step), one frame at
// tick 0 only (frame bytes signed), nothing made when the records are short.
TEST(VsKind9FAB8Shots, WhenTheyFire) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t end, frame;
        int16_t timer;
        uint32_t run;
        int objects;
        std::vector<uint32_t> sounds;
        outcome out;
    } rows[] = {
        {"single: frame 2, tick 0", SINGLE, 0, 2, 0, O, 1, {29}, EFFECT},
        {"single: the end first", SINGLE, 1, 2, 0, O, 0, {}, FLIGHT},
        {"single: tick 1", SINGLE, 0, 2, 1, O, 0, {}, RET},
        {"single: frame 3", SINGLE, 0, 3, 0, O, 0, {}, RET},
        {"single: frame 0x82", SINGLE, 0, 0x82, 0, O, 0, {}, RET},
        {"single: no records", SINGLE, 0, 2, 0, 0, 0, {}, RET},
        {"ground: frame 3, tick 0", GROUND, 0, 3, 0, O, 1, {34}, SOUND},
        {"ground: the end first", GROUND, 1, 3, 0, O, 0, {}, STAND},
        {"ground: tick -1", GROUND, 0, 3, -1, O, 0, {}, RET},
        {"ground: frame 2", GROUND, 0, 2, 0, O, 0, {}, RET},
        {"ground: no records", GROUND, 0, 3, 0, 0, 0, {}, RET},
        {"end flag 2 is not the end", GROUND, 2, 3, 0, O, 1, {34}, SOUND},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        shot_world(f, r.run);
        fighter(f, 0, 0x100);
        f.put8(A + act::ANIM_END, r.end);
        f.put8(A + act::FRAME, r.frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)r.timer);
        f.run(r.entry);
        EXPECT_EQ(count(f, vs::F_0606DEB0), r.objects);
        EXPECT_EQ(count(f, k0::F_06009478), r.run == 0 || r.objects ? (r.end == 1 ? 0 : 1) : 0);
        EXPECT_EQ(sounds(f), r.sounds);
        EXPECT_EQ(end_of(f), r.out);
    }
}

// The burst: on frame 6 a try on every tick that is a multiple of 4 (the remainder keeps the sign), the
// phase +32 per try with or without an object, sound 54 only with one; the end test last.
TEST(VsKind9FAB8Shots, BurstTicksAndPhase) {
    struct row {
        const char *name;
        uint8_t frame, end;
        int16_t timer;
        uint32_t run;
        int objects;
        uint16_t phase;
        outcome out;
    } rows[] = {
        {"tick 0", 6, 0, 0, O, 1, 0x60, RET},
        {"tick 4", 6, 0, 4, O, 1, 0x60, RET},
        {"tick -4", 6, 0, -4, O, 1, 0x60, RET},
        {"tick -1: none", 6, 0, -1, O, 0, 0x40, RET},
        {"tick 2: none", 6, 0, 2, O, 0, 0x40, RET},
        {"tick 3: none", 6, 0, 3, O, 0, 0x40, RET},
        {"no records: the phase still moves", 6, 0, 8, 0, 0, 0x60, RET},
        {"frame 5: no try", 5, 0, 0, O, 0, 0x40, RET},
        {"a shot on the last step, then the flight", 6, 1, 0, O, 1, 0x60, FLIGHT},
        {"the end on another frame", 7, 1, 0, O, 0, 0x40, FLIGHT},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        shot_world(f, r.run);
        fighter(f, 0, 0x100);
        f.put8(A + act::FRAME, r.frame);
        f.put8(A + act::ANIM_END, r.end);
        f.put16(A + act::FRAME_TIMER, (uint16_t)r.timer);
        f.put16(A + act::MODE_TIMER, 0x40);
        f.run(BURST);
        EXPECT_EQ(count(f, vs::F_0606DEB0), r.objects);
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), r.phase);
        EXPECT_EQ(sounds(f), r.objects ? std::vector<uint32_t>{54} : std::vector<uint32_t>{});
        EXPECT_EQ(end_of(f), r.out);
    }
}

void expect_common_fields(const guest_fixture &f, uint8_t facing) {
    EXPECT_EQ(f.get8(O + act::KIND), 1u);
    EXPECT_EQ(f.get32(O + act::DEPTH), 30 * L);
    for (uint32_t off : {act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD})
        EXPECT_EQ(f.get32(O + off), 0u);
    EXPECT_EQ(f.get8(O + act::FACING), facing);
    EXPECT_EQ(f.get8(O + act::BIT), 3u);
    EXPECT_EQ(f.get8(O + act::SAVED_SIDE), 1u);
    const call_rec *copy = first(f, vs::F_0607052C);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->r[4], A);
    EXPECT_EQ(copy->r[5], O);
}

// The single shot's object and effect request: placed 20.0 x the x scale in front (either facing) and
// 56.0 x the y scale above, the speeds from the angle 325's words, +174 + 1, +182 = 64, the owner; the
// request from the object, its other fields kept, the spawner entered by a jump.
TEST(VsKind9FAB8Shots, SingleShotObjectAndEffect) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        guest_fixture f(&vs_module);
        shot_world(f, O);
        fighter(f, facing, 0x0120);
        f.put8(A + act::FRAME, 2);
        f.fill(REQ, REQ + 56, 0x5C);
        f.run(SINGLE);
        const int32_t s = facing ? 1 : -1;
        EXPECT_EQ(f.get8(O + act::ACTION), 7u);
        EXPECT_EQ(f.get8(O + act::MOTION), 4u);
        EXPECT_EQ(f.get16(O + act::COLOUR), 96u);
        EXPECT_EQ(f.get32(O + act::X), (uint32_t)(100 * (int32_t)L - s * 0x180 * 5120));
        EXPECT_EQ(f.get32(O + act::HEIGHT), 0xFFCE0000u - 0x100u * 0x3800u);
        EXPECT_EQ(f.get32(O + act::VX), (uint32_t)(sine(325) << 5));
        EXPECT_EQ(f.get32(O + act::VHEIGHT), (uint32_t)(-(cosine(325) << 5)));
        EXPECT_EQ(f.get16(O + act::DEPTH_BIAS), 41u);
        EXPECT_EQ(f.get16(O + act::SCALE), 0x0120u);
        EXPECT_EQ(f.get16(O + 182), 64u);
        EXPECT_EQ(f.get32(O + 8), A);
        expect_common_fields(f, facing);
        EXPECT_EQ(sounds(f), std::vector<uint32_t>{29});
        EXPECT_EQ(f.get32(REQ + 4), f.get32(O + act::X));
        EXPECT_EQ(f.get32(REQ + 8), f.get32(O + act::HEIGHT));
        EXPECT_EQ(f.get32(REQ + 12), 30 * L);
        for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(f.get32(REQ + off), 0u);
        EXPECT_EQ(f.get16(REQ + 42), 0x0120u);
        EXPECT_EQ(f.get8(REQ + 52), 16u);
        EXPECT_EQ(f.get8(REQ + 54), 0u);
        EXPECT_EQ(f.get16(REQ + 50), 0x1860u);
        EXPECT_EQ(f.get8(REQ + 55), facing);
        EXPECT_EQ(f.get16(REQ + 46), 41u);
        EXPECT_EQ(f.get32(REQ + 0), 0x5C5C5C5Cu);
        EXPECT_EQ(f.get16(REQ + 40), 0x5C5Cu);
        EXPECT_EQ(f.get16(REQ + 44), 0x5C5Cu);
        EXPECT_EQ(f.get16(REQ + 48), 0x5C5Cu);
        EXPECT_EQ(f.get8(REQ + 53), 0x5Cu);
        ASSERT_EQ(end_of(f), EFFECT);
        EXPECT_EQ(f.calls.back().r[4], REQ);
    }
}

// The burst's object: the angle 384 + sine(phase) / 128 toward zero, mirrored for facing 1; speeds by
// the kernel's division, the scale x 320 / 256 (toward zero), no owner and +182 left.
TEST(VsKind9FAB8Shots, BurstObject) {
    struct row {
        const char *name;
        uint8_t facing;
        uint16_t phase;
        int16_t scale;
        int32_t angle;
    } rows[] = {
        {"phase 0x420 (0x20): sine -904, d = -7", 0, 0x420, 0x100, 377},
        {"phase 0x150: sine 8, d = 0", 0, 0x150, 0x100, 384},
        {"phase 0x200: sine 536, d = 4", 0, 0x200, -3, 388},
        {"facing 1 mirrors", 1, 0x200, 0x0101, 1024 - 388},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        shot_world(f, O);
        fighter(f, r.facing, r.scale);
        f.put8(A + act::FRAME, 6);
        f.put16(A + act::MODE_TIMER, r.phase);
        f.run(BURST);
        const int32_t s = r.facing ? 1 : -1;
        int32_t vx = (int16_t)sine(r.angle) * 5120;
        if (r.facing) vx = -vx;
        EXPECT_EQ(f.get8(O + act::ACTION), 1u);
        EXPECT_EQ(f.get8(O + act::MOTION), 10u);
        EXPECT_EQ(f.get16(O + act::COLOUR), 0x1860u);
        EXPECT_EQ(f.get32(O + act::X), (uint32_t)(100 * (int32_t)L - s * 0x180 * 5120));
        EXPECT_EQ(f.get32(O + act::HEIGHT), 0xFFCE0000u - 0x100u * 0x3800u);
        EXPECT_EQ(f.get32(O + act::VX), (uint32_t)(vx / 256));
        EXPECT_EQ(f.get32(O + act::VHEIGHT), (uint32_t)((int16_t)cosine(r.angle) * -5120 / 256));
        EXPECT_EQ((int16_t)f.get16(O + act::SCALE), (int16_t)(r.scale * 320 / 256));
        EXPECT_EQ(f.get16(O + act::DEPTH_BIAS), 40u);
        EXPECT_EQ(f.get32(O + 8), 0u);
        EXPECT_EQ(f.get16(O + 182), 0u);
        expect_common_fields(f, r.facing);
    }
}

// The ground shot's object: 40.0 x the scale in front and 68.0 x the scale above, the fighter's x speed
// (the fighter's own left as it was), the scale + the half toward zero, 960 in +176, +182 = 64, the
// owner; sound 34 by a jump.
TEST(VsKind9FAB8Shots, GroundShotObject) {
    struct row {
        const char *name;
        uint8_t facing;
        int16_t scale, scale_after;
    } rows[] = {
        {"scale 1.0", 0, 0x100, 0x180},
        {"odd scale 3", 1, 3, 4},
        {"negative odd scale -3", 0, -3, -4},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        shot_world(f, O);
        fighter(f, r.facing, r.scale);
        f.put8(A + act::FRAME, 3);
        f.run(GROUND);
        const int32_t s = r.facing ? 1 : -1;
        EXPECT_EQ(f.get8(O + act::ACTION), 10u);
        EXPECT_EQ(f.get8(O + act::MOTION), 35u);
        EXPECT_EQ(f.get16(O + act::COLOUR), 0x1880u);
        EXPECT_EQ(f.get32(O + act::X), (uint32_t)(100 * (int32_t)L - s * r.scale * 10240));
        EXPECT_EQ(f.get32(O + act::HEIGHT), (uint32_t)((int32_t)0xFFCE0000u - r.scale * 17408));
        EXPECT_EQ(f.get32(O + act::VX), 0x28000u);
        EXPECT_EQ(f.get32(O + act::VHEIGHT), 0u);
        EXPECT_EQ(f.get32(A + act::VX), 0x28000u);
        EXPECT_EQ(f.get32(A + act::X), 100 * L);
        EXPECT_EQ((int16_t)f.get16(O + act::SCALE), r.scale_after);
        EXPECT_EQ(f.get16(O + 176), 960u);
        EXPECT_EQ(f.get16(O + 182), 64u);
        EXPECT_EQ(f.get16(O + act::DEPTH_BIAS), 40u);
        EXPECT_EQ(f.get32(O + 8), A);
        expect_common_fields(f, r.facing);
        EXPECT_EQ(end_of(f), SOUND);
    }
}

// Delay-slot entries: each does its slot's work and goes on at the call's return point without the
// call (run inside the frame its routine built: the saves and, in modes 29 and 30, the angle words).
TEST(VsKind9FAB8Shots, DelaySlotEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        int saves;  // 5 (R14, R13, R12, PR, MACL) or 4 (R14, R13, PR, MACL)
        bool words;
        uint32_t r0, r4;
        uint32_t skipped, vx, vy;
    } rows[] = {
        {"burst: the sine word in the cosine call's slot", 0x060A0084, 4, true, 0x0123, 0, k0::F_06009772,
         0x0123 * 5120 / 256, (uint32_t)(0x0123 * -5120 / 256)},
        {"burst: R0 = R4 for the quotient", 0x060A019A, 4, true, 0, 256, k0::F_0601B6A0, 256,
         (uint32_t)(0x0010 * -5120 / 256)},
        {"single: R4 + 120 in the fourth set-up's slot", 0x0609FE96, 5, true, 0, O, vs::F_0606DE54,
         (uint32_t)(0x0020 << 5), (uint32_t)(-(0x0010 << 5))},
        {"ground: R0 into R6 and R14 in the allocation's slot", 0x060A0298, 4, false, O, 0, k0::F_06009478,
         0x28000, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        shot_world(f, O);
        fighter(f, 0, 0x100);
        const uint32_t pr = f.c.pr, r14 = f.c.r[14], r13 = f.c.r[13];
        f.push_arg(r14);
        f.push_arg(r13);
        if (r.saves == 5) f.push_arg(f.c.r[12]);
        f.push_arg(pr);
        f.push_arg(f.c.macl);
        if (r.words) {
            f.push_arg(0x00200000u);  // sine word 0x0020 at +4
            f.push_arg(0x00100000u);  // cosine word 0x0010 at +0
        }
        f.c.r[13] = A;
        f.c.r[14] = O;
        f.c.r[12] = 0;
        f.c.r[0] = r.r0;
        f.c.r[4] = r.r4;
        EXPECT_EQ(f.run_raw(r.entry), pr);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], r14);
        EXPECT_EQ(f.c.r[13], r13);
        if (r.skipped != k0::F_0601B6A0) {
            EXPECT_EQ(count(f, r.skipped), 0);
        }
        EXPECT_EQ(f.get32(O + act::VX), r.vx);
        if (r.entry != 0x060A0298) {
            EXPECT_EQ(f.get32(O + act::VHEIGHT), r.vy);
        }
    }
}

}  // namespace
