// Kind C's two burst moves: the burst steps' pairs on their first tick only, the description's common
// fields every frame, nothing at the animation's end but the ending action.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

// In 16.16 fixed point the actor stands at X 64.0 and height 32.0.
constexpr uint32_t ACTOR = 0x060C1000u, D = game::SPAWN_REQUEST, X = 0x00400000u, H = 0x00200000u;
constexpr uint32_t FAN = 0x0609ED22u, PAIR = 0x0609F06Eu;

// A row gives the animation step, the end flag and the frame timer, which together decide between
// a pair of objects, the common fields alone, and the ending action.
struct burst_case {
    const char *name;
    uint32_t entry;
    uint8_t step, end;
    uint16_t timer;
    std::vector<uint32_t> want;                 // the calls
    std::vector<std::vector<uint32_t>> spawns;  // X and height of each object
    bool common;                                // the common fields written
};

TEST(St222KindCBursts, Frames) {
    using namespace game;
    const uint32_t S = st222::F_060A18BE;
    // Offsets are 16.16: 0x180000 is 24.0, 0x300000 is 48.0, and 0x78000 and 0x7C000 are 7.5 and
    // 7.75 taken from the height. The pair needs both a burst step and a timer of 0, so step 4
    // with a timer of 1 writes only the fields.
    const burst_case cases[] = {
        {"first move, step 4's first tick: 24.0 and 48.0 ahead",
         FAN,
         4,
         0,
         0,
         {S, S},
         {{X + 0x180000u, H - 0x78000u}, {X + 0x300000u, H - 0x7C000u}},
         true},
        {"first move, step 10",
         FAN,
         10,
         0,
         0,
         {S, S},
         {{X + 0x180000u, H - 0x78000u}, {X + 0x300000u, H - 0x7C000u}},
         true},
        {"first move, step 2: the fields only", FAN, 2, 0, 0, {}, {}, true},
        {"first move, step 5", FAN, 5, 0, 0, {}, {}, true},
        {"first move, step 4's second tick", FAN, 4, 0, 1, {}, {}, true},
        {"first move at the end, even on a burst tick", FAN, 4, 1, 0, {F_0606AA00}, {}, false},
        {"second move, step 2: 4.0 behind and 24.0 ahead",
         PAIR,
         2,
         0,
         0,
         {S, S},
         {{X - 0x40000u, H - 0x30000u}, {X + 0x180000u, H - 0x30000u}},
         true},
        {"second move, step 10", PAIR, 10, 0, 0, {}, {}, true},
        {"second move, step 12", PAIR, 12, 0, 0, {}, {}, true},
        {"second move at the end", PAIR, 8, 1, 0, {F_0606AA36}, {}, false},
    };
    for (const burst_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&st222_module);
        f.fill(ACTOR, ACTOR + 440, 0);
        // The pattern marks unwritten fields, which the checks for no spawn and for the
        // animation's end rely on.
        f.fill(D, D + 56, 0xEE);
        f.put32(ACTOR + act::X, X);
        f.put32(ACTOR + act::HEIGHT, H);
        f.put32(ACTOR + act::DEPTH, 0x00030000u);
        f.put16(ACTOR + act::SCALE, 0x80);
        f.put16(ACTOR + act::SCALE_X, 0x100);
        f.put16(ACTOR + act::SCALE_Y, 0x20);
        f.put16(ACTOR + act::BASE_COLOUR, 3);
        f.put16(ACTOR + act::DEPTH_BIAS, 5);
        f.put8(ACTOR + act::FRAME, k.step);
        f.put8(ACTOR + act::ANIM_END, k.end);
        f.put16(ACTOR + act::FRAME_TIMER, k.timer);
        std::vector<std::vector<uint32_t>> spawns;
        // Position is recorded during the call, since both objects of a pair are described in the
        // same request and the second replaces the first.
        f.stub(S, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], D);
            EXPECT_EQ(f.get16(D + 44), 255u);
            spawns.push_back({f.get32(D + 4), f.get32(D + 8)});
            // The routine must load the request's address into R4 again before the second spawn,
            // or the check at the top of this stub fails.
            c.r[4] = 0;  // the service leaves R4 changed
        });
        for (uint32_t a : {F_0606AA00, F_0606AA36}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], ACTOR); });
        f.c.r[4] = ACTOR;
        f.run(k.entry);
        std::vector<uint32_t> calls;
        for (const call_rec &r : f.calls) calls.push_back(r.addr);
        EXPECT_EQ(calls, k.want);
        EXPECT_EQ(spawns, k.spawns);
        // Without a spawn the position stays unwritten, even on frames where the common fields are
        // filled in.
        if (k.spawns.empty()) {
            EXPECT_EQ(f.get32(D + 4), 0xEEEEEEEEu);
        }
        EXPECT_EQ(f.get8(D + 54), 0xEEu) << "never written";
        // At the animation's end the request is left alone altogether, so the field checks below
        // do not apply.
        if (!k.common) {
            EXPECT_EQ(f.get32(D + 0), 0xEEEEEEEEu);
            continue;
        }
        EXPECT_EQ(f.get32(D + 0), ACTOR);
        EXPECT_EQ(f.get32(D + 12), 0x00030000u);
        // The six longwords from +16 to +36 are cleared each time the common fields are written.
        for (uint32_t off : {16u, 20u, 24u, 28u, 32u, 36u}) EXPECT_EQ(f.get32(D + off), 0u) << off;
        EXPECT_EQ(f.get16(D + 42), 0x80u);
        EXPECT_EQ(f.get8(D + 52), 254u);
        // The base colour of 3 is combined with 0x1810.
        EXPECT_EQ(gt_hex(f.get16(D + 50)), "00001813");
        EXPECT_EQ(f.get8(D + 55), 0u);
        EXPECT_EQ(f.get16(D + 46), 5u);
    }
}

}  // namespace
