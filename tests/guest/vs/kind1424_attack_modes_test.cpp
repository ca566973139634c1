// VS.BIN's fighter kind of 060A1424: the attack modes that make objects (35, 36, 43 in place, 37 and 38
// in the air, 39 and 40 before free flight), the rising emitter (42) and the gauge specials (44, 45,
// 46): when each makes its object, where it is placed, its scale and speeds, the effect requests, the
// sounds and the exits.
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
constexpr uint32_t M35 = 0x060A2506, M36 = 0x060A265E, M37 = 0x060A27B0, M38 = 0x060A298E, M39 = 0x060A2BE2,
                   M40 = 0x060A2CF0, M42 = 0x060A3224, M43 = 0x060A32D4, M44 = 0x060A33CE, M45 = 0x060A3696,
                   M46 = 0x060A3904;
constexpr uint32_t REQ = vs::SPAWN_REQUEST;

int32_t sine(int32_t a) {
    return a * 3 - 1000;
}
int32_t cosine(int32_t a) {
    return 700 - a * 2;
}

// Synthetic sine and cosine, the kernel's signed division and remainder, the random draw `rnd`, and
// every callee recorded; `run` the allocation's result, filled with 0xEE. The fighter stands at (100.0,
// -50.0, 30.0) on animation frame `frame` at tick `timer`, high above its ground line.
void world(guest_fixture &f, uint32_t run, uint8_t frame, int16_t timer, uint32_t rnd = 5) {
    k9b480::stub_allocation(f, run,
                            {vs::F_0607052C, k0::F_060082B4, vs::F_060790F4, vs::F_0606BAF8, vs::F_0606BB2E,
                             vs::F_0606BDB8, vs::F_0606BCCE, vs::F_060A1874});
    f.stub(k0::F_06009764, [](sh2_ctx &c) {
        c.r[0] = (uint32_t)sine((int32_t)c.r[4]);
        c.r[4] = 0xDEADu;  // the lookups leave R4 spent
    });
    f.stub(k0::F_06009772, [](sh2_ctx &c) {
        c.r[0] = (uint32_t)cosine((int32_t)c.r[4]);
        c.r[4] = 0xDEADu;
    });
    for (uint32_t a = O; a < O + 320; a += 4) f.put32(a, 0xEEEEEEEEu);  // unwritten fields show
    f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
    f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
    f.stub_ret(k0::F_06012336, rnd);
    f.put32(A + act::X, 100 * L);
    f.put32(A + act::HEIGHT, 0xFFCE0000u);
    f.put32(A + act::DEPTH, 30 * L);
    f.put32(A + act::FLOOR, 0x01000000u);
    f.put16(A + act::SCALE, 0x100);
    f.put16(A + act::SCALE_X, 16);
    f.put16(A + act::SCALE_Y, 4);
    f.put16(A + act::DEPTH_BIAS, 40);
    f.put8(A + act::BIT, 7);
    f.put8(A + act::SAVED_SIDE, 1);
    f.put8(A + act::FRAME, frame);
    f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
    f.c.r[4] = A;
}
std::vector<uint32_t> sounds(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls)
        if (c.addr == k0::F_060082B4) v.push_back(c.r[4]);
    return v;
}
std::vector<uint32_t> handlers(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) {
        if (c.addr == k0::F_060094F4) {
            EXPECT_EQ(c.r[4], 320u);
        }
        if (c.addr == k0::F_06009478) {
            EXPECT_EQ(c.r[4], 176u);
            EXPECT_EQ(c.r[5], 528u);
            EXPECT_EQ(c.r[6], 3u);
            v.push_back(c.r[7]);
        }
    }
    return v;
}

// R4 of the five block set-ups, in the order of the calls.
std::vector<uint32_t> setups(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls)
        for (uint32_t a : {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0})
            if (c.addr == a) v.push_back(c.r[4]);
    return v;
}
const std::vector<uint32_t> SETUPS = {O, O + 76, O + 100, O + 120, O + 196};

