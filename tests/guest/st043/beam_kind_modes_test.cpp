// The charge-beam kind's motion modes 26 (rows of effects), 27 (the aerial attack) and 17 (bursts, then
// removed), and the one-shot effect spawner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "typeb_rig.h"

namespace {

// Runs the module's routines in a guest fixture: a test sets up the rig, writes the actor's
// fields, stubs callees, runs one entry, then compares guest memory and the call log. The request
// record at RQ links the routines, because the modes fill it and the spawner copies it into a
// newly allocated object. Modes 26 and 27 are checked up to the spawner call, through a recording
// stub, and the spawner is checked separately from a hand-filled request. Mode 17 has its own
// stubs, since it depends on a fixed order of random draws.
constexpr uint32_t RQ = game::SPAWN_REQUEST;

// One spawner call's values, copied out because the next spawn reuses the same request record and
// overwrites them.
struct spawn {
    uint32_t x, h;
    uint16_t angle;
};

// Mode 26's and 27's spawner stubbed: each call's request X, height and angle.
std::vector<spawn> *record_spawns(guest_fixture &f) {
    // The vector is static so that the pointer returned here, and the stub's use of it, stay valid
    // after this function ends. Each call clears it, so only one recording can be in use at a
    // time.
    static std::vector<spawn> got;
    got.clear();
    // The request is read while the call is in progress. Reading it after the run would give the
    // last spawn's values for each spawn.
    f.stub(st043::F_060A64C4, [&f](sh2_ctx &c) {
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(RQ));
        got.push_back({f.get32(RQ + 4), f.get32(RQ + 8), (uint16_t)f.get16(RQ + 44)});
    });
    return &got;
}

