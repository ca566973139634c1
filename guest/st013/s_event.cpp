// The stage's scripted event: the per-frame hook (event states, the opening and the mid-fight blocks)
// and the event command step that moves one cast member a frame at a time by the command byte the
// event steps give its actor-table slot.
//
// Hook registers: R14 = the event record, R13 = 0, R9 = the actor table, R11 = cast member 1's slot
// variable, R8 = cast member 2's, R10 = the spawn request. Command step registers: R14 = the actor,
// R13 = the event record, R12 = the slot, R10 = 4 x slot, R8 = the counter as read, and two stack words
// (the cast index, the actor table).
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t ACTORS = k0::STORY_ACTORS;
// Selects the block the hook runs: 1 the opening, 2 the mid-fight event, 0 neither. The hook
// writes 1 in event state 0, 0 in the opening's step 4, and 2 once slot 7's points have dropped
// far enough.
constexpr uint32_t MODE = k0::STORY_EVENT;
constexpr uint32_t CAM_X = game::CAMERA + cam::X;
constexpr uint32_t CAM_LIMIT_L = game::CAMERA + cam::LIMIT_L;
constexpr uint32_t CAM_LIMIT_R = game::CAMERA + cam::LIMIT_R;
constexpr uint32_t CAM_EDGE_L = game::CAMERA + cam::EDGE_L;
constexpr uint32_t CAM_EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t CAM_DARK = game::CAMERA + 416;  // s16 the darkening value
constexpr uint32_t CAM_WORD = game::CAMERA + 418;  // s16
constexpr uint32_t SHADOW_EC = k0::ZFX2_SHADOW + 0xEC;
constexpr uint32_t SHADOW_100 = k0::ZFX2_SHADOW + 0x100;
constexpr uint32_t SHADOW_110 = k0::ZFX2_SHADOW + 0x110;
// The entries are slot numbers, not actors, so reaching a cast member takes two lookups: the slot
// from here, then its actor from ACTORS.
constexpr uint32_t CAST1 = game::FIXED_SLOTS;  // u32 x 5: the slots of cast members 1 to 5

// Event record fields.
constexpr uint32_t EV_STATE = 10, EV_STEP = 11, EV_CMD = 12, EV_COUNT = 52, EV_TARGET = 56, EV_SPEED = 60;
// EV_PARAM holds a u32 for each slot and EV_BLOCK follows it at once: slot 8's word lies at 80 + 4
// * 8 = 112, so a parameter for slot 9 would overwrite the block pointer at 116.
constexpr uint32_t EV_CAMERA = 68, EV_HALF = 76, EV_PARAM = 80, EV_BLOCK = 116;

// Actor record fields the commands write besides the named ones.
constexpr uint32_t A_LINK = 12, A_HIDDEN = 285;

// The action value that the commands and event steps wait for before they start the next move.
constexpr uint32_t STANDING = 16;
// The meeting point of the event. It lies midway between the camera limits the opening sets at its
// end: (0x02E00000 + 0x05E00000) / 2 = 0x04600000.
constexpr uint32_t FIGHT_X = 0x04600000u;

uint32_t cmd_at(uint32_t ev, uint32_t slot) {
    return ev + EV_CMD + slot;
}
// What the word means depends on the command: a frame count for some, an X position for command 2,
// a first-step flag for commands 15, 18 and 26.
uint32_t param_at(uint32_t ev, uint32_t slot) {
    return ev + EV_PARAM + 4 * slot;
}
// Returns 0 for an empty slot. Several callers read through the result without a test, so they
// depend on the event having filled that slot earlier.
uint32_t actor_in(uint32_t slot) {
    return rd32(ACTORS + 4 * slot);
}

// ---- The event command step ----------------------------------------------------------------------

enum command_entry : uint32_t {
    // 0609A060: the event command step, R4 = the slot, R5 = the event record, R6 = the cast index; R0 = the
    // slot's command after the step, or -1 for an empty slot.
    C_START = 0x0609A060u,
    // 0609A488: command 17 after its allocation, R0 = the work block or 0.
    C_DOUBLE = 0x0609A488u,
    // 0609A860: command 26 at the call through R2 (R4 = the object + 100, R11 = the object).
    C_DROP = 0x0609A860u,
};

// The handler offsets of commands 2 to 32, in command order.
constexpr int16_t CMD_OFFSETS[31] = {64,   84,   142,  164,  190,  278,  360,  420,  484,  586,  634,
                                     648,  772,  804,  846,  902,  1114, 1282, 1324, 1370, 1402, 1504,
                                     1570, 1708, 1798, 1984, 2126, 2216, 2270, 2294, 2316};

}  // namespace

// Runs one frame of a slot's command: loads the registers, turns the command byte into a case, and
// returns the byte as it stands afterwards. Commands chain by writing the next number; 1 means
// done and 33 means parked. The two inner entries jump past the prologue, so R8 to R14 and the two
// stack words must already be in place.
SH2_INNER(st013_command, 0x0609A060u, 0x0609A488u, 0x0609A860u)
void st013_command(sh2_ctx *c, uint32_t e) {
    // Declared and initialised before the entry switch because C++ does not let a goto jump
    // forward past an initialisation, and the inner entries jump deep into the command switch.
    int32_t x = 0, t = 0;
    int c_no = 0;
    uint32_t old = 0;
    switch (e) {
    case C_START: break;
    case C_DOUBLE: goto double_made;
    case C_DROP: goto drop_third;
    }
    push_saves(c, st013::SAVES_0609A060);
    // Room for two words: the cast index at R15, which several commands test, and the actor table
    // at R15 + 4, which command 7 reuses for slot 7's actor. The exit gives back the same 8 bytes.
    c->r[15] -= 8;
    wr32(c->r[15], c->r[6]);
    wr32(c->r[15] + 4, ACTORS);
    c->r[12] = c->r[4];
    c->r[13] = c->r[5];
    c->r[10] = 4 * c->r[12];
    c->r[14] = rd32(ACTORS + c->r[10]);
    // The -1 differs from any command the event sets, and the mid-fight block relies on it: the
    // step after slot 7's last command waits for a negative result to learn that the slot is
    // empty.
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto out;
    }
    c->r[9] = 0;
    c->r[11] = 1;
    // The counter is read before the command runs. Cases that test R8 therefore see the old value
    // even after they have written a new one, which takes effect on the next frame.
    c->r[8] = rd32(param_at(c->r[13], c->r[12]));
    // Subtracting 2 makes one unsigned test cover both ends: commands 0 and 1 wrap to huge values
    // and 33 gives 31, so all three fail the range check and come back unchanged.
    c->r[0] = rds8(cmd_at(c->r[13], c->r[12])) - 2;
    if (c->r[0] > 30) goto result;
    c->r[0] = rds16(st013::COMMANDS + 2 * c->r[0]);
    // Finds the command by its handler offset rather than by its number. Offset 420 is found at
    // index 7, and adding 2 gives command 9. An offset missing from the list goes to the guest
    // code at that address instead.
    for (c_no = 0; c_no < 31 && CMD_OFFSETS[c_no] != (int16_t)c->r[0]; ++c_no) {}
    if (c_no == 31) GJUMP(c, st013::COMMAND_BASE + c->r[0]);
    c_no += 2;