// The in-place and flight-ending attacks on frame 2 at tick 0: the object's handler, place, scale and
// words, and the sound; the side factor enters the x offset, mode 43 keeps the fighter's x and mode
// 39's object starts at height 0.
TEST(VsKind1424Attacks, ObjectsInPlace) {
    struct row {
        const char *name;
        uint32_t mode;
        uint8_t facing;
        int16_t scale;
        uint32_t handler, x, y;
        uint16_t scale_after;
        uint8_t motion, kind, box;
        bool contact;
        std::vector<uint32_t> sounds;
    } rows[] = {
        // clang-format off
        {"35 facing 0: x + 5.0", M35, 0, 0x100, vs::F_0607D16C, 105 * L, 0xFFCE0000u, 0x100, 21, 0, 2, true, {31}},
        {"35 facing 1: x - 5.0", M35, 1, 0x100, vs::F_0607D16C, 95 * L, 0xFFCE0000u, 0x100, 21, 0, 2, true, {31}},
        {"36 scale -5: three quarters toward zero, -3", M36, 0, -5, vs::F_0607CB3A, 100 * L - 5 * 0x5000,
         0xFFCE0000u, 0xFFFD, 6, 0, 0xEE, true, {}},
        {"36 scale 0x100: 0xC0", M36, 1, 0x100, vs::F_0607CB3A, 100 * L - 256 * 0x5000, 0xFFCE0000u, 0xC0, 6, 0,
         0xEE, true, {}},
        {"43: the fighter's x, 1.0 higher", M43, 1, 0x100, vs::F_0607D16C, 100 * L, 0xFFCD0000u, 0x100, 28, 0, 3,
         false, {}},
        {"39 facing 0: x + 3.0 at height 0", M39, 0, 0x100, vs::F_0607E3FE, 103 * L, 0, 0x100, 0xEE, 0xEE, 0xEE,
         true, {32}},
        // clang-format on
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        world(f, O, 2, 0);
        f.put8(A + act::FACING, r.facing);
        f.put16(A + act::SCALE, (uint16_t)r.scale);
        f.put16(A + act::DEPTH_BIAS, 40);
        f.run(r.mode);
        EXPECT_EQ(handlers(f), std::vector<uint32_t>{r.handler});
        EXPECT_EQ(gt_hex(f.get32(O + obj::X)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(f.get32(O + obj::HEIGHT)), gt_hex(r.y));
        EXPECT_EQ(f.get32(O + obj::DEPTH), 30 * L);
        EXPECT_EQ(f.get16(O + obj::SCALE), r.scale_after);
        EXPECT_EQ(f.get8(O + obj::STEP), r.motion);
        EXPECT_EQ(f.get8(O + obj::FACING), r.facing);
        EXPECT_EQ(f.get8(O + obj::KIND), r.kind);
        EXPECT_EQ(f.get8(O + obj::BOX_PATTERN), r.box);
        const uint32_t life = r.mode == M35   ? 0x0101u
                              : r.mode == M36 ? 0x0100u
                              : r.mode == M43 ? 32u
                                              : 0xEEEEu;
        EXPECT_EQ(gt_hex(f.get16(O + obj::LIFE)), gt_hex(life));
        EXPECT_EQ(f.get8(O + obj::BIT), r.contact ? 7u : 0xEEu);
        EXPECT_EQ(f.get8(O + obj::SAVED_SIDE), r.contact ? 1u : 0xEEu);
        EXPECT_EQ(setups(f), SETUPS);
        EXPECT_EQ(sounds(f), r.sounds);
        EXPECT_EQ(count(f, vs::F_0607052C), r.mode == M35 || r.mode == M39 ? 1 : 0);
        if (r.mode == M39) {
            EXPECT_EQ(f.get32(O + obj::PARENT), A);
            EXPECT_EQ(f.get16(O + obj::DEPTH_BIAS), 41u);
        }
        if (r.mode == M36) {
            EXPECT_EQ(f.get8(O + obj::ANIMATION), 71u);
            EXPECT_EQ(f.get32(O + obj::VX), 0x40000u);
            EXPECT_EQ(f.get16(O + obj::DEPTH_BIAS), 40u);
        }
    }
}

// The end flag wins over the spawn frame and hands over to the mode's exit; off the spawn tick, or with
// the task table full, nothing is made and no sound or effect follows.
TEST(VsKind1424Attacks, EndsAndMisses) {
    struct row {
        const char *name;
        uint32_t mode;
        uint8_t end;
        int16_t timer;
        uint32_t run;
        std::vector<uint32_t> calls;
        uint8_t frame = 2;
    } rows[] = {
        {"35 end: the low stance", M35, 1, 0, O, {vs::F_0606BB2E}},
        {"36 end", M36, 1, 0, O, {vs::F_0606BB2E}},
        {"43 end: the stance", M43, 1, 0, O, {vs::F_0606BAF8}},
        {"39 end: free flight", M39, 1, 0, O, {vs::F_060A1874}},
        {"40 end: free flight", M40, 1, 0, O, {vs::F_060A1874}},
        {"44 end: the stance", M44, 1, 0, O, {vs::F_0606BAF8}},
        {"46 end", M46, 1, 0, O, {vs::F_0606BAF8}},
        {"35 tick 1: nothing", M35, 0, 1, O, {}},
        {"36 tick 1: nothing", M36, 0, 1, O, {}},
        {"36 frame 3: nothing", M36, 0, 0, O, {}, 3},
        {"43 frame 1: nothing", M43, 0, 0, O, {}, 1},
        {"43 tick 1: nothing", M43, 0, 1, O, {}},
        {"46 table full at tick 2",
         M46,
         0,
         2,
         0,
         {k0::F_0601B7A4, k0::F_0601B7A4, k0::F_06009764, k0::F_06009772, k0::F_060094F4, k0::F_06009478}},
        {"35 table full: no sound", M35, 0, 0, 0, {k0::F_060094F4, k0::F_06009478}},
        {"39 table full: no sound", M39, 0, 0, 0, {k0::F_060094F4, k0::F_06009478}},
        {"40 table full: no sound, no effect",
         M40,
         0,
         0,
         0,
         {k0::F_06012336, k0::F_06009764, k0::F_06009772, k0::F_060094F4, k0::F_06009478}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        world(f, r.run, r.frame, r.timer);
        f.put8(A + act::ANIM_END, r.end);
        f.run(r.mode);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) got.push_back(c.addr);
        EXPECT_EQ(got, r.calls);
        for (const call_rec &c : f.calls)
            if (c.addr == vs::F_0606BB2E || c.addr == vs::F_0606BAF8 || c.addr == vs::F_060A1874) {
                EXPECT_EQ(c.r[4], A);
            }
    }
}

// The fired objects of modes 38 and 40: the angle from the low six bits of the random number (0x1234
// -> 372, 1 -> 321), speeds (sine * 32, -cosine * 32), placed side * x-scale << 14 ahead and y-scale << 12
// above, then sound 29 and the effect of action 16 at the object; the request's owner and +40 are left.
TEST(VsKind1424Attacks, FiredObjects) {
    struct row {
        const char *name;
        uint32_t mode, rnd;
        int32_t angle;
    } rows[] = {
        {"38, random 0x1234", M38, 0x1234, 372},
        {"40, random 1", M40, 1, 321},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        world(f, O, 2, 0, r.rnd);
        f.put8(A + act::FACING, 0);
        f.put32(REQ + 0, 0xAAAAAAAAu);
        f.put16(REQ + 40, 0xBBBB);
        for (uint32_t off = 16; off <= 36; off += 4) f.put32(REQ + off, 0xEEEEEEEEu);
        f.run(r.mode);
        EXPECT_EQ(first(f, k0::F_06009764)->r[4], (uint32_t)r.angle);
        EXPECT_EQ(first(f, k0::F_06009772)->r[4], (uint32_t)r.angle);
        EXPECT_EQ(handlers(f), std::vector<uint32_t>{vs::F_0607C6E2});
        EXPECT_EQ(gt_hex(f.get32(O + obj::VX)), gt_hex((uint32_t)(sine(r.angle) * 32)));
        EXPECT_EQ(gt_hex(f.get32(O + obj::VHEIGHT)), gt_hex((uint32_t)(cosine(r.angle) * -32)));
        EXPECT_EQ(gt_hex(f.get32(O + obj::X)), gt_hex(100 * L + (16u << 14)));
        EXPECT_EQ(gt_hex(f.get32(O + obj::HEIGHT)), gt_hex(0xFFCE0000u - (4u << 12)));
        EXPECT_EQ(f.get8(O + obj::KIND), 1u);
        EXPECT_EQ(f.get8(O + obj::ANIMATION), 7u);
        EXPECT_EQ(f.get8(O + obj::STEP), 4u);
        EXPECT_EQ(f.get16(O + obj::LIFE), 0x40u);
        EXPECT_EQ(f.get32(O + obj::PARENT), A);
        ASSERT_EQ(count(f, vs::F_0607052C), 1);  // the fighter's attributes copied into the object
        EXPECT_EQ(first(f, vs::F_0607052C)->r[4], A);
        EXPECT_EQ(first(f, vs::F_0607052C)->r[5], O);
        EXPECT_EQ(sounds(f), std::vector<uint32_t>{29});
        ASSERT_EQ(count(f, vs::F_060790F4), 1);
        EXPECT_EQ(first(f, vs::F_060790F4)->r[4], REQ);
        EXPECT_EQ(f.get32(REQ + 4), f.get32(O + obj::X));
        EXPECT_EQ(f.get32(REQ + 8), f.get32(O + obj::HEIGHT));
        for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(f.get32(REQ + off), 0u) << off;
        EXPECT_EQ(f.get16(REQ + 42), 0x100u);
        EXPECT_EQ(f.get8(REQ + 52), 16u);
        EXPECT_EQ(f.get16(REQ + 50), 0x1840u);
        EXPECT_EQ(f.get16(REQ + 46), 41u);
        EXPECT_EQ(f.get32(REQ + 0), 0xAAAAAAAAu);
        EXPECT_EQ(f.get16(REQ + 40), 0xBBBBu);
    }
}

// Modes 37 and 38 fly: x against the facing, the height speed before the height, the landing at the
// ground line; a newly pressed 0x10 with +278 set starts the further jump of mode 38 and goes on.
TEST(VsKind1424Attacks, AirborneSteps) {
    struct row {
        const char *name;
        uint32_t mode;
        uint8_t facing, air;
        uint16_t held, pressed;
        uint32_t y, ground;
        uint32_t x_after, y_after;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"37 facing 1: 2.0 toward smaller x", M37, 1, 0, 0, 0, 0, 0x01000000u, 98 * L, 0x8000, {}},
        {"38 facing 0", M38, 0, 0, 0, 0, 0, 0x01000000u, 102 * L, 0x8000, {}},
        {"38 jump pressed with +278",
         M38,
         0,
         1,
         0x10,
         0x10,
         0,
         0x01000000u,
         102 * L,
         0x8000,
         {vs::F_0606BCCE}},
        {"38 jump pressed without +278", M38, 0, 0, 0x10, 0x10, 0, 0x01000000u, 102 * L, 0x8000, {}},
        {"38 jump held only", M38, 0, 1, 0x10, 0, 0, 0x01000000u, 102 * L, 0x8000, {}},
        {"37 lands", M37, 0, 0, 0, 0, 0, 0x8000, 102 * L, 0x8000, {vs::F_0606BDB8}},
        {"38 lands", M38, 0, 0, 0, 0, 0, 0x8000, 102 * L, 0x8000, {vs::F_0606BDB8}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        world(f, O, 0, 0);
        f.put32(A + act::HEIGHT, r.y);
        f.put32(A + act::FLOOR, r.ground);
        f.put32(A + act::VX, 2 * L);
        f.put32(A + act::VHEIGHT, 0);
        f.put32(A + act::AHEIGHT, 0x8000);
        f.put8(A + act::FACING, r.facing);
        f.put8(A + act::AIR_JUMPS, r.air);
        f.put16(A + act::HELD, r.held);
        f.put16(A + act::PRESSED, r.pressed);
        f.run(r.mode);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(r.x_after));
        EXPECT_EQ(f.get32(A + act::VHEIGHT), 0x8000u);
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(r.y_after));
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) got.push_back(c.addr);
        EXPECT_EQ(got, r.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
    }
}