// Runs cels 0 to 9 at tick 0 in both facings. Cels 1 to 4 make four spawns, cels 5 to 8 make two,
// and cels 0 and 9 make none. The request fields checked after the loop must be filled even when
// nothing is spawned.
TEST(St043BeamKindModes, Mode26Pattern) {
    // Per cel: the X multipliers of F x s and the height multipliers of h and angles, spawns a to d.
    struct cel {
        uint8_t n;
        std::vector<uint32_t> kx, kh;
        std::vector<uint16_t> angle;
    };
    // Worked example, cel 1 spawn b facing 0: the X offset is 0x180 * 0x2800 = 0x3C0000, added to
    // TB_X because F is -1. The height is TB_H - 0x100 * 0x1400, which is 0x140000 less than the
    // actor's.
    const cel cels[] = {
        {1, {0, 0x2800, 0x1400, 0x4000}, {0x1400, 0x1400, 0, 0}, {384, 384, 0, 0}},
        {2, {0, 0x2800, 0x2000, 0x5000}, {0x1400, 0x1400, 0, 0}, {384, 384, 0, 0}},
        {3, {0x1000, 0x3800, 0x4800, 0x7000}, {0x1800, 0x1800, 0, 0}, {320, 320, 0, 0}},
        {4, {0x1000, 0x3800, 0x6000, 0x9000}, {0x1800, 0x1800, 0, 0}, {320, 320, 0, 0}},
        {5, {0x1400, 0x3C00}, {0x2C00, 0x2C00}, {256, 256}},
        {6, {0x1400, 0x3C00}, {0x2C00, 0x2C00}, {256, 256}},
        {7, {0x1400, 0x3C00}, {0x3C00, 0x3C00}, {192, 192}},
        {8, {0x1400, 0x3C00}, {0x3C00, 0x3C00}, {192, 192}},
        {0, {}, {}, {}},
        {9, {}, {}, {}},
    };
    for (uint8_t facing : {0, 1}) {
        for (const cel &w : cels) {
            SCOPED_TRACE("facing " + std::to_string(facing) + ", cel " + std::to_string(w.n));
            guest_fixture f(&st043_module);
            tb_rig(f, facing, w.n, 0);
            f.put16(TB_A + act::SCALE_X, 0x0180);  // s differs from h, so a swapped scale shows
            // The two colours differ, so the request word shows which was used: 0x1800 + 0x45
            // gives the expected 0x1845, while the other colour would give 0x1B00.
            f.put16(TB_A + act::BASE_COLOUR, 0x0045);
            f.put16(TB_A + act::COLOUR, 0x0300);
            // A known filler shows which request bytes the mode leaves alone. Offsets 0 and 54
            // must still hold it at the end.
            f.fill(RQ, RQ + 56, 0x66);
            auto *got = record_spawns(f);
            f.run(st043::F_060A4C9C);
            ASSERT_EQ(got->size(), w.kx.size());
            // F is -1 or 1 in unsigned arithmetic: facing 0 gives 0xFFFFFFFF. The product wraps
            // modulo 2^32, so subtracting it adds the offset, as the 32-bit guest registers do.
            const uint32_t F = 2u * facing - 1u;
            for (size_t i = 0; i < w.kx.size(); ++i) {
                SCOPED_TRACE(i);
                const uint32_t kh = (w.kh[i] == 0 && i == 3) ? 0 : w.kh[i];
                EXPECT_EQ(gt_hex((*got)[i].x), gt_hex(TB_X - F * 0x180u * w.kx[i]));
                EXPECT_EQ(gt_hex((*got)[i].h), gt_hex(TB_H - 0x100u * kh));
                EXPECT_EQ((*got)[i].angle, w.angle[i]);
                // In front: larger X facing right, smaller facing left.
                if (w.kx[i]) {
                    // A spawn with multiplier 0 sits exactly at TB_X and is neither in front nor
                    // behind, so it is kept out of this comparison.
                    EXPECT_EQ((int32_t)(*got)[i].x > (int32_t)TB_X, facing == 0);
                }
            }
            EXPECT_EQ(f.get32(RQ + 12), TB_D);
            // These six longwords are the ones the spawner copies to the object's +136 to +156, so
            // an effect from this mode starts with zeros there.
            for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(f.get32(RQ + off), 0u) << off;
            EXPECT_EQ(f.get16(RQ + 42), 0x0100u);
            EXPECT_EQ(f.get8(RQ + 52), 255u);
            EXPECT_EQ(f.get16(RQ + 50), 0x1845u);  // the base colour, not the colour
            EXPECT_EQ(f.get8(RQ + 55), facing);
            EXPECT_EQ(f.get16(RQ + 46), 40u);
            EXPECT_EQ(f.get32(RQ + 0), 0x66666666u);  // left for the effect's owner
            EXPECT_EQ(f.get8(RQ + 54), 0x66u);
        }
    }
}

// Spawning needs tick to be exactly 0: 1 and 0xFFFF both give nothing, which rules out a signed
// "not above zero" test. The end byte counts only when it is 1, and it is looked at before the
// cel, because the end row has cel 1 at tick 0 and still spawns nothing.
TEST(St043BeamKindModes, Mode26OnlyFirstTickAndEnd) {
    struct row {
        const char *name;
        uint8_t cel, end;
        uint16_t tick;
        size_t spawns;
        bool standing;
    };
    const row rows[] = {
        {"cel 3 tick 1", 3, 0, 1, 0, false},
        {"cel 1 tick -1", 1, 0, 0xFFFF, 0, false},
        {"end", 1, 1, 0, 0, true},
        {"end byte 2 is not the end", 5, 2, 0, 2, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st043_module);
        tb_rig(f, 0, w.cel, w.tick);
        f.put8(TB_A + act::ANIM_END, w.end);
        auto *got = record_spawns(f);
        f.run(st043::F_060A4C9C);
        EXPECT_EQ(got->size(), w.spawns);
        // At the end the mode hands over with a single call to F_0606AA00. The other rows must not
        // reach it.
        EXPECT_EQ(calls_to(f, game::F_0606AA00).size(), w.standing ? 1u : 0u);
        EXPECT_EQ(f.get32(TB_A + act::X), TB_X);
    }
}

