// Kinds 8778, 87B8 and 8BF8 as TVS.BIN holds them: kind 8778's ring of sixteen objects (from the
// routine's head and from its entry at a group's fourth object), the charge and its release, the fan of
// thrown objects, every special move's exit to standing, and kind 87B8's checks without the guard rule.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"
#include "tvs/kernel_arith.h"

namespace {

constexpr uint32_t F = GT_SCRATCH, OBJECTS = GT_SCRATCH + 0x1000, REQUEST = 0x060E2324u;
constexpr uint32_t MODE37 = 0x0608867Cu, MODE38 = 0x06088970u, RING_GROUP = 0x06089186u;
constexpr uint32_t CHILD = 0x0607CABAu, STAND = 0x0606BED0u, LOW_STAND = 0x0606BF06u, EXHAUSTED = 0x0606D9BCu,
                   SPEND = 0x0606E8F8u, EFFECT0 = 0x060794CCu, EFFECT1 = 0x0607959Au, ATTRS = 0x06070904u;

// Synthetic sine and cosine that name their angle: sine(a) = a, cosine(a) = 2000 + a.
constexpr uint32_t sine_of(uint32_t a) {
    return a;
}
constexpr uint32_t cosine_of(uint32_t a) {
    return 2000 + a;
}

// A kind-8778 fighter at x = 300.0, y = 80.0, z = 16.0, scale and size factors 1.0.
void put_fighter(guest_fixture &f, uint8_t facing) {
    f.put32(F + 124, 300u << 16);
    f.put32(F + 128, 80u << 16);
    f.put32(F + 132, 16u << 16);
    f.put16(F + 164, 0x100);
    f.put16(F + 166, 0x100);
    f.put16(F + 168, 0x100);
    f.put16(F + 174, 7);
    f.put8(F + 187, facing);
    f.put8(F + 259, 3);
    f.put8(F + 261, 5);
    f.put16(F + 246, 50);
}

// The kernel's services a move reaches, its spawners and the attribute copy as recorders; the runs of
// the objects come from a pool (`refuse` = the allocation that finds none, counted from 0).
struct world {
    guest_fixture &f;
    std::vector<uint32_t> sines, cosines, sounds, objects, sizes, handlers;
    std::vector<uint32_t> effects0, effects1, attrs;
    uint32_t next = OBJECTS;
    int allocations = 0, refuse = -1;
    explicit world(guest_fixture &fx) : f(fx) {
        tvs_stub_arith(f);
        f.stub(k0::F_06009764, [this](sh2_ctx &c) {
            sines.push_back(c.r[4]);
            c.r[0] = sine_of(c.r[4]);
        });
        f.stub(k0::F_06009772, [this](sh2_ctx &c) {
            cosines.push_back(c.r[4]);
            c.r[0] = cosine_of(c.r[4]);
        });
        f.stub(k0::F_060082B4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        f.stub(k0::F_060094F4, [this](sh2_ctx &c) {
            sizes.push_back(c.r[4]);
            c.r[0] = 3;
        });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 176u);
            EXPECT_EQ(c.r[5], 528u);
            handlers.push_back(c.r[7]);
            c.r[0] = 0;
            if (allocations++ != refuse) {
                f.fill(next, next + 0x140, 0xA5);  // a used run: the set-up must clear it
                c.r[0] = next;
                objects.push_back(next);
                next += 0x140;
            }
        });
        f.stub(EFFECT0, [this](sh2_ctx &c) { effects0.push_back(f.get16(c.r[4] + 42)); });
        f.stub(EFFECT1, [this](sh2_ctx &c) { effects1.push_back(f.get16(c.r[4] + 42)); });
        f.stub(ATTRS, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], F);
            attrs.push_back(c.r[5]);
        });
        f.stub(SPEND);
    }
};

