// The blaster fighter's reaction step, check dispatcher and motion step: which checks run by the check
// flags (each read again), what ends a pass, the reaction's successor and the re-run of the checks.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st093/module.h"
#include "guest/st093/st093.h"
#include "harness/guest_fixture.h"

namespace {

// Runs three steering routines of the fighter with the routines they branch to stubbed, so that
// the order of the stub calls shows the path taken. The check dispatcher is tested by itself and
// again from the motion step, which can run it a second time in one tick. The rig clears the actor
// record, and each row then sets just the fields that decide the branch.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t REACTION_STEP = 0x0609E268u, MOTION_STEP = 0x0609E1FEu;  // run by the actor routine

// Holds the fixture, the log of calls and the answers of the two checks that can end a pass. The
// stubs capture the rig's own address and read the answers when called, so a test may set them
// after construction, but the rig must not be copied or moved.
struct blaster_rig {
    guest_fixture f{&st093_module};
    std::vector<uint32_t> order;
    uint32_t special = 0, attack = 0;
    uint8_t basic_sets_checks = 0xFF;  // the basic-move step's new check flags (0xFF: unchanged)
    blaster_rig() {
        f.fill(A, A + 440, 0);
        for (uint32_t a :
             {st093::F_0609DF98, st093::F_0609D162, game::F_06069540, game::F_0606B144, st093::F_0609D3A8,
              st093::F_0609D4C0, st093::F_0609D524, st093::F_0609D7AC, game::F_0606943C})
            f.stub(a, [this, a](sh2_ctx &c) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
                order.push_back(a);
            });
        f.stub(st093::F_0609DC72, [this](sh2_ctx &c) {
            order.push_back(st093::F_0609DC72);
            // Changing the flags in the middle of a pass shows whether the dispatcher reads them
            // again or works from an old copy.
            if (basic_sets_checks != 0xFF) f.put8(A + act::CHECKS, basic_sets_checks);
            c.r[0] = 1;  // not looked at
        });
        f.stub(st093::F_0609E042, [this](sh2_ctx &c) {
            order.push_back(st093::F_0609E042);
            c.r[0] = special;
        });
        f.stub(st093::F_0609DE22, [this](sh2_ctx &c) {
            order.push_back(st093::F_0609DE22);
            c.r[0] = attack;
        });
    }
};

// Bits 0 to 3 select the basic step, the attack, the special move and the last check, yet the
// special move runs before the attack: flags 0x06 give F_0609E042, then F_0609DE22. In the row
// with flags 0x0A the attack answers 1, so bit 3's check is not reached. When the basic step
// replaces 0x01 by 0x08, that same check does run.
TEST(St093Blaster, CheckDispatcher) {
    const struct {
        const char *name;
        uint8_t checks, reaction, basic_sets;
        uint32_t special, attack;
        std::vector<uint32_t> order;
    } rows[] = {
        {"a reaction pending", 0x0F, 5, 0xFF, 0, 0, {}},
        {"all four",
         0x0F,
         0,
         0xFF,
         0,
         0,
         {st093::F_0609DC72, st093::F_0609E042, st093::F_0609DE22, st093::F_0609DF98}},
        {"a special move ends the pass", 0x0F, 0, 0xFF, 0x101, 0, {st093::F_0609DC72, st093::F_0609E042}},
        {"only R0's low byte counts", 0x06, 0, 0xFF, 0x100, 0x200, {st093::F_0609E042, st093::F_0609DE22}},
        {"an attack ends the pass", 0x0A, 0, 0xFF, 0, 1, {st093::F_0609DE22}},
        {"the flags read again after the basic step",
         0x01,
         0,
         0x08,
         0,
         0,
         {st093::F_0609DC72, st093::F_0609DF98}},
        {"bit 4 selects nothing", 0x10, 0, 0xFF, 0, 0, {}},
    };
    for (const auto &k : rows) {
        SCOPED_TRACE(k.name);
        blaster_rig r;
        r.f.put8(A + act::CHECKS, k.checks);
        r.f.put8(A + act::REACTION, k.reaction);
        r.basic_sets_checks = k.basic_sets;
        r.special = k.special, r.attack = k.attack;
        r.f.c.r[4] = A;
        r.f.run(st093::F_0609E1A4);
        EXPECT_EQ(r.order, k.order);
    }
}

// Action 192 needs three things at once: a fitting action such as 97, a negative AX and button bit
// 0x0004. It is set before the common dispatch, which still follows. Reaction 184 is different, as
// its own setter replaces that dispatch.
TEST(St093Blaster, ReactionStep) {
    const struct {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> order;
    } rows[] = {
        {"the common dispatch", 16, 0, 0, 0, {game::F_06069540}},
        {"its own reaction 184", 16, 184, 0, 0, {st093::F_0609D162}},
        {"action 192 from action 97", 97, 3, 0xFFFF0000u, 0x0004, {game::F_0606B144, game::F_06069540}},
        {"no 192 without a negative acceleration", 97, 0, 0, 0x0004, {game::F_06069540}},
        {"no 192 without the button", 98, 0, 0xFFFF0000u, 0x0001, {game::F_06069540}},
        {"no 192 from action 99", 99, 0, 0xFFFF0000u, 0x0004, {game::F_06069540}},
    };
    for (const auto &k : rows) {
        SCOPED_TRACE(k.name);
        blaster_rig r;
        r.f.put8(A + act::ACTION, k.action);
        r.f.put8(A + act::REACTION, k.reaction);
        r.f.put32(A + act::AX, k.ax);
        r.f.put16(A + 420, k.pressed);
        r.f.c.r[4] = A;
        r.f.run(REACTION_STEP);
        EXPECT_EQ(r.order, k.order);
    }
}

// Modes 26 to 29 go to the fighter's own routines, and 25 and 30 on either side fall to the common
// one. The checks run again only when RERUN is exactly 1, and it is then cleared; a 2 stays as it
// is.
TEST(St093Blaster, MotionStep) {
    const struct {
        uint8_t mode, rerun;
        std::vector<uint32_t> order;
        uint8_t rerun_after;
    } rows[] = {
        {26, 0, {st093::F_0609D3A8}, 0}, {27, 0, {st093::F_0609D4C0}, 0},
        {28, 0, {st093::F_0609D524}, 0}, {29, 0, {st093::F_0609D7AC}, 0},
        {25, 0, {game::F_0606943C}, 0},  {30, 1, {game::F_0606943C, st093::F_0609DC72}, 0},
        {2, 2, {game::F_0606943C}, 2},
    };
    for (const auto &k : rows) {
        SCOPED_TRACE((int)k.mode);
        blaster_rig r;
        r.f.put8(A + act::MOTION, k.mode);
        r.f.put8(A + act::RERUN, k.rerun);
        // Selects the basic step alone, so a single F_0609DC72 at the end of the log is the sign
        // of a second run.
        r.f.put8(A + act::CHECKS, 0x01);
        r.f.c.r[4] = A;
        r.f.run(MOTION_STEP);
        EXPECT_EQ(r.order, k.order);
        EXPECT_EQ(r.f.get8(A + act::RERUN), k.rerun_after);
    }
}

}  // namespace