// Enters the routine part-way through, at addresses that execution can reach without passing the
// head. The registers the head would have loaded are therefore set by hand, and only the spawns
// after the entry may appear.
TEST(St043BeamKindModes, Mode26InnerEntries) {
    // 060A5046 from cel 4's spawn a; 060A51E8 from cel 7's (its spawn b a tail call).
    for (uint32_t at : {0x060A5046u, 0x060A51E8u}) {
        SCOPED_TRACE(gt_hex(at));
        guest_fixture f(&st043_module);
        tb_rig(f, 1, at == 0x060A5046u ? 4 : 7, 0);
        auto *got = record_spawns(f);
        // Both entries expect R14 to hold the actor and R13 the request. R1 and R0 hold the
        // actor's X and the offset of that field.
        f.c.r[14] = TB_A;
        f.c.r[13] = RQ;
        f.c.r[1] = TB_X;
        f.c.r[0] = act::X;
        if (at == 0x060A5046u) {
            f.c.r[12] = 0;
            f.c.r[11] = 320;
            // This entry takes spawn b's X offset already multiplied: 0x100 * 0x3800 = 0x380000.
            // The other entry takes the multiplier, F and the scale in separate registers and
            // forms the product itself.
            f.c.r[2] = 0x100u * 0x3800u;
        } else {
            f.c.r[12] = 0x3C00;
            f.c.r[2] = 1;
            f.c.r[3] = 0x100;
            f.c.r[4] = RQ;
        }
        tb_run_inner(f, at, 6, 1);
        if (at == 0x060A5046u) {
            // Three spawns, not four: spawn a comes before the entry, so b, c and d remain. The
            // first expected X uses the multiplier 0x3800 from cel 4's table row.
            ASSERT_EQ(got->size(), 3u);
            EXPECT_EQ(gt_hex((*got)[0].x), gt_hex(TB_X - 0x100u * 0x3800u));
            EXPECT_EQ((*got)[0].angle, 320u);
            EXPECT_EQ(gt_hex((*got)[1].x), gt_hex(TB_X - 0x100u * 0x6000u));
            EXPECT_EQ((*got)[1].angle, 0u);
            EXPECT_EQ(gt_hex((*got)[2].x), gt_hex(TB_X - 0x100u * 0x9000u));
        } else {
            ASSERT_EQ(got->size(), 1u);
            EXPECT_EQ(gt_hex((*got)[0].x), gt_hex(TB_X - 0x100u * 0x3C00u));
            EXPECT_EQ(gt_hex((*got)[0].h), gt_hex(TB_H - 0x100u * 0x3C00u));
        }
    }
}