// The ring object at angle a (the fighter at facing `facing`, charge 96.0, so r = 192 and scale 96).
void expect_ring_object(guest_fixture &f, uint32_t o, uint32_t a, uint8_t facing) {
    SCOPED_TRACE("angle " + std::to_string(a));
    const int32_t d = 2 * facing - 1, r = 192;
    // The set-up's clears: the links, the animation, hit and motion blocks and the state block.
    for (uint32_t k : {8u, 12u, 76u, 100u, 120u, 196u, 280u}) EXPECT_EQ(f.get32(o + k), 0u) << k;
    EXPECT_EQ(f.get8(o + 186), 0u);
    EXPECT_EQ(f.get8(o + 86), 72u);
    EXPECT_EQ(f.get8(o + 263), 6u);
    EXPECT_EQ(f.get16(o + 160), 0x1840u);
    EXPECT_EQ(f.get32(o + 124),
              (300u << 16) - (uint32_t)(d * 0x100 * 0x2800) + (uint32_t)(r * (int32_t)sine_of(a)));
    EXPECT_EQ(f.get32(o + 128), 80u << 16);
    EXPECT_EQ(f.get32(o + 132), (16u << 16) - (uint32_t)(r * (int32_t)cosine_of(a)));
    for (uint32_t k = 136; k <= 156; k += 4) EXPECT_EQ(f.get32(o + k), 0u) << k;
    EXPECT_EQ(f.get8(o + 187), facing);
    EXPECT_EQ(f.get16(o + 174), 7u);
    EXPECT_EQ(f.get16(o + 164), 96u);
    EXPECT_EQ(f.get8(o + 259), 3u);
    EXPECT_EQ(f.get8(o + 261), 5u);
}

TEST(TvsKind8778Ring, SixteenObjectsOnTheFirstSubStepOfFrame3) {
    struct row {
        const char *name;
        uint8_t facing;
        int refuse;  // the allocation that finds no run, -1: none
    };
    for (const row &t :
         {row{"facing 0", 0, -1}, row{"facing 1", 1, -1}, row{"the fifth run refused", 0, 4}}) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&tvs_module);
        world w(f);
        w.refuse = t.refuse;
        put_fighter(f, t.facing);
        f.put8(F + 87, 3);
        f.put16(F + 84, 0);
        f.put32(F + 156, 0x600000);
        f.c.r[4] = F;
        f.run(MODE38);
        ASSERT_EQ(w.sounds, std::vector<uint32_t>({24}));
        // Every angle is used, in order and whichever way the fighter faces, refused run or not.
        std::vector<uint32_t> angles;
        for (uint32_t a = 0; a < 1024; a += 64) angles.push_back(a);
        EXPECT_EQ(w.sines, angles);
        EXPECT_EQ(w.cosines, angles);
        EXPECT_EQ(w.sizes, std::vector<uint32_t>(16, 320));
        EXPECT_EQ(w.handlers, std::vector<uint32_t>(16, CHILD));
        ASSERT_EQ(w.objects.size(), t.refuse < 0 ? 16u : 15u);
        EXPECT_EQ(w.attrs, w.objects);
        for (size_t i = 0, k = 0; i < 16; ++i) {
            if ((int)i == t.refuse) continue;
            expect_ring_object(f, w.objects[k++], angles[i], t.facing);
        }
    }
}