#define STANDS      (rd8(c->r[14] + act::ACTION) == STANDING)
#define SET_CMD(v)  wr8(cmd_at(c->r[13], c->r[12]), (v))
#define COUNTER     param_at(c->r[13], c->r[12])
// True on the frame the counter goes from 1 to 0, so a count of 1 fires at once. A count of 0
// wraps to 0xFFFFFFFF and does not fire, so whoever gives such a command must set at least 1.
// After "!STANDS ||" it counts only on frames when the actor stands.
#define TICK_DOWN() (old = rd32(COUNTER), wr32(COUNTER, old - 1), old == 1)
    switch (c_no) {
    // Here the parameter is an X position. The command waits until the actor stands, hands the
    // position over once and finishes.
    case 2:
        if (STANDS) {
            GCALL_ARGS(c, game::F_06062810, 0x0609A13Cu, c->r[14], c->r[8]);
            SET_CMD(1);
        }
        break;
    // Lines the cast up at one X with separate depths. The test on the cast index comes last, so
    // member 1 gets 0x00600000 even if it sits in slot 1 or 2. Actors that match none of the tests
    // keep their depth.
    case 3:
        wr32(c->r[14] + act::X, 0x01400000u);
        if (c->r[12] == 1) wr32(c->r[14] + act::DEPTH, 0);
        if (c->r[12] == 2) wr32(c->r[14] + act::DEPTH, 0x00C00000u);
        if (rd32(c->r[15]) == 1) wr32(c->r[14] + act::DEPTH, 0x00600000u);
        SET_CMD(5);
        break;
    // Holds the actor until the camera's X has reached it. The opening uses this for member 1 and
    // watches for the change to command 5.
    case 4:
        if ((int32_t)rd32(CAM_X) >= (int32_t)rd32(c->r[14] + act::X)) SET_CMD(5);
        break;
    // Has no end of its own: it renews the held word each frame until an event step replaces the
    // command. The speed is forced only while the actor is already moving, so a standing one is
    // not pushed.
    case 5:
        wr16(c->r[14] + act::HELD, 0x0080);
        if (rd32(c->r[14] + act::VX) != 0) wr32(c->r[14] + act::VX, 0x00020000u);
        break;
    // Only an actor at slot 7's depth gets the held word, with an extra bit for members 1 and 5.
    // Command 7 follows in either case and waits for the actor to stand again.
    case 6:
        if (rd32(c->r[14] + act::DEPTH) == rd32(actor_in(7) + act::DEPTH)) {
            wr16(c->r[14] + act::HELD, 0x2000);
            if (rd32(c->r[15]) == 1 || rd32(c->r[15]) == 5)
                wr16(c->r[14] + act::HELD, rd16(c->r[14] + act::HELD) | 0x20);
        }
        SET_CMD(7);
        break;
    case 7:
        if (!STANDS) break;
        wr32(c->r[15] + 4, actor_in(7));
        GCALL_ARGS(c, game::F_06062810, 0x0609A218u, c->r[14], rd32(rd32(c->r[15] + 4) + act::X));
        GCALL_ARGS(c, game::F_0606285C, 0x0609A222u, c->r[14], 4u);
        // Gives members 1, 3, 4 and 5 the message numbers 5, 7, 8 and 9. The mid-fight speaker
        // step turns the same numbers back into cast members to aim the camera, so the two lists
        // must agree. Member 2 and the actors outside the cast (index 0 or 255) have no message
        // here.
        switch (rd32(c->r[15])) {
        case 1: c->r[4] = 5; break;
        case 3: c->r[4] = 7; break;
        case 4: c->r[4] = 8; break;
        case 5: c->r[4] = 9; break;
        default: c->r[4] = 0; break;
        }
        if (c->r[4] != 0) GCALL(c, game::F_06064B84, 0x0609A24Eu);
        SET_CMD(1);
        break;
    // Counts down, sends the actor to a point 0x01800000 beyond the right camera edge, then passes
    // 56 to command 32. With the opening's 48, the actor's state becomes 2 after 48 + 56 = 104
    // frames.
    case 8:
        if (!TICK_DOWN()) break;
        GCALL_ARGS(c, game::F_06062876, 0x0609A276u, c->r[14], rd32(CAM_EDGE_R) + 0x01800000u, 0x00600000u,
                   64u);
        wr8(c->r[14] + act::MOTION, 0);
        wr32(COUNTER, 56);
        SET_CMD(32);
        break;
    // After the delay, the test on the action makes the start happen once. From then on each
    // runner raises the shared camera target to its own X, so the target follows whoever is
    // furthest right and does not move back. The opening's step 3 waits on that target and then
    // replaces this command.
    case 9:
        if (c->r[8] != 0) {
            wr32(COUNTER, c->r[8] - 1);
            break;
        }
        if (rd8(c->r[14] + act::ACTION) != 23) {
            GCALL_ARGS(c, game::F_0606C5F0, 0x0609A2A6u, c->r[14]);
            GCALL_ARGS(c, game::F_060627F0, 0x0609A2ACu, c->r[14]);
            wr8(c->r[14] + act::MOTION, 0);
            wr8(c->r[14] + act::ACTION, 23);
            wr32(c->r[14] + act::VX, 0x00038000u);
        }
        if ((int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[13] + EV_TARGET))
            wr32(c->r[13] + EV_TARGET, rd32(c->r[14] + act::X));
        break;
    // Commands 10 to 12 form slot 7's entrance: a delay and a move to 0x04F00000, a wait to stand
    // before the next action, and a last wait to stand. The result 1 at the end is what the
    // opening's step 4 waits for.
    case 10:
        if (!STANDS || !TICK_DOWN()) break;
        GCALL_ARGS(c, game::F_06062876, 0x0609A2FAu, c->r[14], 0x04F00000u, rd32(c->r[14] + act::DEPTH), 0u);
        SET_CMD(11);
        break;
    case 11:
        if (!STANDS) break;
        GCALL_ARGS(c, game::F_0606285C, 0x0609A346u, c->r[14], 17u);
        wr16(c->r[14] + act::CHANGED, 0x1000);
        wr32(COUNTER, 64);
        SET_CMD(12);
        break;
    case 12:
        if (STANDS) SET_CMD(1);
        break;
    case 13:
        if (!TICK_DOWN()) break;
        // Actors at another depth than slot 7's move back out of the way. The opening has just set
        // the target to 0x04600000, so they go to 0x04600000 - 0x00800000 = 0x03E00000. The actor
        // at slot 7's depth takes the other branch and stays under command 14.
        if (rd32(c->r[14] + act::DEPTH) != rd32(actor_in(7) + act::DEPTH)) {
            GCALL_ARGS(c, game::F_06062876, 0x0609A3A2u, c->r[14], rd32(c->r[13] + EV_TARGET) - 0x00800000u,
                       rd32(c->r[14] + act::DEPTH), 0u);
            wr8(c->r[14] + act::ACTION, 29);
            wr8(c->r[14] + act::FACING, 0);
            // Reverses the speed as it stands after the call above, with the facing fixed at 0, so
            // the order of these lines matters.
            wr32(c->r[14] + act::VX, 0u - rd32(c->r[14] + act::VX));
            SET_CMD(1);
        } else {
            GCALL_ARGS(c, game::F_0606C5F0, 0x0609A3C6u, c->r[14]);
            GCALL_ARGS(c, game::F_060627F0, 0x0609A3CCu, c->r[14]);
            wr8(c->r[14] + act::MOTION, 1);
            wr8(c->r[14] + act::ACTION, 16);
            wr8(c->r[14] + act::BOX_MASK, 0xFF);
            GCALL_ARGS(c, game::F_0606285C, 0x0609A3E4u, c->r[14], 4u);
            SET_CMD(14);
        }
        break;
    // Keeps the held word set and stops the actor from falling behind the left camera edge. It
    // does not change its own command, so it lasts until an event step gives another.
    case 14:
        wr16(c->r[14] + act::HELD, 0x0002);
        if ((int32_t)rd32(CAM_EDGE_L) >= (int32_t)rd32(c->r[14] + act::X))
            wr32(c->r[14] + act::X, rd32(CAM_EDGE_L));
        break;
    // Member 2's walk in. The counter marks whether the move has been issued: the hook sets it to
    // 0 at the spawn, and the call's result then replaces it. Should that result be 0, the move is
    // issued again on the next frame.
    case 15:
        if (rd16(c->r[14] + act::STATE) == 0) break;
        if (c->r[8] == 0) {
            GCALL_ARGS(c, game::F_06062876, 0x0609A428u, c->r[14], rd32(c->r[13] + EV_TARGET),
                       rd32(c->r[14] + act::DEPTH), 0u);
            wr32(COUNTER, c->r[0]);
        } else if (STANDS) {
            SET_CMD(1);
        }
        break;
    case 16:
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609A446u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 65);
        wr8(c->r[14] + act::MOTION, 1);
        SET_CMD(1);
        break;
    // Asks for a 320-byte object among records 0xB0 up to 0x210. If none is free the command byte
    // stays 17, so the allocation is tried again on the next frame.
    case 17:
        GCALL_ARGS(c, k0::F_060094F4, 0x0609A47Au, 320u);
        c->r[6] = c->r[0];
        c->r[4] = 0xB0;
        c->r[5] = 0x210;
        c->r[7] = game::F_0607D306;
        GCALL(c, k0::F_06009478, st013::F_0609A488);
    double_made:
        if (c->r[0] == 0) break;
        c->r[8] = c->r[0];
        wr8(c->r[14] + act::BOX_MASK, 0xFF);
        // Filling the points to their maximum gives command 18 its test: from here on, any
        // difference from the maximum means that the points have changed.
        wr16(c->r[14] + act::POINTS, rd16(c->r[14] + act::POINTS_MAX));
        wr16(c->r[8] + act::COLOUR, 0x1460);
        // Puts the double 0x00200000 in front of the actor: added for facing 0, and subtracted
        // otherwise, since 0xFFE00000 is -0x00200000.
        wr32(c->r[8] + act::X,
             rd32(c->r[14] + act::X) + (rd8(c->r[14] + act::FACING) == 0 ? 0x00200000u : 0xFFE00000u));
        // Minus half the word at +28 of the actor's parameters; a value of 0x00600000 gives
        // -0x00300000.
        wr32(c->r[8] + act::HEIGHT, 0u - (uint32_t)((int32_t)rd32(rd32(c->r[14] + act::PARAMS) + 28) / 2));
        wr32(c->r[8] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
        wr8(c->r[8] + act::FACING, rd8(c->r[14] + act::FACING));
        wr16(c->r[8] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS));
        wr16(c->r[8] + act::SCALE, rd16(c->r[14] + act::SCALE));
        wr16(c->r[8] + 176, 0);
        wr8(c->r[8] + act::BIT, rd8(c->r[14] + act::BIT));
        wr8(c->r[8] + act::SAVED_SIDE, rd8(c->r[14] + act::SIDE) + 1);
        wr32(c->r[8] + 8, c->r[14]);
        wr16(c->r[8] + act::MODE_TIMER, 0x0040);
        wr8(c->r[8] + act::BOX_MASK, 0xFF);
        GCALL_ARGS(c, game::F_060627D0, 0x0609A51Cu, c->r[8] + 196, 1u);
        // The slot-0 actor is moved onto the double, so it must have been spawned already. The
        // event step that gives this command spawns it first.
        wr32(actor_in(0) + act::X, rd32(c->r[8] + act::X));
        wr32(actor_in(0) + act::DEPTH, rd32(c->r[14] + act::DEPTH));
        wr8(c->r[14] + A_HIDDEN, 1);
        wr32(COUNTER, 1);
        SET_CMD(18);
        break;
    // Once the points have changed they are held at half the maximum, 80 for a maximum of 160,
    // with the stun value at its own maximum. The counter splits the ending in two: at 1 a
    // standing actor starts one more action, and at 0 it takes its last action, sends message 11
    // and finishes.
    case 18:
        if (rd16(c->r[14] + act::POINTS) != rd16(c->r[14] + act::POINTS_MAX)) {
            wr16(c->r[14] + act::POINTS, (uint32_t)((int32_t)rds16(c->r[14] + act::POINTS_MAX) / 2));
            wr16(c->r[14] + act::STUN, rd16(c->r[14] + act::STUN_MAX));
        }
        if (!STANDS) break;
        if (c->r[8] == 0) {
            GCALL_ARGS(c, game::F_0606C5F0, 0x0609A5B2u, c->r[14]);
            wr8(c->r[14] + act::MOTION, 1);
            wr8(c->r[14] + act::ACTION, 9);
            GCALL_ARGS(c, game::F_06064B84, 0x0609A5C6u, 11u);
            SET_CMD(1);
        } else {
            GCALL_ARGS(c, game::F_0606285C, 0x0609A5DAu, c->r[14], 4u);
            wr32(COUNTER, 0);
        }
        break;
    // Commands 19 to 21 make the actor vanish by stretching it. From a full 256, height drops by
    // 20 a frame to 64 (10 frames), then width shrinks by 16 while height grows by 32 to 576 (16
    // frames), then height falls by 32 to 1 (18 frames) and the actor is hidden.
    case 19:
        t = (int32_t)sx16(rd16(c->r[14] + act::STRETCH_Y) - 20);
        wr16(c->r[14] + act::STRETCH_Y, (uint32_t)t);
        if (t <= 64) {
            wr16(c->r[14] + act::STRETCH_Y, 64);
            SET_CMD(20);
        }
        break;
    case 20:
        wr16(c->r[14] + act::STRETCH_X, rd16(c->r[14] + act::STRETCH_X) - 16);
        wr16(c->r[14] + act::STRETCH_Y, rd16(c->r[14] + act::STRETCH_Y) + 32);
        if ((int32_t)rds16(c->r[14] + act::STRETCH_X) <= 1) {
            wr16(c->r[14] + act::STRETCH_X, 1);
            SET_CMD(21);
        }
        break;
    case 21:
        wr16(c->r[14] + act::STRETCH_Y, rd16(c->r[14] + act::STRETCH_Y) - 32);
        if ((int32_t)rds16(c->r[14] + act::STRETCH_Y) <= 1) {
            wr16(c->r[14] + act::STRETCH_Y, 1);
            wr8(c->r[14] + A_HIDDEN, 1);
            wr8(c->r[14] + act::MOTION, 0);
            SET_CMD(1);
        }
        break;
    // Command 2 towards the meeting point is written first as the fallback. If the value made from
    // the distance exceeds 0x00600000 that stays in force; otherwise the same move is issued now
    // and the command ends, or goes on to 23 for member 2.
    case 22:
        SET_CMD(2);
        wr32(COUNTER, FIGHT_X);
        GCALL_ARGS(c, k0::F_0601BBBC, 0x0609A684u, rd32(c->r[14] + act::X) - FIGHT_X);
        if ((int32_t)c->r[0] > 0x00600000) break;
        GCALL_ARGS(c, game::F_06062810, 0x0609A696u, c->r[14], FIGHT_X);
        GCALL_ARGS(c, game::F_0606285C, 0x0609A6A0u, c->r[14], 4u);
        SET_CMD(rd32(c->r[15]) == 2 ? 23 : 1);
        break;
    case 23:
        if (!STANDS) break;
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609A6DAu, c->r[14]);
        wr8(c->r[14] + act::MOTION, 1);
        wr8(c->r[14] + act::ACTION, 9);
        SET_CMD(1);
        break;
    // Slot 7's counterpart to command 22: it clears the meeting point. Far enough away, it keeps
    // its own X through command 2. Nearer, it moves another 0x00800000 outwards: from 0x04800000
    // to 0x05000000, or to the left when it starts left of the point.
    case 24:
        SET_CMD(2);
        wr32(COUNTER, rd32(c->r[14] + act::X));
        GCALL_ARGS(c, k0::F_0601BBBC, 0x0609A726u, rd32(c->r[14] + act::X) - FIGHT_X);
        if ((int32_t)c->r[0] > 0x00800000) break;
        x = (int32_t)rd32(c->r[14] + act::X);
        wr32(COUNTER, (uint32_t)x + (x >= (int32_t)FIGHT_X ? 0x00800000u : 0xFF800000u));
        GCALL_ARGS(c, game::F_06062876, 0x0609A75Cu, c->r[14], rd32(COUNTER), rd32(c->r[14] + act::DEPTH),
                   0u);
        wr8(c->r[14] + act::ACTION, 29);
        wr8(c->r[14] + act::FACING, (int32_t)rd32(c->r[14] + act::X) >= (int32_t)FIGHT_X ? 1 : 0);
        wr32(c->r[14] + act::VX, 0u - rd32(c->r[14] + act::VX));
        SET_CMD(1);
        break;
    // Undoes the vanishing of commands 19 to 21: both stretches return to 0x0100 and the hidden
    // flag is cleared. The actor is placed over the meeting point at a height of -0x00800000,
    // where command 26 takes over.
    case 25:
        wr32(c->r[14] + act::X, FIGHT_X);
        wr32(c->r[14] + act::HEIGHT, 0xFF800000u);
        wr32(c->r[14] + act::DEPTH, 0x01800000u);
        wr8(c->r[14] + A_HIDDEN, 0);
        wr16(c->r[14] + act::STRETCH_Y, 0x0100);
        wr16(c->r[14] + act::STRETCH_X, 0x0100);
        wr16(c->r[14] + act::COLOUR, rd16(c->r[14] + act::COLOUR) | 0x1000);
        SET_CMD(1);
        break;
    // The event step sets the counter to 1, so the first block runs once and starts the descent.
    // From -0x00800000 to -0x00500000 is 0x00300000, which at a steady 0x00008000 a frame takes 96
    // frames.
    case 26:
        if (c->r[8] != 0) {
            wr16(SHADOW_EC, rd16(SHADOW_EC) | 0x0100);
            wr16(c->r[14] + act::COLOUR, rd16(c->r[14] + act::BASE_COLOUR));
            wr32(c->r[14] + act::VHEIGHT, 0x00008000u);
            wr32(COUNTER, 0);
        }
        if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)0xFFB00000u) break;
        // Pins the height to the end value, since the last step may have gone past it. If the
        // allocation below fails, the command stays 26 with counter 0 and this part runs again on
        // the next frame.
        wr32(c->r[14] + act::HEIGHT, 0xFFB00000u);
        GCALL_ARGS(c, game::F_060627F0, 0x0609A82Cu, c->r[14]);
        GCALL_ARGS(c, k0::F_060094F4, 0x0609A836u, 212u);
        c->r[6] = c->r[0];
        GCALL_ARGS(c, k0::F_06009478, 0x0609A846u, 0xB0u, 0x210u, c->r[6], game::F_0607794C);
        if (c->r[0] == 0) break;
        c->r[11] = c->r[0];
        GCALL_ARGS(c, game::F_0606CCFC, 0x0609A852u, c->r[11]);
        GCALL_ARGS(c, game::F_0606CD04, 0x0609A85Cu, c->r[11] + 76);
        // The routine goes through R2 because the inner entry below starts at the call itself and
        // expects R2, R4 and R11 to be loaded.
        c->r[2] = game::F_0606CD3A;
        c->r[4] = c->r[11] + 100;
    drop_third:
        GCALL(c, c->r[2], 0x0609A864u);
        GCALL_ARGS(c, game::F_0606CD5C, 0x0609A86Eu, c->r[11] + 120);
        wr32(c->r[11] + act::X, rd32(c->r[14] + act::X));
        wr32(c->r[11] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT));
        wr32(c->r[11] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
        wr16(c->r[11] + act::COLOUR, 0x1450);
        wr16(c->r[11] + act::SCALE, 0x0200);
        wr8(c->r[11] + act::FACING, 0);
        wr16(c->r[11] + act::DEPTH_BIAS, 0xFFFC);
        wr32(c->r[14] + A_LINK, c->r[11]);
        wr32(COUNTER, 160);
        SET_CMD(27);
        break;
    // Waits out the 160 frames, sets action 12 on a frame of its own, then asks each frame whether
    // it has ended. Only the low byte of the answer counts.
    case 27:
        if (c->r[8] != 0) {
            wr32(COUNTER, c->r[8] - 1);
            break;
        }
        if (rd8(c->r[14] + act::ACTION) != 12) {
            GCALL_ARGS(c, game::F_0606C5F0, 0x0609A8C6u, c->r[14]);
            wr8(c->r[14] + act::ACTION, 12);
            break;
        }
        GCALL_ARGS(c, game::F_0606EFB8, 0x0609A8D6u, c->r[14]);
        if ((c->r[0] & 0xFF) == 0) break;
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609A8E0u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 16);
        SET_CMD(1);
        break;
    // Brings the slot-0 actor into the fight area: it moves to slot 7's depth at its own X and
    // turns to face 1 if slot 7 stands to its left. The wait of 31 is written to slot 0's counter
    // by number, so command 29 finds it only when this command runs in slot 0.
    case 28:
        GCALL_ARGS(c, game::F_06061B2C, 0x0609A944u, c->r[14]);
        GCALL_ARGS(c, game::F_06061B58, 0x0609A94Eu, rd32(c->r[13] + EV_BLOCK));
        GCALL_ARGS(c, game::F_06062876, 0x0609A95Eu, c->r[14], rd32(c->r[14] + act::X),
                   rd32(actor_in(7) + act::DEPTH), 64u);
        if ((int32_t)rd32(actor_in(7) + act::X) < (int32_t)rd32(c->r[14] + act::X))
            wr8(c->r[14] + act::FACING, 1);
        wr32(c->r[14] + act::AHEIGHT, 0x00002800u);
        wr8(c->r[14] + act::ACTION, 0x33);
        wr8(c->r[14] + act::BOX_MASK, 0xE0);
        wr32(param_at(c->r[13], 0), 31);
        SET_CMD(29);
        break;
    case 29:
        if (!STANDS || !TICK_DOWN()) break;
        GCALL_ARGS(c, game::F_0606285C, 0x0609A9BAu, c->r[14], rd8(c->r[14] + act::FACING) ? 13u : 12u);
        wr16(c->r[14] + act::CHANGED, 0x0004);
        SET_CMD(1);
        break;
    // Slot 7's end: its points go to 0 and the command parks at 33, which keeps the result
    // positive until the slot is emptied.
    case 30:
        wr8(c->r[14] + act::BOX_MASK, 0xFF);
        wr16(c->r[14] + act::POINTS, 0);
        SET_CMD(33);
        break;
    case 31:
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609A9EAu, c->r[14]);
        wr8(c->r[14] + act::ACTION, 88);
        SET_CMD(1);
        break;
    case 32:
        if (!TICK_DOWN()) break;
        wr16(c->r[14] + act::STATE, 2);
        SET_CMD(33);
        break;
    }
