// The stage hook (called by GAME.BIN's system task with R4 = its record) and the scene director at its
// end: the record's reset and the opening camera on the first call; outside a scene the end of the
// fight once slots 8 to 31 are empty; in a scene the slot steps of the ten scene actors and one step of
// the twenty-state script (the spawns, the colour-ratio fades, the messages, the choice and its three
// branches).
//
// Frame: R14 to R8 and PR pushed, then three longwords: slot 8's step result (+0), slot 7's (+4) and
// slot 9's (+8). R14 = the record, R9 = 1, R12 = 0; the director adds R8 = the message queuer, R10 = the
// spawn request, R11 = the queue's head reader, R13 = the zfx2 register shadow. The return points of the
// calls are not known: the ones below are chosen inside the routine, in its order.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st193/st193.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Fields of the system task's record.
constexpr uint32_t PHASE = 10;   // s8 0 not started, 1 running, 4 cleared
constexpr uint32_t STATE = 11;   // u8 script state 0..19, 20 finished
constexpr uint32_t STEPS = 12;   // u8 x 24: the order of each actor slot
constexpr uint32_t COUNT = 52;   // s32 script counter
constexpr uint32_t GOAL_X = 56;  // s32 camera goal X
constexpr uint32_t CAM_X = 68;   // s32 camera X
constexpr uint32_t HALF = 76;    // s32 camera half-width goal
constexpr uint32_t WORDS = 80;   // s32 x 24: the word of each actor slot
constexpr uint32_t STATES = 20;

constexpr uint32_t HOLD = k0::STORY_EVENT;      // u8: 1 while the scene runs
constexpr uint32_t END = k0::STORY_END;         // u8: 0xFF ends the stage
constexpr uint32_t CHOICE = k0::STORY_NEXT;     // u8: the answer's code
constexpr uint32_t CLEARED_HARD = 0x0601D7EBu;  // u8: 1 when cleared at a non-zero difficulty
constexpr uint32_t SHADOW_EC = 0x060288F4u;     // zfx2 register 0x0EC's work-RAM shadow
constexpr uint32_t SHADOW_RATIO = 0x06028908u;  // register 0x100's: its low byte the ratio
constexpr uint32_t STORY_FLAG_4_5 = 0x00040005u;

// The hook's and the director's entries.
enum entry_point : uint32_t {
    E_HOOK = 0x06099498u,
    E_FIRST = 0x060994C4u,
    E_COUNT = 0x060994FEu,
    E_SLOTS_7 = 0x0609956Cu,
    E_DIRECTOR = 0x06099594u,
    E_STATE1_END = 0x06099670u,
    E_STATE5_END = 0x06099770u,
    E_STATE8 = 0x060997F2u,
    E_STATE9_END = 0x06099866u,
    E_STATE15_END = 0x0609996Cu,
    E_STATE19_END = 0x06099A48u,
};

// The director's handlers by the address the state table leads to.
enum handler : uint32_t {
    H0 = 0x06099618u,
    H1 = 0x06099640u,
    H2 = 0x06099674u,
    H3 = 0x0609968Au,
    H4 = 0x060996A4u,
    H5 = 0x0609970Cu,
    H6 = 0x06099776u,
    H7 = 0x060997C6u,
    H8 = 0x060997F2u,
    H9 = 0x06099848u,
    H10 = 0x06099878u,
    H11 = 0x06099898u,
    H12 = 0x060998BAu,
    H13 = 0x060998D6u,
    H14 = 0x060998FAu,
    H15 = 0x06099918u,
    H16 = 0x0609999Eu,
    H17 = 0x060999DEu,
    H18 = 0x060999F6u,
    H19 = 0x06099A44u,
};

void set_steps(uint32_t rec, std::initializer_list<uint32_t> slots, uint32_t v) {
    for (uint32_t s : slots) wr8(rec + STEPS + s, v);
}