// Entered at a group's fourth object with the ring's frame as the routine holds it: the object is made
// with the record count found in R0, then the ring goes on to its sixteenth object and the routine
// returns through its saves.
TEST(TvsKind8778Ring, EntryAtAGroupsFourthObject) {
    guest_fixture f(&tvs_module);
    world w(f);
    put_fighter(f, 0);
    f.put32(F + 156, 0x600000);
    const uint32_t top = f.c.r[15];
    for (uint32_t v : {0x14u, 0x13u, 0x12u, 0x11u, 0x10u, 0x09u, 0x08u, (uint32_t)f.c.pr, 0x77u})
        f.push_arg(v);
    for (int k = 0; k < 4; ++k) f.push_arg(0);
    f.put16(f.c.r[15] + 0, 192);  // the fourth object's angle
    f.put16(f.c.r[15] + 4, 3);    // three objects made before it
    f.put16(f.c.r[15] + 8, cosine_of(192));
    f.put16(f.c.r[15] + 12, sine_of(192));
    f.c.r[0] = 5;
    f.c.r[8] = 1023;
    f.c.r[9] = 320;
    f.c.r[10] = 0x1840;
    f.c.r[12] = 0;
    f.c.r[13] = 256;
    f.c.r[14] = F;
    std::vector<uint32_t> counts;
    f.stub(k0::F_06009478, [&](sh2_ctx &c) {
        counts.push_back(c.r[6]);
        f.fill(w.next, w.next + 0x140, 0xA5);
        c.r[0] = w.next;
        w.objects.push_back(w.next);
        w.next += 0x140;
    });
    const uint32_t pr = f.c.pr;
    EXPECT_EQ(f.run_raw(RING_GROUP), pr);
    EXPECT_EQ(f.c.r[15], top);
    EXPECT_EQ(f.c.r[8], 0x08u);
    EXPECT_EQ(f.c.r[14], 0x14u);
    ASSERT_EQ(w.objects.size(), 13u);
    EXPECT_EQ(counts.front(), 5u);  // the count found in R0, no size call before it
    EXPECT_EQ(w.sizes.size(), 12u);
    std::vector<uint32_t> angles;
    for (uint32_t a = 256; a < 1024; a += 64) angles.push_back(a);
    EXPECT_EQ(w.sines, angles);
    expect_ring_object(f, w.objects[0], 192, 0);
    for (size_t k = 1; k < 13; ++k) expect_ring_object(f, w.objects[k], angles[k - 1], 0);
}

// The charge of frame 1: sound 46 on timer 0, a spark on even timers, one point spent and the charge
// grown by (attribute + 1) / 8 each sub-step; a press of 0x1005 releases from timer 2 on, a negative
// gauge at once, and the release shows the frame-2 glow in the same sub-step.
TEST(TvsKind8778Ring, ChargeAndRelease) {
    struct row {
        const char *name;
        int16_t timer, gauge;
        uint16_t pressed;
        bool released;
        std::vector<uint32_t> sounds;
        size_t sparks;
    };
    const std::vector<row> rows = {
        {"timer 0, pressed", 0, 50, 0x1005, false, {46}, 1},
        {"timer 1, pressed", 1, 50, 0x0001, false, {}, 0},
        {"timer 2, pressed 0x1000", 2, 50, 0x1000, true, {}, 1},
        {"timer 3, pressed 0x04", 3, 50, 0x0004, true, {}, 0},
        {"timer 5, not pressed", 5, 50, 0x0002, false, {}, 0},
        {"timer 0, gauge negative", 0, -1, 0, true, {46}, 1},
    };
    for (const row &t : rows) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&tvs_module);
        world w(f);
        f.random_script({0, 0, 0});
        put_fighter(f, 0);
        f.put8(F + 268, 3);
        f.put8(F + 87, 1);
        f.put16(F + 84, (uint16_t)t.timer);
        f.put16(F + 246, (uint16_t)t.gauge);
        f.put16(F + 420, t.pressed);
        f.put32(F + 156, 0x600000);
        std::vector<uint32_t> spent;
        f.stub(SPEND, [&](sh2_ctx &c) { spent.push_back(c.r[5]); });
        f.c.r[4] = F;
        f.run(MODE38);
        EXPECT_EQ(w.sounds, t.sounds);
        EXPECT_EQ(w.effects0.size(), t.sparks);
        EXPECT_EQ(spent, std::vector<uint32_t>({1}));
        EXPECT_EQ(f.get32(F + 156), 0x600000u + 4 * 0x2000u);
        EXPECT_EQ(f.get8(F + 87), t.released ? 2u : 1u);
        EXPECT_EQ(f.get16(F + 84), t.released ? 0xFFFFu : (uint16_t)t.timer);
        // One glow each sub-step, sized by the charge: 0x608000 / 0x100 / 256 = 96.
        EXPECT_EQ(w.effects1, std::vector<uint32_t>({96}));
        const int32_t glow_x = (int32_t)f.get32(REQUEST + 4) - (int32_t)(300u << 16);
        EXPECT_EQ(glow_x, t.released ? 8 << 16 : -(12 << 16));  // in front (facing 0: +x) or behind
    }
}