#undef STANDS
#undef SET_CMD
#undef COUNTER
#undef TICK_DOWN
result:
    // The byte is read again, so a command that finished in this step reports its 1 on the same
    // frame.
    c->r[0] = rds8(cmd_at(c->r[13], c->r[12]));
out:
    c->r[15] += 8;
    pop_saves(c, st013::SAVES_0609A060);
    RTS(c);
}

namespace {

// ---- The stage hook --------------------------------------------------------------------------------

enum hook_entry : uint32_t {
    // 060994E4: the per-frame stage hook, R4 = the event record: the event state, then the block of the
    // event mode.
    H_START = 0x060994E4u,
    // 060994FE: the hook past its prologue.
    H_BODY = 0x060994FEu,
    // 06099594: the revive of cast member 1, R12 = its actor, R0 = 162, R1 = its halfword +162.
    H_REVIVE = 0x06099594u,
    // 06099670: the mid-fight step switch, R0 = slot 7's command step result.
    H_SWITCH = 0x06099670u,
    // 06099770: the camera target to the actor of slot R0.
    H_FOLLOW = 0x06099770u,
    // 06099866: cast member 2 spawned at the left edge, R1 = the edge's address, R2 = the distance.
    H_SPAWN2 = 0x06099866u,
    // 0609996C: the slot-0 actor spawned with its companion block, R0 = -0x80, R4 = the spawn request.
    H_SPAWN0 = 0x0609996Cu,
    // 06099A48: the count-down to the camera's move, R3 = the step counter.
    H_RUN = 0x06099A48u,
    // 06099AF0: the darkening's music, R2 = the CD-DA player, R3 = 0.
    H_MUSIC = 0x06099AF0u,
    // 06099B48: the ratio run-down's start, R3 = the ratio shadow.
    H_RATIO = 0x06099B48u,
    // 06099EC8: the opening's fourth message past its call: event step 2.
    H_MSG4 = 0x06099EC8u,
};

// The step handler offsets of the mid-fight block, in the order of their code.
enum : int16_t {
    // The hook reads one of these from a guest table by step number and switches on it. The enum
    // therefore follows the order of the code, while the order of events comes from the number
    // each handler writes to EV_STEP.
    S_ALL_STAND = 0x068,
    S_MSG_SHOWN = 0x094,
    S_SPEAKER = 0x0A8,
    S_MEMBER2 = 0x0F6,
    S_MEMBER2_STANDS = 0x21E,
    S_SLOT0 = 0x2AC,
    S_FADE = 0x354,
    S_SLOT0_DONE = 0x3A8,
    S_DARKEN = 0x414,
    S_SHIFT = 0x468,
    S_RATIO = 0x4CA,
    S_BRIGHTEN = 0x502,
    S_UNSHIFT = 0x574,
    S_BOSS_OFF = 0x5A8,
    S_BOSS_GONE = 0x5E6,
    S_TO_SLOT0 = 0x5F8,
    S_END = 0x620,
    S_NONE = 0x66C,
};

// The same starting offset is applied to both the base colours and the live ones, so the two
// tables stay in step.
constexpr uint32_t SHIFT_COUNT = 0x02A0, SHIFT_FROM = 0x0AC0;

// The colour-shift parameter block at R15 + 12: the same delta for red, green and blue.
void shift_block(sh2_ctx *c, uint32_t delta) {
    // The 16 bytes written here fill the hook's 28-byte frame exactly, after the three command
    // results at R15 + 0, 4 and 8. A larger block would run into the saved registers.
    const uint32_t b = c->r[15] + 12;
    wr16(b + 0, delta);
    wr16(b + 2, delta);
    wr16(b + 4, delta);
    wr16(b + 6, SHIFT_COUNT);
    wr32(b + 8, k0::COLOURS_BASE + SHIFT_FROM);
    wr32(b + 12, k0::COLOURS + SHIFT_FROM);
}

// An exact comparison, used to hold back an event step until the camera has caught up with its
// target.
bool at_target(uint32_t ev) {
    return rd32(ev + EV_TARGET) == rd32(ev + EV_CAMERA);
}

}  // namespace