// The counter's step: it acts when it read 1 before the decrement.
bool count_down(uint32_t rec) {
    const uint32_t t = rd32(rec + COUNT);
    wr32(rec + COUNT, t - 1u);
    return t == 1;
}

// The fade's step: the ratio byte from the counter c (halved, toward zero), then the counter's step.
bool fade(uint32_t rec) {
    const int32_t t = (int32_t)rd32(rec + COUNT);
    wr16(SHADOW_RATIO, rd16(SHADOW_RATIO) & 0xFF00u);
    wr16(SHADOW_RATIO, rd16(SHADOW_RATIO) | ((uint32_t)(t / 2) & 0xFFu));
    return count_down(rec);
}

void set_ratio_31() {
    wr16(SHADOW_RATIO, (rd16(SHADOW_RATIO) & 0xFF00u) | 31u);
}

// A new enemy's set-up: facing 1, action 1, its first display word's bit 12 (R3), then its companion
// task through R1.
#define ENEMY_SETUP(c, ret)                                                                                  \
    do {                                                                                                     \
        wr8((c)->r[4] + act::FACING, 1);                                                                     \
        wr8((c)->r[4] + act::ACTION, 1);                                                                     \
        wr16((c)->r[4] + act::COLOUR, rd16((c)->r[4] + act::COLOUR) | (c)->r[3]);                            \
        GCALL((c), (c)->r[1], (ret));                                                                        \
    } while (0)

}  // namespace

// 06099498: the hook, R4 = the record. 060994C4: the first call's branch, R2 = the record's reset.
// 060994FE: the end-of-fight count. 0609956C: the slot steps of slots 7 to 10 (R5 = R14, R6 = R13 = 255)
// and the director. 06099594: the director (R4 = 17, R8, R10 set). 06099670: state 1's end. 06099770:
// state 5's end, R3 = the counter. 060997F2: state 8 (R4 = 17). 06099866: state 9's end (R0 = 0xEC).
// 0609996C: state 15's end, R4 = the second enemy, R3 = 0x1000, R1 = its companion task's set-up.
// 06099A48: state 19 past the queue's read (R0 its head).
SH2_INNER(st193_scene, 0x06099498u, 0x060994C4u, 0x060994FEu, 0x0609956Cu, 0x06099594u, 0x06099670u,
          0x06099770u, 0x060997F2u, 0x06099866u, 0x0609996Cu, 0x06099A48u)
void st193_scene(sh2_ctx *c, uint32_t e) {
    uint32_t h = 0;
    switch (e) {
    case E_HOOK: break;
    case E_FIRST: goto first;
    case E_COUNT: goto count;
    case E_SLOTS_7: goto slots_7;
    case E_DIRECTOR: goto director;
    case E_STATE1_END: goto state1_end;
    case E_STATE5_END: goto state5_end;
    case E_STATE8: goto h8;
    case E_STATE9_END: goto state9_end;
    case E_STATE15_END: goto state15_end;
    case E_STATE19_END: goto state19_end;
    }
    push_saves(c, st193::SAVES_06099498);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[9] = 1;
    c->r[12] = 0;
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + PHASE);
    if (c->r[0] == 1) goto running;
    if (c->r[0] != 0) goto scene;
    c->r[2] = game::F_060621BC;

    // The first call: the scene's hold, the record reset, the camera framed, then its opening goal.
first:
    wr8(HOLD, c->r[9]);
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], 0x060994CCu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606261A, 0x060994D4u);
    wr32(c->r[14] + GOAL_X, 0x00800000u);
    wr32(c->r[14] + HALF, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_060626F0, 0x060994E4u);
    wr8(c->r[14] + PHASE, c->r[9]);
    goto scene;

    // Running, outside a scene: the stage is cleared once slots 8 to 31 are empty.
running:
    GCALL(c, game::F_06062568, 0x060994F4u);
    if (c->r[0] != 0) goto scene;