// The fan of mode 37 on the first sub-step of frame 2: n + 1 objects (n = attribute >> 2, 6 from 28
// on) from angle 256 - 32n in steps of 64, each mirrored (1024 - a) for facing 1.
TEST(TvsKind8778Fan, CountAndAngles) {
    struct row {
        uint8_t attribute, facing;
        uint32_t count;
    };
    for (const row &t :
         {row{0, 0, 1}, row{3, 0, 1}, row{4, 0, 2}, row{27, 0, 7}, row{28, 1, 7}, row{200, 0, 7}}) {
        SCOPED_TRACE("attribute " + std::to_string(t.attribute) + " facing " + std::to_string(t.facing));
        guest_fixture f(&tvs_module);
        world w(f);
        put_fighter(f, t.facing);
        f.put8(F + 268, t.attribute);
        f.put8(F + 87, 2);
        f.put16(F + 84, 0);
        f.c.r[4] = F;
        f.run(MODE37);
        std::vector<uint32_t> angles;
        for (uint32_t i = 0, a = 256 - 32 * (t.count - 1); i < t.count; ++i, a += 64)
            angles.push_back(t.facing ? 1024 - a : a);
        EXPECT_EQ(w.sines, angles);
        EXPECT_EQ(w.objects.size(), t.count);
        EXPECT_EQ(w.sounds, std::vector<uint32_t>(t.count, 29));
        EXPECT_EQ(w.effects0.size(), t.count);
        for (uint32_t o : w.objects) {
            EXPECT_EQ(f.get8(o + 86), 7u);
            EXPECT_EQ(f.get8(o + 263), 5u);
            EXPECT_EQ(f.get32(o + 148), 0x4000u + t.attribute * 0x200u);
        }
    }
}

// Entered at a thrown object's accelerations with the fan's frame in place (R12 the fighter, R14 the
// object, the pass count and the number of passes on the stack): the rest of the object's fields, the
// attribute copy, the sound and the spark, then the remaining passes.
TEST(TvsKind8778Fan, EntryAtAnObjectsAccelerations) {
    guest_fixture f(&tvs_module);
    world w(f);
    put_fighter(f, 1);
    f.put8(F + 268, 8);
    const uint32_t o = GT_SCRATCH + 0x800, top = f.c.r[15];
    for (uint32_t v : {0x14u, 0x13u, 0x12u, 0x11u, 0x10u, 0x09u, 0x08u, (uint32_t)f.c.pr, 0x77u})
        f.push_arg(v);
    for (uint32_t v : {2u, 0u, 0u}) f.push_arg(v);  // passes, the pass count, the sine
    f.c.r[12] = F;
    f.c.r[13] = REQUEST;
    f.c.r[14] = o;
    f.c.r[9] = 224;
    const uint32_t pr = f.c.pr;
    EXPECT_EQ(f.run_raw(0x0608883Cu), pr);
    EXPECT_EQ(f.c.r[15], top);
    EXPECT_EQ(f.c.r[14], 0x14u);
    for (uint32_t k : {148u, 152u, 156u}) EXPECT_EQ(f.get32(o + k), 0x4000u + 8 * 0x200u) << k;
    EXPECT_EQ(f.get8(o + 187), 1u);
    EXPECT_EQ(f.get16(o + 174), 8u);
    EXPECT_EQ(f.get16(o + 164), 0x100u);
    EXPECT_EQ(f.get16(o + 182), 128u);
    EXPECT_EQ(f.get32(o + 8), F);
    EXPECT_EQ(w.attrs.front(), o);
    // The object's sound and spark, then the second pass at angle 288, mirrored for facing 1.
    EXPECT_EQ(w.sounds, std::vector<uint32_t>({29, 29}));
    EXPECT_EQ(w.effects0.size(), 2u);
    EXPECT_EQ(w.sines, std::vector<uint32_t>({1024 - 288}));
    EXPECT_EQ(w.objects.size(), 1u);
}

