// The event commands 2 to 13 of the event-script step: turning, standing, start and scene positions,
// the walks, the appearance beside a partner with its six objects, the timed actions, the knock-up and
// the ways off past the right screen edge. Every case runs from the step's head with the stage's own
// command table; the GAME.BIN services are stubbed.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/module.h"
#include "guest/st103/st103.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t RECORD = 0x060C3000u, ACTOR = 0x060C1000u, PARAMS = 0x060C2000u;
constexpr uint32_t PARTNER = 0x060C4000u;  // the actor of every other slot the rig fills
constexpr uint32_t BASE_X = 0x02000000u, EDGE_R = 0x03000000u;
constexpr uint32_t DESC = game::SPAWN_REQUEST;

// The command table of ST103.BIN: the case of command c at the base + entry c - 2.
constexpr uint16_t TABLE[53] = {112,  162,  192,  458,  734,  812,  1586, 1652, 1806, 1974, 2042,
                                2230, 2382, 2582, 2682, 2802, 2848, 3016, 3150, 3362, 3516, 3666,
                                3934, 3986, 4178, 4370, 4432, 4590, 4806, 4914, 4952, 4990, 5036,
                                5104, 5210, 5284, 5336, 5446, 5542, 5634, 5774, 5838, 6270, 6396,
                                6618, 6734, 6890, 7046, 7206, 7330, 7366, 7422, 7460};

