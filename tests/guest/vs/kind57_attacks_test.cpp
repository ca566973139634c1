// VS.BIN's type-57 companion: volley mode (slot 252) and strike mode (slot 253).
#include <gtest/gtest.h>

#include <iterator>
#include <utility>

#include "guest/vs/vs.h"
#include "kind57_rig.h"

namespace {

using namespace p21h;

// The companion over the opponent in the attack phase at timer t, the owner's gauge `gauge`.
void setup(guest_fixture &f, uint8_t slot, int16_t t, int16_t gauge = 10, uint32_t run = NEW) {
    stub_kernel(f, run);
    put_world(f, slot);
    for (uint32_t o = act::X; o <= act::DEPTH; o += 4) f.put32(A + o, f.get32(FOE + o));
    f.put8(A + act::PHASE, 1);
    f.put16(A + act::MODE_TIMER, (uint16_t)t);
    f.put16(OWNER + act::GAUGE, (uint16_t)gauge);
    f.stub_ret(vs::F_0606FB20, FOE);
    f.stub(vs::F_060791C2);
    f.stub(vs::F_060A9A7A);
    for (uint32_t a :
         {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0, vs::F_0607052C})
        f.stub(a);
}

constexpr uint8_t SLOTS[] = {252, 253};

uint32_t entry_of(uint8_t slot) {
    return slot == 252 ? vs::F_060A9EC2 : vs::F_060AA2EA;
}

// No opponent: the frame popped and the hover switch entered by a jump, R4 = the companion.
TEST(VsCompanionAttack, NoOpponentReturnsToHover) {
    for (uint8_t slot : SLOTS) {
        SCOPED_TRACE(slot);
        guest_fixture f(&vs_module);
        setup(f, slot, 40);
        f.stub_ret(vs::F_0606FB20, 0);
        f.put8(A + act::FACING, 1);
        f.c.r[4] = A;
        f.run(entry_of(slot));
        EXPECT_EQ(addrs(f), (std::vector<uint32_t>{vs::F_0606FB20, vs::F_060A9A7A}));
        EXPECT_EQ(f.calls[1].r[4], A);
        EXPECT_EQ(f.calls[1].r[15], GT_STACK_TOP);
        EXPECT_EQ(f.calls[1].pr, SH2_SENTINEL_PR);
        EXPECT_EQ(f.get8(A + act::FACING), 0u);
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), 40u);
        EXPECT_EQ(f.get16(OWNER + act::GAUGE), 10u);
    }
}

// The approach: volley within 128.0 of the opponent on all three axes, strike within 64.0 in x and depth
// (height not tested); the frame that passes only sets phase 1 and timer 0.
TEST(VsCompanionAttack, Approach) {
    struct Case {
        const char *name;
        uint8_t slot;
        int32_t dx, dy, dz;
        bool passes;
    } cases[] = {
        {"volley just inside", 252, 0x7FFFFF, -0x7FFFFF, 0x7FFFFF, true},
        {"volley x at 128.0", 252, 0x800000, 0, 0, false},
        {"volley y at -128.0", 252, 0, -0x800000, 0, false},
        {"volley z at 128.0", 252, 0, 0, 0x800000, false},
        {"strike inside, 200.0 above", 253, 0x3FFFFF, -0xC80000, -0x3FFFFF, true},
        {"strike x at 64.0", 253, 0x400000, 0, 0, false},
        {"strike z at -64.0", 253, 0, 0, -0x400000, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        setup(f, k.slot, 77);
        f.put8(A + act::PHASE, 0);
        const int32_t d[3] = {k.dx, k.dy, k.dz};
        for (uint32_t i = 0; i < 3; ++i)
            f.put32(A + act::X + 4 * i, f.get32(FOE + act::X + 4 * i) + (uint32_t)d[i]);
        f.c.r[4] = A;
        f.run(entry_of(k.slot));
        EXPECT_EQ(f.get8(A + act::PHASE), k.passes ? 1u : 0u);
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), k.passes ? 0u : 77u);
        EXPECT_EQ(count(f, vs::F_060791C2), 0u);
        EXPECT_EQ(count(f, k0::F_06009478), 0u);
        EXPECT_EQ(f.get16(OWNER + act::GAUGE), 10u);
    }
}