// Every special move leaves at the end of its animation: standing, the low standing action for mode 31,
// or the exhausted state when the gauge of a paid move has gone negative.
TEST(TvsKindsMotion, EachModesExitAtTheAnimationEnd) {
    struct row {
        const char *name;
        uint32_t entry;
        int16_t gauge;
        uint32_t exit;
    };
    const std::vector<row> rows = {
        {"8778 mode 27", 0x060878A0u, 50, STAND},
        {"8778 mode 28", 0x0608793Au, 50, STAND},
        {"8778 mode 29", 0x06087A26u, 50, STAND},
        {"8778 mode 30", 0x06087B16u, 50, STAND},
        {"8778 mode 31", 0x06087BAAu, 50, LOW_STAND},
        {"8778 mode 36", 0x06088056u, 50, STAND},
        {"8778 mode 36, exhausted", 0x06088056u, -1, EXHAUSTED},
        {"8778 mode 37", MODE37, 50, STAND},
        {"8778 mode 37, exhausted", MODE37, -1, EXHAUSTED},
        {"8778 mode 38", MODE38, 50, STAND},
        {"8778 mode 38, exhausted", MODE38, -1, EXHAUSTED},
        {"8778 mode 39", 0x06089326u, 50, STAND},
        {"8778 mode 39, exhausted", 0x06089326u, -1, EXHAUSTED},
        {"8778 mode 40", 0x060897C4u, 50, STAND},
        {"8778 mode 40, exhausted", 0x060897C4u, -1, EXHAUSTED},
        {"8778 mode 41", 0x06089A96u, 50, STAND},
        {"8778 mode 41, exhausted", 0x06089A96u, -1, EXHAUSTED},
    };
    for (const row &t : rows) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&tvs_module);
        world w(f);
        f.random_script({0, 0, 0, 0, 0, 0});
        std::vector<uint32_t> exits;
        for (uint32_t a : {STAND, LOW_STAND, EXHAUSTED})
            f.stub(a, [&exits, a](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                exits.push_back(a);
            });
        put_fighter(f, 0);
        f.put16(F + 246, (uint16_t)t.gauge);
        f.put8(F + 88, 1);
        f.put8(F + 87, 9);
        f.put16(F + 84, 5);
        f.c.r[4] = F;
        f.run(t.entry);
        EXPECT_EQ(exits, std::vector<uint32_t>({t.exit}));
        EXPECT_TRUE(w.objects.empty());
    }
}

// Mode 26 of kind 8778: the countdown +156, then standing and the paid move that +180 selects (none for
// other values).
TEST(TvsKindsMotion, Kind8778CountdownChoosesThePaidMove) {
    struct row {
        int16_t variant;
        uint32_t starter;  // 0: none
    };
    for (const row &t : {row{0, 0x060876A4u}, row{1, 0x06087710u}, row{2, 0x060877CAu}, row{3, 0x06087750u},
                         row{4, 0x06087790u}, row{5, 0x06087664u}, row{6, 0}, row{-1, 0}}) {
        SCOPED_TRACE("variant " + std::to_string(t.variant));
        guest_fixture f(&tvs_module);
        std::vector<uint32_t> order;
        for (uint32_t a :
             {STAND, 0x060876A4u, 0x06087710u, 0x060877CAu, 0x06087750u, 0x06087790u, 0x06087664u})
            f.stub(a, [&order, a](sh2_ctx &) { order.push_back(a); });
        f.put16(F + 180, (uint16_t)t.variant);
        f.put32(F + 156, 2);
        f.c.r[4] = F;
        f.run(0x06087804u);
        EXPECT_TRUE(order.empty());
        EXPECT_EQ(f.get32(F + 156), 1u);
        f.run(0x06087804u);
        std::vector<uint32_t> want = {STAND};
        if (t.starter) want.push_back(t.starter);
        EXPECT_EQ(order, want);
    }
}