struct rig {
    guest_fixture f{&st103_module};
    uint32_t slot;
    uint32_t walk_r0 = 1, jump_r0 = 40;
    std::vector<uint32_t> randoms;  // game_06063504's answers, in order
    size_t next_random = 0;
    rig(uint32_t s, int8_t command, uint32_t param, uint32_t party = 255) : slot(s) {
        f.fill(RECORD, RECORD + 256, 0);
        f.fill(ACTOR, ACTOR + 440, 0x11);
        f.fill(PARTNER, PARTNER + 440, 0x22);
        f.fill(DESC, DESC + 64, 0x44);
        for (uint32_t k = 0; k < 53; ++k) f.put16(st103::COMMANDS + 2 * k, TABLE[k]);
        for (uint32_t i = 0; i < 14; ++i) f.put32(k0::STORY_ACTORS + 4 * i, PARTNER);
        f.put32(k0::STORY_ACTORS + 4 * slot, ACTOR);
        f.put8(RECORD + 12 + slot, (uint8_t)command);
        f.put32(RECORD + 80 + 4 * slot, param);
        f.put32(RECORD + 56, BASE_X);
        f.put32(game::CAMERA + cam::EDGE_R, EDGE_R);
        f.put32(ACTOR + act::PARAMS, PARAMS);
        f.put32(PARAMS + 24, 0x00300001u);
        f.put32(PARAMS + 28, 0x00200000u);
        f.put32(PARTNER + act::X, 0x01000000u);
        f.put32(PARTNER + act::DEPTH, 0x00500000u);
        for (uint32_t a :
             {game::F_0606C5F0, game::F_060627F0, game::F_06062810, game::F_06062AE8, game::F_06077FFC})
            f.stub(a);
        f.stub(game::F_06062970, [this](sh2_ctx &c) { c.r[0] = walk_r0; });
        f.stub(game::F_06062876, [this](sh2_ctx &c) { c.r[0] = jump_r0; });
        f.stub(game::F_06063504,
               [this](sh2_ctx &c) { c.r[0] = next_random < randoms.size() ? randoms[next_random++] : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.c.r[4] = slot, f.c.r[5] = RECORD, f.c.r[6] = party;
    }
    uint32_t command() const { return f.get8(RECORD + 12 + slot); }
    uint32_t param() const { return f.get32(RECORD + 80 + 4 * slot); }
    std::vector<uint32_t> callees() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

struct row {
    const char *name;
    uint32_t slot;
    int8_t command;
    uint32_t param;
    std::function<void(rig &)> before;
    uint32_t r0;
    std::vector<uint32_t> callees;
    std::function<void(rig &)> check;
};

void run_rows(const std::vector<row> &rows) {
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(w.slot, w.command, w.param);
        if (w.before) w.before(r);
        r.f.run(st103::F_0609CD60);
        EXPECT_EQ(gt_hex(r.f.c.r[0]), gt_hex(w.r0));
        EXPECT_EQ(r.command(), w.r0 & 0xFFu);
        EXPECT_EQ(r.callees(), w.callees);
        if (w.check) w.check(r);
    }
}

constexpr uint32_t RESET = game::F_0606C5F0, STOP = game::F_060627F0;

// Commands 2, 3, 8, 9 and 10: turning once standing, standing, and the timed actions.
TEST(St103ScriptCommands, TurnsStandsAndTimedActions) {
    const auto action = [](uint32_t a, uint32_t mode) {
        return [=](rig &r) {
            EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), a);
            EXPECT_EQ(r.f.get8(ACTOR + act::MOTION), mode);
        };
    };
    const auto standing = [](rig &r) { r.f.put8(ACTOR + act::ACTION, 16); };
    run_rows({
        {"2 standing: turned toward the parameter, finished",
         3,
         2,
         0x01234567u,
         standing,
         1,
         {game::F_06062810},
         [](rig &r) {
             EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(ACTOR));
             EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), gt_hex(0x01234567u));
         }},
        {"2 while not standing waits", 3, 2, 5, nullptr, 2, {}, nullptr},
        {"3: reset and standing, finished",
         4,
         3,
         0,
         nullptr,
         1,
         {RESET},
         [](rig &r) {
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 16u);
             EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(0x0609CE78u));
         }},
        {"8 counting", 4, 8, 2, nullptr, 8, {}, [](rig &r) { EXPECT_EQ(r.param(), 1u); }},
        {"8 expires on the call it was 1", 4, 8, 1, nullptr, 1, {RESET}, action(160, 1)},
        {"8 from 0 runs on through negative values",
         4,
         8,
         0,
         nullptr,
         8,
         {},
         [](rig &r) { EXPECT_EQ(gt_hex(r.param()), gt_hex(0xFFFFFFFFu)); }},
        {"9 counting: a burst every frame",
         4,
         9,
         3,
         nullptr,
         9,
         {game::F_06062AE8},
         [](rig &r) {
             EXPECT_EQ(r.f.calls[0].r[5], 16u);
             EXPECT_EQ(r.f.calls[0].r[6], 3u);
             EXPECT_EQ(r.f.get8(ACTOR + act::BOX_MASK), 0x11u);
         }},
        {"9 expired: standing with its flags",
         4,
         9,
         1,
         nullptr,
         1,
         {game::F_06062AE8, RESET},
         [](rig &r) {
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 16u);
             EXPECT_EQ(r.f.get8(ACTOR + act::MOTION), 0x11u);
             EXPECT_EQ(r.f.get8(ACTOR + act::BOX_MASK), 0xFFu);
             EXPECT_EQ(r.f.get8(ACTOR + act::RERUN), 1u);
             EXPECT_EQ(r.f.get8(ACTOR + act::CHECKS), 7u);
             EXPECT_EQ(r.f.get16(ACTOR + act::PRESSED), 4u);
         }},
        {"10 counting", 4, 10, 5, nullptr, 10, {}, [](rig &r) { EXPECT_EQ(r.param(), 4u); }},
        {"10 expired: the knock-up, then the landing test",
         4,
         10,
         1,
         nullptr,
         10,
         {RESET, STOP},
         [](rig &r) {
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 99u);
             EXPECT_EQ(r.f.get8(ACTOR + act::MOTION), 9u);
             EXPECT_EQ(r.f.get16(ACTOR + act::MODE_TIMER), 0u);
             EXPECT_EQ(r.f.get32(ACTOR + act::CARRY), 0u);
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::VX)), gt_hex(0xFFFF0000u));
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::VHEIGHT)), gt_hex(0xFFFC0000u));
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::AHEIGHT)), gt_hex(0x6000u));
         }},
        {"10 with parameter 0 waits for action 107 without the knock-up",
         4,
         10,
         0,
         nullptr,
         10,
         {},
         [](rig &r) { EXPECT_EQ(r.param(), 0u); }},
        {"10 landed: action 69, finished",
         4,
         10,
         0,
         [](rig &r) { r.f.put8(ACTOR + act::ACTION, 107); },
         1,
         {RESET},
         action(69, 1)},
    });
}

