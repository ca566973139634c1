// The fighter kind of case 626 with its own routines live: the motion step's re-run reaching the pad
// movement, and the check step choosing between the commands, the button moves and the buttons.
#include <gtest/gtest.h>

#include "kind626_rig.h"

namespace {

using list = std::vector<uint32_t>;

// A motion routine that asks for the re-run; the checks then walk the standing actor.
TEST(St082Kind626Chain, RerunWalks) {
    k626_rig r;
    for (uint32_t i = 0; i < 22; ++i) r.f.put16(st082::MOTION_SITES + 2 * i, 46 + 10 * i);
    r.f.stub(st082::F_0609F508, [&r](sh2_ctx &c) {
        r.put8(act::RERUN, 1);
        c.r[4] = 0;
    });
    r.put8(act::MOTION, 30);
    r.put8(act::ACTION, 16);
    r.put8(act::CHECKS, 0x01);
    r.put16(act::HELD, 0x0080);
    r.run(st082::F_060A29AE);
    EXPECT_EQ(r.callees(), (list{st082::F_0609F508, game::F_0606AB1C}));
    EXPECT_TRUE(r.all_given_actor());
    EXPECT_EQ(r.get8(act::RERUN), 0u);
}

TEST(St082Kind626Chain, CheckStep) {
    struct row {
        const char *name;
        uint8_t flags;
        std::vector<uint32_t> done;
        uint16_t held, pressed, changed;
        list called;
        uint32_t r0;
    };
    const row rows[] = {
        {"a command ends the step before the moves", 0x0F, {1, 2}, 0, 0x0001, 0, {game::F_0606C55E}, 1},
        {"a waiting command: the moves", 0x0E, {12, 2}, 0, 0x0001, 0, {st082::F_0609EB96}, 1},
        {"a button move: no button handler", 0x0A, {}, 0, 0x0001, 0, {st082::F_0609EE00}, 1},
        {"no button move: the handler", 0x0A, {}, 0x00C0, 0x0001, 0, {st082::F_0609EF94}, 1},
        {"guard held: the pad movement, then the moves",
         0x03,
         {},
         0x0002,
         0x0004,
         0,
         {game::F_0606ADC4, st082::F_0609ED7A},
         1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        k626_rig r;
        r.put8(act::ACTION, 16);
        r.put8(act::CHECKS, w.flags);
        for (uint32_t s : w.done) r.put8(k626_done(s), 1);
        r.put16(act::HELD, w.held);
        r.put16(act::PRESSED, w.pressed);
        r.put16(act::CHANGED, w.changed);
        EXPECT_EQ(gt_hex(r.run(st082::F_060A294C)), gt_hex(w.r0));
        EXPECT_EQ(r.callees(), w.called);
        EXPECT_TRUE(r.all_given_actor());
    }
}

}  // namespace