// Kind 8BF8's mode 28 landing piece, entered by the routine's jump after a landing (R14 = the fighter,
// R4 = the request, R0 = 124, R14 and PR pushed): the landing effect at the fighter, then with the
// animation ended standing again, and the routine's own return.
TEST(TvsKind8BF8Motion, LandingPiece) {
    for (uint8_t ended : {0, 1}) {
        SCOPED_TRACE(ended ? "animation ended" : "animation running");
        guest_fixture f(&tvs_module);
        put_fighter(f, 0);
        f.put8(F + 87, 1);
        f.put8(F + 88, ended);
        f.put8(F + 282, 1);  // the landing just counted
        std::vector<uint32_t> order;
        f.stub(0x06079AFCu, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQUEST);
            EXPECT_EQ(f.get32(REQUEST + 4), 300u << 16);
            EXPECT_EQ(f.get32(REQUEST + 8), 80u << 16);
            EXPECT_EQ(f.get32(REQUEST + 12), 16u << 16);
            EXPECT_EQ(f.get16(REQUEST + 42), 0x100u);
            order.push_back(0x06079AFCu);
        });
        f.stub(STAND, [&](sh2_ctx &) { order.push_back(STAND); });
        const uint32_t top = f.c.r[15], pr = f.c.pr;
        f.push_arg(0x14);
        f.push_arg(pr);
        f.c.r[14] = F;
        f.c.r[4] = REQUEST;
        f.c.r[0] = 124;
        EXPECT_EQ(f.run_raw(0x0608C618u), pr);
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(f.c.r[14], 0x14u);
        std::vector<uint32_t> want = {0x06079AFCu};
        if (ended) want.push_back(STAND);
        EXPECT_EQ(order, want);
        EXPECT_EQ(f.get8(F + 274), ended ? 1u : 0u);  // the checks run once more after standing
    }
}

// Kind 8778's air attacks entered past the guard rule (the check's frame with the held word, R5 = the
// pressed word, R6 = 4, R7 = its bit 0x01, T = the held 0x20 clear): 0x01 starts action 178, else 0x04
// action 176, the down bit changing nothing; R0 = 1 after a start.
TEST(TvsKind8778Control, AirAttacksPastTheGuardRule) {
    struct row {
        const char *name;
        uint32_t pressed;
        bool t;
        uint32_t starter, r0;
    };
    const std::vector<row> rows = {{"0x01", 0x01, true, 0x060874A0u, 1},
                                   {"0x05, down held", 0x05, false, 0x060874A0u, 1},
                                   {"0x04", 0x04, true, 0x0606C58Cu, 1},
                                   {"0x04, down held", 0x04, false, 0x0606C58Cu, 1},
                                   {"nothing", 0x10, true, 0, 0}};
    for (const row &t : rows) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&tvs_module);
        std::vector<uint32_t> starters;
        for (uint32_t a : {0x060874A0u, 0x0606C58Cu})
            f.stub(a, [&starters, a](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                starters.push_back(a);
            });
        const uint32_t top = f.c.r[15], pr = f.c.pr;
        f.push_arg(pr);
        f.push_arg(0);
        f.c.r[4] = F;
        f.c.r[5] = t.pressed;
        f.c.r[6] = 4;
        f.c.r[7] = t.pressed & 0x01;
        f.c.t = t.t;
        EXPECT_EQ(f.run_raw(0x0608A1B6u), pr);
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(f.c.r[0] & 0xFF, t.r0);
        EXPECT_EQ(starters, t.starter ? std::vector<uint32_t>({t.starter}) : std::vector<uint32_t>{});
    }
}

