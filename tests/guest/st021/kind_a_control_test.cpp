// The first stage kind's computer control: the control task and its attack choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "kind_rig.h"
#include "guest/st021/module.h"
#include "stage/leaper_frame_cases.h"

namespace {

constexpr uint32_t A = KIND_ACTOR;
constexpr uint32_t O = 0x060C2000u;  // the opponent
constexpr uint32_t C = 0x060C3000u;  // the control record
constexpr uint32_t TASK = 0x0609DB6C, CHOICE = 0x0609DC78;

TEST(St021KindAControl, Task) {
    struct {
        const char *name;
        uint16_t state, actor_state, actor_run;
        int16_t timer;
        uint8_t event;
        uint32_t target, nearest;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        int16_t timer_after;
        bool pads_cleared;
    } rows[] = {
        {"an event writes nothing", 16, 1, 4, 0, 1, O, O, {}, 16, 0, false},
        {"the actor leaving ends the task at once", 16, 2, 4, 0, 0, O, O, {k0::F_060093FA}, 49, 0, false},
        {"the actor's records freed", 16, 1, 0, 0, 1, O, O, {k0::F_060093FA}, 49, 0, false},
        {"state 49 frees", 49, 1, 4, 0, 0, O, O, {k0::F_060093FA}, 49, 0, true},
        {"set-up waits for the actor", 0, 0, 4, 5, 0, O, O, {}, 0, 5, true},
        {"set-up stops the actor", 0, 1, 4, 5, 0, O, O, {game::F_0606C5F0}, 16, 0, true},
        {"timer out: a new target and timer",
         16,
         1,
         4,
         0,
         0,
         O,
         O,
         {game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, game::F_0606EA28, CHOICE, game::F_0606CBF8},
         16,
         0x0434,
         true},
        {"a negative timer retargets too",
         16,
         1,
         4,
         -3,
         0,
         0,
         O,
         {game::F_0606ECF2, k0::F_06012336, game::F_0606EA28, CHOICE, game::F_0606CBF8},
         16,
         0x0434,
         true},
        {"counting down, no target, no opponent", 16, 1, 4, 5, 0, 0, 0, {game::F_0606EA28}, 16, 4, true},
        {"another state does nothing", 7, 1, 4, 5, 0, O, O, {}, 7, 5, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_rig g;
        g.f.fill(C, C + 36, 0x99);
        g.f.put16(C + 2, r.state);
        g.f.put32(C + 8, A);
        g.f.put32(C + 12, 0);
        g.f.put16(C + 24, (uint16_t)r.timer);
        g.f.put16(A + 0, r.actor_run);
        g.f.put16(A + 2, r.actor_state);
        g.f.put8(k0::STORY_EVENT, r.event);
        g.f.put16(A + 418, 0x1111);
        g.f.put16(A + 420, 0x2222);
        g.f.put16(A + 422, 0x3333);
        g.stubs({game::F_0606C5F0, game::F_0606C70E, game::F_0606CBF8, k0::F_060093FA, CHOICE});
        g.f.stub_ret(game::F_0606ECF2, r.target);
        g.f.stub_ret(game::F_0606EA28, r.nearest);
        g.f.random_script({0xFF34});  // & 0x4FF = 0x434
        g.f.c.r[4] = C;
        g.f.run(TASK);
        EXPECT_EQ(g.called(), r.calls);
        for (auto &k : g.f.calls) {
            if (k.addr == game::F_0606C70E || k.addr == CHOICE || k.addr == game::F_0606CBF8 ||
                k.addr == k0::F_060093FA) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(C));
            } else if (k.addr != k0::F_06012336) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
            }
            if (k.addr == game::F_0606CBF8 || k.addr == k0::F_060093FA) {
                EXPECT_EQ(gt_hex(k.pr), gt_hex(g.f.entry.pr));  // tail calls
            }
        }
        EXPECT_EQ(g.f.get16(C + 2), r.state_after);
        EXPECT_EQ((int16_t)g.f.get16(C + 24), r.timer_after);
        EXPECT_EQ(g.f.get16(A + 418), r.pads_cleared ? 0u : 0x1111u);
        EXPECT_EQ(g.f.get16(A + 420), r.pads_cleared ? 0u : 0x2222u);
        EXPECT_EQ(g.f.get16(A + 422), r.pads_cleared ? 0u : 0x3333u);
        if (r.state == 0 && r.state_after == 16) {
            EXPECT_EQ(g.f.get8(A + 86), 16u);
            EXPECT_EQ(g.f.get8(A + 263), 2u);
            EXPECT_EQ(g.f.get32(A + 136), 0u);
            EXPECT_EQ(g.f.get32(A + 140), 0u);
        }
        if (r.timer <= 0 && r.state == 16 && r.state_after == 16 && !r.event) {
            EXPECT_EQ(gt_hex(g.f.get32(C + 12)), gt_hex(r.target));
        }
        if (r.state == 16 && r.state_after == 16 && !r.event) {
            EXPECT_EQ(gt_hex(g.f.get32(C + 16)), gt_hex(r.nearest));
        }
    }
}

