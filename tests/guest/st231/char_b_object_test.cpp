// The afterimage of character B's teleport: its spawn from the description, its set-up on the first
// frame that is not frozen, the animation with the screen test, and the release.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st231/st231.h"
#include "st231_rig.h"

namespace {

// OBJ is the block the allocator stub hands out, and D is the spawn request the description is
// written to. Offsets such as OBJ + 187 and D + 55 are byte offsets from these two addresses.
constexpr uint32_t OBJ = 0x060C4000, D = game::SPAWN_REQUEST;

struct object_fixture {
    guest_fixture f{&st231_module};
    object_fixture() {
        st231_runtime(f);
        // Each of these callees is stubbed, so a run leaves an ordered record of calls instead of
        // their effects. A test that needs an effect, such as the position from F_0606D2BC, stubs
        // the address again with a lambda.
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606D6DE,
              game::F_0606D66E, game::F_0606D2BC, k0::F_06005C04, k0::F_0600F0A8, k0::F_060093FA})
            f.stub(a);
        // The same 2 is expected in r6 of the allocation call in the spawn test, so the two values
        // have to change together.
        f.stub_ret(k0::F_060094F4, 2);
        // Clearing the object makes a field that a row doesn't set start at zero, which the state
        // rows rely on for their unchanged values.
        f.fill(OBJ, OBJ + 212, 0);
        f.put8(k0::STORY_PAUSE, 0);
    }
    // Keeps call order and drops only F_0601B6A0, the division helper, so that a row lists just
    // the calls that show which path was taken.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_0601B6A0) v.push_back(r.addr);
        return v;
    }
};

TEST(St231CharBObject, SpawnCopiesTheDescription) {
    // The second pass makes the allocation return 0: the routine must then return 0 and stop
    // before it touches any object.
    for (uint32_t got : {OBJ, 0u}) {
        SCOPED_TRACE(gt_hex(got));
        object_fixture t;
        t.f.stub_ret(k0::F_06009478, got);
        // The four bytes of each word all hold k + 1, so a copied value shows which word it came
        // from: D + 4 holds 0x05050505 and D + 52 holds 0x35353535.
        for (uint32_t k = 0; k < 56; k += 4) t.f.put32(D + k, 0x01010101u * (k + 1));
        t.f.c.r[4] = D;
        t.f.run(st231::F_0609B2F6);
        EXPECT_EQ(gt_hex(t.f.c.r[0]), gt_hex(got));
        const call_rec &alloc = t.f.calls.at(1);
        // Folds two arguments into one comparison: 176 and 528 give 176528.
        EXPECT_EQ(alloc.r[4] * 1000 + alloc.r[5], 176u * 1000 + 528);
        EXPECT_EQ(alloc.r[6], 2u);
        // The last argument is the address of the object's own routine, the one the state test
        // runs as F_0609B134.
        EXPECT_EQ(gt_hex(alloc.r[7]), "0609B134");
        // Two calls happen whatever the result; the other four follow only when an object was
        // obtained.
        EXPECT_EQ(t.f.calls.size(), got ? 6u : 2u);
        if (got) {
            EXPECT_EQ(t.f.get16(OBJ + 160), t.f.get16(D + 50));
            EXPECT_EQ(t.f.get32(OBJ + 124), t.f.get32(D + 4));
            EXPECT_EQ(t.f.get32(OBJ + 156), t.f.get32(D + 36));
            EXPECT_EQ(t.f.get8(OBJ + 86), t.f.get8(D + 52));
            EXPECT_EQ(t.f.get8(OBJ + 196), t.f.get8(D + 54));
            EXPECT_EQ(t.f.get8(OBJ + 187), t.f.get8(D + 55));
            EXPECT_EQ(t.f.get16(OBJ + 176), t.f.get16(D + 44));
            EXPECT_EQ(t.f.get16(OBJ + 174), t.f.get16(D + 46));
            EXPECT_EQ(t.f.get32(OBJ + 8), t.f.get32(D + 0));
        }
    }
}

