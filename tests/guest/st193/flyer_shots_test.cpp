// The flying fighter's single shot, spray and ground shot: when each fires, the shot's fields, the
// sounds and effects, and each mode's end.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st193/module.h"
#include "guest/st193/st193.h"
#include "harness/guest_fixture.h"

namespace {

// Runs one tick of each of the three shot routines and checks the calls in order, the record
// filled in at O and the spawn request. The rig prepares the actor, stubs the routines that are
// called, and lets a row choose the frame, the tick, the end flag and whether a free record
// exists. The tests then compare the filtered call list first and look at the fields only when a
// shot was made. The stubbed sine and cosine return values that reveal the angle, so expected
// speeds can be worked out by hand.
constexpr uint32_t A = 0x060C1000u, O = 0x060C4000u;

// A facing-0 actor of scale 1.0 (+166 = +168 = 0x100) at (0x1000000, 0x800000, 0x30000).
struct rig {
    guest_fixture f{&st193_module};
    // The actor is cleared, but the record at O and the spawn request are filled with 0x55 and
    // 0x77. A zero found there later must have been written, and a field that still shows the
    // pattern was left alone. Tests may overwrite actor fields after this constructor and before
    // the run.
    rig(uint8_t frame, uint16_t tick, uint8_t end, bool room) {
        f.fill(A, A + 440, 0);
        f.fill(O, O + 320, 0x55);
        f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0x77);
        for (uint32_t s :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              k0::F_060082B4, game::F_06077FFC, game::F_0606AA00, st193::F_0609E888})
            f.stub(s);
        f.stub(game::F_0606F434, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });  // R4 is the caller's to set again
        // Divides R1 by R0 as signed numbers, cutting toward zero, and gives 0 for a zero divisor,
        // which would otherwise stop the host program.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        // The remainder has no such guard, so the divisor in R0 must not be 0.
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        // Not a real sine: sine and cosine are linear in the angle, so a wrong angle shows up
        // directly in the speeds.
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = 0x100u + c.r[4]; });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0x2000u - c.r[4]; });
        f.stub_ret(k0::F_060094F4, 3);
        // A result of 0 means that no record is free. The routines must then skip the shot instead
        // of writing through a null address.
        f.stub_ret(k0::F_06009478, room ? O : 0);
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, tick);
        f.put8(A + act::ANIM_END, end);
        f.put32(A + act::X, 0x1000000);
        f.put32(A + act::HEIGHT, 0x800000);
        f.put32(A + act::DEPTH, 0x30000);
        f.put32(A + act::VX, 0x28000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 0x21);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 4);
        f.c.r[4] = A;
    }
    // Drops the arithmetic helpers and F_06012336, so that the rows list only the calls whose
    // order matters.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls)
            if (k.addr != k0::F_0601B6A0 && k.addr != k0::F_0601B7A4 && k.addr != k0::F_06009764 &&
                k.addr != k0::F_06009772 && k.addr != k0::F_06012336)
                v.push_back(k.addr);
        return v;
    }
    // Gives R4 of the first matching call, or 0xFFFFFFFF when there was none, so a missing call
    // fails the comparison instead of passing as 0.
    uint32_t r4_of(uint32_t addr) const {
        for (auto &k : f.calls)
            if (k.addr == addr) return k.r[4];
        return 0xFFFFFFFFu;
    }
};

// The calls that get a record and set it up, in order. With no free record the list stops after
// the first two.
const std::vector<uint32_t> MADE = {k0::F_060094F4,   k0::F_06009478,   game::F_0606CCFC, game::F_0606CD04,
                                    game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8};
std::vector<uint32_t> plus(std::vector<uint32_t> v, std::initializer_list<uint32_t> more) {
    v.insert(v.end(), more);
    return v;
}