// The aim: volley h / 2 + d / 8 above the opponent, strike 96.0 higher still (the rig: 16.0 + 2.0).
TEST(VsCompanionAttack, AimHeight) {
    struct Case {
        const char *name;
        uint8_t slot;
        uint32_t y;
        uint32_t vy;
    } cases[] = {
        {"volley at its aim", 252, 0x00C80000u - 0x00120000u, 0xFFFFE000u},
        {"volley one unit above", 252, 0x00C80000u - 0x00120000u - 1, 0x2000u},
        {"strike at its aim", 253, 0x00C80000u - 0x00720000u, 0xFFFFE000u},
        {"strike one unit above", 253, 0x00C80000u - 0x00720000u - 1, 0x2000u},
        {"strike at volley's aim", 253, 0x00C80000u - 0x00120000u - 1, 0xFFFFE000u},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        setup(f, k.slot, 1);
        f.put32(A + act::HEIGHT, k.y);
        f.c.r[4] = A;
        f.run(entry_of(k.slot));
        EXPECT_EQ(f.get32(A + act::VHEIGHT), k.vy);
        EXPECT_EQ(f.get32(A + act::VX), 0xFFFFE000u) << "on the opponent's x: at the aim";
        EXPECT_EQ(f.get32(A + act::VDEPTH), 0xFFFFE000u) << "on the opponent's z: at the aim";
    }
}

// The distance to the opponent: the three absolute differences, the length of x and y, its absolute
// value with the depth difference, the absolute value of that.
TEST(VsCompanionAttack, Distance) {
    for (uint8_t slot : SLOTS) {
        SCOPED_TRACE(slot);
        guest_fixture f(&vs_module);
        setup(f, slot, 1);
        int n = 0;
        f.stub(k0::F_060115A6, [&n](sh2_ctx &x) { x.r[0] = n++ ? 0x00800000u : 0xFFFD0000u; });
        f.put32(A + act::X, f.get32(FOE + act::X) + 0x10000);
        f.put32(A + act::HEIGHT, f.get32(FOE + act::HEIGHT) - 0x80000);
        f.put32(A + act::DEPTH, f.get32(FOE + act::DEPTH) - 0x20000);
        f.c.r[4] = A;
        f.run(entry_of(slot));
        std::vector<const call_rec *> lens;
        for (const call_rec &c : f.calls)
            if (c.addr == k0::F_060115A6) lens.push_back(&c);
        ASSERT_EQ(lens.size(), 2u);
        EXPECT_EQ(lens[0]->r[4], 0x10000u);
        EXPECT_EQ(lens[0]->r[5], 0x80000u);
        EXPECT_EQ(lens[1]->r[4], 0x30000u);
        EXPECT_EQ(lens[1]->r[5], 0x20000u);
    }
}