TEST(St231CharBObject, StatesSetUpRunAndRelease) {
    struct row {
        const char *name;
        uint16_t state;
        uint8_t pause, end, facing;
        // Screen position, signed because the bounds reach below zero. The rows place -64 and 384
        // outside in X and 480 outside in Y, while Y = -63 is still drawn.
        int16_t x, y;
        std::vector<uint32_t> calls;  // besides the divisions
        uint16_t state_after;
    };
    const uint32_t INIT = k0::F_06005C04, TICK = game::F_0606D66E, LOAD = game::F_0606D6DE,
                   PLACE = game::F_0606D2BC, DRAW = k0::F_0600F0A8, FREE = k0::F_060093FA;
    const row rows[] = {
        {"set-up frozen: waits", 0, 1, 0, 0, 100, 100, {}, 0},
        {"set-up, then the first step drawn", 0, 0, 0, 0, 100, 100, {INIT, TICK, LOAD, PLACE, DRAW}, 1},
        {"frozen: no tick, still drawn", 1, 1, 0, 0, 100, 100, {LOAD, PLACE, DRAW}, 1},
        {"the end: state 3, not drawn", 1, 0, 1, 0, 100, 100, {TICK}, 3},
        {"X at the left bound: not drawn", 1, 0, 0, 0, -64, 100, {TICK, LOAD, PLACE}, 1},
        {"X at the right bound: not drawn", 1, 0, 0, 0, 384, 100, {TICK, LOAD, PLACE}, 1},
        {"Y at 480: not drawn", 1, 0, 0, 0, 100, 480, {TICK, LOAD, PLACE}, 1},
        {"Y just inside the top", 1, 0, 0, 1, 100, -63, {TICK, LOAD, PLACE, DRAW}, 1},
        {"state 2 goes on to 3", 2, 0, 0, 0, 0, 0, {}, 3},
        {"state 3: the last draw and the release", 3, 0, 0, 0, 0, 0, {DRAW, FREE}, 3},
        {"state 4 idles", 4, 0, 0, 0, 0, 0, {}, 4},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        object_fixture t;
        t.f.put16(OBJ + 2, w.state);
        t.f.put8(k0::STORY_PAUSE, w.pause);
        t.f.put8(OBJ + 187, w.facing);
        t.f.put16(OBJ + 164, 0x80);
        t.f.put16(OBJ + 170, 256);
        t.f.put16(OBJ + 172, 256);
        // A nonzero start value, so that the clearing of this field in state 3 can be seen.
        t.f.put16(OBJ + 24, 7);
        t.f.put16(OBJ + 160, 0x321);
        // The end flag appears only once the tick has run, so the end row must read it after TICK
        // and leave for state 3 before LOAD.
        t.f.stub(game::F_0606D66E, [&](sh2_ctx &) { t.f.put8(OBJ + 88, w.end); });
        t.f.stub(game::F_0606D2BC, [&](sh2_ctx &) {
            t.f.put16(OBJ + 28, (uint16_t)w.x);
            t.f.put16(OBJ + 30, (uint16_t)w.y);
        });
        t.f.put32(0x060956C4, 0x11111111);
        t.f.put32(0x060956C8, 0x22222222);
        t.f.put32(0x060956CC, 0x33333333);
        t.f.c.r[4] = OBJ;
        t.f.run(st231::F_0609B134);
        EXPECT_EQ(t.called(), w.calls);
        EXPECT_EQ(t.f.get16(OBJ + 2), w.state_after);
        // The frozen set-up row is left out because it must stay in state 0 without doing this
        // work.
        if (w.state == 0 && w.pause == 0) {
            EXPECT_EQ(gt_hex(t.f.get32(OBJ + 56)), "11111111");
            EXPECT_EQ(gt_hex(t.f.get32(OBJ + 76)), "22222222");
            EXPECT_EQ(gt_hex(t.f.get32(OBJ + 100)), "33333333");
            EXPECT_EQ(t.f.get16(OBJ + 18), 1u);
            EXPECT_EQ(t.f.get8(OBJ + 92), 8u);
        }
        // Holds for the frozen and off-screen rows too: these fields are refreshed even when the
        // tick or the draw is skipped.
        if (w.state == 1 && w.end == 0) {
            EXPECT_EQ(t.f.get16(OBJ + 166), 128u);
            EXPECT_EQ(t.f.get16(OBJ + 50), 0x321u);
            EXPECT_EQ(t.f.get16(OBJ + 38), w.facing ? 0x400u : 0u);
        }
        if (w.state == 3) {
            EXPECT_EQ(t.f.get16(OBJ + 24), 0u);
        }
    }
    // 0609B138: entered with R14 pushed and R14 = the object.
    object_fixture t;
    t.f.put16(OBJ + 2, 2);
    // This entry lies four bytes past the normal one, so the test makes the push itself. The
    // routine still pops R14 on its way out, which is why the stack must end at top + 4.
    t.f.push_arg(t.f.c.r[14]);
    const uint32_t top = t.f.c.r[15];
    t.f.c.r[14] = OBJ;
    t.f.run_raw(0x0609B138);
    EXPECT_EQ(t.f.get16(OBJ + 2), 3u);
    EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(top + 4));
}

}  // namespace