// Kind 87B8's flag check: the basic-move check without the guard rule (the guard held starts nothing and
// the check goes on), then its one special move on slot 8; bit 0x10 runs no check of its own.
TEST(TvsKind87B8Control, NoGuardRuleThenTheSpecialMove) {
    struct row {
        const char *name;
        uint8_t flags;
        uint8_t slot8;
        std::vector<uint32_t> starters;
    };
    const std::vector<row> rows = {
        {"guard held, bit 0x01 only", 0x01, 1, {}},
        {"guard held, bits 0x01 and 0x04", 0x05, 1, {0x0608AE36u}},
        {"bit 0x04, slot 8 not done", 0x04, 0, {}},
        {"bit 0x10 alone", 0x10, 1, {}},
    };
    for (const row &t : rows) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&tvs_module);
        std::vector<uint32_t> starters;
        for (uint32_t a :
             {0x0608AE36u, 0x0606C294u, 0x0606C2F0u, 0x0606C34Cu, 0x0606BF06u, 0x0606BF2Cu, 0x0606BF54u,
              0x0606BF7Cu, 0x0606BFC4u, 0x0606BFECu, 0x0606C01Eu, 0x0606D72Cu, 0x0606BED0u, 0x0606C0A6u})
            f.stub(a, [&starters, a](sh2_ctx &) { starters.push_back(a); });
        f.put8(F + 86, 16);
        f.put8(F + 273, t.flags);
        f.put16(F + 418, 0x02);
        f.put8(F + 322, t.slot8);
        f.c.r[4] = F;
        f.run(0x0608B5CEu);
        EXPECT_EQ(starters, t.starters);
        EXPECT_EQ(f.get8(F + 322), t.starters.empty() ? t.slot8 : 0u);
    }
}

}  // namespace