// Volley's attack frames by timer: trails on even t, shots from t = 36 every fourth t at angle (t << 4) &
// 1023, a gauge unit while positive, t + 1 up to 288, past it back to hover with the timer kept.
TEST(VsCompanionVolley, Frames) {
    struct Case {
        const char *name;
        int16_t t, gauge;
        bool trail;
        int32_t angle;  // -1: no shot
        bool hover;
    } cases[] = {
        {"t 0", 0, 10, true, -1, false},     {"t 1", 1, 10, false, -1, false},
        {"t 32", 32, 10, true, -1, false},   {"t 34", 34, 10, true, -1, false},
        {"t 36", 36, 10, true, 576, false},  {"t 37", 37, 0, false, -1, false},
        {"t 100", 100, 1, true, 576, false}, {"t 288", 288, 10, true, 512, false},
        {"t 289", 289, 10, false, -1, true}, {"t 292", 292, -3, true, 576, true},
        {"t -2", -2, 10, true, -1, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        setup(f, 252, k.t, k.gauge);
        f.c.r[4] = A;
        f.run(vs::F_060A9EC2);
        EXPECT_EQ(count(f, vs::F_060791C2), k.trail ? 1u : 0u);
        const call_rec *sine = first(f, k0::F_06009764);
        EXPECT_EQ(sine != nullptr, k.angle >= 0);
        if (sine && k.angle >= 0) {
            EXPECT_EQ(sine->r[4], (uint32_t)k.angle);
        }
        EXPECT_EQ(count(f, k0::F_06009478), k.angle >= 0 ? 1u : 0u);
        EXPECT_EQ((int16_t)f.get16(OWNER + act::GAUGE), k.gauge > 0 ? k.gauge - 1 : k.gauge);
        EXPECT_EQ(count(f, vs::F_060A9A7A), k.hover ? 1u : 0u);
        EXPECT_EQ((int16_t)f.get16(A + act::MODE_TIMER), k.hover ? k.t : k.t + 1);
    }
}

// The trail request: z, scale / 2 toward zero, action 11, byte +54 = 0, facing, effect word + 1, colour
// 0x1840 (strike 0x1850), x, y; fields it does not write keep what the last user left.
TEST(VsCompanionAttack, Trail) {
    for (uint8_t slot : SLOTS) {
        SCOPED_TRACE(slot);
        guest_fixture f(&vs_module);
        setup(f, slot, 2);
        f.fill(REQ, REQ + 56, 0xEE);
        f.put16(A + act::SCALE, (uint16_t)-3);
        f.c.r[4] = A;
        f.run(entry_of(slot));
        const call_rec *c = first(f, vs::F_060791C2);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->r[4], REQ);
        EXPECT_EQ(f.get32(REQ + 4), f.get32(A + act::X));
        EXPECT_EQ(f.get32(REQ + 8), f.get32(A + act::HEIGHT));
        EXPECT_EQ(f.get32(REQ + 12), f.get32(A + act::DEPTH));
        EXPECT_EQ(f.get16(REQ + 42), 0xFFFFu);
        EXPECT_EQ(f.get16(REQ + 46), 41u);
        EXPECT_EQ(f.get16(REQ + 50), slot == 252 ? 0x1840u : 0x1850u);
        EXPECT_EQ(f.get8(REQ + 52), 11u);
        EXPECT_EQ(f.get8(REQ + 54), 0u);
        EXPECT_EQ(f.get8(REQ + 55), 0u);
        EXPECT_EQ(f.get32(REQ + 0), 0xEEEEEEEEu);
        EXPECT_EQ(f.get32(REQ + 16), 0xEEEEEEEEu);
        EXPECT_EQ(f.get16(REQ + 40), 0xEEEEu);
        EXPECT_EQ(f.get16(REQ + 44), 0xEEEEu);
        EXPECT_EQ(f.get16(REQ + 48), 0xEEEEu);
        EXPECT_EQ(f.get8(REQ + 53), 0xEEu);
    }
}