// Runs the real spawner, once with a free record and once with none. It calls F_060094F4, then
// asks for a record with F_060A62E4 as the handler, and only on success copies the request into
// the object.
TEST(St043BeamKindModes, Spawner) {
    for (bool free : {true, false}) {
        SCOPED_TRACE(free ? "made" : "no free records");
        guest_fixture f(&st043_module);
        tb_rig(f, 0, 0, 0, free ? std::vector<uint32_t>{TB_C1} : std::vector<uint32_t>{});
        // Each request byte gets its own value, 0x10 up to 0x47, so a field copied from the wrong
        // offset cannot match by chance.
        for (uint32_t i = 0; i < 56; ++i) f.put8(RQ + i, (uint8_t)(0x10 + i));
        f.c.r[4] = RQ;
        f.run(st043::F_060A64C4);
        const auto cnt = calls_to(f, k0::F_060094F4), alloc = calls_to(f, k0::F_06009478);
        ASSERT_EQ(cnt.size(), 1u);
        EXPECT_EQ(cnt[0].r[4], 212u);
        ASSERT_EQ(alloc.size(), 1u);
        EXPECT_EQ(alloc[0].r[4], 176u);
        EXPECT_EQ(alloc[0].r[5], 528u);
        EXPECT_EQ(alloc[0].r[6], 3u);
        EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(st043::F_060A62E4));
        if (!free) {
            // With no record to fill, the spawner stops after these two calls. TB_C1 must keep its
            // 0x5A byte, which shows that nothing was written through a failed allocation.
            EXPECT_EQ(f.calls.size(), 2u);
            EXPECT_EQ(f.get8(TB_C1 + obj::ANIMATION), 0x5Au);
            continue;
        }
        const uint32_t fn[] = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C};
        // The four set-up routines each get the address of a different part of the new object, so
        // offset and routine are checked as pairs.
        const uint32_t off[] = {0, 76, 100, 120};
        for (int i = 0; i < 4; ++i) {
            const auto v = calls_to(f, fn[i]);
            ASSERT_EQ(v.size(), 1u);
            EXPECT_EQ(gt_hex(v[0].r[4]), gt_hex(TB_C1 + off[i]));
        }
        EXPECT_TRUE(calls_to(f, game::F_0606CDB8).empty());
        const uint32_t o = TB_C1;
        EXPECT_EQ(f.get16(o + 160), f.get16(RQ + 50));
        // X, height and the third coordinate go from request +4, +8 and +12 to object +124, +128
        // and +132.
        for (uint32_t k = 0; k < 3; ++k) EXPECT_EQ(f.get32(o + 124 + 4 * k), f.get32(RQ + 4 + 4 * k));
        EXPECT_EQ(f.get16(o + 164), f.get16(RQ + 42));
        for (uint32_t k = 0; k < 6; ++k) EXPECT_EQ(f.get32(o + 136 + 4 * k), f.get32(RQ + 16 + 4 * k));
        EXPECT_EQ(f.get8(o + 86), f.get8(RQ + 52));
        EXPECT_EQ(f.get8(o + 196), f.get8(RQ + 54));
        EXPECT_EQ(f.get8(o + 187), f.get8(RQ + 55));
        EXPECT_EQ(f.get16(o + 176), f.get16(RQ + 44));
        EXPECT_EQ(f.get16(o + 174), f.get16(RQ + 46));
        // Request +0 becomes the object's +8. Mode 26 leaves this request longword unwritten, so
        // whatever it held before is what the object receives.
        EXPECT_EQ(f.get32(o + 8), f.get32(RQ + 0));
        EXPECT_EQ(f.get16(o + tsk::STATE), 0u);  // its handler sets it up on its first run
    }
}

// Checks the order of one tick: add the acceleration to the vertical speed, move, spawn from the
// new position, then compare with the floor. Cels 1 to 4 spawn at tick 0 only.
TEST(St043BeamKindModes, Mode27) {
    struct row {
        const char *name;
        uint8_t facing, cel;
        uint16_t tick;
        uint32_t vx, vh, ah, floor;
        bool spawn, lands;
    };
    // In the first row the speed becomes 0xFFFF0000 + 0x4000 = 0xFFFF4000, so the height falls by
    // 0xC000, which is upward. In the first landing row the height becomes TB_H + 0x10000, equal
    // to the floor, so touching it already counts as landing.
    const row rows[] = {
        {"right, cel 1 tick 0", 0, 1, 0, 0x00020000u, 0xFFFF0000u, 0x00004000u, TB_H + 0x00100000u, true,
         false},
        {"left", 1, 4, 0, 0x00020000u, 0, 0, TB_H + 0x00100000u, true, false},
        {"backward speed", 0, 2, 3, 0xFFFE0000u, 0, 0, TB_H + 0x00100000u, false, false},
        {"cel 0", 0, 0, 0, 0, 0, 0, TB_H + 0x00100000u, false, false},
        {"cel 5", 0, 5, 0, 0, 0, 0, TB_H + 0x00100000u, false, false},
        {"lands on the floor after the spawn", 0, 3, 0, 0, 0x00010000u, 0, TB_H + 0x00010000u, true, true},
        {"below the floor lands at once", 1, 6, 0, 0, 0, 0, TB_H - 0x00010000u, false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st043_module);
        tb_rig(f, w.facing, w.cel, w.tick);
        f.put32(TB_A + act::VX, w.vx);
        f.put32(TB_A + act::VHEIGHT, w.vh);
        f.put32(TB_A + act::AHEIGHT, w.ah);
        f.put32(TB_A + act::FLOOR, w.floor);
        f.put16(TB_A + act::COLOUR, 0x0012);
        f.put16(TB_A + act::BASE_COLOUR, 0x0034);
        auto *got = record_spawns(f);
        f.run(st043::F_060A522A);
        // Facing 1 subtracts the X speed and facing 0 adds it. The height uses the speed after
        // acceleration, not the one the tick began with.
        const uint32_t x = w.facing ? TB_X - w.vx : TB_X + w.vx, vh = w.vh + w.ah, h = TB_H + vh;
        EXPECT_EQ(gt_hex(f.get32(TB_A + act::X)), gt_hex(x));
        EXPECT_EQ(gt_hex(f.get32(TB_A + act::VHEIGHT)), gt_hex(vh));
        EXPECT_EQ(gt_hex(f.get32(TB_A + act::HEIGHT)), gt_hex(h));
        ASSERT_EQ(got->size(), w.spawn ? 1u : 0u);
        if (w.spawn) {
            const uint32_t F = 2u * w.facing - 1u;
            // The offset starts from the moved X. For the "left" row that is TB_X - 0x20000, less
            // 0x200000 for the spawn, so TB_X - 0x220000.
            EXPECT_EQ(gt_hex((*got)[0].x), gt_hex(x - F * 0x100u * 0x2000u));
            EXPECT_EQ(gt_hex((*got)[0].h), gt_hex(h - 0x100u * 0x2000u));
            EXPECT_EQ((*got)[0].angle, 320u);
        }
        // Checked for rows without a spawn too, because the request is filled whether or not the
        // spawner is called.
        EXPECT_EQ(f.get16(RQ + 50), 0x1812u);  // the colour, not the base colour
        EXPECT_EQ(f.get8(RQ + 52), 255u);
        EXPECT_EQ(calls_to(f, game::F_0606ACC0).size(), w.lands ? 1u : 0u);
    }
}