// The shot needs both frame 2 and tick 0, and the end test comes before it: with the end flag set
// on that very tick the flight is the only call.
TEST(St193FlyerShots, SingleShot) {
    struct row {
        const char *name;
        uint8_t frame, end;
        uint16_t tick;
        bool room;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"frame 2, tick 0: the shot, sound 29 and the flash", 2, 0, 0, true,
         plus(MADE, {game::F_0606F434, k0::F_060082B4, game::F_06077FFC})},
        {"no free records: nothing", 2, 0, 0, false, {k0::F_060094F4, k0::F_06009478}},
        {"frame 2, tick 1: nothing", 2, 0, 1, true, {}},
        {"the end comes first", 2, 1, 0, true, {st193::F_0609E888}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig k(w.frame, w.tick, w.end, w.room);
        // The one random word gives the angle: 0x12345 & 0x3F is 5, and 5 | 0x140 is 0x145. The
        // mask keeps the angle between 0x140 and 0x17F whatever is drawn.
        k.f.random_script({0x12345});
        k.f.run(0x0609EB22u);
        EXPECT_EQ(k.called(), w.calls);
        // Rows with fewer than three calls made no shot, so the record has nothing to check.
        if (w.calls.size() < 3) continue;
        const uint32_t a = (0x12345u & 0x3Fu) | 0x140u;  // 0x145
        EXPECT_EQ(k.r4_of(k0::F_06009764), a);
        EXPECT_EQ(k.r4_of(k0::F_060082B4), 29u);
        EXPECT_EQ(k.r4_of(game::F_06077FFC), game::SPAWN_REQUEST);
        EXPECT_EQ(gt_hex(k.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the flash by a tail jump";
        EXPECT_EQ(k.f.get8(O + 186), 1u);
        EXPECT_EQ(k.f.get8(O + 86), 7u);
        EXPECT_EQ(k.f.get8(O + 263), 4u);
        EXPECT_EQ(k.f.get16(O + 160), 96u);
        EXPECT_EQ(gt_hex(k.f.get32(O + 124)), "01140000") << "20.0 ahead";
        // 56.0 above the actor, as 0x800000 - 0x380000 is 0x480000.
        EXPECT_EQ(gt_hex(k.f.get32(O + 128)), "00480000");
        // With the angle 0x145 the sine stub gives 0x245, and 0x245 * 32 is 0x48A0. The vertical
        // speed below is negated because up is negative.
        EXPECT_EQ(gt_hex(k.f.get32(O + 136)), gt_hex((0x100u + a) * 32u));
        EXPECT_EQ(gt_hex(k.f.get32(O + 140)), gt_hex(0u - (0x2000u - a) * 32u));
        for (uint32_t off : {144u, 148u, 152u, 156u}) EXPECT_EQ(k.f.get32(O + off), 0u) << off;
        // One more than the actor's bias of 0x21; the flash request gets the same value.
        EXPECT_EQ(k.f.get16(O + 174), 0x22u);
        EXPECT_EQ(k.f.get16(O + 164), 0x100u);
        EXPECT_EQ(k.f.get16(O + 182), 64u);
        EXPECT_EQ(gt_hex(k.f.get32(O + 8)), gt_hex(A));
        const uint32_t q = game::SPAWN_REQUEST;
        EXPECT_EQ(gt_hex(k.f.get32(q + 4)), "01140000");
        EXPECT_EQ(gt_hex(k.f.get32(q + 8)), "00480000");
        for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(k.f.get32(q + off), 0u) << off;
        EXPECT_EQ(k.f.get16(q + 42), 0x100u);
        EXPECT_EQ(k.f.get16(q + 46), 0x22u);
        EXPECT_EQ(k.f.get16(q + 50), 0x1860u);
        EXPECT_EQ(k.f.get8(q + 52), 16u);
        EXPECT_EQ(k.f.get32(q + 0), 0x77777777u) << "+0, +40 and +48 kept";
        EXPECT_EQ(k.f.get16(q + 40), 0x7777u);
        EXPECT_EQ(k.f.get16(q + 48), 0x7777u);
    }
}

// Frame 6 fires on the ticks divisible by four that are tried here (0, 4 and 8) and not on tick 2.
// Unlike the single shot, the end test runs after firing, so the last tick can both shoot and hand
// over to the flight.
TEST(St193FlyerShots, Spray) {
    struct row {
        const char *name;
        uint8_t frame, end, facing;
        // The sweep is kept in MODE_TIMER and grows by 0x20 on a firing tick, from 0x40 to 0x60.
        // It grows even when no record is free, so a lost shot does not hold the pattern back.
        uint16_t tick, sweep;
        bool room;
        std::vector<uint32_t> calls;
        uint16_t sweep_after;
    };
    // The sound comes before the setup calls here, but only after a record was found; F_0606F434
    // is last.
    const std::vector<uint32_t> FIRE = {k0::F_060094F4,   k0::F_06009478,   k0::F_060082B4,
                                        game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                                        game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434};
    const row rows[] = {
        {"frame 6, tick 4: a shot, the sweep", 6, 0, 0, 4, 0x40, true, FIRE, 0x60},
        {"facing 1: the mirrored angle", 6, 0, 1, 0, 0x40, true, FIRE, 0x60},
        {"tick 2: nothing", 6, 0, 0, 2, 0x40, true, {}, 0x40},
        {"no free records: no sound, still the sweep",
         6,
         0,
         0,
         8,
         0x40,
         false,
         {k0::F_060094F4, k0::F_06009478},
         0x60},
        {"the last tick fires and ends", 6, 1, 0, 0, 0, true, plus(FIRE, {st193::F_0609E888}), 0x20},
        {"frame 5: only the end test", 5, 1, 0, 0, 0, true, {st193::F_0609E888}, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig k(w.frame, w.tick, w.end, w.room);
        k.f.put8(A + act::FACING, w.facing);
        k.f.put16(A + act::MODE_TIMER, w.sweep);
        k.f.run(0x0609ED44u);
        EXPECT_EQ(k.called(), w.calls);
        EXPECT_EQ(k.f.get16(A + act::MODE_TIMER), w.sweep_after);
        if (w.end) {
            EXPECT_EQ(gt_hex(k.f.calls.back().r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(k.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the flight by a tail jump";
        }
        if (!w.room || w.calls.size() < FIRE.size()) continue;
        // s = sine(sweep) = 0x100 + sweep; a = 384 + s / 128, mirrored for facing 1.
        const uint32_t a0 = 384u + (0x100u + w.sweep) / 128u, a = w.facing ? 1024u - a0 : a0;
        std::vector<uint32_t> angles;
        for (auto &c : k.f.calls)
            if (c.addr == k0::F_06009764) angles.push_back(c.r[4]);
        // The sine is taken twice: first of the sweep, then of the angle that it led to.
        EXPECT_EQ(angles, (std::vector<uint32_t>{w.sweep, a}));
        EXPECT_EQ(k.r4_of(k0::F_060082B4), 54u);
        const int32_t v = (int32_t)(0x100u + a) * 5120;
        // 5120 / 256 is 20, so facing 0 at angle 386 gives (256 + 386) * 20 = 12840. Facing 1 has
        // its own angle and a negated horizontal speed.
        EXPECT_EQ(gt_hex(k.f.get32(O + 136)), gt_hex((uint32_t)((w.facing ? -v : v) / 256)));
        EXPECT_EQ(gt_hex(k.f.get32(O + 140)), gt_hex((uint32_t)(-(int32_t)((0x2000u - a) * 5120u) / 256)));
        EXPECT_EQ(k.f.get8(O + 86), 1u);
        EXPECT_EQ(k.f.get8(O + 263), 10u);
        EXPECT_EQ(k.f.get16(O + 160), 0x1860u);
        EXPECT_EQ(gt_hex(k.f.get32(O + 124)), w.facing ? "00EC0000" : "01140000");
        EXPECT_EQ(k.f.get16(O + 164), 0x140u) << "scale x 320 / 256";
        EXPECT_EQ(k.f.get16(O + 174), 0x21u);
        EXPECT_EQ(k.f.get16(O + 182), 0x5555u) << "no lifetime";
        EXPECT_EQ(k.f.get32(O + 8), 0x55555555u) << "no owner";
    }
}

// As with the single shot, the end flag stops the shot, but it leads to F_0606AA00 and not to the
// flight.
TEST(St193FlyerShots, GroundShot) {
    struct row {
        const char *name;
        uint8_t frame, end;
        uint16_t tick;
        bool room;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"frame 3, tick 0: the shot and sound 34", 3, 0, 0, true,
         plus(MADE, {game::F_0606F434, k0::F_060082B4})},
        {"no free records: nothing", 3, 0, 0, false, {k0::F_060094F4, k0::F_06009478}},
        {"frame 3, tick 2: nothing", 3, 0, 2, true, {}},
        {"the end: standing", 3, 1, 0, true, {game::F_0606AA00}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig k(w.frame, w.tick, w.end, w.room);
        // A negative scale shows that the offsets and the shot's scale are computed with signed
        // numbers.
        k.f.put16(A + act::SCALE, 0xFFFD);  // -3: the shot's scale -3 + (-1)
        k.f.run(0x0609EF60u);
        EXPECT_EQ(k.called(), w.calls);
        if (w.end) {
            EXPECT_EQ(gt_hex(k.f.calls.back().r[4]), gt_hex(A));
        }
        if (w.calls.size() < MADE.size()) continue;
        EXPECT_EQ(k.r4_of(k0::F_060082B4), 34u);
        EXPECT_EQ(gt_hex(k.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the sound by a tail jump";
        EXPECT_EQ(k.f.get8(O + 86), 10u);
        EXPECT_EQ(k.f.get8(O + 263), 35u);
        EXPECT_EQ(k.f.get16(O + 160), 0x1880u);
        // The offsets follow the scale: 0x2800 ahead and 0x4400 up per unit, which is 40.0 and
        // 68.0 at scale 0x100. At -3 both change direction.
        EXPECT_EQ(gt_hex(k.f.get32(O + 124)), gt_hex(0x1000000u - 3u * 0x2800u));
        EXPECT_EQ(gt_hex(k.f.get32(O + 128)), gt_hex(0x800000u + 3u * 0x4400u));
        EXPECT_EQ(gt_hex(k.f.get32(O + 136)), "00028000");
        for (uint32_t off : {140u, 144u, 148u, 152u, 156u}) EXPECT_EQ(k.f.get32(O + off), 0u) << off;
        EXPECT_EQ(k.f.get16(O + 176), 960u);
        // 0xFFFC is -4, the actor's -3 with another -1 added.
        EXPECT_EQ(k.f.get16(O + 164), 0xFFFCu);
        EXPECT_EQ(k.f.get16(O + 182), 64u);
        EXPECT_EQ(gt_hex(k.f.get32(O + 8)), gt_hex(A));
    }
}

}  // namespace