// The shot: sound 0x36 first, the set-ups, then its fields; no free run: no sound, no shot, the gauge
// and timer steps still run.
TEST(VsCompanionVolley, Shot) {
    for (bool free_run : {true, false}) {
        SCOPED_TRACE(free_run);
        guest_fixture f(&vs_module);
        setup(f, 252, 40, 10, free_run ? NEW : 0);
        f.stub_ret(k0::F_06009764, (uint32_t)-0x100);
        f.stub_ret(k0::F_06009772, 0x7F);
        f.fill(NEW, NEW + 320, 0xEE);
        f.put16(A + act::SCALE, 0x0155);
        f.put8(A + act::FACING, 1);
        f.c.r[4] = A;
        f.run(vs::F_060A9EC2);
        const call_rec *alloc = first(f, k0::F_06009478);
        ASSERT_NE(alloc, nullptr);
        EXPECT_EQ(alloc->r[4], 0xB0u);
        EXPECT_EQ(alloc->r[5], 0x210u);
        EXPECT_EQ(alloc->r[6], 3u);
        EXPECT_EQ(alloc->r[7], vs::F_0607C6E2);
        EXPECT_EQ(first(f, k0::F_060094F4)->r[4], 320u);
        EXPECT_EQ(f.get16(OWNER + act::GAUGE), 9u);
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), 41u);
        if (!free_run) {
            EXPECT_EQ(count(f, k0::F_060082B4), 0u);
            EXPECT_EQ(count(f, vs::F_0607052C), 0u);
            continue;
        }
        std::vector<uint32_t> order;
        for (const call_rec &c : f.calls)
            if (c.addr == k0::F_060082B4 || (c.addr >= vs::F_0606DDF4 && c.addr <= vs::F_0606DEB0) ||
                c.addr == vs::F_0607052C)
                order.push_back(c.addr);
        EXPECT_EQ(order,
                  (std::vector<uint32_t>{k0::F_060082B4, vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32,
                                         vs::F_0606DE54, vs::F_0606DEB0, vs::F_0607052C}));
        EXPECT_EQ(first(f, k0::F_060082B4)->r[4], 0x36u);
        EXPECT_EQ(first(f, vs::F_0606DDFC)->r[4], NEW + 76);
        EXPECT_EQ(first(f, vs::F_0606DEB0)->r[4], NEW + 196);
        const call_rec *copy = first(f, vs::F_0607052C);
        EXPECT_EQ(copy->r[4], A);
        EXPECT_EQ(copy->r[5], NEW);
        EXPECT_EQ(f.get8(NEW + act::KIND), 1u);
        EXPECT_EQ(f.get8(NEW + act::ACTION), 1u);
        EXPECT_EQ(f.get8(NEW + act::MOTION), 10u);
        EXPECT_EQ(f.get16(NEW + act::COLOUR), 0x1840u);
        for (uint32_t o = act::X; o <= act::DEPTH; o += 4) EXPECT_EQ(f.get32(NEW + o), f.get32(A + o));
        EXPECT_EQ((int32_t)f.get32(NEW + act::VX), -0x100 * 24);
        EXPECT_EQ((int32_t)f.get32(NEW + act::VHEIGHT), -0x7F * 24);
        for (uint32_t o = act::VDEPTH; o <= act::MOTION_WORD; o += 4) EXPECT_EQ(f.get32(NEW + o), 0u);
        EXPECT_EQ(f.get8(NEW + act::FACING), 0u) << "the companion's facing, set to 0 this frame";
        EXPECT_EQ(f.get16(NEW + act::DEPTH_BIAS), 40u);
        EXPECT_EQ(f.get16(NEW + act::SCALE), 0x01FFu);  // 0x155 x 384 / 256
        EXPECT_EQ(f.get8(NEW + act::BIT), 6u);
        EXPECT_EQ(f.get8(NEW + act::SAVED_SIDE), 2u);
    }
}