count:
    c->r[4] = 8;
    c->r[5] = 31;
    GCALL(c, game::F_0606352A, 0x06099506u);
    if (c->r[0] != 0) goto scene;
    if (rd8(k0::DIFFICULTY) != 0) wr8(CLEARED_HARD, c->r[9]);
    wr8(END, 0xFFu);
    wr8(c->r[14] + PHASE, 4);

    // The scene: the ten actors' slot steps, then the director.
scene:
    if (rds8(HOLD) != 1) goto exit;
    c->r[4] = 0, c->r[5] = c->r[14], c->r[6] = 0;
    GCALL(c, st193::F_06099A88, 0x06099530u);
    c->r[4] = rd32(game::FIXED_SLOTS + 0), c->r[5] = c->r[14], c->r[6] = 1;
    GCALL(c, st193::F_06099A88, 0x0609953Au);
    c->r[4] = rd32(game::FIXED_SLOTS + 4), c->r[5] = c->r[14], c->r[6] = 2;
    GCALL(c, st193::F_06099A88, 0x06099544u);
    c->r[4] = rd32(game::FIXED_SLOTS + 8), c->r[5] = c->r[14], c->r[6] = 3;
    GCALL(c, st193::F_06099A88, 0x0609954Eu);
    c->r[4] = rd32(game::FIXED_SLOTS + 12), c->r[5] = c->r[14], c->r[6] = 4;
    GCALL(c, st193::F_06099A88, 0x06099558u);
    c->r[4] = rd32(game::FIXED_SLOTS + 16), c->r[5] = c->r[14], c->r[6] = 5;
    GCALL(c, st193::F_06099A88, 0x06099562u);
    c->r[13] = 255;
    c->r[5] = c->r[14];
    c->r[6] = c->r[13];
slots_7:
    c->r[4] = 7;
    GCALL(c, st193::F_06099A88, 0x06099572u);
    wr32(c->r[15] + 4, c->r[0]);
    c->r[4] = 8, c->r[5] = c->r[14], c->r[6] = c->r[13];
    GCALL(c, st193::F_06099A88, 0x0609957Cu);
    wr32(c->r[15] + 0, c->r[0]);
    c->r[4] = 9, c->r[5] = c->r[14], c->r[6] = c->r[13];
    GCALL(c, st193::F_06099A88, 0x06099586u);
    wr32(c->r[15] + 8, c->r[0]);
    c->r[4] = 10, c->r[5] = c->r[14], c->r[6] = c->r[13];
    GCALL(c, st193::F_06099A88, 0x06099590u);
    c->r[4] = 17;
    c->r[8] = game::F_06064B84;
    c->r[10] = game::SPAWN;

    // The director: the state's handler from the image's table.
director:
    c->r[11] = game::F_06064C34;
    c->r[13] = k0::ZFX2_SHADOW;
    c->r[0] = rd8(c->r[14] + STATE);
    if (c->r[0] >= STATES) goto exit;
    h = 0x060995B0u + (uint32_t)(int32_t)rds16(0x060995F0u + 2 * c->r[0]);
    switch (h) {
    case H0: goto h0;
    case H1: goto h1;
    case H2: goto h2;
    case H3: goto h3;
    case H4: goto h4;
    case H5: goto h5;
    case H6: goto h6;
    case H7: goto h7;
    case H8: goto h8;
    case H9: goto h9;
    case H10: goto h10;
    case H11: goto h11;
    case H12: goto h12;
    case H13: goto h13;
    case H14: goto h14;
    case H15: goto h15;
    case H16: goto h16;
    case H17: goto h17;
    case H18: goto h18;
    case H19: goto h19;
    default: GJUMP(c, h);
    }

    // State 0: the kind-10 newcomer in slot 7; slots 0 to 2 walk in.
