// The second stage kind's computer control: the control task's push chain and the move choice.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "kind_rig.h"

namespace {

constexpr uint32_t A = KIND_ACTOR;
constexpr uint32_t O = 0x060C2000u;  // the opponent
constexpr uint32_t C = 0x060C3000u;  // the control record
constexpr uint32_t TASK = 0x0609E974, CHOICE = 0x0609EA88;

TEST(St021KindBControl, Task) {
    struct {
        const char *name;
        uint16_t state, actor_state, actor_run;
        uint8_t event;
        std::vector<uint32_t> calls;
        uint16_t state_after;
    } rows[] = {
        {"an event: nothing", 16, 1, 4, 1, {}, 16},
        {"an event, the actor gone: freed all the same", 16, 3, 4, 1, {k0::F_060093FA}, 49},
        {"waiting, the actor gone: freed in the same frame", 0, 0, 0, 0, {k0::F_060093FA}, 49},
        {"set-up", 0, 1, 4, 0, {game::F_0606C5F0}, 16},
        {"running: the move choice, then the guard reaction",
         16,
         1,
         4,
         0,
         {game::F_0606C70E, game::F_0606EA28, CHOICE, game::F_0606CBF8},
         16},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_rig g;
        g.f.fill(C, C + 36, 0x99);
        g.f.put16(C + 2, r.state);
        g.f.put32(C + 8, A);
        g.f.put32(C + 12, O);
        g.f.put16(C + 24, 5);
        g.f.put16(A + 0, r.actor_run);
        g.f.put16(A + 2, r.actor_state);
        g.f.put8(k0::STORY_EVENT, r.event);
        g.stubs({game::F_0606C5F0, game::F_0606C70E, game::F_0606CBF8, k0::F_060093FA, CHOICE});
        g.f.stub_ret(game::F_0606EA28, O);
        g.f.c.r[4] = C;
        g.f.run(TASK);
        EXPECT_EQ(g.called(), r.calls);
        for (auto &k : g.f.calls) {
            if (k.addr != game::F_0606C5F0 && k.addr != game::F_0606EA28) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(C));
            }
        }
        EXPECT_EQ(g.f.get16(C + 2), r.state_after);
        if (r.state == 16 && r.state_after == 16 && !r.event) {
            EXPECT_EQ(g.f.get16(C + 24), 4u);
            EXPECT_EQ(gt_hex(g.f.get32(C + 16)), gt_hex(O));
        }
    }
}