// Commands 4 and 12: the placements by slot.
TEST(St103ScriptCommands, Placements) {
    const auto at = [](uint32_t x, uint32_t z) {
        return [=](rig &r) {
            EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::X)), gt_hex(x));
            EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::DEPTH)), gt_hex(z));
        };
    };
    run_rows({
        {"4 slot 1: 384.0 left of the base, depth kept, bounds cleared",
         1,
         4,
         0,
         nullptr,
         1,
         {},
         [&](rig &r) {
             at(BASE_X - 0x01800000u, 0x11111111u)(r);
             EXPECT_EQ(r.f.get8(ACTOR + act::LIMITS), 0u);
         }},
        {"4 slot 7: at the base, depth 0, attribute bit",
         7,
         4,
         0,
         nullptr,
         1,
         {},
         [&](rig &r) {
             at(BASE_X, 0)(r);
             EXPECT_EQ(gt_hex(r.f.get16(ACTOR + act::COLOUR)), gt_hex(0x1111u | 0x1000u));
         }},
        {"4 slot 10", 10, 4, 0, nullptr, 1, {}, at(BASE_X + 0x01400000u, 0x00C00000u)},
        {"4 slot 11", 11, 4, 0, nullptr, 1, {}, at(BASE_X + 0x01400000u, 0x00600000u)},
        {"4 slot 12", 12, 4, 0, nullptr, 1, {}, at(BASE_X + 0x01400000u, 0)},
        {"4 slot 5: nothing placed", 5, 4, 0, nullptr, 1, {}, at(0x11111111u, 0x11111111u)},
        {"12 slot 8: 128.0 past the edge", 8, 12, 0, nullptr, 1, {}, at(EDGE_R + 0x00800000u, 0)},
        {"12 slot 12: 96.0 past the edge with its reaction bytes",
         12,
         12,
         0,
         nullptr,
         1,
         {},
         [&](rig &r) {
             at(EDGE_R + 0x00600000u, 0)(r);
             EXPECT_EQ(r.f.get8(ACTOR + act::REACTION), 14u);
             EXPECT_EQ(r.f.get8(ACTOR + act::STRENGTH), 24u);
             EXPECT_EQ(gt_hex(r.f.get16(ACTOR + act::POINTS)), gt_hex(0xFFFFu));
         }},
        {"12 slot 13: reset, action 69 facing 1, 224.0 past the edge",
         13,
         12,
         0,
         nullptr,
         1,
         {RESET},
         [&](rig &r) {
             at(EDGE_R + 0x00E00000u, 0)(r);
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 69u);
             EXPECT_EQ(r.f.get8(ACTOR + act::FACING), 1u);
         }},
    });
    // Party position 3 brings the slot-6 actor to the actor's X and depth in the same call.
    rig r(10, 4, 0, 3);
    r.f.run(st103::F_0609CD60);
    EXPECT_EQ(gt_hex(r.f.get32(PARTNER + act::X)), gt_hex(BASE_X + 0x01400000u));
    EXPECT_EQ(gt_hex(r.f.get32(PARTNER + act::DEPTH)), gt_hex(0x00C00000u));
}

