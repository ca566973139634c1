// The characters' burst moves: the burst pair in front at the first tick of frame 1, the end with the
// animation, and the jump shot's flight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/game.h"
#include "guest/st043/st043.h"
#include "st043_rig.h"

namespace {

// Runs the burst routines for a single tick on a prepared character record and checks the objects
// they request, the handlers they call and the character's new state. The two spawners share one
// request block, so burst_run's stubs copy its fields at the moment of each call, before the
// second object overwrites the first. Calls are compared as ordered lists, so the sequence matters
// as well as the set.
constexpr uint32_t A = 0x060C6000u;  // the character
constexpr uint32_t X0 = 0x01000000u, H0 = 0x00800000u, D0 = 0x00100000u;

struct burst_obj {
    uint32_t fn, x, h, d, action, order, scale, colour, facing;
    // Field-by-field equality lets whole lists of objects be compared at once, and the stream
    // operator below makes a mismatch readable.
    bool operator==(const burst_obj &) const = default;
};
std::ostream &operator<<(std::ostream &o, const burst_obj &s) {
    return o << "{" << gt_hex(s.fn) << " x " << gt_hex(s.x) << " h " << gt_hex(s.h) << " d " << gt_hex(s.d)
             << " a " << s.action << " o " << s.order << " s " << s.scale << " c " << s.colour << " f "
             << s.facing << "}";
}

struct burst_run {
    guest_fixture f{&st043_module};
    std::vector<burst_obj> objects;
    explicit burst_run(uint8_t facing) {
        f.fill(A, A + 440, 0);
        // Marks the request block so that fields the routine does not write can be told from
        // fields it sets to 0.
        f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xCC);
        f.put8(A + act::FACING, facing);
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, H0);
        f.put32(A + act::DEPTH, D0);
        // Heights grow downward, so this floor is below the starting height H0 and the character
        // begins in the air.
        f.put32(A + act::FLOOR, 0x01000000u);
        f.put16(A + act::SCALE, 0x80);
        f.put16(A + act::DEPTH_BIAS, 5);
        for (uint32_t fn : {game::F_06077FFC, game::F_060780CA})
            f.stub(fn, [this, fn](sh2_ctx &) {
                const uint32_t s = game::SPAWN_REQUEST;
                objects.push_back({fn, f.get32(s + 4), f.get32(s + 8), f.get32(s + 12), f.get8(s + 52),
                                   f.get16(s + 46), f.get16(s + 42), f.get16(s + 50), f.get8(s + 55)});
            });
        for (uint32_t fn : {game::F_0606AA00, game::F_0606AA36, game::F_0606ACC0, game::F_0606ABD6})
            f.stub(fn);
    }
    // Sets the animation state that decides what the tick does, then runs one routine. The call
    // list is not cleared here; the tests tick once per burst_run.
    void tick(uint32_t addr, uint8_t frame, int16_t timer, uint8_t end) {
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
        f.put8(A + act::ANIM_END, end);
        f.c.r[4] = A;
        f.run(addr);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

TEST(St043Burst, PairInFrontAtFrameOne) {
    struct row {
        const char *name;
        uint32_t addr;
        uint8_t facing;
        uint32_t ahead, up;  // at unit scale
    };
    const row rows[] = {
        {"B9BA facing 0", 0x0609B9BA, 0, 0x3800, 0x4400},
        {"B9BA facing 1", 0x0609B9BA, 1, 0x3800, 0x4400},
        {"BD2A facing 1", 0x0609BD2A, 1, 0x4800, 0x3000},
        {"BD2A facing 2: dir 3", 0x0609BD2A, 2, 0x4800, 0x3000},
        {"jump shot facing 0", 0x0609BE2C, 0, 0x3000, 0x3C00},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        burst_run r(w.facing);
        r.tick(w.addr, 1, 0, 0);
        // The arithmetic is unsigned and wraps. Facing 0 gives FFFFFFFF, which acts as -1 and
        // moves X up; facing 1 gives 1; facing 2 gives 3 and triples the offset. For 0x4800 that
        // is 3 * 0x240000, so X is 01000000 - 006C0000 = 00940000.
        const uint32_t dir = 2u * w.facing - 1u;
        const uint32_t x = X0 - dir * 0x80 * w.ahead, h = H0 - 0x80 * w.up;
        const std::vector<burst_obj> want = {{game::F_06077FFC, x, h, D0, 17, 4, 0x80, 0x1850, w.facing},
                                             {game::F_060780CA, x, h, D0, 5, 5, 0x80, 0x1850, w.facing}};
        EXPECT_EQ(r.objects, want);
        const uint32_t s = game::SPAWN_REQUEST;
        for (uint32_t off : {16u, 20u, 24u, 28u, 32u, 36u}) EXPECT_EQ(r.f.get32(s + off), 0u);
        EXPECT_EQ(r.f.get8(s + 54), 0);
        // The owner word and the halfword at 40 keep the fill, so the routine must not write them.
        EXPECT_EQ(r.f.get32(s + 0), 0xCCCCCCCCu);
        EXPECT_EQ(r.f.get16(s + 40), 0xCCCC);
    }
}

TEST(St043Burst, EndAndQuietTicks) {
    struct row {
        const char *name;
        uint32_t addr;
        uint8_t frame, end;
        int16_t timer;
        std::vector<uint32_t> calls;
    };
    // The first row meets the burst condition too, but the end flag wins and no objects are made.
    // The last two miss it by one, in the timer and in the frame.
    const row rows[] = {
        {"B9BA ended on the burst tick: standing only", 0x0609B9BA, 1, 1, 0, {game::F_0606AA00}},
        {"BD2A ended: action 18", 0x0609BD2A, 0, 1, 3, {game::F_0606AA36}},
        {"B9BA frame 1 timer 1", 0x0609B9BA, 1, 0, 1, {}},
        {"BD2A frame 2 timer 0", 0x0609BD2A, 2, 0, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        burst_run r(0);
        r.tick(w.addr, w.frame, w.timer, w.end);
        EXPECT_EQ(r.called(), w.calls);
        if (!r.f.calls.empty()) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
    }
}

TEST(St043JumpShot, FiresWhenEndedAndFlies) {
    struct row {
        const char *name;
        uint8_t action, jumps;
        uint16_t pressed;
        uint32_t height, vh;
        std::vector<uint32_t> calls;
        uint32_t height_after, ah_after;
    };
    const uint32_t F1 = game::F_06077FFC, F2 = game::F_060780CA;
    // Acceleration is added to the speed first, then the speed to the height: FFFF0000 + 0x1000 is
    // -0xF000, so the character rises by 0xF000. Once the new speed is above 0 the acceleration
    // becomes 0x4000; a speed of exactly 0 keeps 0x1000. Reaching the floor exactly counts as
    // landing, and going 0x1000 past it is set back. The air jump needs both the button and a jump
    // left, as the first row shows with none.
    const row rows[] = {
        {"airborne, rising", 30, 0, 0x10, H0, 0xFFFF0000u, {F1, F2}, H0 - 0xF000, 0x1000},
        {"speed reaching 0 keeps the acceleration", 30, 0, 0, H0, 0xFFFFF000u, {F1, F2}, H0, 0x1000},
        {"air jump", 30, 1, 0x10, H0, 0, {F1, F2, game::F_0606ABD6}, H0 + 0x1000, 0x4000},
        {"floor reached exactly, action 60",
         60,
         0,
         0,
         0x01000000u - 0x1000,
         0,
         {F1, F2, game::F_0606AA00},
         0x01000000u,
         0x4000},
        {"landing, action 61", 61, 0, 0, 0x01000000u, 0, {F1, F2, game::F_0606ACC0}, 0x01000000u, 0x4000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        burst_run r(1);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::AIR_JUMPS, w.jumps);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put32(A + act::HEIGHT, w.height);
        r.f.put32(A + act::VX, 0x10000);
        r.f.put32(A + act::VHEIGHT, w.vh);
        r.f.put32(A + act::AHEIGHT, 0x1000);
        r.tick(0x0609BE2C, 1, 0, 1);  // the end flag does not end the jump shot
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(X0 - 0x10000));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(w.ah_after));
        // Both landing rows reach the floor, but RERUN and CHECKS are set just for action 60;
        // action 61 goes to a different handler and leaves them 0.
        const bool stood = w.action == 60;
        EXPECT_EQ(r.f.get8(A + act::RERUN), stood ? 1u : 0u);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), stood ? 7u : 0u);
    }
}

}  // namespace