h0:
    wr8(c->r[10] + 1, c->r[12]);
    wr8(c->r[10] + 6, 50);
    wr16(c->r[10] + 8, c->r[12]);
    c->r[4] = 10, c->r[5] = 7, c->r[6] = 0x05800000u, c->r[7] = c->r[12];
    GCALL(c, game::F_060620F6, 0x0609962Cu);
    set_steps(c->r[14], {2, 1, 0}, 6);
    wr8(c->r[14] + STATE, c->r[9]);
    goto exit;

    // State 1: the camera 0x600000 ahead of the slot-0 actor until it passes 0x04800000.
h1:
    c->r[3] = rd32(rd32(k0::STORY_ACTORS) + act::X) + 0x600000u;
    wr32(c->r[14] + GOAL_X, c->r[3]);
    if ((int32_t)c->r[3] < 0x04800000) goto exit;
    set_steps(c->r[14], {2, 1, 0}, 7);
    wr8(c->r[14] + STEPS + 7, 8);
    wr32(c->r[14] + GOAL_X, 0x05800000u);
state1_end:
    wr8(c->r[14] + STATE, 2);
    goto exit;

    // State 2: message 1 once the camera has arrived.
h2:
    if (rd32(c->r[14] + CAM_X) != rd32(c->r[14] + GOAL_X)) goto exit;
    c->r[4] = 1;
    GCALL(c, c->r[8], 0x06099682u);
    wr8(c->r[14] + STATE, 3);
    goto exit;

    // State 3: the choice message 14 once the queue is empty.
h3:
    GCALL(c, c->r[11], 0x0609968Eu);
    if ((c->r[0] & 0xFFFFu) != 0) goto exit;
    c->r[4] = 14, c->r[5] = 24;
    GCALL(c, game::F_06064BD6, 0x0609969Au);
    wr8(c->r[14] + STATE, 4);
    goto exit;

    // State 4: the answer, once the current message is done.
h4:
    GCALL(c, game::F_06064C3E, 0x060996A8u);
    if ((c->r[0] & 0xFFFFu) != 0) goto exit;
    switch (rd8(CHOICE)) {
    case 0x33:
        wr32(c->r[14] + WORDS + 4 * 7, 64);
        wr8(c->r[14] + STEPS + 7, 10);
        wr32(c->r[14] + COUNT, 64);
        wr8(c->r[14] + STATE, 5);
        goto exit;
    case 0x35:
        c->r[4] = 3;
        GCALL(c, c->r[8], 0x060996F2u);
        wr8(c->r[14] + STATE, 12);
        goto exit;
    case 0x37:
        c->r[4] = 4;
        GCALL(c, c->r[8], 0x06099702u);
        wr8(c->r[14] + STATE, 15);
        goto exit;
    default: goto exit;
    }

    // State 5: 64 frames after slot 7's effect, the second newcomer in slot 8.
h5:
    if (rd32(c->r[15] + 4) != 1) goto exit;
    if (!count_down(c->r[14])) goto exit;
    wr16(SHADOW_EC, rd16(SHADOW_EC) & ~0x100u);
    set_ratio_31();
    wr8(c->r[10] + 1, c->r[12]);
    wr16(c->r[10] + 8, c->r[12]);
    c->r[4] = STORY_FLAG_4_5;
    GCALL(c, game::F_06062428, 0x06099740u);
    c->r[4] = c->r[0] != 0 ? 52 : 11;
    c->r[5] = 8, c->r[6] = c->r[12], c->r[7] = c->r[12];
    GCALL(c, game::F_060620F6, 0x06099760u);
    wr8(c->r[14] + STEPS + 8, 8);
    c->r[3] = 63;
state5_end:
    wr32(c->r[14] + COUNT, c->r[3]);
    wr8(c->r[14] + STATE, 6);
    goto exit;

    // State 6: the fade; then slot 8's second word, and message 17 (the story flag) or 2.