// Mode 37's linked object: made on frame 2 at tick 0 (its address in +12) and placed at the fighter's
// offset point on every frame-2 call; dropped once its state word reaches 2 (placed once more); landing
// in frame 2 tells it to end (state 2) and keeps the link.
TEST(VsKind1424Attacks, DraggedObject) {
    struct row {
        const char *name;
        int16_t timer;
        uint32_t link;
        uint16_t state;
        uint32_t ground;
        uint32_t link_after;
        uint16_t state_after;
        bool made, lands;
    } rows[] = {
        {"spawn: linked and placed at once", 0, 0, 0, 0x01000000u, O, 0, true, false},
        {"running: placed", 5, O, 1, 0x01000000u, O, 1, false, false},
        {"ending: placed once more, dropped", 5, O, 2, 0x01000000u, 0, 2, false, false},
        {"landing in frame 2: told to end", 5, O, 1, 0, O, 2, false, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        world(f, O, 2, r.timer);
        f.put8(A + act::FACING, 1);
        f.put16(A + act::SCALE, 0xFFFB);  // -5: the object's scale -2
        f.put32(A + act::HEIGHT, 0);
        f.put32(A + act::FLOOR, r.ground);
        f.put32(A + obj::LINK, r.link);
        f.put16(O + obj::STATE, r.state);
        f.run(M37);
        EXPECT_EQ(handlers(f), r.made ? std::vector<uint32_t>{vs::F_0607F138} : std::vector<uint32_t>{});
        EXPECT_EQ(gt_hex(f.get32(A + obj::LINK)), gt_hex(r.link_after));
        EXPECT_EQ(f.get16(O + obj::STATE), r.state_after);
        EXPECT_EQ(gt_hex(f.get32(O + obj::X)), gt_hex(100 * L - (16u << 14)));
        EXPECT_EQ(gt_hex(f.get32(O + obj::HEIGHT)), gt_hex(0u - (4u << 12)));
        EXPECT_EQ(count(f, vs::F_0606BDB8), r.lands ? 1 : 0);
        if (r.made) {
            EXPECT_EQ(f.get16(O + obj::SCALE), 0xFFFEu);
            EXPECT_EQ(f.get16(O + obj::DEPTH_BIAS), 36u);
            EXPECT_EQ(f.get32(O + obj::PARENT), A);
        }
    }
}

// Mode 42: before frame 16 (unsigned) the counter +156 advances each call and an effect of action 65
// with scale + scale / 2 (toward zero) is requested first on multiples of 20; frame 16 rises by 8.0;
// the end flag is tested last.
TEST(VsKind1424Attacks, RisingEmitter) {
    struct row {
        const char *name;
        uint8_t frame, end;
        uint32_t counter;
        int16_t scale;
        uint32_t counter_after, y_after;
        int16_t req_scale;  // 0: no request
        bool flight;
    } rows[] = {
        {"counter 0 emits", 0, 0, 0, 0x100, 1, 0xFFCE0000u, 0x180, false},
        {"counter 40 emits, scale -3 -> -4", 3, 0, 40, -3, 41, 0xFFCE0000u, -4, false},
        {"counter 1 only counts", 0, 0, 1, 0x100, 2, 0xFFCE0000u, 0, false},
        {"frame 16: the rise, no count", 16, 0, 0, 0x100, 0, 0xFFC60000u, 0, false},
        {"frame 200 counts as past 16", 200, 0, 0, 0x100, 0, 0xFFCE0000u, 0, false},
        {"frame 16 at the end: rises, then free flight", 16, 1, 0, 0x100, 0, 0xFFC60000u, 0, true},
        {"the end before 16: the last count and effect", 2, 1, 20, 0x100, 21, 0xFFCE0000u, 0x180, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        world(f, O, r.frame, 0);
        f.put8(A + act::ANIM_END, r.end);
        f.put32(A + act::MOTION_WORD, r.counter);
        f.put16(A + act::SCALE, (uint16_t)r.scale);
        f.put8(A + act::FACING, 1);
        for (uint32_t off = 16; off <= 36; off += 4) f.put32(REQ + off, 0xEEEEEEEEu);
        f.put8(REQ + 54, 0xEE);
        f.c.r[5] = 0x5A5A5A5Au;
        f.run(M42);
        EXPECT_EQ(f.get32(A + act::MOTION_WORD), r.counter_after);
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(r.y_after));
        EXPECT_EQ(count(f, vs::F_060790F4), r.req_scale ? 1 : 0);
        if (r.req_scale) {
            EXPECT_EQ(f.get16(REQ + 42), (uint16_t)r.req_scale);
            EXPECT_EQ(f.get8(REQ + 52), 65u);
            EXPECT_EQ(f.get16(REQ + 50), 0x1850u);
            EXPECT_EQ(f.get8(REQ + 55), 1u);
            EXPECT_EQ(f.get32(REQ + 4), 100 * L);
            EXPECT_EQ(gt_hex(f.get32(REQ + 8)), gt_hex(r.y_after));
            EXPECT_EQ(f.get32(REQ + 12), 30 * L);
            for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(f.get32(REQ + off), 0u) << off;
            EXPECT_EQ(f.get8(REQ + 54), 0u);
        }
        EXPECT_EQ(count(f, vs::F_060A1874), r.flight ? 1 : 0);
    }
}

// The gauge specials' strengths from the stat byte (0 and 255) in the objects' scales and speeds, the
// placing by side and offsets, and the rhythm of frame 2: mode 45 makes the companion first and a ray
// on ticks % 4 = 0 (sound 32 after each ray), modes 44 and 46 a piece on even ticks and their sound on
// ticks % 64 = 0 before it; the angle is tick * 32 of 1024.
TEST(VsKind1424Gauge, StrengthsPlacesAndRhythm) {
    struct row {
        const char *name;
        uint32_t mode;
        uint8_t stat;
        int16_t timer;
        std::vector<uint32_t> handlers, sounds;
        int32_t strength, angle;
    } rows[] = {
        {"44 stat 0, tick 0", M44, 0, 0, {vs::F_0607C6E2}, {34}, 256, 0},
        {"44 stat 255, tick 2", M44, 255, 2, {vs::F_0607C6E2}, {}, 5356, 64},
        {"44 tick 1: nothing", M44, 0, 1, {}, {}, 0, 0},
        {"45 stat 0, tick 0: companion, then the ray",
         M45,
         0,
         0,
         {vs::F_0607DCD2, vs::F_0607ECE6},
         {32},
         176,
         0},
        {"45 stat 255, tick 4: the ray only", M45, 255, 4, {vs::F_0607ECE6}, {32}, 2216, 128},
        {"45 tick 2: nothing", M45, 0, 2, {}, {}, 0, 0},
        {"46 stat 0, tick 64", M46, 0, 64, {vs::F_0607C6E2}, {35}, 256, 0},
        {"46 stat 255, tick 2", M46, 255, 2, {vs::F_0607C6E2}, {}, 4336, 64},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        world(f, O, 2, r.timer);
        f.put8(A + act::STATS + 2, r.stat);
        f.put8(A + act::FACING, 0);
        f.run(r.mode);
        EXPECT_EQ(handlers(f), r.handlers);
        EXPECT_EQ(sounds(f), r.sounds);
        if (r.handlers.empty()) continue;
        if (r.mode != M45 || r.timer != 0) {
            EXPECT_EQ(setups(f), SETUPS);
        }
        if (r.mode != M45) {
            EXPECT_EQ(first(f, k0::F_06009772)->r[4], (uint32_t)r.angle);
        }
        const int32_t s = r.strength, sn = sine(r.angle), cs = cosine(r.angle);
        uint32_t x, y, z, vx, vy, vz;
        uint16_t colour, bias;
        if (r.mode == M44) {
            const int32_t rr = s / 32 * 4;
            x = 100 * L + (uint32_t)(rr * (sn * 16 / 256));
            y = 0xFFCE0000u;
            z = 30 * L - (uint32_t)(rr * (4 * cs / 256));
            vx = 0, vy = 0u - (uint32_t)s * 1024u, vz = 0, colour = 0x1880, bias = 40;
        } else if (r.mode == M45) {
            x = 100 * L + 16 * 9216, y = 0, z = 30 * L;
            vx = (uint32_t)(s * (sn * 32 / 256)), vy = 0, vz = (uint32_t)(s * (cs * 32 / 256));
            colour = 6224, bias = 41;
        } else {
            x = 100 * L + 16 * 2048, y = 0xFFCE0000u - 4 * 0x9000, z = 30 * L;
            vx = (uint32_t)(s * (sn * 8 / 256)), vy = 0x80000, vz = (uint32_t)(s * (cs * 8 / 256));
            colour = 6224, bias = 40;
        }
        EXPECT_EQ(f.get16(O + obj::SCALE), (uint16_t)s);
        EXPECT_EQ(gt_hex(f.get32(O + obj::X)), gt_hex(x));
        EXPECT_EQ(gt_hex(f.get32(O + obj::HEIGHT)), gt_hex(y));
        EXPECT_EQ(gt_hex(f.get32(O + obj::DEPTH)), gt_hex(z));
        EXPECT_EQ(gt_hex(f.get32(O + obj::VX)), gt_hex(vx));
        EXPECT_EQ(gt_hex(f.get32(O + obj::VHEIGHT)), gt_hex(vy));
        EXPECT_EQ(gt_hex(f.get32(O + obj::VDEPTH)), gt_hex(vz));
        EXPECT_EQ(f.get16(O + obj::COLOUR), colour);
        EXPECT_EQ(f.get16(O + obj::DEPTH_BIAS), bias);
        EXPECT_EQ(f.get8(O + obj::FACING), 0u);
        EXPECT_EQ(f.get16(O + obj::HEADING), 0u);
        EXPECT_EQ(count(f, vs::F_0607052C), (int)r.handlers.size());
        if (r.mode == M45) {
            EXPECT_EQ(f.get32(O + obj::PARENT), A);
            EXPECT_EQ(f.get16(O + obj::COUNTER), 16u);
            if (r.timer == 0) {
                EXPECT_EQ(f.get32(A + act::STATUS_OBJ), O);
            }
            EXPECT_EQ(f.get8(O + obj::BIT), 7u);
        } else {
            EXPECT_EQ(f.get8(O + obj::BIT), 3u);  // the contact byte less 4
            EXPECT_EQ(f.get8(O + obj::KIND), 1u);
            EXPECT_EQ(f.get8(O + obj::STEP), r.mode == M44 ? 35u : 22u);
            EXPECT_EQ(f.get16(O + obj::LIFE), r.mode == M44 ? 32u : 64u);
            EXPECT_EQ(gt_hex(f.get32(O + obj::AHEIGHT)), gt_hex(r.mode == M44 ? 0u : 0xFFFFC000u));
        }
    }
}

// Mode 44's effect in frames 0 to 2 (unsigned: 128 is past them): on multiples of 20 of the counter,
// scale S + S / 2 and colour 0x1880; the counter advances each call.
TEST(VsKind1424Gauge, RisingPiecesEffect) {
    struct row {
        const char *name;
        uint8_t frame;
        uint32_t counter, counter_after;
        bool request;
    } rows[] = {
        {"frame 0, counter 0", 0, 0, 1, true},    {"frame 1, counter 20", 1, 20, 21, true},
        {"frame 1, counter 7", 1, 7, 8, false},   {"frame 3: nothing", 3, 0, 0, false},
        {"frame 128: nothing", 128, 0, 0, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        world(f, O, r.frame, 1);
        f.put8(A + act::STATS + 2, 10);  // S = 456
        f.put32(A + act::MOTION_WORD, r.counter);
        f.run(M44);
        EXPECT_EQ(f.get32(A + act::MOTION_WORD), r.counter_after);
        EXPECT_EQ(count(f, vs::F_060790F4), r.request ? 1 : 0);
        if (r.request) {
            EXPECT_EQ(f.get16(REQ + 42), 456u + 228u);
            EXPECT_EQ(f.get16(REQ + 50), 0x1880u);
            EXPECT_EQ(f.get8(REQ + 52), 65u);
            EXPECT_EQ(f.get32(REQ + 4), 100 * L);  // at the fighter
            EXPECT_EQ(f.get32(REQ + 8), 0xFFCE0000u);
            EXPECT_EQ(f.get32(REQ + 12), 30 * L);
        }
    }
}

}  // namespace