namespace {

// A computer-played kind-8778 fighter from its choice of move to standing again, frame by frame: the pad
// words (the controller's choice: the special-move button with slot 10 done, then the release button)
// are written before each frame and cleared on the next, as the controller task does; each frame the
// reaction step runs, then one sub-step of the flag check and the motion step, and the animation moves
// on as the frame decode would (three sub-steps a frame, frame 1 held until the move releases it).
TEST(TvsKind8778EndToEnd, ChargedRingFromChoiceToStanding) {
    guest_fixture f(&tvs_module);
    world w(f);
    f.random_script({0, 0, 0, 0, 0, 0});
    std::vector<uint32_t> spent;
    f.stub(SPEND, [&](sh2_ctx &c) {
        spent.push_back(c.r[5]);
        c.r[0] = 0;
    });
    int common_reactions = 0, common_motion = 0;
    f.stub(0x0606AA10u, [&](sh2_ctx &) { ++common_reactions; });
    f.stub(0x0606A90Cu, [&](sh2_ctx &) { ++common_motion; });
    put_fighter(f, 0);
    f.put8(F + 86, 16);
    f.put8(F + 263, 1);
    f.put8(F + 330, 1);  // slot 10 done
    // The motion step's offset table of the module image (modes 26 to 41 to their call sites).
    const uint16_t offsets[16] = {34, 44, 54, 64, 74, 84, 94, 104, 114, 124, 134, 144, 154, 164, 174, 182};
    for (uint32_t k = 0; k < 16; ++k) f.put16(0x0608A678u + 2 * k, offsets[k]);

    struct frame_rec {
        uint32_t action, mode, frame, held, pressed, changed;
        size_t glows, sparks, objects;
    };
    std::vector<frame_rec> log;
    uint32_t charge_at_ring = 0;
    for (int n = 0; n < 15; ++n) {
        SCOPED_TRACE("frame " + std::to_string(n));
        // The controller's pad words for this frame.
        const uint32_t changed = n == 0 ? 0x1000 : 0, pressed = n == 6 ? 0x01 : 0;
        f.put16(F + 418, 0);
        f.put16(F + 420, pressed);
        f.put16(F + 422, changed);
        f.put8(F + 273, n == 0 ? 0x04 : 0);
        const size_t glows = w.effects1.size(), sparks = w.effects0.size(), objects = w.objects.size();
        f.c.r[4] = F;
        f.run(0x0608A790u);
        f.c.r[4] = F;
        f.run(0x0608A5ECu);
        f.c.r[4] = F;
        f.run(0x0608A656u);
        if (n == 10) charge_at_ring = f.get32(F + 156);
        log.push_back({f.get8(F + 86), f.get8(F + 263), f.get8(F + 87), f.get16(F + 418), f.get16(F + 420),
                       f.get16(F + 422), w.effects1.size() - glows, w.effects0.size() - sparks,
                       w.objects.size() - objects});
        // The animation: the timer counts the sub-steps of a frame; frame 1 waits for the release.
        if (f.get8(F + 263) == 38) {
            const uint32_t timer = f.get16(F + 84) == 0xFFFF ? 0 : f.get16(F + 84) + 1;
            f.put16(F + 84, timer);
            if (f.get8(F + 87) != 1 && timer >= 3) {
                f.put8(F + 87, f.get8(F + 87) + 1);
                f.put16(F + 84, 0);
            }
            if (f.get8(F + 87) == 4) f.put8(F + 88, 1);
        }
    }
    // The pad words stay as the controller wrote them: the kind's routines only read them.
    for (size_t n = 0; n < log.size(); ++n) {
        SCOPED_TRACE("frame " + std::to_string(n));
        EXPECT_EQ(log[n].changed, n == 0 ? 0x1000u : 0u);
        EXPECT_EQ(log[n].pressed, n == 6 ? 0x01u : 0u);
        EXPECT_EQ(log[n].held, 0u);
    }
    // The choice: the paid ring (action 221, mode 38), its cost, and slot 10 taken.
    EXPECT_EQ(log[0].action, 221u);
    EXPECT_EQ(log[0].mode, 38u);
    EXPECT_EQ(f.get8(F + 330), 0u);
    EXPECT_EQ(spent, std::vector<uint32_t>({64, 1, 1, 1}));  // the cost, then a point per charge sub-step
    // Frames 0-3: the lead-in glow; 4-6: the charge (a spark on its even timers), released by the press
    // of frame 6; 7-9: the glow in front; 10: the ring; 11, 12: nothing; 13: standing; 14: common motion.
    const std::vector<size_t> glows = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
    const std::vector<size_t> sparks = {0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    const std::vector<uint32_t> frames = {0, 0, 0, 0, 1, 1, 2, 2, 2, 2, 3, 3, 3, 0, 0};
    for (size_t n = 0; n < log.size(); ++n) {
        SCOPED_TRACE("frame " + std::to_string(n));
        EXPECT_EQ(log[n].glows, glows[n]);
        EXPECT_EQ(log[n].sparks, sparks[n]);
        EXPECT_EQ(log[n].objects, n == 10 ? 16u : 0u);
        if (n < 13) {
            EXPECT_EQ(log[n].action, 221u);
            EXPECT_EQ(log[n].mode, 38u);
        }
        EXPECT_EQ(log[n].frame, frames[n]);
    }
    EXPECT_EQ(w.sounds, std::vector<uint32_t>({46, 24}));
    // The charge: 96.0 and three sub-steps of 0.125; the ring's scale is its integer part.
    EXPECT_EQ(charge_at_ring, 0x606000u);
    ASSERT_EQ(w.objects.size(), 16u);
    EXPECT_EQ(f.get16(w.objects[0] + 164), 96u);
    EXPECT_EQ(f.get32(w.objects[1] + 124), (300u << 16) + 0x280000u + 192u * sine_of(64));
    // Standing again on frame 13 (the speeds and the charge cleared), the common motion step from 14 on.
    EXPECT_EQ(f.get32(F + 156), 0u);
    EXPECT_EQ(log[13].action, 16u);
    EXPECT_EQ(log[13].mode, 1u);
    EXPECT_EQ(common_motion, 1);
    EXPECT_EQ(common_reactions, 15);
}

}  // namespace