h6:
    if (!fade(c->r[14])) goto exit;
    wr8(c->r[14] + STEPS + 8, 12);
    c->r[4] = STORY_FLAG_4_5;
    GCALL(c, game::F_06062428, 0x060997A0u);
    if (c->r[0] != 0) {
        c->r[4] = 17;
        GCALL(c, c->r[8], 0x060997AEu);
        wr32(c->r[14] + COUNT, 64);
        wr8(c->r[14] + STATE, 9);
    } else {
        c->r[4] = 2;
        GCALL(c, c->r[8], 0x060997BEu);
        wr8(c->r[14] + STATE, 7);
    }
    goto exit;

    // State 7: slot 8's special action once the queue is empty.
h7:
    GCALL(c, c->r[11], 0x060997CAu);
    if ((c->r[0] & 0xFFFFu) != 0) goto exit;
    wr16(SHADOW_EC, rd16(SHADOW_EC) | 0x100u);
    wr32(c->r[14] + WORDS + 4 * 8, c->r[12]);
    wr8(c->r[14] + STEPS + 8, 15);
    wr32(c->r[14] + COUNT, 64);
    wr8(c->r[14] + STATE, 8);
    goto exit;

    // State 8: 64 frames with slot 8 done and the display effect's ramp run out; then slots 1 and 2's
    // lines (R4 = 17).
h8:
    if (rd32(c->r[15] + 0) != 1) goto exit;
    if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) goto exit;
    if (!count_down(c->r[14])) goto exit;
    set_steps(c->r[14], {2, 1}, c->r[4]);
    wr32(c->r[14] + COUNT, 64);
    wr8(c->r[14] + STATE, 9);
    goto exit;

    // State 9: 64 frames with the queue empty; then message 11.
h9:
    GCALL(c, c->r[11], 0x0609984Cu);
    if ((c->r[0] & 0xFFFFu) != 0) goto exit;
    if (!count_down(c->r[14])) goto exit;
    c->r[0] = 0xEC;
state9_end:
    wr16(c->r[13] + c->r[0], rd16(c->r[13] + c->r[0]) | 0x100u);
    c->r[4] = 11;
    GCALL(c, c->r[8], 0x06099872u);
    wr8(c->r[14] + STATE, 10);
    goto exit;

    // State 10: slot 8's power-up once the queue is empty.
h10:
    GCALL(c, c->r[11], 0x0609987Cu);
    if ((c->r[0] & 0xFFFFu) != 0) goto exit;
    wr32(c->r[14] + WORDS + 4 * 8, c->r[12]);
    wr8(c->r[14] + STEPS + 8, 16);
    wr32(c->r[14] + COUNT, 32);
    wr8(c->r[14] + STATE, 11);
    goto exit;

    // State 11: 32 frames after slot 8 is gone, the stage's end.
h11:
    if ((int32_t)rd32(c->r[15] + 0) >= 0) goto exit;
    if (!count_down(c->r[14])) goto exit;
    wr8(END, 0xFFu);
    wr8(c->r[14] + STATE, STATES);
    goto exit;

    // State 12: slot 7 jumps away once the queue is empty.
h12:
    GCALL(c, c->r[11], 0x060998BEu);
    if ((c->r[0] & 0xFFFFu) != 0) goto exit;
    wr8(c->r[14] + STEPS + 7, 13);
    wr32(c->r[14] + COUNT, 64);
    wr8(c->r[14] + STATE, 13);
    goto exit;

    // State 13: 64 frames later slots 0 to 2 walk off.
h13:
    if (!count_down(c->r[14])) goto exit;
    set_steps(c->r[14], {2, 1, 0}, 14);
    wr32(c->r[14] + COUNT, 96);
    wr8(c->r[14] + STATE, 14);
    goto exit;

    // State 14: 96 frames later the stage's end.
h14:
    if (!count_down(c->r[14])) goto exit;
    wr8(END, 0xFFu);
    wr8(c->r[14] + STATE, STATES);
    goto exit;

    // State 15: the two enemies in slots 9 and 10 once the queue is empty.