// A on its floor at X 0x1000000 (or above it by `ah`), gauge 100 unless the row says; O placed by the row.
TEST(St021KindBControl, MoveChoice) {
    constexpr uint16_t KEEP = 0xEEEE;
    struct {
        const char *name;
        uint32_t roll;
        int32_t ox, oh, odepth, ah;
        uint8_t facing;
        int16_t gauge;
        std::vector<uint32_t> randoms;
        uint16_t held, pressed, changed;
        uint32_t flag;
        bool turns;
    } rows[] = {
        {"a failed roll", 0x100, 0x100000, 0, 0, 0, 0, 100, {}, KEEP, KEEP, KEEP, 0, false},
        {"too far in depth", 1, 0x100000, 0, 0x100001, 0, 0, 100, {}, KEEP, KEEP, KEEP, 0, false},
        {"the jump band: toward and up", 1, 0x900000, 0, 0, 0, 0, 100, {0x10}, 0x90, KEEP, KEEP, 0, false},
        {"the jump band toward -X", 1, -0x900000, 0, 0, 0, 0, 100, {0x20}, 0x50, KEEP, KEEP, 0, false},
        {"odd, close: toward + 4", 1, 0x100000, 0, 0, 0, 0, 100, {1}, 0x80, 4, KEEP, 0, true},
        {"odd, 0x400000: 0 + 1", 1, 0x400000, 0, 0, 0, 0, 100, {1}, 0, 1, KEEP, 0, true},
        {"odd, 0x500000: toward + 4", 1, -0x500000, 0, 0, 0, 0, 100, {1}, 0x40, 4, KEEP, 0, true},
        {"odd, 0x700000: slot 10 with 2 toward +X",
         1,
         0x700000,
         0,
         0,
         0,
         0,
         100,
         {1, 0x10},
         KEEP,
         KEEP,
         2,
         330,
         true},
        {"odd, 0x700000: slot 10 with 4 toward -X",
         1,
         -0x700000,
         0,
         0,
         0,
         0,
         100,
         {1, 0x10},
         KEEP,
         KEEP,
         4,
         330,
         true},
        {"odd, the gauge: slot 16", 1, 0x700000, 0, 0, 0, 0, 100, {1, 1, 8}, KEEP, KEEP, 0x1000, 354, false},
        {"odd, the gauge facing -X: slot 17",
         1,
         0x700000,
         0,
         0,
         0,
         1,
         100,
         {1, 1, 8},
         KEEP,
         KEEP,
         0x1000,
         358,
         false},
        {"odd, a gauge of 64 is not enough", 1, 0x700000, 0, 0, 0, 0, 64, {1, 1}, KEEP, KEEP, KEEP, 0, false},
        {"odd, 0xC00000: straight to the gauge",
         1,
         0xC00000,
         0,
         0,
         0,
         0,
         100,
         {1, 0x18},
         KEEP,
         KEEP,
         0x1000,
         354,
         false},
        {"odd, the gauge draw fails", 1, 0xC00000, 0, 0, 0, 0, 100, {1, 1}, KEEP, KEEP, KEEP, 0, false},
        {"odd, 0x2000000: no gauge test", 1, 0x2000000, 0, 0, 0, 0, 100, {1}, KEEP, KEEP, KEEP, 0, false},
        {"even, close: slot 11 with 0", 1, 0x100000, 0, 0, 0, 0, 100, {2, 0x30}, KEEP, KEEP, 0, 334, true},
        {"even, close, the draw fails: 0 + 4", 1, 0x100000, 0, 0, 0, 0, 100, {2, 1}, 0, 4, KEEP, 0, true},
        {"even, 0x340000: down + 1 after a draw",
         1,
         0x340000,
         0,
         0,
         0,
         0,
         100,
         {2, 1},
         0x20,
         1,
         KEEP,
         0,
         true},
        {"even, 0x380000: down + 1 without one", 1, 0x380000, 0, 0, 0, 0, 100, {2}, 0x20, 1, KEEP, 0, true},
        {"even, 0x480000: down + 4", 1, 0x480000, 0, 0, 0, 0, 100, {2}, 0x20, 4, KEEP, 0, true},
        {"even, 0x600000: slot 14 with 1",
         1,
         0x600000,
         0,
         0,
         0,
         0,
         100,
         {2, 0x40},
         KEEP,
         KEEP,
         1,
         346,
         false},
        {"even, 0x600000 facing -X: slot 15 with 1",
         1,
         0x600000,
         0,
         0,
         0,
         1,
         100,
         {2, 0},
         KEEP,
         KEEP,
         1,
         350,
         false},
        {"even, 0x600000: the second draw, slot 14 with 4",
         1,
         0x600000,
         0,
         0,
         0,
         0,
         100,
         {2, 1, 0x50},
         KEEP,
         KEEP,
         4,
         346,
         false},
        {"even, 0x600000: both draws fail, toward + 1",
         1,
         0x600000,
         0,
         0,
         0,
         0,
         100,
         {2, 1, 1},
         0x80,
         1,
         KEEP,
         0,
         true},
        {"even, 0xC00000: nothing", 1, 0xC00000, 0, 0, 0, 0, 100, {2, 1}, KEEP, KEEP, KEEP, 0, false},
        {"even, 0x1000000: nothing", 1, 0x1000000, 0, 0, 0, 0, 100, {2}, KEEP, KEEP, KEEP, 0, false},
        {"opponent in the air, close: slot 10 with 1",
         1,
         0x100000,
         -0x100000,
         0,
         0,
         0,
         100,
         {0x20},
         KEEP,
         KEEP,
         1,
         330,
         true},
        {"opponent in the air: slot 8 with 1",
         1,
         0x300000,
         -0x5FFFFF,
         0,
         0,
         0,
         100,
         {},
         KEEP,
         KEEP,
         1,
         322,
         false},
        {"opponent in the air facing -X: slot 9 with 4",
         1,
         0x700000,
         -0x700000,
         0,
         0,
         1,
         100,
         {},
         KEEP,
         KEEP,
         4,
         326,
         false},
        {"opponent high above: nothing",
         1,
         0x300000,
         -0x900000,
         0,
         0,
         0,
         100,
         {},
         KEEP,
         KEEP,
         KEEP,
         0,
         false},
        {"above a standing opponent: down + 1",
         1,
         0x200000,
         0,
         0,
         -0x400000,
         0,
         100,
         {},
         0x20,
         1,
         KEEP,
         0,
         true},
        {"above a standing opponent: down + 4",
         1,
         0x400000,
         0,
         0,
         -0x500000,
         0,
         100,
         {},
         0x20,
         4,
         KEEP,
         0,
         true},
        {"above, too far", 1, 0x500000, 0, 0, -0x500000, 0, 100, {}, KEEP, KEEP, KEEP, 0, false},
        {"both in the air, lower: 0 + 1",
         1,
         0x300000,
         -0x500000,
         0,
         -0x100000,
         0,
         100,
         {},
         0,
         1,
         KEEP,
         0,
         true},
        {"both in the air, lower: 0 + 4",
         1,
         0x600000,
         -0x500000,
         0,
         -0x100000,
         0,
         100,
         {},
         0,
         4,
         KEEP,
         0,
         true},
        {"both in the air, too far",
         1,
         0x700000,
         -0x500000,
         0,
         -0x100000,
         0,
         100,
         {},
         KEEP,
         KEEP,
         KEEP,
         0,
         false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        run_choice(CHOICE,
                   {r.roll, r.ox, r.oh, r.odepth, r.ah, 16, r.facing, r.gauge, r.randoms, r.held, r.pressed,
                    r.changed, r.flag, r.turns},
                   {322u, 326u, 330u, 334u, 346u, 350u, 354u, 358u});
    }
}

}  // namespace