// Commands 5 and 6: the walks to a scene position or beside the slot-8 actor, then command 2.
TEST(St103ScriptCommands, Walks) {
    const auto walked_to = [](uint32_t x, uint32_t z) {
        return [=](rig &r) {
            ASSERT_EQ(r.f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(ACTOR));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), gt_hex(x));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[6]), gt_hex(z));
        };
    };
    const auto arrives = [](rig &r) { r.walk_r0 = 0; };
    run_rows({
        {"5 slot 0 on its way", 0, 5, 7, nullptr, 5, {game::F_06062970}, walked_to(BASE_X - 0x00A00000u, 0)},
        {"5 slot 3", 3, 5, 7, nullptr, 5, {game::F_06062970}, walked_to(BASE_X - 0x00200000u, 0x00600000u)},
        {"5 slot 10", 10, 5, 7, nullptr, 5, {game::F_06062970}, walked_to(BASE_X + 0x00300000u, 0x00C00000u)},
        {"5 slot 12 arrived: base X as the parameter, command 2",
         12,
         5,
         7,
         arrives,
         2,
         {game::F_06062970},
         [&](rig &r) {
             walked_to(BASE_X + 0x00700000u, 0)(r);
             EXPECT_EQ(gt_hex(r.param()), gt_hex(BASE_X));
         }},
        {"6 beside the slot-8 actor",
         4,
         6,
         7,
         nullptr,
         6,
         {game::F_06062970},
         walked_to(0x01000000u + 0x00800000u, 0x00500000u)},
        {"6 arrived",
         4,
         6,
         7,
         arrives,
         2,
         {game::F_06062970},
         [](rig &r) { EXPECT_EQ(gt_hex(r.param()), gt_hex(BASE_X)); }},
    });
}

// Command 7: the partner by slot, the absent partner, the moment of the shower and its six objects.
TEST(St103ScriptCommands, AppearBesideAPartner) {
    const auto empty_slot = [](uint32_t s) {
        return [=](rig &r) { r.f.put32(k0::STORY_ACTORS + 4 * s, 0); };
    };
    const auto moment = [](rig &r) {
        r.f.put8(ACTOR + act::ACTION, 50);
        r.f.put8(ACTOR + act::FRAME, 1);
        r.f.put16(ACTOR + act::FRAME_TIMER, 16);
        r.f.put16(ACTOR + act::SCALE, 0xFFFDu);  // -3: the half rounds toward zero
        r.f.put8(ACTOR + act::FACING, 0);
        r.randoms = {5, 0xFFFFFFF0u, 6, 0x10, 7, 0x20, 8, 0x30, 9, 0x40, 10, 0x50};
    };
    const auto untouched_desc = [](rig &r) { EXPECT_EQ(gt_hex(r.f.get32(DESC + 4)), gt_hex(0x44444444u)); };
    const uint32_t P = game::F_06063504, A = k0::F_0601BBBC, S = game::F_06077FFC;
    run_rows({
        {"slot 9 without slot 8: 54, parameter 4, its two fields",
         9,
         7,
         0,
         empty_slot(8),
         54,
         {},
         [&](rig &r) {
             EXPECT_EQ(r.param(), 4u);
             EXPECT_EQ(r.f.get8(ACTOR + act::BOX_MASK), 0xFFu);
             EXPECT_EQ(r.f.get16(ACTOR + act::POINTS), 0u);
             untouched_desc(r);
         }},
        {"slot 10 without slot 2: 54, parameter 4",
         10,
         7,
         0,
         empty_slot(2),
         54,
         {},
         [&](rig &r) {
             EXPECT_EQ(r.param(), 4u);
             EXPECT_EQ(r.f.get8(ACTOR + act::BOX_MASK), 0x11u);
         }},
        {"slot 12 beside slot 0: facing 0, reset into action 50",
         12,
         7,
         0,
         nullptr,
         7,
         {RESET},
         [&](rig &r) {
             EXPECT_EQ(r.f.get8(ACTOR + act::FACING), 0u);
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 50u);
             EXPECT_EQ(r.f.get8(ACTOR + act::MOTION), 2u);
             untouched_desc(r);
         }},
        {"slot 11 at timer 15: no moment yet",
         11,
         7,
         0,
         [&](rig &r) {
             moment(r);
             r.f.put16(ACTOR + act::FRAME_TIMER, 15);
         },
         7,
         {},
         [&](rig &r) {
             EXPECT_EQ(r.f.get8(ACTOR + act::FACING), 1u);
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::X)), gt_hex(0x11111111u));
             untouched_desc(r);
         }},
        {"slot 11 at its moment: placed, six objects, command 8 for 32 frames",
         11,
         7,
         0,
         moment,
         8,
         {P, P, A, S, P, P, A, S, P, P, A, S, P, P, A, S, P, P, A, S, P, P, A, S},
         [&](rig &r) {
             const uint32_t x = 0x01000000u + 0x00400000u;
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::X)), gt_hex(x));
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::DEPTH)), gt_hex(0x00500000u));
             EXPECT_EQ(r.param(), 32u);
             EXPECT_EQ(gt_hex(r.f.get32(DESC + 12)), gt_hex(0x00500000u));
             EXPECT_EQ(gt_hex(r.f.get32(DESC + 20)), gt_hex(0xFFFF0000u));
             for (uint32_t o : {16u, 24u, 28u, 32u, 36u}) EXPECT_EQ(r.f.get32(DESC + o), 0u) << o;
             EXPECT_EQ(gt_hex(r.f.get16(DESC + 42)), gt_hex((uint16_t)-4));
             EXPECT_EQ(r.f.get8(DESC + 52), 67u);
             EXPECT_EQ(r.f.get8(DESC + 54), 0u);
             EXPECT_EQ(r.f.get8(DESC + 55), 1u);  // the facing its partner gave it
             EXPECT_EQ(gt_hex(r.f.get16(DESC + 50)), gt_hex(0x1480u));
             EXPECT_EQ(gt_hex(r.f.get16(DESC + 46)), gt_hex(0x1111u));
             // The width's half toward zero, the height as it stands; the last object's place.
             EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(0x00180000u));
             EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(0x00200000u));
             EXPECT_EQ(gt_hex(r.f.calls[3].r[4]), gt_hex(DESC));
             EXPECT_EQ(gt_hex(r.f.get32(DESC + 4)), gt_hex(x + 10));
             EXPECT_EQ(gt_hex(r.f.get32(DESC + 8)), gt_hex(0x11111111u - 0x50));
         }},
    });
}

