// The special kind's flight on the pad: steering, brakes, the moves and their bounds, the landing, the
// hover actions and the air moves that commands and buttons start.
#include <gtest/gtest.h>

#include "smodes_rig.h"

namespace {

// Runs the flight routine once per case on an actor that flyer sets up, then checks the actor's
// fields and the calls recorded on the way. Control passes through fixed stages: speeds change by
// the held keys, the position moves by the new speeds, height and depth are bounded, and the floor
// test either ends the tick with the landing call or lets it go on to the hover action, the
// commands and the buttons. Each case builds a fresh fixture, so no state passes between rows.
// Speeds and positions are 16.16 fixed point, and height grows downward.
constexpr uint32_t FLIGHT = 0x060A06A4;
// A command slot takes four bytes and its done mark is the byte at +2. The routine acts on the
// value 1 there and clears it once the command has been used.
constexpr uint32_t SLOT12 = act::COMMANDS + 4 * 12 + 2, SLOT13 = act::COMMANDS + 4 * 13 + 2;

// A flyer high above its floor with the pad words and speeds given; the hover action 53.
void flyer(guest_fixture &f, uint16_t held, uint32_t vx, uint32_t vh, uint32_t vd) {
    sm_rig(f, 0, 0, 0);
    // The floor is at 128.0. Since height grows downward, a flyer is in the air while its height
    // is less than this, and a case that wants a landing has to set the height or the floor
    // itself.
    f.put32(SM_A + act::FLOOR, 0x00800000u);
    f.put8(SM_A + act::ACTION, 53);
    f.put16(SM_A + act::HELD, held);
    f.put32(SM_A + act::VX, vx);
    f.put32(SM_A + act::VHEIGHT, vh);
    f.put32(SM_A + act::VDEPTH, vd);
}

// One step is 0x6000. Without a key on an axis, a speed above 0 loses a step and any other gains
// one, then a small positive rest is cleared while a negative rest stays. So 0x8000 - 0x6000 =
// 0x2000 becomes 0, 0x3000 - 0x6000 stays at -0x3000, and -0x3000 + 0x6000 = 0x3000 becomes 0.
TEST(St082SpecialFlight, SteeringAndBrakes) {
    struct row {
        const char *name;
        uint16_t held;
        uint32_t vx, vh, vd;
        uint8_t facing;  // the actor starts at facing 1
        uint32_t vx2, vh2, vd2;
    };
    // The limit of 6.0 is tested before the step, not after it, so a speed just inside still takes
    // a whole step: 0xFFFA1000 - 0x6000 = 0xFFF9B000, which is past the limit and is then left
    // alone. Facing is written only together with a step, hence facing 1 survives the right key at
    // the limit. Opposite keys cancel, and with left and right the right key comes last and
    // decides the facing.
    const row rows[] = {
        {"no key: 0.5 brakes to 0", 0, 0x8000, 0x8000, 0x8000, 1, 0, 0, 0},
        {"no key: 0x3000 overshoots to -0x3000", 0, 0x3000, 0x3000, 0x3000, 1, 0xFFFFD000u, 0xFFFFD000u,
         0xFFFFD000u},
        {"no key: -0x3000 comes back to 0", 0, 0xFFFFD000u, 0xFFFFD000u, 0xFFFFD000u, 1, 0, 0, 0},
        {"no key: 0 gets 0x6000, cleared", 0, 0, 0, 0, 1, 0, 0, 0},
        {"no key: 2.0 down by a step", 0, 0x20000, 0xFFFE0000u, 0x20000, 1, 0x1A000, 0xFFFE6000u, 0x1A000},
        {"left from rest: facing 1", 0x0040, 0, 0, 0, 1, 0xFFFFA000u, 0, 0},
        {"right from rest: facing 0", 0x0080, 0, 0, 0, 0, 0x6000, 0, 0},
        {"left and right: back to 0, facing 0", 0x00C0, 0, 0, 0, 0, 0, 0, 0},
        {"left just inside the limit passes it", 0x0040, 0xFFFA1000u, 0, 0, 1, 0xFFF9B000u, 0, 0},
        {"left beyond the limit stays", 0x0040, 0xFFF9B000u, 0, 0, 1, 0xFFF9B000u, 0, 0},
        {"left at the limit stays", 0x0040, 0xFFFA0000u, 0, 0, 1, 0xFFFA0000u, 0, 0},
        {"right at the limit stays, facing kept", 0x0080, 0x60000, 0, 0, 1, 0x60000, 0, 0},
        {"up", 0x0010, 0, 0x10000, 0, 1, 0, 0xA000, 0},
        {"down", 0x0020, 0, 0x5F000, 0, 1, 0, 0x65000, 0},
        {"down at the limit", 0x0020, 0, 0x60000, 0, 1, 0, 0x60000, 0},
        {"up at the limit", 0x0010, 0, 0xFFFA0000u, 0, 1, 0, 0xFFFA0000u, 0},
        {"near", 0x8000, 0, 0, 0x6000, 1, 0, 0, 0},
        {"far", 0x0800, 0, 0, 0x5A000, 1, 0, 0, 0x60000},
        {"far at the limit", 0x0800, 0, 0, 0x60000, 1, 0, 0, 0x60000},
        {"near at the limit", 0x8000, 0, 0, 0xFFFA0000u, 1, 0, 0, 0xFFFA0000u},
        {"near and far: no brake", 0x8800, 0, 0, 0x3000, 1, 0, 0, 0x3000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        flyer(f, w.held, w.vx, w.vh, w.vd);
        f.put8(SM_A + act::FACING, 1);
        // With action 53 a sideways speed would also switch the hover action, and that belongs to
        // a later test.
        f.put8(SM_A + act::ACTION, 60);  // no hover switch
        f.run(FLIGHT);
        EXPECT_EQ(gt_hex(f.get32(SM_A + act::VX)), gt_hex(w.vx2));
        EXPECT_EQ(gt_hex(f.get32(SM_A + act::VHEIGHT)), gt_hex(w.vh2));
        EXPECT_EQ(gt_hex(f.get32(SM_A + act::VDEPTH)), gt_hex(w.vd2));
        EXPECT_EQ(f.get8(SM_A + act::FACING), w.facing);
        // The position moves by the speed as it is after steering or braking, so a key acts in the
        // same tick.
        EXPECT_EQ(gt_hex(f.get32(SM_A + act::X)), gt_hex(SM_X + w.vx2));  // X not turned by the facing
        EXPECT_EQ(gt_hex(f.get32(SM_A + act::HEIGHT)), gt_hex(SM_H + w.vh2));
        EXPECT_EQ(gt_hex(f.get32(SM_A + act::DEPTH)), gt_hex(SM_D + w.vd2));
    }
}

// Height is held at or below the ceiling of -384.0 and depth between -256.0 and 1024.0. The floor
// test uses the height after the move, and equality lands: 0x007FA000 + 0x6000 is exactly
// 0x00800000. A height already below the floor is still 0x00900000 when the landing routine is
// called, so flight itself does not lift the actor to the floor.
TEST(St082SpecialFlight, BoundsAndLanding) {
    struct row {
        const char *name;
        uint32_t h, d, floor, vh;
        uint32_t h2, d2;
        bool lands;
    };
    const row rows[] = {
        {"above the ceiling", 0xFE7F0000u, 0, 0x00800000u, 0, 0xFE800000u, 0, false},
        {"at the ceiling", 0xFE800000u, 0, 0x00800000u, 0, 0xFE800000u, 0, false},
        {"nearer than -256", 0, 0xFEFF0000u, 0x00800000u, 0, 0, 0xFF000000u, false},
        {"farther than 1024", 0, 0x04010000u, 0x00800000u, 0, 0, 0x04000000u, false},
        {"at 1024", 0, 0x04000000u, 0x00800000u, 0, 0, 0x04000000u, false},
        {"exactly at the floor after the move", 0x007FA000u, 0, 0x00800000u, 0x6000, 0x00800000u, 0, true},
        {"below the floor", 0x00900000u, 0, 0x00800000u, 0, 0x00900000u, 0, true},
        {"just above the floor", 0x007F0000u, 0, 0x00800000u, 0x6000, 0x007F6000u, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        flyer(f, 0x0030, 0x10000, w.vh, 0);  // up and down held: no brake of the height speed
        f.put32(SM_A + act::HEIGHT, w.h);
        f.put32(SM_A + act::DEPTH, w.d);
        f.put32(SM_A + act::FLOOR, w.floor);
        // Everything that follows the landing test is made due here: speed 1.0 brakes to 0xA000
        // and would switch action 53, slot 12 is done with its changed bit, and button 0x01 is
        // new. If landing did not end the tick, one of these would show.
        f.put16(SM_A + act::CHANGED, 0x1000);
        f.put8(SM_A + SLOT12, 1);
        f.put16(SM_A + act::PRESSED, 1);
        f.run(FLIGHT);
        EXPECT_EQ(gt_hex(f.get32(SM_A + act::HEIGHT)), gt_hex(w.h2));
        EXPECT_EQ(gt_hex(f.get32(SM_A + act::DEPTH)), gt_hex(w.d2));
        if (w.lands) {
            // Landed: neither the hover switch nor the commands.
            EXPECT_EQ(sm_names(f.calls), sm_names(std::vector<uint32_t>{game::F_0606ACC0}));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(SM_A));
            EXPECT_EQ(f.get8(SM_A + SLOT12), 1u);
            EXPECT_EQ(f.get8(SM_A + act::ACTION), 53u);
        } else {
            EXPECT_EQ(calls_to(f, game::F_0606ACC0).size(), 0u);
        }
    }
}

// In the air the order is hover switch, then slot 12, slot 13, button 0x01 and button 0x04, and at
// most one move starts. The hover switch looks at the braked speed: 0x20000 becomes 0x1A000, not
// 0, so action 53 turns into 54.
TEST(St082SpecialFlight, HoverActionsCommandsAndButtons) {
    struct row {
        const char *name;
        uint8_t action;
        uint32_t vx;  // braked by a step, not to 0 unless 0
        uint16_t changed, pressed;
        uint8_t slot12, slot13;
        uint8_t action2;
        bool reset;
        uint32_t to;  // the air move started (0 = none)
        uint8_t facing;
    };
    const uint32_t F10E = st082::F_0609F10E, EEFA = st082::F_0609EEFA, EEC0 = st082::F_0609EEC0;
    const row rows[] = {
        {"still, speed: on the move", 53, 0x20000, 0, 0, 0, 0, 54, true, 0, 1},
        {"on the move, speed 0: still", 54, 0, 0, 0, 0, 0, 53, true, 0, 1},
        {"on the move with speed", 54, 0xFFFF0000u, 0, 0, 0, 0, 54, false, 0, 1},
        {"still without speed", 53, 0, 0, 0, 0, 0, 53, false, 0, 1},
        {"another action is left", 60, 0x20000, 0, 0, 0, 0, 60, false, 0, 1},
        {"slot 12: facing 0", 53, 0, 0x1000, 1, 1, 0, 53, false, F10E, 0},
        {"slot 13: facing 1", 53, 0, 0x1000, 1, 0, 1, 53, false, F10E, 1},
        {"slot 12 wins over 13 and the buttons", 53, 0, 0x1000, 1, 1, 1, 53, false, F10E, 0},
        {"slots without 0x1000: the buttons", 53, 0, 0x0FFF, 1, 1, 1, 53, false, EEFA, 1},
        {"slot byte 2 is not done", 53, 0, 0x1000, 4, 2, 0, 53, false, EEC0, 1},
        {"button 0x01", 53, 0, 0, 1, 0, 0, 53, false, EEFA, 1},
        {"button 0x04", 53, 0, 0, 4, 0, 0, 53, false, EEC0, 1},
        {"buttons 0x05: the first", 53, 0, 0, 5, 0, 0, 53, false, EEFA, 1},
        {"other buttons", 53, 0, 0, 0xFFFA, 0, 0, 53, false, 0, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        flyer(f, 0, w.vx, 0, 0);
        // Starting from the opposite facing makes the command's write visible; with the expected
        // facing already set, a missing write would pass.
        f.put8(SM_A + act::FACING, w.to == F10E ? 1 - w.facing : 1);  // the command sets it
        f.put8(SM_A + act::ACTION, w.action);
        f.put16(SM_A + act::CHANGED, w.changed);
        f.put16(SM_A + act::PRESSED, w.pressed);
        f.put8(SM_A + SLOT12, w.slot12);
        f.put8(SM_A + SLOT13, w.slot13);
        f.run(FLIGHT);
        // This call comes first on every tick that does not land. The reset follows only when the
        // hover action really changed, and the move comes last.
        std::vector<uint32_t> want = {k0::F_0601BBBC};
        if (w.reset) want.push_back(game::F_0606C5F0);
        if (w.to) want.push_back(w.to);
        EXPECT_EQ(sm_names(f.calls), sm_names(want));
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_0601BBBC) {
                EXPECT_EQ(gt_hex(r.r[4]), gt_hex(SM_A)) << gt_hex(r.addr);
            }
        EXPECT_EQ(f.get8(SM_A + act::ACTION), w.action2);
        EXPECT_EQ(f.get8(SM_A + act::FACING), w.facing);
        // Only the slot that started the move is cleared. When both are done, slot 12 is used and
        // slot 13 keeps its 1.
        const bool by12 = w.to == F10E && w.facing == 0, by13 = w.to == F10E && w.facing == 1;
        EXPECT_EQ(f.get8(SM_A + SLOT12), by12 ? 0u : w.slot12);
        EXPECT_EQ(f.get8(SM_A + SLOT13), by13 ? 0u : w.slot13);
    }
}

// While a scripted event runs the held word is replaced by the down key; the new and changed words
// stay and their moves still start.
TEST(St082SpecialFlight, ScriptedEventHoldsDown) {
    guest_fixture f(&st082_module);
    // 0x8841 holds near, far, left and bit 0x01. Had it been used, left would have given a
    // sideways speed of -0x6000 and turned the hover action to 54.
    flyer(f, 0x8841, 0, 0, 0);
    f.put8(k0::STORY_EVENT, 1);
    f.put16(SM_A + act::PRESSED, 0x0004);
    f.put16(SM_A + act::CHANGED, 0x0004);
    f.run(FLIGHT);
    // The replacement is written back to the actor, so code that reads the held word later in the
    // tick sees the down key too.
    EXPECT_EQ(f.get16(SM_A + act::HELD), 0x0020u);
    EXPECT_EQ(f.get32(SM_A + act::VX), 0u);
    // Down from rest is one step; the other two axes have no key any more and brake from 0 to 0.
    EXPECT_EQ(gt_hex(f.get32(SM_A + act::VHEIGHT)), gt_hex(0x6000));
    EXPECT_EQ(f.get32(SM_A + act::VDEPTH), 0u);
    EXPECT_EQ(f.get16(SM_A + act::PRESSED), 0x0004u);
    EXPECT_EQ(f.get16(SM_A + act::CHANGED), 0x0004u);
    EXPECT_EQ(gt_hex(f.calls.back().addr), gt_hex(st082::F_0609EEC0));
}

}  // namespace