// A on its floor at X 0x1000000 (or above it by `ah`); O placed by the row.
TEST(St021KindAControl, AttackChoice) {
    constexpr uint16_t KEEP = 0xEEEE;
    struct {
        const char *name;
        uint32_t roll;
        int32_t ox, oh, odepth;  // O.X - A.X; O's height above its floor (negative: in the air); depth
        int32_t ah;              // A's height above its floor
        uint8_t action, facing;
        std::vector<uint32_t> randoms;
        uint16_t held, pressed, changed;
        uint32_t flag;  // offset of the completed flag set, 0: none
        bool turns;
    } rows[] = {
        {"a failed roll", 0x100, 0x100000, 0, 0, 0, 16, 0, {}, KEEP, KEEP, KEEP, 0, false},
        {"too far in depth", 1, 0x100000, 0, -0x100001, 0, 16, 0, {}, KEEP, KEEP, KEEP, 0, false},
        {"the jump band toward +X", 1, 0x900000, 0, 0, 0, 16, 0, {0x10}, 0x90, KEEP, KEEP, 0, false},
        {"the jump band toward -X", 1, -0x9FFFFF, 0, 0, 0, 16, 0, {0x20}, 0x50, KEEP, KEEP, 0, false},
        {"action 221 near: 0x1000", 1, 0x7FFFFF, 0, 0, 0, 221, 0, {}, KEEP, 0x1000, KEEP, 0, false},
        {"action 221 at 0x800000: nothing", 1, 0x800000, 0, 0, 0, 221, 0, {}, KEEP, KEEP, KEEP, 0, false},
        {"1 in 64, facing -X: slot 15", 1, 0x100000, 0, 0, 0, 16, 1, {0x40}, KEEP, KEEP, 0x1000, 350, false},
        {"1 in 64, facing +X: slot 14", 1, 0x100000, 0, 0, 0, 16, 0, {0x80}, KEEP, KEEP, 0x1000, 346, false},
        {"odd, close: toward + 4", 1, 0x2FFFFF, 0, 0, 0, 16, 0, {1, 1}, 0x80, 4, KEEP, 0, true},
        {"odd, equal X: toward is 0x40", 1, 0, 0, 0, 0, 16, 0, {1, 1}, 0x40, 4, KEEP, 0, true},
        {"odd, 0x300000: 0 + 1", 1, -0x300000, 0, 0, 0, 16, 0, {1, 1}, 0, 1, KEEP, 0, true},
        {"odd, 0x400000: 0 + 4", 1, 0x400000, 0, 0, 0, 16, 0, {1, 1}, 0, 4, KEEP, 0, true},
        {"odd, 0x500000: toward + 1", 1, -0x500000, 0, 0, 0, 16, 0, {1, 1}, 0x40, 1, KEEP, 0, true},
        {"odd, 0x700000: toward + 4", 1, 0x700000, 0, 0, 0, 16, 0, {1, 1}, 0x80, 4, KEEP, 0, true},
        {"odd, 0x800000: slot 14 with 1",
         1,
         0x800000,
         0,
         0,
         0,
         16,
         0,
         {1, 1, 0x30},
         KEEP,
         KEEP,
         1,
         346,
         false},
        {"odd, 0x800000: the far draw gives slot 14 with 4",
         1,
         0x800000,
         0,
         0,
         0,
         16,
         0,
         {1, 1, 1, 0x30},
         KEEP,
         KEEP,
         4,
         346,
         false},
        {"odd, 0x800000: both draws fail",
         1,
         0x800000,
         0,
         0,
         0,
         16,
         0,
         {1, 1, 1, 1},
         KEEP,
         KEEP,
         KEEP,
         0,
         false},
        {"odd, 0x1800000: the far draw, facing -X",
         1,
         0x1800000,
         0,
         0,
         0,
         16,
         1,
         {1, 1, 0x20},
         KEEP,
         KEEP,
         4,
         350,
         false},
        {"odd, 0x2000000: nothing", 1, 0x2000000, 0, 0, 0, 16, 0, {1, 1}, KEEP, KEEP, KEEP, 0, false},
        {"even, 0x200000: down + 1", 1, 0x200000, 0, 0, 0, 16, 0, {1, 2}, 0x20, 1, KEEP, 0, true},
        {"even, 0x400000: down + 4", 1, 0x400000, 0, 0, 0, 16, 0, {1, 2}, 0x20, 4, KEEP, 0, true},
        {"even, 0x600000: slot 10 with 1", 1, 0x600000, 0, 0, 0, 16, 0, {1, 2}, KEEP, KEEP, 1, 330, false},
        {"even in the jump band: slot 10 with 4",
         1,
         0x900000,
         0,
         0,
         0,
         16,
         0,
         {1, 1, 2, 0x10},
         KEEP,
         KEEP,
         4,
         330,
         false},
        {"even, 0x1000000: nothing", 1, 0x1000000, 0, 0, 0, 16, 0, {1, 2}, KEEP, KEEP, KEEP, 0, false},
        {"opponent in the air, near: slot 8 with 1",
         1,
         0x500000,
         -0x5FFFFF,
         0,
         0,
         16,
         0,
         {},
         KEEP,
         KEEP,
         1,
         322,
         false},
        {"opponent in the air, farther: slot 8 with 4",
         1,
         0x700000,
         -0x700000,
         0,
         0,
         16,
         0,
         {},
         KEEP,
         KEEP,
         4,
         322,
         false},
        {"opponent high above: nothing", 1, 0x700000, -0x900000, 0, 0, 16, 0, {}, KEEP, KEEP, KEEP, 0, false},
        {"above a standing opponent, near: down + 1",
         1,
         0x300000,
         0,
         0,
         -0x300000,
         16,
         0,
         {},
         0x20,
         1,
         KEEP,
         0,
         true},
        {"above a standing opponent, farther: down + 4",
         1,
         0x700000,
         0,
         0,
         -0x500000,
         16,
         0,
         {},
         0x20,
         4,
         KEEP,
         0,
         true},
        {"both in the air, opponent higher, near: 0 + 1",
         1,
         0x300000,
         -0x500000,
         0,
         -0x200000,
         16,
         0,
         {},
         0,
         1,
         KEEP,
         0,
         true},
        {"both in the air, opponent higher, farther: 0 + 4",
         1,
         0x500000,
         -0x500000,
         0,
         -0x200000,
         16,
         0,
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
         -0x200000,
         16,
         0,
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
                   {r.roll, r.ox, r.oh, r.odepth, r.ah, r.action, r.facing, 0, r.randoms, r.held, r.pressed,
                    r.changed, r.flag, r.turns},
                   {322u, 330u, 346u, 350u});
    }
}

// ST021.BIN's kind A control task at this stage's shift: the cases every holder runs.
TEST(St021KindAControl, HeldTaskCases) {
    stage_leaper_frame_cases::control_task({&st021_module, 0});
}

}  // namespace
