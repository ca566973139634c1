// ST103.BIN end to end on the stage rig: a synthetic image with the tables these routines read, activated
// by its hash; a type B character driven through the per-frame order of the stage's dispatcher (action
// step, sequence step, then the checks and the motion step of a tick) from a pressed button to the move's
// end, and the event-script step of an actor, with nothing reaching the interpreter.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/module.h"
#include "guest/st103/st103.h"
#include "stage/stage_rig.h"

namespace {

constexpr uint32_t MOTION_CASES = 0x060A406Cu;  // s16 x 22: the motion step's case of modes 26 to 47
constexpr uint32_t RECORD = 0x060C3000u;        // an event record

TEST(St103EndToEnd, TypeBMoveFromThePadToItsEndAndTheScriptStep) {
    stage_rig r(st103_module);
    for (uint32_t k = 0; k < 22; ++k) r.image16(MOTION_CASES + 2 * k, (uint16_t)(46 + 10 * k));
    r.image16(st103::COMMANDS + 2 * 52, (uint16_t)(st103::F_0609EAF2 - st103::COMMAND_BASE));  // 54
    r.load();

    const uint32_t a = stage_actor_at(3);
    r.f.fill(a, a + act::SIZE, 0);
    r.f.put32(k0::STORY_ACTORS + 4 * 3, a);
    r.f.put16(a + act::SCALE, 0x100);
    r.f.put16(a + act::SCALE_X, 0x100);
    r.f.put16(a + act::SCALE_Y, 0x100);
    r.f.put8(a + act::CHECKS, 0x0A);  // command and button moves
    for (uint32_t s : {game::F_0606CE6E, game::F_0606925C, game::F_06069540, game::F_0606943C,
                       game::F_0606C5F0, game::F_0606C612, game::F_0606AA00, game::F_0606CCFC,
                       game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8})
        r.f.stub(s);
    r.f.stub_ret(game::F_0606D428, 0);  // the points paid
    r.f.stub_ret(k0::F_060094F4, 3);    // three records for the shot
    r.f.stub_ret(k0::F_06009478, 0);    // and no run of them free
    auto frame = [&](uint32_t pressed) {
        r.f.put16(a + act::PRESSED, pressed);
        for (uint32_t entry : {0x060A41EAu, 0x060A3A6Au, 0x060A3FE4u, 0x060A4046u}) {
            r.f.c.r[4] = a;
            r.run(entry);
        }
    };

    // Button 0x0001 with no direction held: the thrown shot (action 162, 4 points), mode 33 at once.
    frame(0x0001);
    EXPECT_EQ(r.f.get8(a + act::ACTION), 162u);
    EXPECT_EQ(r.f.get8(a + act::MOTION), 33u);
    ASSERT_EQ(r.count(game::F_0606D428), 1u);
    EXPECT_EQ(r.logged(game::F_0606D428)[0].r[5], 4u);
    EXPECT_EQ(r.count(game::F_06069540), 1u) << "the action step's common reaction step";
    EXPECT_EQ(r.count(game::F_0606925C), 7u) << "the seven own sequences";
    EXPECT_EQ(r.count(game::F_0606943C), 0u) << "mode 33 is the stage's own";

    // The shot's tick (animation step 1, timer 0): the records asked for, none free: no shot.
    r.log.clear();
    r.f.put8(a + act::FRAME, 1);
    r.f.put16(a + act::FRAME_TIMER, 0);
    frame(0);
    EXPECT_EQ(r.count(k0::F_06009478), 1u);
    EXPECT_EQ(r.count(game::F_0606CCFC), 0u);
    EXPECT_EQ(r.f.get8(a + act::ACTION), 162u);

    // The animation's end: standing.
    r.log.clear();
    r.f.put8(a + act::ANIM_END, 1);
    frame(0);
    EXPECT_EQ(r.count(game::F_0606AA00), 1u);

    // The actor's scripted command 54: nothing runs, 54 answered; an empty slot answers -1.
    r.f.fill(RECORD, RECORD + 256, 0);
    r.f.put8(RECORD + 12 + 3, 54);
    r.f.c.r[4] = 3, r.f.c.r[5] = RECORD, r.f.c.r[6] = 0xFF;
    r.run(st103::F_0609CD60);
    EXPECT_EQ(r.f.c.r[0], 54u);
    r.f.c.r[4] = 4, r.f.c.r[5] = RECORD, r.f.c.r[6] = 0xFF;
    r.run(st103::F_0609CD60);
    EXPECT_EQ(r.f.c.r[0], 0xFFFFFFFFu);
}

}  // namespace