// Commands 11 and 13: off past the right screen edge.
TEST(St103ScriptCommands, OffToTheRight) {
    run_rows({
        {"11: the jump to 256.0 past the edge, its frames less 9, 54",
         4,
         11,
         0,
         nullptr,
         54,
         {game::F_06062876},
         [](rig &r) {
             EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), gt_hex(EDGE_R + 0x01000000u));
             EXPECT_EQ(gt_hex(r.f.calls[0].r[6]), gt_hex(0x11111111u));
             EXPECT_EQ(r.f.calls[0].r[7], 0u);
             EXPECT_EQ(r.param(), 32u);
         }},
        {"13 starting: action 23 at 3.0 facing 0, short of the edge",
         4,
         13,
         0,
         [](rig &r) { r.f.put32(ACTOR + act::X, EDGE_R); },
         13,
         {RESET, STOP},
         [](rig &r) {
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 23u);
             EXPECT_EQ(r.f.get8(ACTOR + act::MOTION), 1u);
             EXPECT_EQ(r.f.get8(ACTOR + act::FACING), 0u);
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::VX)), gt_hex(0x00030000u));
             EXPECT_EQ(gt_hex(r.f.get16(ACTOR + act::STATE)), gt_hex(0x1111u));
         }},
        {"13 running, one unit short",
         4,
         13,
         0,
         [](rig &r) {
             r.f.put8(ACTOR + act::ACTION, 23);
             r.f.put32(ACTOR + act::X, EDGE_R + 0x00400000u - 1);
         },
         13,
         {},
         nullptr},
        {"13 at 64.0 past the edge: removal asked, finished",
         4,
         13,
         0,
         [](rig &r) {
             r.f.put8(ACTOR + act::ACTION, 23);
             r.f.put32(ACTOR + act::X, EDGE_R + 0x00400000u);
         },
         1,
         {},
         [](rig &r) { EXPECT_EQ(r.f.get16(ACTOR + act::STATE), 2u); }},
    });
}

}  // namespace