// Each frame this first checks whether the mid-fight event is due, then runs the commands of the
// slots involved, then one step of the active block. Steps wait by leaving EV_STEP alone and move
// on by writing it. Inner entries skip the prologue and rely on R8 to R14 and the 28-byte frame as
// set up here.
SH2_INNER(st013_hook, 0x060994E4u, 0x060994FEu, 0x06099594u, 0x06099670u, 0x06099770u, 0x06099866u,
          0x0609996Cu, 0x06099A48u, 0x06099AF0u, 0x06099B48u, 0x06099EC8u)
void st013_hook(sh2_ctx *c, uint32_t e) {
    uint32_t a = 0, ref = 0;
    int32_t d = 0;
    switch (e) {
    case H_START: break;
    case H_BODY: goto body;
    case H_REVIVE: goto revive;
    case H_SWITCH: goto step_switch;
    case H_FOLLOW: goto follow;
    case H_SPAWN2: goto spawn2;
    case H_SPAWN0: goto spawn0;
    case H_RUN: goto run_count;
    case H_MUSIC: goto music;
    case H_RATIO: goto ratio;
    case H_MSG4: goto msg4;
    }
    push_saves(c, st013::SAVES_060994E4);
    c->r[14] = c->r[4];
    c->r[9] = ACTORS;
    c->r[15] -= 28;
    c->r[11] = CAST1;
body:
    c->r[13] = 0;
    // State 0 sets the event up once, state 1 watches the fight, and in state 2 the watching is
    // over and just the blocks below run.
    switch (rd8(c->r[14] + EV_STATE)) {
    case 0:
        wr8(MODE, 1);
        wr16(CAM_WORD, 0);
        GCALL_ARGS(c, game::F_060621BC, 0x0609951Cu, c->r[14]);
        GCALL_ARGS(c, game::F_0606261A, 0x06099524u, c->r[14]);
        wr32(c->r[14] + EV_TARGET, 0x02000000u);
        wr32(c->r[14] + EV_HALF, 0);
        GCALL_ARGS(c, game::F_060626F0, 0x06099534u, c->r[14]);
        wr8(c->r[14] + EV_STATE, 1);
        goto modes;
    case 1: break;
    default: goto modes;
    }
    GCALL(c, game::F_06062568, 0x06099540u);
    if (c->r[0] != 0) goto modes;
    c->r[12] = actor_in(rd32(c->r[11]));
    // While member 1's slot has a subtask its points are refilled each frame. Without one, a
    // negative party byte leads to the revive, and any other value leaves the actor alone.
    if (rd32(k0::STORY_SUBTASKS + 4 * rd32(c->r[11])) != 0) {
        wr16(c->r[12] + act::POINTS, rd16(c->r[12] + act::POINTS_MAX));
        goto boss;
    }
    if ((int32_t)rds8(k0::STORY_PARTY + rd32(c->r[11])) >= 0) goto boss;
    // R0 and R1 are loaded ahead of the label because the inner entry arrives with the colour
    // already in R1 and the actor in R12.
    c->r[0] = act::BASE_COLOUR;
    c->r[1] = rd16(c->r[12] + c->r[0]);
revive:
    wr16(c->r[12] + act::COLOUR, c->r[1]);
    wr16(c->r[12] + act::POINTS, rd16(c->r[12] + act::POINTS_MAX));
    wr16(c->r[12] + act::GAUGE, rd16(c->r[12] + act::GAUGE_MAX));
    wr16(c->r[12] + act::STUN, rd16(c->r[12] + act::STUN_MAX));
    wr8(c->r[12] + act::CAMERA_MARK, 0);
    wr8(c->r[12] + act::BOX_MASK, 0xFF);
    wr8(c->r[12] + act::PAD, 0xFF);
    GCALL_ARGS(c, game::F_0606C5F0, 0x060995B4u, c->r[12]);
    wr8(c->r[12] + act::ACTION, 105);
    wr8(c->r[12] + act::MOTION, 9);
    GCALL_ARGS(c, game::F_06061C5E, 0x060995C6u, c->r[12], 2u);
    // The panel's address is fetched before its table entry is cleared, as the task still has to
    // be put into state 2.
    a = rd32(k0::STORY_PANEL_TABLE + 4 * rd32(c->r[11]));
    wr16(a + tsk::STATE, 2);
    wr32(k0::STORY_PANEL_TABLE + 4 * rd32(c->r[11]), 0);
boss:
    c->r[1] = rds16(actor_in(7) + act::POINTS_MAX);
    c->r[0] = 20;
    GCALL(c, k0::F_0601B6A0, 0x060995F2u);
    // The result is taken as a twentieth of slot 7's maximum, so the event starts once the points
    // are at or below 19 twentieths. With a maximum of 200 the twentieth is 10 and the limit 190.
    if ((int32_t)rds16(actor_in(7) + act::POINTS) > 19 * (int32_t)c->r[0]) goto modes;
    wr8(MODE, 2);
    GCALL_ARGS(c, game::F_060621BC, 0x06099608u, c->r[14]);
    GCALL_ARGS(c, game::F_0606261A, 0x06099610u, c->r[14]);
    wr8(c->r[14] + EV_STATE, 2);

modes:
    // Set here rather than in the prologue, so that all paths from the state switch reach the
    // blocks with them loaded.
    c->r[8] = CAST1 + 4;
    c->r[10] = game::SPAWN;
    if (rd8(MODE) != 2) goto mode1;
    // The command steps run before the event step, so a command given below first acts on the next
    // frame. Three results are kept for the waits: slot 0 at R15 + 0, member 2 at + 4 and slot 7
    // at + 8.
    GCALL_ARGS(c, st013::F_0609A060, 0x06099628u, 0u, c->r[14], 0u);
    wr32(c->r[15] + 0, c->r[0]);
    GCALL_ARGS(c, st013::F_0609A060, 0x06099634u, rd32(c->r[11]), c->r[14], 1u);
    GCALL_ARGS(c, st013::F_0609A060, 0x0609963Eu, rd32(c->r[8]), c->r[14], 2u);
    wr32(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, st013::F_0609A060, 0x0609964Au, rd32(CAST1 + 8), c->r[14], 3u);
    GCALL_ARGS(c, st013::F_0609A060, 0x06099654u, rd32(CAST1 + 12), c->r[14], 4u);
    GCALL_ARGS(c, st013::F_0609A060, 0x0609965Eu, rd32(CAST1 + 16), c->r[14], 5u);
    GCALL_ARGS(c, st013::F_0609A060, st013::F_06099670, 7u, c->r[14], 255u);
step_switch:
    wr32(c->r[15] + 8, c->r[0]);
    c->r[7] = k0::COLOURS_BASE;
    c->r[5] = SHIFT_FROM;
    c->r[6] = SHIFT_COUNT;
    c->r[4] = rd32(c->r[14] + EV_CAMERA);
    c->r[0] = rds8(c->r[14] + EV_STEP);
    // Step 18 marks the finished event. A negative step byte becomes a large unsigned value and is
    // turned away here too.
    if (c->r[0] >= 18) goto mode1;
    c->r[0] = rds16(st013::EVENT_STEPS + 2 * c->r[0]);
    switch ((int16_t)c->r[0]) {
    // Once the cast is ready, opens the camera limits wide and sends member 1 and both player
    // slots through commands 6 and 7, which lead to the messages.
    case S_ALL_STAND:
        GCALL(c, game::F_060624B0, 0x06099700u);
        if (c->r[0] != 0) break;
        wr32(CAM_LIMIT_L, 0);
        wr32(CAM_LIMIT_R, 0x7FFF0000u);
        wr8(cmd_at(c->r[14], rd32(c->r[11])), 6);
        wr8(cmd_at(c->r[14], 2), 6);
        wr8(cmd_at(c->r[14], 1), 6);
        wr8(c->r[14] + EV_STEP, 2);
        break;
    case S_MSG_SHOWN:
        GCALL(c, game::F_06064C34, 0x0609972Cu);
        if ((c->r[0] & 0xFFFF) != 0) wr8(c->r[14] + EV_STEP, 3);
        break;
    case S_SPEAKER:
        GCALL(c, game::F_06064C34, 0x06099740u);
        // Aims the camera at whoever the current message belongs to, undoing the numbering of
        // command 7. Message 0 ends the step, and an unlisted number leaves the target as it is.
        switch (c->r[0] & 0xFFFF) {
        case 0: wr8(c->r[14] + EV_STEP, 4); goto mode1;
        case 5: c->r[0] = rd32(CAST1); break;
        case 7: c->r[0] = rd32(CAST1 + 8); break;
        case 8: c->r[0] = rd32(CAST1 + 12); break;
        case 9: c->r[0] = rd32(CAST1 + 16); break;
        default: goto mode1;
        }
    follow:
        a = rd32(c->r[9] + 4 * c->r[0]);
        // An empty slot leaves the old target in place.
        if (a != 0) wr32(c->r[14] + EV_TARGET, rd32(a + act::X));
        break;
    case S_MEMBER2:
        GCALL_ARGS(c, game::F_06062588, 0x0609978Eu, 2u);
        // Member 2 is already present: it goes straight to the meeting, and step 5, which waits
        // for its walk in, is skipped.
        if (c->r[0] != 0) {
            a = actor_in(rd32(c->r[8]));
            if (rd8(a + act::ACTION) != STANDING) break;
            GCALL_ARGS(c, game::F_06064B84, 0x060997A6u, 6u);
            wr8(cmd_at(c->r[14], rd32(c->r[8])), 16);
            wr32(c->r[14] + EV_TARGET, rd32(actor_in(rd32(c->r[8])) + act::X));
            wr32(c->r[14] + EV_HALF, 0);
            wr32(c->r[14] + EV_COUNT, 64);
            wr8(c->r[14] + EV_STEP, 6);
            break;
        }
        d = 0;
        // Finds how far the leftmost of the players and slot 7 lies left of the camera target, or
        // 0 if none does. With a target of 0x04600000 and an actor at 0x04000000 that is
        // 0x00600000, and the spawn distance becomes 0x01E00000.
        for (uint32_t s : {1u, 2u, 7u}) {
            a = actor_in(s);
            if (a != 0 && (int32_t)rd32(a + act::X) < (int32_t)rd32(c->r[14] + EV_TARGET) - d)
                d = (int32_t)rd32(c->r[14] + EV_TARGET) - (int32_t)rd32(a + act::X);
        }
        d += 0x01800000;
        wr8(c->r[10] + 1, 0);
        wr8(c->r[10] + 6, 1);
        wr16(c->r[10] + 8, 0);
        c->r[1] = CAM_EDGE_L;
        c->r[2] = (uint32_t)d;
        c->r[7] = 0x00600000u;
    spawn2:
        c->r[12] = c->r[2];
        c->r[4] = 7;
        c->r[5] = rd32(c->r[8]);
        c->r[6] = rd32(c->r[1]) - c->r[2];
        GCALL(c, game::F_060620F6, 0x06099874u);
        // Avoids a shared lane: a newcomer at slot 7's depth is moved to depth 0.
        if (c->r[0] != 0 && rd32(c->r[0] + act::DEPTH) == rd32(actor_in(7) + act::DEPTH))
            wr32(c->r[0] + act::DEPTH, 0);
        wr32(param_at(c->r[14], rd32(c->r[8])), 0);
        wr8(cmd_at(c->r[14], rd32(c->r[8])), 15);
        // The target is set 0x00F00000 to the right of the spawn point. With a distance of
        // 0x01E00000 the member appears that far left of the edge and both it and the camera head
        // for edge - 0x00F00000.
        c->r[12] -= 0x00F00000u;
        wr32(c->r[14] + EV_TARGET, rd32(CAM_EDGE_L) - c->r[12]);
        wr8(c->r[14] + EV_STEP, 5);
        break;
    case S_MEMBER2_STANDS:
        if (!at_target(c->r[14]) || rd32(c->r[15] + 4) != 1) break;
        if (rd8(actor_in(rd32(c->r[8])) + act::ACTION) != STANDING) break;
        GCALL_ARGS(c, game::F_06064B84, 0x060998D2u, 10u);
        a = actor_in(rd32(c->r[8]));
        wr8(cmd_at(c->r[14], rd32(c->r[8])), 16);
        // All three are given member 2's X as the destination for command 2. If member 1 sits in
        // slot 1 or 2 the same values are written twice, which changes nothing.
        for (uint32_t s : {rd32(c->r[11]), 2u, 1u}) wr32(param_at(c->r[14], s), rd32(a + act::X));
        for (uint32_t s : {rd32(c->r[11]), 2u, 1u}) wr8(cmd_at(c->r[14], s), 2);
        wr32(c->r[14] + EV_TARGET, rd32(a + act::X));
        wr32(c->r[14] + EV_HALF, 0);
        wr32(c->r[14] + EV_COUNT, 64);
        wr8(c->r[14] + EV_STEP, 6);
        break;
    case S_SLOT0:
        if (!at_target(c->r[14])) break;
        GCALL(c, game::F_06064C34, 0x0609994Eu);
        if ((c->r[0] & 0xFFFF) != 0) break;
        // The 64 frames begin only when the camera has arrived and no message is left, as both
        // tests come before the count.
        wr32(c->r[14] + EV_COUNT, rd32(c->r[14] + EV_COUNT) - 1);
        if (rd32(c->r[14] + EV_COUNT) != 0) break;
        c->r[0] = 0xFFFFFF80u;
        c->r[4] = c->r[10];
    spawn0:
        wr8(c->r[4] + 1, c->r[0]);
        wr8(c->r[4] + 6, 30);
        wr16(c->r[4] + 8, 0);
        wr8(c->r[4] + 2, rd16(game::KINDS + 2));
        wr8(c->r[4] + 3, 0);
        wr8(c->r[4] + 4, 0);
        wr8(c->r[4] + 5, 0);
        wr16(c->r[4] + 10, rd16(game::KINDS + 4));
        wr16(c->r[4] + 12, 0);
        wr16(c->r[4] + 14, 0);
        wr32(c->r[4] + 16, 0);
        wr32(c->r[4] + 20, 0);
        wr8(c->r[4] + 0, 0);
        GCALL(c, game::F_06061EA6, 0x060999A2u);
        c->r[12] = c->r[0];
        wr8(c->r[12] + act::MOTION, 0);
        wr8(c->r[12] + act::ACTION, 40);
        // The companion comes from records 0x20 up to 0xB0, apart from the range the effects and
        // the double use. It points back to its actor at + 8, and EV_BLOCK keeps it for command
        // 28.
        GCALL_ARGS(c, k0::F_060094F4, 0x060999B4u, 200u);
        c->r[6] = c->r[0];
        GCALL_ARGS(c, k0::F_06009478, 0x060999C2u, 0x20u, 0xB0u, c->r[6], game::F_0607EA7E);
        wr32(c->r[0] + 8, c->r[12]);
        wr8(c->r[0] + act::KIND, rd16(game::KINDS + 6));
        wr16(c->r[0] + act::COLOUR, rd16(game::KINDS + 8));
        wr32(c->r[14] + EV_BLOCK, c->r[0]);
        wr8(cmd_at(c->r[14], rd32(c->r[8])), 17);
        wr32(c->r[14] + EV_COUNT, 112);
        wr8(c->r[14] + EV_STEP, 7);
        break;
    case S_FADE:
        if (rd32(c->r[15] + 4) != 1) break;
        GCALL(c, game::F_06064C34, 0x060999F6u);
        if ((c->r[0] & 0xFFFF) != 0) break;
        // The level is taken before the count drops: 112 gives 7, 111 to 96 give 6, and the last
        // 15 frames give 0.
        c->r[4] = (uint32_t)((int32_t)rd32(c->r[14] + EV_COUNT) >> 4);
        c->r[5] = c->r[4];
        GCALL(c, k0::F_060086D4, 0x06099A06u);
        wr32(c->r[14] + EV_COUNT, rd32(c->r[14] + EV_COUNT) - 1);
        if (rd32(c->r[14] + EV_COUNT) != 0) break;
        GCALL(c, k0::F_060089BA, 0x06099A18u);
        wr32(param_at(c->r[14], 0), 0);
        wr8(cmd_at(c->r[14], 0), 19);
        wr32(c->r[14] + EV_COUNT, 32);
        wr8(c->r[14] + EV_STEP, 8);
        break;
    case S_SLOT0_DONE:
        if (rd32(c->r[15] + 0) != 1) break;
        // The inner entry joins with the count in R3, so both the write and the test below use R3
        // rather than the record.
        c->r[3] = rd32(c->r[14] + EV_COUNT);
    run_count:
        wr32(c->r[14] + EV_COUNT, c->r[3] - 1);
        if (c->r[3] - 1 != 0) break;
        wr32(c->r[14] + EV_TARGET, FIGHT_X);
        wr32(c->r[14] + EV_SPEED, 0x00030000u);
        wr32(c->r[14] + EV_HALF, 0);
        wr8(c->r[14] + EV_STEP, 9);
        break;
    case S_DARKEN:
        if (!at_target(c->r[14])) break;
        // Everyone but slot 7 gathers at the meeting point while slot 7 clears it, all on the same
        // frame.
        for (uint32_t s : {rd32(c->r[8]), rd32(c->r[11]), 2u, 1u}) wr8(cmd_at(c->r[14], s), 22);
        wr8(cmd_at(c->r[14], 7), 24);
        wr16(SHADOW_110, 0x0023);
        GCALL_ARGS(c, game::F_06063760, 0x06099AD2u, 0xFFFFFFC0u, 0xFFFFFFC0u, 0xFFFFFFC0u);
        GCALL_ARGS(c, game::F_06063796, 0x06099AE4u, 0u, 192u, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
        c->r[2] = k0::F_06008714;
        c->r[3] = 0;
    music:
        wr32(c->r[14] + EV_COUNT, c->r[3]);
        c->r[4] = 12;
        c->r[5] = 15;
        GCALL(c, c->r[2], 0x06099AF6u);
        wr8(c->r[14] + EV_STEP, 10);
        break;
    case S_SHIFT:
        wr16(CAM_DARK, rd16(CAM_DARK) - 1);
        // The shift for this frame is the darkening value handed over with 3 as the divisor, so at
        // the end, -192 / 3 = -64, the same amount as the colour offset set in the step before.
        c->r[1] = rds16(CAM_DARK);
        c->r[0] = 3;
        GCALL(c, k0::F_0601B6A0, 0x06099B0Au);
        shift_block(c, c->r[0]);
        c->r[4] = c->r[15] + 12;
        GCALL(c, k0::F_0600D692, 0x06099B28u);
        if ((int32_t)rds16(CAM_DARK) > -192) break;
        // Slot 0 is brought back overhead only now, when the darkening is complete.
        wr8(cmd_at(c->r[14], 0), 25);
        wr16(SHADOW_EC, rd16(SHADOW_EC) & 0xFEFF);
        c->r[3] = SHADOW_100;
    ratio:
        wr16(c->r[3], (rd16(c->r[3]) & 0xFF00) | 0x1F);
        wr32(c->r[14] + EV_COUNT, 192);
        wr8(c->r[14] + EV_STEP, 11);
        break;
    case S_RATIO:
        c->r[1] = rd32(c->r[14] + EV_COUNT);
        c->r[0] = 6;
        GCALL(c, k0::F_0601B6A0, 0x06099B68u);
        // Replaces just the low byte of the shadow and keeps the high one. The count is divided by
        // 6, so 96 gives 16, and it runs down to 0 in the last frames.
        wr16(SHADOW_100, (rd16(SHADOW_100) & 0xFF00) | (c->r[0] & 0xFF));
        wr32(c->r[14] + EV_COUNT, rd32(c->r[14] + EV_COUNT) - 1);
        if (rd32(c->r[14] + EV_COUNT) != 0) break;
        // The 1 makes command 26 run its one-time start; with 0 the actor would get no downward
        // speed.
        wr32(param_at(c->r[14], 0), 1);
        wr8(cmd_at(c->r[14], 0), 26);
        wr8(c->r[14] + EV_STEP, 12);
        break;
    case S_BRIGHTEN:
        if (rd32(c->r[15] + 0) != 1) break;
        wr16(SHADOW_EC, rd16(SHADOW_EC) | 0x0100);
        GCALL_ARGS(c, game::F_06063760, 0x06099BB4u, 0u, 0u, 0u);
        GCALL_ARGS(c, game::F_06063796, 0x06099BC6u, 0u, 64u, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
        wr32(c->r[14] + EV_COUNT, 64);
        wr8(c->r[14] + EV_STEP, 13);
        break;
    case S_UNSHIFT:
        wr32(c->r[14] + EV_COUNT, rd32(c->r[14] + EV_COUNT) - 1);
        // The count drops first, so the shift goes from -63 to 0. That carries on from the -64 at
        // which the darkening stopped, and the last call restores the base colours.
        shift_block(c, 0u - rd32(c->r[14] + EV_COUNT));
        c->r[4] = c->r[15] + 12;
        GCALL(c, k0::F_0600D692, 0x06099C2Cu);
        if (rd32(c->r[14] + EV_COUNT) != 0) break;
        wr8(cmd_at(c->r[14], 0), 28);
        wr8(c->r[14] + EV_STEP, 14);
        break;
    case S_BOSS_OFF:
        if (rd32(c->r[15] + 0) != 1) break;
        wr8(cmd_at(c->r[14], 7), 30);
        a = rd32(actor_in(7) + act::X);
        // Moves the target 0x00300000 from slot 7 towards the meeting point, whichever side it is
        // on.
        wr32(c->r[14] + EV_TARGET, (int32_t)a < (int32_t)FIGHT_X ? a + 0x00300000u : a - 0x00300000u);
        wr8(actor_in(rd32(c->r[8])) + act::BOX_MASK, 0);
        wr32(c->r[14] + EV_SPEED, 0x00020000u);
        wr8(c->r[14] + EV_STEP, 15);
        break;
    case S_BOSS_GONE:
        // Waits for the -1 of an empty slot. Command 30 leaves 33 in the command byte, so the
        // result stays positive while the actor still exists.
        if ((int32_t)rd32(c->r[15] + 8) >= 0) break;
        wr32(c->r[14] + EV_TARGET, rd32(actor_in(0) + act::X));
        wr8(c->r[14] + EV_STEP, 16);
        break;
    case S_TO_SLOT0:
        if (!at_target(c->r[14])) break;
        wr8(cmd_at(c->r[14], 0), 31);
        wr32(c->r[14] + EV_COUNT, 128);
        wr8(c->r[14] + EV_STEP, 17);
        break;
    case S_END:
        wr32(c->r[14] + EV_COUNT, rd32(c->r[14] + EV_COUNT) - 1);
        if (rd32(c->r[14] + EV_COUNT) != 0) break;
        wr8(k0::STORY_END, 0xFF);
        GCALL_ARGS(c, game::F_06062480, 0x06099CCEu, 0x00030001u);
        GCALL_ARGS(c, game::F_06062588, 0x06099CD8u, 2u);
        if (c->r[0] != 0) {
            // Clears bytes 27 to 32 of member 2's 36-byte record, and only if the call above
            // answers that the member is present.
            a = k0::CHARS + 36 * rd32(c->r[8]);
            for (uint32_t k = 27; k <= 32; ++k) wr8(a + k, 0);
        }
        wr8(c->r[14] + EV_STEP, 18);
        break;
    case S_NONE: break;
    default: GJUMP(c, st013::EVENT_BASE + c->r[0]);
    }

    // The opening block (also the end of every mid-fight step).
mode1:
    // Mid-fight steps leave here because the mode is still 2, and so does the ordinary fight with
    // mode 0.
    if (rd8(MODE) != 1) goto epilogue;
    GCALL_ARGS(c, st013::F_0609A060, 0x06099D12u, rd32(c->r[11]), c->r[14], 1u);
    GCALL_ARGS(c, st013::F_0609A060, 0x06099D1Cu, rd32(c->r[8]), c->r[14], 2u);
    GCALL_ARGS(c, st013::F_0609A060, 0x06099D26u, rd32(CAST1 + 8), c->r[14], 3u);
    GCALL_ARGS(c, st013::F_0609A060, 0x06099D30u, rd32(CAST1 + 12), c->r[14], 4u);
    GCALL_ARGS(c, st013::F_0609A060, 0x06099D3Au, rd32(CAST1 + 16), c->r[14], 5u);
    GCALL_ARGS(c, st013::F_0609A060, 0x06099D44u, 8u, c->r[14], 255u);
    GCALL_ARGS(c, st013::F_0609A060, 0x06099D4Eu, 7u, c->r[14], 255u);
    wr32(c->r[15] + 8, c->r[0]);
    switch (rds8(c->r[14] + EV_STEP)) {
    case 0:
        a = actor_in(rd32(c->r[11]));
        if (a == 0) {
            wr8(c->r[10] + 1, 0);
            wr8(c->r[10] + 6, 15);
            wr16(c->r[10] + 8, 2);
            GCALL_ARGS(c, game::F_060620F6, 0x06099D7Au, 1u, rd32(c->r[11]), 0x02000000u, 0x00600000u);
            a = c->r[0];
        }
        if (a != 0) wr32(a + act::DEPTH, 0x00600000u);
        wr8(c->r[10] + 6, 1);
        wr16(c->r[10] + 8, 0);
        GCALL_ARGS(c, game::F_060620F6, 0x06099D96u, 10u, 8u, 0x04000000u, 0x00600000u);
        if (c->r[0] != 0) {
            wr8(c->r[0] + act::ACTION, 1);
            wr8(c->r[0] + act::FACING, 1);
        }
        // A member with an empty slot gets a command as well; its command step returns before
        // acting on it.
        for (uint32_t k = 0; k < 5; ++k) wr8(cmd_at(c->r[14], rd32(CAST1 + 4 * k)), 3);
        if ((int32_t)rds8(k0::STORY_PARTY + rd32(c->r[11])) < 0) {
            a = actor_in(rd32(c->r[11]));
            if (a != 0) wr32(a + act::X, 0x02A00000u);
            // Must follow the loop above, which would overwrite it with 3. Member 1 then waits
            // further along until the camera reaches it.
            wr8(cmd_at(c->r[14], rd32(c->r[11])), 4);
        }
        wr8(c->r[14] + EV_STEP, 1);
        break;
    case 1:
        if (rds8(cmd_at(c->r[14], rd32(c->r[11]))) != 5) {
            if ((int32_t)rds8(k0::STORY_PARTY + 1) >= 0)
                ref = actor_in(1);
            else if ((int32_t)rds8(k0::STORY_PARTY + 2) >= 0)
                ref = actor_in(2);
            else
                ref = c->r[12];
            // Until member 1 joins in, the target is kept 0x00300000 ahead of player 1, or of
            // player 2 when the first party byte is negative. It is only ever raised here, so
            // walking back does not pull the camera along.
            d = (int32_t)rd32(ref + act::X) + 0x00300000;
            if ((int32_t)rd32(c->r[14] + EV_TARGET) < d) wr32(c->r[14] + EV_TARGET, (uint32_t)d);
            break;
        }
        a = actor_in(rd32(c->r[11]));
        if ((int32_t)rd32(c->r[14] + EV_TARGET) < (int32_t)rd32(a + act::X)) {
            wr32(c->r[14] + EV_TARGET, rd32(a + act::X));
            wr32(c->r[14] + EV_SPEED, 0x00018000u);
        }
        // Waits until member 1 is less than 0x00C00000 from slot 8's actor. If that one is still
        // at 0x04000000, member 1 has to pass 0x03400000. The cast is then released and the four
        // messages are sent.
        if ((int32_t)(rd32(actor_in(8) + act::X) - rd32(a + act::X)) >= 0x00C00000) break;
        wr32(c->r[14] + EV_TARGET, rd32(c->r[14] + EV_TARGET) + 0x00600000u);
        for (uint32_t k = 0; k < 5; ++k) wr8(cmd_at(c->r[14], rd32(CAST1 + 4 * k)), 1);
        GCALL_ARGS(c, game::F_06064B84, 0x06099EAAu, 1u);
        GCALL_ARGS(c, game::F_06064B84, 0x06099EB4u, 2u);
        GCALL_ARGS(c, game::F_06064B84, 0x06099EBEu, 3u);
        c->r[4] = 4;
        GCALL(c, game::F_06064B84, st013::F_06099ECA);
        goto msg4_done;
    // The inner entry joins after the call, so message 4 is not sent again.
    msg4:
        c->r[4] = 4;
    msg4_done:
        wr8(c->r[14] + EV_STEP, 2);
        break;
    case 2:
        GCALL(c, game::F_06064C34, 0x06099EE0u);
        if ((c->r[0] & 0xFFFF) != 0) break;
        wr8(c->r[10] + 1, 0);
        wr8(c->r[10] + 6, 15);
        wr16(c->r[10] + 8, 30);
        GCALL_ARGS(c, game::F_060620F6, 0x06099EFAu, 44u, 7u, 0x05600000u, 0x00600000u);
        c->r[4] = c->r[0];
        if (c->r[4] != 0) wr8(c->r[4] + act::BOX_MASK, 0xFF);
        c->r[5] = 10000;
        c->r[6] = 5000;
        GCALL(c, game::F_06061CC6, 0x06099F0Cu);
        // Slot 8 leaves after 48 frames, slot 7 enters after 16, and member 1 and the players
        // start running after 32. All the counts are above 0, as commands 8 and 10 need.
        wr32(param_at(c->r[14], 8), 48);
        wr8(cmd_at(c->r[14], 8), 8);
        wr32(param_at(c->r[14], 7), 16);
        wr8(cmd_at(c->r[14], 7), 10);
        for (uint32_t s : {rd32(c->r[11]), 2u, 1u}) wr32(param_at(c->r[14], s), 32);
        for (uint32_t s : {rd32(c->r[11]), 2u, 1u}) wr8(cmd_at(c->r[14], s), 9);
        wr8(c->r[14] + EV_STEP, 3);
        break;
    case 3:
        if ((int32_t)rd32(c->r[14] + EV_TARGET) < (int32_t)FIGHT_X) break;
        for (uint32_t s : {rd32(c->r[11]), 2u, 1u}) wr32(param_at(c->r[14], s), 1);
        for (uint32_t s : {rd32(c->r[11]), 2u, 1u}) wr8(cmd_at(c->r[14], s), 13);
        // The runners may have pushed the target past the meeting point, so it is set back.
        // Command 13 measures its retreat from this value on the next frame.
        wr32(c->r[14] + EV_TARGET, FIGHT_X);
        wr8(c->r[14] + EV_STEP, 4);
        break;
    case 4:
        // Slot 8 has left and slot 7 has finished its entrance. Slot 8's byte is read from the
        // record because its step result was not kept.
        if (rds8(cmd_at(c->r[14], 8)) != 33 || rd32(c->r[15] + 8) != 1) break;
        wr8(MODE, 0);
        GCALL_ARGS(c, game::F_060625CC, 0x06099F6Au, c->r[14]);
        wr32(CAM_LIMIT_L, 0x02E00000u);
        wr32(CAM_LIMIT_R, 0x05E00000u);
        wr16(CAM_WORD, 300);
        c->r[4] = actor_in(7);
        wr8(c->r[4] + act::CAMERA_MARK, 1);
        wr8(c->r[4] + act::LIMITS, 0);
        GCALL(c, game::F_06061B94, 0x06099F8Au);
        // Clears bit 1 of the halfword and leaves the others as they were.
        wr16(c->r[0] + 128, rd16(c->r[0] + 128) & 0xFFFD);
        wr8(c->r[14] + EV_STEP, 5);
        break;
    default: break;
    }
epilogue:
    // Gives back the 28 bytes before the registers are popped; the pops would otherwise read the
    // results and the colour block.
    c->r[15] += 28;
    pop_saves(c, st013::SAVES_060994E4);
    RTS(c);
}