// Enters at the store of the new X, with the value in R4, the field offset in R0 and the actor in
// R14. Cel 0 is used because it makes no spawn afterwards.
TEST(St043BeamKindModes, Mode27InnerStore) {
    guest_fixture f(&st043_module);
    tb_rig(f, 0, 0, 0);
    f.c.r[14] = TB_A;
    f.c.r[4] = 0x00123456u;
    f.c.r[0] = act::X;
    tb_run_inner(f, 0x060A524A, 3, 1);
    EXPECT_EQ(gt_hex(f.get32(TB_A + act::X)), gt_hex(0x00123456u));
}

// Mode 17: the random draws scripted; the kernel's remainder and absolute value are the run-time's.
void burst_rig(guest_fixture &f, uint8_t cel, uint16_t tick, std::initializer_list<uint32_t> draws,
               std::vector<uint32_t> children = {TB_C1}) {
    tb_rig(f, 1, cel, tick, children);
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // The divisor is in R0 and the dividend in R1, with the remainder returned in R0. A zero
    // divisor gives 0 here, so the host never divides by zero.
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    // The stub spoils R4 so that code which expects its argument to survive the call fails the
    // test.
    f.stub(game::F_0606F9C2, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
    f.stub(game::F_060780CA, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
    f.random_script(draws);
    f.put8(TB_A + act::BIT, 0x21);
    f.put16(TB_A + act::SCALE, 0x00F0);
}

// Cel 0 takes its draws in a fixed order: one decides the first burst, one the second and one the
// object, and a success takes further draws before the next decision. A script therefore fixes the
// whole outcome.
TEST(St043BeamKindModes, Mode17Cel0) {
    struct row {
        const char *name;
        std::vector<uint32_t> draws;
        std::vector<uint16_t> kinds;  // the effect kinds of the bursts
        bool object;
    };
    // The burst kinds equal 81 plus the following draw modulo 6: 5 gives 86, 7 gives 82, 6 gives
    // 81 and 2 gives 83. In the last row 0x18 lets the object through, and the three draws after
    // it set its place and animation.
    const row rows[] = {
        {"nothing", {1, 1, 1}, {}, false},
        {"first burst", {0x10, 5, 3, 9}, {86}, false},
        {"second burst", {0x3, 0x20, 7, 0x7}, {82}, false},
        {"both bursts and the object", {0, 6, 0x100, 2, 0x18, 0x13F, 47, 3}, {81, 83}, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st043_module);
        std::vector<uint32_t> d = w.draws;
        tb_rig(f, 1, 0, 0);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        std::vector<uint16_t> kinds;
        // The kind is noted at the moment of the call, because a second burst writes its own kind
        // over the same request word.
        f.stub(game::F_0606F9C2, [&](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(game::EFFECT_REQUEST));
            kinds.push_back((uint16_t)f.get16(game::EFFECT_REQUEST + 24));
        });
        f.stub(game::F_060780CA, [](sh2_ctx &) {});
        f.fill(RQ, RQ + 56, 0x66);
        // The queue is shared between the stub and the test, so the check after the run sees what
        // the guest code really consumed.
        auto it = std::make_shared<std::vector<uint32_t>>(d);
        f.stub(k0::F_06012336, [it](sh2_ctx &c) {
            // An exhausted script answers 1, the value that starts nothing in the first row.
            c.r[0] = it->empty() ? 1u : it->front();
            if (!it->empty()) it->erase(it->begin());
        });
        f.put16(TB_A + act::SCALE, 0x00F0);
        f.run(st043::F_060A4980);
        EXPECT_TRUE(it->empty()) << "draws left";
        EXPECT_EQ(kinds, w.kinds);
        const uint32_t e = game::EFFECT_REQUEST;
        // These fields are expected in the "nothing" row as well, so the effect request is
        // prepared before the draws decide whether it is used.
        EXPECT_EQ(f.get32(e + 0), TB_X);
        EXPECT_EQ(f.get32(e + 4), TB_H - 0x100u * 0x2000u);
        EXPECT_EQ(f.get32(e + 16), TB_H + 0x100u * 0x2000u);
        EXPECT_EQ(f.get32(e + 20), TB_D);
        EXPECT_EQ(f.get16(e + 26), 4u);
        EXPECT_EQ(calls_to(f, k0::F_060082B4).size(), w.object ? 1u : 0u);
        EXPECT_EQ(calls_to(f, game::F_060780CA).size(), w.object ? 1u : 0u);
        if (w.object) {
            // d = 0x3F - 32 = 31, e = 47 % 24 = 23, r5 odd: animation 9; facing 1 (F = 1).
            EXPECT_EQ(calls_to(f, k0::F_060082B4)[0].r[4], 30u);
            // 31 * 256 * 0x100 is 0x1F0000, taken from TB_X since facing 1 makes F positive. The
            // height drops by 23 * 256 * 0x100 = 0x170000 in the same way.
            EXPECT_EQ(gt_hex(f.get32(RQ + 4)), gt_hex(TB_X - 0x100u * 31u * 256u));
            EXPECT_EQ(gt_hex(f.get32(RQ + 8)), gt_hex(TB_H - 0x100u * 23u * 256u));
            EXPECT_EQ(f.get32(RQ + 12), TB_D);
            EXPECT_EQ(f.get16(RQ + 42), 0x00F0u);
            EXPECT_EQ(f.get8(RQ + 52), 9u);
            EXPECT_EQ(f.get8(RQ + 54), 0u);
            EXPECT_EQ(f.get16(RQ + 50), 0x1850u);
            EXPECT_EQ(f.get8(RQ + 55), 1u);
            EXPECT_EQ(f.get16(RQ + 46), 41u);
            EXPECT_EQ(f.get32(RQ + 16), 0x66666666u);  // the speeds are left as found
        }
        // Cel 0 never allocates a record itself. That belongs to cel 1.
        EXPECT_TRUE(calls_to(f, k0::F_06009478).empty());
    }
}

// The child is made only in cel 1 at tick 0. The end byte is handled first: it moves the state
// from 1 to 2 and skips the cel's work, so even cel 0 takes no draws.
TEST(St043BeamKindModes, Mode17ChildAndEnd) {
    struct row {
        const char *name;
        uint8_t cel, end;
        uint16_t tick;
        bool free, child;
    };
    const row rows[] = {
        {"cel 1 tick 0", 1, 0, 0, true, true},
        {"no free records", 1, 0, 0, false, false},
        {"cel 1 tick 2", 1, 0, 2, true, false},
        {"cel 2", 2, 0, 0, true, false},
        {"end in cel 0: only the state", 0, 1, 0, true, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st043_module);
        burst_rig(f, w.cel, w.tick, {}, w.free ? std::vector<uint32_t>{TB_C1} : std::vector<uint32_t>{});
        f.put16(TB_A + act::STATE, 1);
        f.put8(TB_A + act::ANIM_END, w.end);
        f.run(st043::F_060A4980);
        EXPECT_EQ(f.get16(TB_A + act::STATE), w.end ? 2u : 1u);
        if (w.end || w.tick || w.cel != 1) {
            // An empty log also proves that no random number was drawn, which would have shifted
            // the sequence for later users.
            EXPECT_TRUE(f.calls.empty()) << tb_names(f.calls);
        }
        if (w.cel == 1 && !w.tick && !w.end) {
            const auto alloc = calls_to(f, k0::F_06009478);
            ASSERT_EQ(alloc.size(), 1u);
            EXPECT_EQ(calls_to(f, k0::F_060094F4)[0].r[4], 320u);
            EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(game::F_0607B5EA));
        }
        const auto sound = calls_to(f, k0::F_060082B4);
        // The sound follows a successful allocation, so a failed one stays silent.
        EXPECT_EQ(sound.size(), w.child ? 1u : 0u);
        if (!w.child) continue;
        EXPECT_EQ(sound[0].r[4], 24u);
        tb_expect_blocks(f, TB_C1);
        const uint32_t p = TB_C1;
        EXPECT_EQ(f.get8(p + 186), 1u);
        EXPECT_EQ(f.get8(p + 86), 12u);
        EXPECT_EQ(f.get8(p + 263), 44u);
        EXPECT_EQ(f.get16(p + 160), 0x1840u);
        EXPECT_EQ(f.get32(p + 124), TB_X);
        EXPECT_EQ(f.get32(p + 128), TB_H);
        EXPECT_EQ(f.get32(p + 132), TB_D);
        for (uint32_t off : {136u, 140u, 144u, 148u, 152u}) EXPECT_EQ(f.get32(p + off), 0u) << off;
        // The scale in different units: 0xF0 is 240, and 240 * 16 / 256 = 15.
        EXPECT_EQ(f.get32(p + 156), 0x00F0u * 16u / 256u);
        EXPECT_EQ(f.get16(p + 182), 64u);
        EXPECT_EQ(f.get8(p + 187), 1u);
        EXPECT_EQ(f.get16(p + 174), 41u);
        EXPECT_EQ(f.get16(p + 164), 0x00F0u);
        EXPECT_EQ(f.get8(p + 259), 0x21u);
        EXPECT_EQ(f.get8(p + 261), 0xFEu);
        // The child keeps the actor's address at +8, the same place where the spawner stores
        // request +0.
        EXPECT_EQ(f.get32(p + 8), TB_A);
        const auto stats = calls_to(f, game::F_0606F434);
        ASSERT_EQ(stats.size(), 1u);
        EXPECT_EQ(stats[0].r[4], TB_A);
        EXPECT_EQ(stats[0].r[5], TB_C1);
    }
}

// The scale must be read as signed and divided, not shifted. Read as unsigned, 0xFFF1 would give
// 65521 * 16 / 256 = 4095, and an arithmetic shift right by 8 would give -1.
TEST(St043BeamKindModes, Mode17NegativeScaleRoundsTowardZero) {
    guest_fixture f(&st043_module);
    burst_rig(f, 1, 0, {});
    f.put16(TB_A + act::SCALE, 0xFFF1);  // -15: -240 / 256 is 0, not -1
    f.run(st043::F_060A4980);
    EXPECT_EQ(gt_hex(f.get32(TB_C1 + 156)), gt_hex(0u));
}

}  // namespace
