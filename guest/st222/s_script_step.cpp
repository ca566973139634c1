// The scenes' scripted slot step 0609A088: one frame of the command that the scene controller wrote for
// an actor slot (placings, walks, runs and jumps to a point, held actions, simulated pad input, the
// companion object, the message numbers, the removal). A finished command writes its successor into the
// slot's command byte; the routine returns the command byte (-1 for an empty slot).
//
// Frame: R14 to R8 and PR pushed, then 16 bytes: +0 the reference X (record +56), +4 the selector R6, +8
// the reference X + 64.0, +12 the actor table. In the cases: R14 = the actor, R13 = the record, R12 = 1,
// R11 = the slot, R10 = 0, R8 = GAME.BIN's action reset.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Runs one command step for one slot: the prologue loads the slot, record and actor into guest
// registers, a guest table turns the command byte into a case offset, and the case acts on the
// actor through game calls. State between frames lives in the record, as one command byte and one
// 32-bit parameter per slot; the parameter serves as delay, latch or target X depending on the
// command, so a case that hands over to command 4, 5 or 27 stores the successor's parameter too.
// The two inner entries join a case midway and rely on the registers and stack frame that the
// prologue set up.
constexpr uint32_t CMD = 12, REF = 56, PAR = 80;  // record: command bytes, reference X, slot parameters
constexpr uint32_t FRAME = 16;
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L, EDGE_R = game::CAMERA + cam::EDGE_R;

// Case offsets from SCRIPT_BASE.
enum case_offset : int32_t {
    // These values must equal the signed 16-bit entries of the guest's case table, because the
    // dispatch switch compares against them directly. They also anchor the return addresses, so
    // renumbering one breaks both.
    K_DELAYED_4 = 62,
    K_STAND = 126,
    K_TURN_STANDING = 136,
    K_TURN_1 = 156,
    K_ACTION_3 = 200,
    K_SLOT_4 = 238,
    K_RUN_IN = 250,
    K_PLACE = 388,
    K_JUMP_HOME = 598,
    K_WALK_HOME = 778,
    K_JUMP_EDGE = 866,
    K_MESSAGES_1 = 950,
    K_JUMP_OUT = 1086,
    K_TURN_JUMP = 1144,
    K_RUN_RIGHT = 1254,
    K_COMPANION = 1322,
    K_SLOW_WALK = 1550,
    K_APPROACH = 1698,
    K_WALK_OFF = 1802,
    K_ACTION_68 = 1884,
    K_MESSAGES_13 = 1920,
    K_RUN_LEFT = 2038,
    K_MASK_PART = 2084,
    K_HOLD_LEFT = 2110,
    K_PAD = 2146,
    K_REMOVE = 2178,
};
// A return point n bytes into a case.
constexpr uint32_t at(case_offset k, uint32_t n) {
    return st222::SCRIPT_BASE + (uint32_t)k + n;
}
// Pins the first and last case to their guest addresses: base 0x0609A12E plus 62 gives 0x0609A16C,
// and plus 2178 gives 0x0609A9B0.
static_assert(at(K_DELAYED_4, 0) == 0x0609A16Cu && at(K_REMOVE, 0) == 0x0609A9B0u);