h15:
    GCALL(c, c->r[11], 0x0609991Cu);
    if ((c->r[0] & 0xFFFFu) != 0) goto exit;
    wr8(c->r[10] + 1, c->r[12]);
    wr8(c->r[10] + 6, 35);
    wr16(c->r[10] + 8, 23);
    c->r[4] = 25, c->r[5] = 9, c->r[6] = 0x05E00000u, c->r[7] = c->r[12];
    GCALL(c, game::F_060620F6, 0x0609993Au);
    c->r[4] = c->r[0];
    c->r[3] = 0x1000;
    c->r[1] = game::F_06061B94;
    if (c->r[4] != 0) ENEMY_SETUP(c, 0x06099950u);
    c->r[4] = 25, c->r[5] = 10, c->r[6] = 0x05E00000u, c->r[7] = 0x00C00000u;
    GCALL(c, game::F_060620F6, 0x0609995Eu);
    c->r[4] = c->r[0];
    c->r[3] = 0x1000;
    c->r[1] = game::F_06061B94;
    if (c->r[4] == 0) goto state15_shadows;
state15_end:
    // A zero record (no free record) is not set up: the call would act on what it names.
    if (c->r[4] != 0) ENEMY_SETUP(c, 0x06099976u);
state15_shadows:
    wr16(SHADOW_EC, rd16(SHADOW_EC) & ~0x100u);
    set_ratio_31();
    wr32(c->r[14] + COUNT, 64);
    wr8(c->r[14] + STATE, 16);
    goto exit;

    // State 16: the fade; then slot 7 jumps back and the enemies take their second display word.
h16:
    if (!fade(c->r[14])) goto exit;
    wr32(c->r[14] + WORDS + 4 * 7, rd32(game::CAMERA + cam::LIMIT_R));
    wr8(c->r[14] + STEPS + 7, 9);
    set_steps(c->r[14], {10, 9}, 12);
    wr8(c->r[14] + STATE, 17);
    goto exit;

    // State 17: once slot 9 has done so, the enemies' action and message 5.
h17:
    if (rd32(c->r[15] + 8) != 1) goto exit;
    set_steps(c->r[14], {10, 9}, 5);
    c->r[4] = 5;
    GCALL(c, c->r[8], 0x060999F2u);
    wr8(c->r[14] + STATE, 18);
    goto exit;

    // State 18: slot 7 leaves and slots 1 and 2 say their lines once the queue is empty.
h18:
    GCALL(c, c->r[11], 0x060999FAu);
    if ((c->r[0] & 0xFFFFu) != 0) goto exit;
    wr16(SHADOW_EC, rd16(SHADOW_EC) | 0x100u);
    wr8(c->r[14] + STEPS + 7, 13);
    set_steps(c->r[14], {2, 1}, 18);
    wr8(c->r[14] + STATE, 19);
    goto exit;

    // State 19: once the queue is empty and slot 7 is gone, the scene's end and the fight's camera.
h19:
    GCALL(c, c->r[11], 0x06099A48u);
state19_end:
    if ((c->r[0] & 0xFFFFu) != 0) goto exit;
    if ((int32_t)rd32(c->r[15] + 4) >= 0) goto exit;
    c->r[4] = c->r[14];
    GCALL(c, game::F_060625CC, 0x06099A54u);
    wr8(HOLD, c->r[12]);
    wr32(game::CAMERA + cam::LIMIT_L, 0x01000000u);
    wr32(game::CAMERA + cam::LIMIT_R, rd32(game::CAMERA + cam::EDGE_R) + 0x00800000u);
    wr8(c->r[14] + STATE, STATES);

exit:
    c->r[15] += 12;
    pop_saves(c, st193::SAVES_06099498);
    RTS(c);
}

#undef ENEMY_SETUP