// Strike's attack frames: trails on even t, the strike object at t = 32 after that frame's trail, a
// gauge unit, t + 1 up to 96, past it back to hover.
TEST(VsCompanionStrike, Frames) {
    struct Case {
        const char *name;
        int16_t t, gauge;
        bool trail, create, hover;
    } cases[] = {
        {"t 0", 0, 10, true, false, false},  {"t 31", 31, 10, false, false, false},
        {"t 32", 32, 10, true, true, false}, {"t 33", 33, 0, false, false, false},
        {"t 96", 96, 1, true, false, false}, {"t 97", 97, 10, false, false, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        setup(f, 253, k.t, k.gauge);
        f.c.r[4] = A;
        f.run(vs::F_060AA2EA);
        EXPECT_EQ(count(f, vs::F_060791C2), k.trail ? 1u : 0u);
        EXPECT_EQ(count(f, k0::F_06009478), k.create ? 1u : 0u);
        if (k.create) {
            size_t trail = 0, alloc = 0;
            for (size_t i = 0; i < f.calls.size(); ++i) {
                if (f.calls[i].addr == vs::F_060791C2) trail = i;
                if (f.calls[i].addr == k0::F_06009478) alloc = i;
            }
            EXPECT_LT(trail, alloc);
            EXPECT_EQ(f.calls[alloc].r[7], vs::F_0607F138);
        }
        EXPECT_EQ((int16_t)f.get16(OWNER + act::GAUGE), k.gauge > 0 ? k.gauge - 1 : k.gauge);
        EXPECT_EQ(count(f, vs::F_060A9A7A), k.hover ? 1u : 0u);
        EXPECT_EQ((int16_t)f.get16(A + act::MODE_TIMER), k.hover ? k.t : k.t + 1);
    }
}

// The strike object's fields at t = 32 (type, action and motion mode left alone), the link at +12 and
// the object placed on the moved companion; no free run: link 0, no set-up.
TEST(VsCompanionStrike, Object) {
    for (bool free_run : {true, false}) {
        SCOPED_TRACE(free_run);
        guest_fixture f(&vs_module);
        setup(f, 253, 32, 10, free_run ? NEW : 0);
        f.fill(NEW, NEW + 320, 0xEE);
        f.put16(NEW + obj::STATE, 1);
        f.put32(A + obj::LINK, 0x060C3000u);
        f.put32(A + act::VX, 0x00010000);
        f.put16(A + act::SCALE, 0x0155);
        f.c.r[4] = A;
        f.run(vs::F_060AA2EA);
        EXPECT_EQ(f.get32(A + obj::LINK), free_run ? NEW : 0u);
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), 33u);
        EXPECT_EQ(f.get16(OWNER + act::GAUGE), 9u);
        if (!free_run) {
            EXPECT_EQ(count(f, vs::F_0606DDF4), 0u);
            EXPECT_EQ(f.get32(0x060C3000u + act::X), 0u);
            continue;
        }
        EXPECT_EQ(f.get16(NEW + act::COLOUR), 0x1850u);
        EXPECT_EQ(f.get8(NEW + act::FACING), 0u);
        EXPECT_EQ(f.get16(NEW + act::DEPTH_BIAS), 36u);
        EXPECT_EQ(f.get16(NEW + act::SCALE), 0x0155u);
        EXPECT_EQ(f.get16(NEW + act::MODE_TIMER), 64u);
        EXPECT_EQ(f.get16(NEW + obj::HEADING), 512u);
        EXPECT_EQ(f.get8(NEW + act::BIT), 6u);
        EXPECT_EQ(f.get8(NEW + act::SAVED_SIDE), 2u);
        EXPECT_EQ(f.get32(NEW + obj::PARENT), A);
        EXPECT_EQ(f.get8(NEW + act::KIND), 0xEEu);
        EXPECT_EQ(f.get8(NEW + act::ACTION), 0xEEu);
        EXPECT_EQ(f.get8(NEW + act::MOTION), 0xEEu);
        EXPECT_EQ(f.get32(A + act::X), 0x01910000u) << "moved this frame";
        for (uint32_t o = act::X; o <= act::DEPTH; o += 4) EXPECT_EQ(f.get32(NEW + o), f.get32(A + o));
        const std::pair<uint32_t, uint32_t> setups[] = {
            {vs::F_0606DDF4, NEW},       {vs::F_0606DDFC, NEW + 76},  {vs::F_0606DE32, NEW + 100},
            {vs::F_0606DE54, NEW + 120}, {vs::F_0606DEB0, NEW + 196}, {vs::F_0607052C, A}};
        std::vector<uint32_t> order;
        for (const call_rec &c : f.calls)
            if ((c.addr >= vs::F_0606DDF4 && c.addr <= vs::F_0606DEB0) || c.addr == vs::F_0607052C)
                order.push_back(c.addr);
        ASSERT_EQ(order.size(), std::size(setups));
        for (const auto &[addr, r4] : setups) {
            SCOPED_TRACE(gt_hex(addr));
            ASSERT_EQ(count(f, addr), 1u);
            EXPECT_EQ(first(f, addr)->r[4], r4);
        }
        EXPECT_EQ(first(f, vs::F_0607052C)->r[5], NEW);
    }
}

// The follow from t = 32 on: the linked object is placed on the companion; once its task state is 2 or
// more that is the last time (the link dropped); no link, nothing written; before t = 32 no follow.
TEST(VsCompanionStrike, Follow) {
    struct Case {
        const char *name;
        int16_t t;
        uint32_t link;
        uint16_t state;
        bool placed;
        uint32_t link_after;
    } cases[] = {
        {"running", 50, NEW, 1, true, NEW},    {"state 2", 50, NEW, 2, true, 0},
        {"state 3", 51, NEW, 3, true, 0},      {"no link", 50, 0, 1, false, 0},
        {"before 32", 31, NEW, 1, false, NEW},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        setup(f, 253, k.t);
        f.put32(A + obj::LINK, k.link);
        f.put16(NEW + obj::STATE, k.state);
        f.c.r[4] = A;
        f.run(vs::F_060AA2EA);
        EXPECT_EQ(f.get32(A + obj::LINK), k.link_after);
        EXPECT_EQ(f.get32(NEW + act::X), k.placed ? f.get32(A + act::X) : 0u);
        EXPECT_EQ(f.get32(NEW + act::DEPTH), k.placed ? f.get32(A + act::DEPTH) : 0u);
    }
}

}  // namespace