// One byte per slot, so slot 9 has its command at record + 21.
uint32_t cmd_at(const sh2_ctx *c) {
    return c->r[13] + CMD + c->r[11];
}
void set_cmd(const sh2_ctx *c, uint32_t v) {
    wr8(cmd_at(c), v);
}
// One 32-bit word per slot, so slot 9 has its parameter at record + 80 + 36 = record + 116.
uint32_t par_at(const sh2_ctx *c) {
    return c->r[13] + PAR + 4 * c->r[11];
}
uint32_t par(const sh2_ctx *c) {
    return rd32(par_at(c));
}
void set_par(const sh2_ctx *c, uint32_t v) {
    wr32(par_at(c), v);
}
// Read from the record at each use, not from the copy at stack +0, which K_APPROACH overwrites
// with an actor pointer.
uint32_t ref(const sh2_ctx *c) {
    return rd32(c->r[13] + REF);
}
uint32_t action(const sh2_ctx *c) {
    return rd8(c->r[14] + act::ACTION);
}
void set_action(const sh2_ctx *c, uint32_t v) {
    wr8(c->r[14] + act::ACTION, v);
}
void place(const sh2_ctx *c, uint32_t x, uint32_t z) {
    wr32(c->r[14] + act::X, x);
    wr32(c->r[14] + act::DEPTH, z);
}
// The run set-up after its reset and stop: action 23 at the speed, the facing.
void run(const sh2_ctx *c, uint32_t speed, uint32_t facing) {
    set_action(c, 23);
    wr32(c->r[14] + act::VX, speed);
    wr8(c->r[14] + act::FACING, facing);
}
// The parameter counted down; true on the frame it reaches 0.
bool count_down(const sh2_ctx *c) {
    const uint32_t n = par(c) - 1;
    set_par(c, n);
    return n == 0;
}

// Calls of the cases, each with R4 = the actor.
#define SS_RESET(c, ret)                                                                                     \
    do {                                                                                                     \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), (c)->r[8], (ret));                                                                        \
    } while (0)
// Only R4 is loaded here. A second argument has to be put in R5 before the macro is used, as the
// turn and slot cases do.
#define SS_CALL(c, fn, ret)                                                                                  \
    do {                                                                                                     \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), (fn), (ret));                                                                             \
    } while (0)
#define SS_JUMP(c, x, z, ret) GCALL_ARGS((c), game::F_06062876, (ret), (c)->r[14], (x), (z), 0u)
#define SS_WALK(c, x, z, ret) GCALL_ARGS((c), game::F_06062970, (ret), (c)->r[14], (x), (z))
// Unlike its neighbours this passes no actor; the message number is the sole argument.
#define SS_MESSAGE(c, n, ret) GCALL_ARGS((c), game::F_06064B84, (ret), (n))

// Both inner addresses lie inside cases: E_WALKED is 80 bytes into K_WALK_HOME and
// E_WALK_OFF_FACING is 40 bytes into K_WALK_OFF.
enum entry_point : uint32_t {
    E_STEP = 0x0609A088u,
    E_WALKED = 0x0609A488u,
    E_WALK_OFF_FACING = 0x0609A860u,
};

}  // namespace

// 0609A088: R4 = the slot, R5 = the event_record, R6 = the selector.
// 0609A488: the walk's arrival, R2 = the slot's command byte: command 4, then the exit.
// 0609A860: the walk-off once started: facing 0, then its edge test and the exit.
SH2_INNER(st222_script_step, 0x0609A088u, 0x0609A488u, 0x0609A860u)
void st222_script_step(sh2_ctx *c, uint32_t e) {
    // Declared and initialised ahead of the entry switch because C++ does not allow a goto to jump
    // past an initialisation in the same scope.
    int32_t k = 0;
    uint32_t n = 0;
    // The inner entries skip the prologue, so R10 to R14 and the 16-byte frame must already be in
    // place; the shared exit releases that frame and restores the saved registers.
    switch (e) {
    case E_WALKED: goto walked;
    case E_WALK_OFF_FACING: goto walk_off_facing;
    default: break;
    }
    push_saves(c, st222::SAVES_0609A088);
    c->r[15] -= FRAME;
    wr32(c->r[15] + 0, rd32(c->r[5] + REF));
    wr32(c->r[15] + 4, c->r[6]);
    wr32(c->r[15] + 8, rd32(c->r[5] + REF) + 0x00400000u);
    wr32(c->r[15] + 12, k0::STORY_ACTORS);
    c->r[11] = c->r[4];
    c->r[13] = c->r[5];
    c->r[10] = 0;
    c->r[12] = 1;
    c->r[8] = game::F_0606C5F0;
    c->r[14] = rd32(k0::STORY_ACTORS + 4 * c->r[11]);
    // An empty slot leaves through pop, not done, because done would replace the -1 in R0 with the
    // command byte.
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto pop;
    }
    // The subtraction is unsigned, so commands 0 and 1 wrap to huge values and fail the range test
    // together with 28 and above. Commands 2 to 27 reach the table; 1 and 28 therefore serve as
    // resting states that leave the actor alone.
    n = rd8(cmd_at(c)) - 2u;
    if (n >= 26) goto done;
    k = (int16_t)rds16(st222::SCRIPT_CASES + 2 * n);
    switch (k) {
    case K_DELAYED_4:
        // A plain delay that tests before it decrements, unlike count_down: a parameter of 3 uses
        // up three frames and the action starts on the fourth, while 0 starts it at once.
        if (par(c) != 0) {
            set_par(c, par(c) - 1);
            goto done;
        }
        if (action(c) != 4) {
            SS_RESET(c, at(K_DELAYED_4, 16));
            set_action(c, 4);
            goto done;
        }
        // Polled on each frame once action 4 is running. Only the low byte of the result counts;
        // when it is nonzero the actor goes back to action 1 and the slot to command 1.
        SS_CALL(c, game::F_0606EFB8, at(K_DELAYED_4, 26));
        if ((c->r[0] & 0xFFu) == 0) goto done;
        SS_RESET(c, at(K_DELAYED_4, 34));
        set_action(c, 1);
        set_cmd(c, c->r[12]);
        goto done;
    case K_STAND:
        SS_CALL(c, game::F_0606AA00, at(K_STAND, 6));
        set_cmd(c, c->r[12]);
        goto done;
    case K_TURN_STANDING:
        // The command is left as it is until the actor is in action 16, so the turn is tried again
        // each frame.
        if (action(c) != 16) goto done;
        c->r[5] = par(c);
        SS_CALL(c, game::F_06062810, at(K_TURN_STANDING, 14));
        set_cmd(c, c->r[12]);
        goto done;
    case K_TURN_1:
        // The command is finished before the action test, so an actor not in action 1 drops the
        // turn instead of waiting for it.
        set_cmd(c, c->r[12]);
        if (action(c) != 1) goto done;
        c->r[5] = par(c);
        SS_CALL(c, game::F_06062810, at(K_TURN_1, 16));
        SS_RESET(c, at(K_TURN_1, 22));
        set_action(c, 1);
        wr8(c->r[14] + act::MOTION, 1);
        goto done;
    case K_ACTION_3:
        set_cmd(c, c->r[12]);
        if (action(c) != 1) goto done;
        SS_RESET(c, at(K_ACTION_3, 14));
        set_action(c, 3);
        wr8(c->r[14] + act::CPU_PHASE, c->r[10]);
        wr8(c->r[14] + act::MOTION, 2);
        goto done;
    case K_SLOT_4:
        c->r[5] = 4;
        SS_CALL(c, game::F_0606285C, at(K_SLOT_4, 6));
        set_cmd(c, c->r[12]);
        goto done;
    case K_RUN_IN:
        // Waits, with the command unchanged, until the actor's state is nonzero.
        if (rd16(c->r[14] + act::STATE) == 0) goto done;
        if (action(c) != 23) {
            // Positions are 16.16 fixed point: slot 0 starts 96.0 left of the reference, slot 1 on
            // it, and slot 2 on it at depth 96.0. Other slots run from where they stand.
            if (c->r[11] == 0) place(c, ref(c) - 0x00600000u, 0);
            if (c->r[11] == 1) place(c, ref(c), 0);
            if (c->r[11] == 2) place(c, ref(c), 0x00600000u);
            SS_RESET(c, at(K_RUN_IN, 60));
            SS_CALL(c, game::F_060627F0, at(K_RUN_IN, 66));
            wr8(c->r[14] + act::MOTION, 0);
            run(c, 0x00050000u, 0);
        }
        set_cmd(c, c->r[12]);
        goto done;
    case K_PLACE:
        switch (c->r[11]) {
        case 7:
        case 9:
        case 8:
            // Slot 8 stands 112.0 right of the reference, slots 7 and 9 64.0.
            place(c, ref(c) + (c->r[11] == 8 ? 0x00700000u : 0x00400000u), 0);
            wr8(c->r[14] + act::FACING, 1);
            SS_RESET(c, at(K_PLACE, 40));
            set_action(c, 1);
            break;
        case 10:
            place(c, ref(c) + 0x00C00000u, 0x00600000u);
            wr8(c->r[14] + act::FACING, 1);
            wr8(c->r[14] + act::BOX_MASK, 0xFFu);
            SS_CALL(c, game::F_06061B94, at(K_PLACE, 120));
            break;
        case 11:
        case 12:
            place(c, ref(c) + 0x01000000u, 0x00600000u);
            wr8(c->r[14] + act::BOX_MASK, 0xFFu);
            SS_CALL(c, game::F_06061B94, at(K_PLACE, 160));
            break;
        default: break;
        }
        set_cmd(c, c->r[12]);
        goto done;
    case K_JUMP_HOME:
        // Parameter and successor are set first and hold for every slot, even one with no jump of
        // its own. Slots 10 to 12 then replace the parameter with the camera's left edge after
        // their jump.
        set_par(c, ref(c));
        set_cmd(c, 4);
        switch (c->r[11]) {
        case 0: SS_JUMP(c, ref(c) - 0x00800000u, 0u, at(K_JUMP_HOME, 40)); break;
        case 1: SS_JUMP(c, ref(c) - 0x00400000u, 0u, at(K_JUMP_HOME, 60)); break;
        case 2: SS_JUMP(c, ref(c) - 0x00400000u, 0x00600000u, at(K_JUMP_HOME, 80)); break;
        case 9: SS_JUMP(c, ref(c) + 0x00700000u, 0u, at(K_JUMP_HOME, 100)); break;
        case 10:
            SS_JUMP(c, ref(c) + 0x00100000u, 0u, at(K_JUMP_HOME, 120));
            set_par(c, rd32(EDGE_L));
            break;
        case 11:
            SS_JUMP(c, ref(c) - 0x00200000u, 0x00600000u, at(K_JUMP_HOME, 140));
            set_par(c, rd32(EDGE_L));
            break;
        case 12:
            SS_JUMP(c, ref(c) + 0x00100000u, 0x00C00000u, at(K_JUMP_HOME, 160));
            set_par(c, rd32(EDGE_L));
            break;
        default: break;
        }
        goto done;
    case K_WALK_HOME:
        switch (c->r[11]) {
        case 0: SS_WALK(c, ref(c) - 0x00800000u, 0u, at(K_WALK_HOME, 20)); break;
        case 1: SS_WALK(c, ref(c) - 0x00400000u, 0u, at(K_WALK_HOME, 30)); break;
        case 2: SS_WALK(c, ref(c) - 0x00400000u, 0x00600000u, at(K_WALK_HOME, 40)); break;
        case 9: SS_WALK(c, ref(c) + 0x00400000u, 0u, at(K_WALK_HOME, 50)); break;
        default: SS_WALK(c, par(c), action(c), at(K_WALK_HOME, 60)); break;
        }
        // A nonzero result means the walk is still under way, so the same command calls it again
        // next frame. On 0 the reference X becomes the parameter of command 4.
        if (c->r[0] != 0) goto done;
        set_par(c, ref(c));
        // The address goes through R2 because the inner entry at walked arrives with it there;
        // both paths share the write below.
        c->r[2] = cmd_at(c);
    walked:
        wr8(c->r[2], 4);
        goto done;
    case K_JUMP_EDGE:
        if (c->r[11] == 11) {
            SS_JUMP(c, ref(c) + 0x00800000u, 0u, at(K_JUMP_EDGE, 20));
            set_par(c, rd32(EDGE_L));
        } else if (c->r[11] == 12) {
            SS_JUMP(c, ref(c) + 0x00600000u, 0x00600000u, at(K_JUMP_EDGE, 40));
            set_par(c, rd32(EDGE_L));
        }
        set_cmd(c, c->r[12]);
        goto done;
    case K_MESSAGES_1:
    case K_MESSAGES_13: {
        const bool first = k == K_MESSAGES_1;
        // Set before the check, so when the call below returns a nonzero low halfword the messages
        // are dropped, not put off to a later frame.
        set_cmd(c, c->r[12]);
        GCALL(c, game::F_06064C34, first ? at(K_MESSAGES_1, 8) : at(K_MESSAGES_13, 8));
        if ((c->r[0] & 0xFFFFu) != 0) goto done;
        SS_MESSAGE(c, first ? 1u : 13u, first ? at(K_MESSAGES_1, 16) : at(K_MESSAGES_13, 16));
        // The selector comes from the stack copy made in the prologue. A selector of 3 gives
        // messages 1, 4 and 7 in the first case, and 13 and 16 in the other; outside 1 to 5 the
        // middle message is left out.
        const uint32_t sel = rd32(c->r[15] + 4);
        if (sel >= 1 && sel <= 5)
            SS_MESSAGE(c, sel + (first ? 1u : 13u), first ? at(K_MESSAGES_1, 40) : at(K_MESSAGES_13, 40));
        if (first) SS_MESSAGE(c, 7u, at(K_MESSAGES_1, 60));
        goto done;
    }
    case K_JUMP_OUT:
        SS_JUMP(c, rd32(c->r[14] + act::X) + 0x01800000u, rd32(c->r[14] + act::DEPTH), at(K_JUMP_OUT, 20));
        // The jump's result less 8 becomes the parameter of command 27.
        set_par(c, c->r[0] - 8);
        set_cmd(c, 27);
        goto done;
    case K_TURN_JUMP:
        if (!count_down(c)) goto done;
        SS_JUMP(c, rd32(c->r[14] + act::X) + 0x01800000u, rd32(c->r[14] + act::DEPTH), at(K_TURN_JUMP, 24));
        // The result is parked in the parameter because the reset that follows is a call and may
        // change R0; the 8 is taken off at the end.
        set_par(c, c->r[0]);
        SS_RESET(c, at(K_TURN_JUMP, 32));
        set_action(c, 16);
        wr8(c->r[14] + act::MOTION, 0);
        // The jump was set up towards a point 384.0 to the right, so negating the speed sends the
        // actor left, and the facing bit is flipped as well.
        wr32(c->r[14] + act::VX, 0u - rd32(c->r[14] + act::VX));
        wr8(c->r[14] + act::FACING, rd8(c->r[14] + act::FACING) ^ 1u);
        wr16(c->r[14] + act::DEPTH_BIAS, 8);
        set_par(c, par(c) - 8);
        set_cmd(c, 27);
        goto done;
    case K_RUN_RIGHT:
    case K_RUN_LEFT:
        // After the delay the run is started once; the action test keeps later frames from
        // restarting it. The command is not changed here, so it stays until something else writes
        // the slot's byte.
        if (par(c) != 0) {
            set_par(c, par(c) - 1);
            goto done;
        }
        if (action(c) == 23) goto done;
        // Both cases have the same layout, so one set of byte offsets added to k gives the right
        // return address for either.
        SS_RESET(c, at((case_offset)k, 20));
        SS_CALL(c, game::F_060627F0, at((case_offset)k, 26));
        run(c, 0x00040000u, k == K_RUN_LEFT ? 1u : 0u);
        goto done;
    case K_COMPANION:
        // Parameter 0 means the object does not exist yet. If its creation returns 0 the parameter
        // stays 0 and the next frame tries again; on success the count starts in the same frame.
        if (par(c) == 0) {
            c->r[4] = 320;
            GCALL(c, k0::F_060094F4, at(K_COMPANION, 12));
            GCALL_ARGS(c, k0::F_06009478, at(K_COMPANION, 24), 176u, 528u, c->r[0], game::F_0607D306);
            if (c->r[0] == 0) goto done;
            {
                const uint32_t o = c->r[0];
                const uint32_t p = rd32(k0::STORY_ACTORS + 4 * 7);
                wr8(p + act::BOX_MASK, 0xFFu);
                wr16(p + act::POINTS, 0);
                wr16(o + 160, 0x1460);
                // The new object copies its position, facing, bias and scale from the actor in
                // slot 7, one raw unit less in depth, and keeps a pointer to this slot's actor at
                // +8.
                wr32(o + act::X, rd32(p + act::X));
                wr32(o + act::HEIGHT, 0);
                wr32(o + act::DEPTH, rd32(p + act::DEPTH) - 1);
                wr8(o + act::FACING, rd8(p + act::FACING));
                wr16(o + act::DEPTH_BIAS, rd16(p + act::DEPTH_BIAS));
                wr16(o + act::SCALE, rd16(p + act::SCALE));
                wr16(o + 176, 0);
                wr8(o + act::BIT, rd8(c->r[14] + act::BIT));
                wr8(o + act::SAVED_SIDE, 0);
                wr32(o + 8, c->r[14]);
                wr16(o + 180, 64);
                wr8(o + act::BOX_MASK, 0xFFu);
                c->r[4] = o + 196;
            }
            c->r[5] = 5;
            GCALL(c, game::F_060627D0, at(K_COMPANION, 140));
        }
        set_par(c, par(c) + 1);
        // The creation frame counts as 1, so this point is reached on the 160th frame. The steps
        // below then repeat each frame while the actor is in action 16, and command 4 follows once
        // it has left it.
        if ((int32_t)par(c) < 160) goto done;
        wr16(rd32(k0::STORY_ACTORS + 4 * 10) + act::POINTS, 0);
        wr8(c->r[14] + act::FACING, 1);
        c->r[5] = 10;
        SS_CALL(c, game::F_0606285C, at(K_COMPANION, 180));
        wr16(c->r[14] + act::CHANGED, 1);
        wr8(c->r[14] + act::BOX_MASK, 104);
        if (action(c) == 16) goto done;
        set_par(c, rd32(EDGE_R));
        set_cmd(c, 4);
        goto done;
    case K_SLOW_WALK:
        if (action(c) != 23) {
            SS_RESET(c, at(K_SLOW_WALK, 12));
            SS_CALL(c, game::F_060627F0, at(K_SLOW_WALK, 18));
            run(c, 0x00010000u, 0);
        }
        // The starting frame is counted too, so a parameter of 1 starts and ends the walk in one
        // frame.
        if (!count_down(c)) goto done;
        SS_RESET(c, at(K_SLOW_WALK, 60));
        set_action(c, 16);
        set_par(c, rd32(EDGE_L));
        set_cmd(c, 4);
        goto done;
    case K_APPROACH:
        // Reuses stack word +0 for slot 9's actor, the one being approached.
        wr32(c->r[15] + 0, rd32(k0::STORY_ACTORS + 4 * 9));
        if (action(c) != 2) {
            SS_RESET(c, at(K_APPROACH, 16));
            SS_CALL(c, game::F_060627F0, at(K_APPROACH, 22));
            set_action(c, 2);
            wr32(c->r[14] + act::VX, 0x0000C000u);
            wr8(c->r[14] + act::FACING, 1);
        }
        c->r[4] = rd32(c->r[14] + act::X) - rd32(rd32(c->r[15] + 0) + act::X);
        GCALL(c, k0::F_0601BBBC, at(K_APPROACH, 60));
        // The walk goes on while the result for the X difference is above 48.0; at 48.0 or less
        // the actor stops and command 5 follows with the reference X.
        if ((int32_t)c->r[0] > 0x00300000) goto done;
        SS_RESET(c, at(K_APPROACH, 72));
        SS_CALL(c, game::F_060627F0, at(K_APPROACH, 78));
        set_action(c, 1);
        set_par(c, ref(c));
        set_cmd(c, 5);
        goto done;
    case K_WALK_OFF:
        // Nonzero is the delay before the walk. Its last count starts the walk and goes straight
        // on to the edge test; from then on the parameter is 0 and only the edge test runs. A
        // command written with parameter 0 skips the set-up altogether.
        if (par(c) != 0) {
            if (!count_down(c)) goto done;
            SS_RESET(c, at(K_WALK_OFF, 20));
            SS_CALL(c, game::F_060627F0, at(K_WALK_OFF, 26));
            set_action(c, 2);
            wr32(c->r[14] + act::VX, 0x00010000u);
        walk_off_facing:
            wr8(c->r[14] + act::FACING, c->r[10]);
        }
        // Signed comparison: the actor has to be 96.0 or more beyond the camera's right edge
        // before its state becomes 2 and the command 28.
        if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(EDGE_R) + 0x00600000u)) goto done;
        wr16(c->r[14] + act::STATE, 2);
        set_cmd(c, 28);
        goto done;
    case K_ACTION_68:
        // The parameter is a latch here: 0 makes the call once and 1 blocks it on later frames
        // while the motion is awaited.
        if (par(c) == 0) {
            SS_CALL(c, st222::F_060A5980, at(K_ACTION_68, 10));
            set_par(c, c->r[12]);
        }
        if (rd8(c->r[14] + act::MOTION) == 1) set_cmd(c, c->r[12]);
        goto done;
    case K_MASK_PART:
        set_cmd(c, c->r[12]);
        if (rd32(c->r[15] + 4) != 5) goto done;
        {
            // A zero link reads and writes the console's ROM, as the guest does.
            const uint32_t h = rd32(c->r[14] + act::PART2) + 160;
            // Clears bits 10 to 12 and keeps the rest, so 0x1C05 becomes 0x0005.
            wr16(h, rd16(h) & 0xE3FFu);
        }
        goto done;
    case K_HOLD_LEFT:
        wr8(c->r[14] + act::BOX_MASK, 0xFFu);
        wr16(c->r[14] + act::HELD, 2);
        // Holds the actor at the camera's left edge. The command does not end by itself, so the
        // input and this limit are applied again each frame.
        if ((int32_t)rd32(c->r[14] + act::X) <= (int32_t)rd32(EDGE_L)) wr32(c->r[14] + act::X, rd32(EDGE_L));
        goto done;
    case K_PAD:
        // The input is written again on each frame, including the one on which the actor is found
        // to have left action 16 and the command ends.
        wr16(c->r[14] + act::HELD, 0x40);
        wr16(c->r[14] + act::PRESSED, 4);
        if (action(c) != 16) set_cmd(c, c->r[12]);
        goto done;
    case K_REMOVE:
        if (!count_down(c)) goto done;
        wr16(c->r[14] + act::STATE, 2);
        // Command 28 fails the range test at the top, so the slot does nothing more until a new
        // command is written.
        set_cmd(c, 28);
        goto done;
    // A table offset with no case above continues at its guest address, relative to the same base.
    default: GJUMP(c, st222::SCRIPT_BASE + (uint32_t)k);
    }
done:
    // Read back after the case has run, so the caller gets the successor command, sign-extended,
    // and not the one that was executed.
    c->r[0] = rds8(cmd_at(c));
pop:
    c->r[15] += FRAME;
    pop_saves(c, st222::SAVES_0609A088);
    RTS(c);
}

#undef SS_RESET
#undef SS_CALL
#undef SS_JUMP
#undef SS_WALK
#undef SS_MESSAGE
