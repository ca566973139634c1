// The stage's frame hook, called by GAME.BIN's event task every frame with R4 = the event record: the
// palette animation (11 colours from a 23-colour ring, 5 flickering ones), then the event flow (the
// phases, the opening scene with the opponent in slot 7, the middle scene's script when the opponent is
// down to a quarter of its vitality, the closing scene with the music fade, the characters' data, track
// 14, the messages and the stage's end). One guest routine with many entries: one body, entered at a
// label. The return points of its calls are chosen inside the routine.
//
// Registers throughout: R14 = the record, R12 = 0, R13 = 1, R9 = 23. During the palette R8 = the ring,
// R10 = GAME.BIN's colour copy, R11 = the running ring index; in the event flow R8 = the message at the
// queue head, R10 = the camera record, R11 = queue a message. The frame: four locals under PR and R8-R14.
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st252/st252.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Fields of the event record.
constexpr uint32_t LOAD = 8;     // s8 the closing scene's load state: 0 fade, 1 loading, -1 loaded
// One byte with two uses in turn: phase 2 stores 112 here for the fade, and once that has counted
// down to 0 the number returned by the load call replaces it and bounds the two polling loops. It
// is read signed, so neither use may exceed 127.
constexpr uint32_t FILES = 9;    // s8 the fade counter, then the files being loaded
constexpr uint32_t PHASE = 10;   // s8 the stage's phase 0..3
// A scene moves on by storing the number of the step to run on the next frame. A number without a
// step leaves the scene idle: the opening scene rests at 4, the closing one at 6 and the middle
// one at 18.
constexpr uint32_t STEP = 11;    // s8 the running scene's step
// Slot s has its byte at 12 + s, so slot 8, the highest written here, uses byte 20.
constexpr uint32_t CMD = 12;     // u8 per slot: its script command
constexpr uint32_t MASK = 44;    // u32 the characters' load mask
// Loaded by one step and counted down by a later one. In the middle scene it also gives the level
// of two fades, as its value shifted right by 4.
constexpr uint32_t COUNT = 52;   // s32 the scenes' countdown
constexpr uint32_t CAM_TO = 56;  // s32 the camera window's target centre
constexpr uint32_t CAM_STEP = 60;
// Only read here: the middle scene compares it with CAM_TO to learn that the camera has arrived.
constexpr uint32_t CAM_AT = 68;  // s32 its current centre
constexpr uint32_t CAM_HALF = 76;
// Slot s has its word at 80 + 4s, so slot 7 is at 108 and slot 8 at 112. A step writes it before
// or along with the slot's command, within the same frame, so the next script step finds both.
constexpr uint32_t PARAM = 80;     // s32 per slot: its script parameter
constexpr uint32_t HANDLES = 176;  // u32 per file of the characters' load

constexpr uint32_t OPPONENT = k0::STORY_ACTORS + 4 * 7;  // the actor in slot 7
constexpr uint32_t OPPONENT_PANEL = k0::STORY_PANEL_TABLE + 4 * 7;
constexpr uint32_t SCENE = k0::STORY_EVENT;  // the scene byte
constexpr uint32_t SPAWN_FLAGS = game::SPAWN + 1, SPAWN_LEVEL = game::SPAWN + 6, SPAWN_TASK = game::SPAWN + 8;

// Guest addresses at which the body can be entered besides its start. An entry finds its state
// only in the guest registers, the T flag and the guest stack, so no value may be carried across
// one of these labels in a C++ local.
enum entry_point : uint32_t {
    E_COUNTER = 0x06099482u,
    E_NEGATIVE = 0x0609948Eu,
    E_COLOUR_577 = 0x060994C4u,
    E_COLOUR_580 = 0x060994FEu,
    E_COLOUR_585 = 0x0609956Cu,
    E_FLICKER = 0x06099594u,
    E_PHASE_2 = 0x06099670u,
    E_MASK_2 = 0x06099770u,
    E_POLLED = 0x060997F2u,
    E_CLOSE_0 = 0x06099866u,
    E_MARKS = 0x0609996Cu,
    E_MIDDLE_0 = 0x06099A48u,
    E_ANSWER = 0x06099AF0u,
    E_MIDDLE_4 = 0x06099B48u,
    E_SPAWNED = 0x06099BCAu,
    E_OPEN_1 = 0x06099EC8u,
};

}  // namespace

// Slot 0 and the five characters' slots with the tags 0 to 5, returning at ret, ret + 10, ...
#define STEP_CAST(c, ret)                                                                                    \
    do {                                                                                                     \
        GSLOT_STEP(c, st252::F_06099F9C, 0, (c)->r[14], 0, (ret));                                           \
        GSLOT_STEP(c, st252::F_06099F9C, rd32(game::FIXED_SLOTS + 0), (c)->r[14], 1, (ret) + 10);            \
        GSLOT_STEP(c, st252::F_06099F9C, rd32(game::FIXED_SLOTS + 4), (c)->r[14], 2, (ret) + 20);            \
        GSLOT_STEP(c, st252::F_06099F9C, rd32(game::FIXED_SLOTS + 8), (c)->r[14], 3, (ret) + 30);            \
        GSLOT_STEP(c, st252::F_06099F9C, rd32(game::FIXED_SLOTS + 12), (c)->r[14], 4, (ret) + 40);           \
        GSLOT_STEP(c, st252::F_06099F9C, rd32(game::FIXED_SLOTS + 16), (c)->r[14], 5, (ret) + 50);           \
    } while (0)
// One ring colour: R11 += step, R5 = the colour entry, then its ring word k = R11 % 23 copied.
#define RING_COLOUR(c, step, entry, ret_mod, ret_copy)                                                       \
    do {                                                                                                     \
        (c)->r[11] += (step);                                                                                \
        (c)->r[5] = (entry);                                                                                 \
        (c)->r[3] = k0::F_0601B7A4;                                                                          \
        (c)->r[1] = (c)->r[11];                                                                              \
        (c)->r[0] = (c)->r[9];                                                                               \
        GCALL((c), (c)->r[3], (ret_mod));                                                                    \
        (c)->r[4] = (c)->r[8] + 2 * (c)->r[0];                                                               \
        (c)->r[6] = 0;                                                                                       \
        GCALL((c), (c)->r[10], (ret_copy));                                                                  \
    } while (0)
// The commands of slots 2, 1 and 0, in that order.
#define COMMANDS_210(c, v)                                                                                   \
    do {                                                                                                     \
        wr8((c)->r[14] + CMD + 2, (v));                                                                      \
        wr8((c)->r[14] + CMD + 1, (v));                                                                      \
        wr8((c)->r[14] + CMD + 0, (v));                                                                      \
    } while (0)
// The record's countdown: one frame off; on to `out` unless it expired now.
#define COUNTDOWN_T(c, out)                                                                                  \
    do {                                                                                                     \
        (c)->r[3] = rd32((c)->r[14] + COUNT) - 1;                                                            \
        (c)->t = (c)->r[3] == 0;                                                                             \
        wr32((c)->r[14] + COUNT, (c)->r[3]);                                                                 \
        if (!(c)->t) goto out;                                                                               \
    } while (0)

// These addresses are the entry_point values in the same order. A label that becomes an entry
// needs its address in the enum and here, and a case in the switch below.
SH2_INNER(st252_hook, st252::F_0609946C, 0x06099482u, 0x0609948Eu, 0x060994C4u, 0x060994FEu, 0x0609956Cu,
          0x06099594u, 0x06099670u, 0x06099770u, 0x060997F2u, 0x06099866u, 0x0609996Cu, 0x06099A48u,
          0x06099AF0u, 0x06099B48u, 0x06099BCAu, 0x06099EC8u)
void st252_hook(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    switch (entry) {
    case E_COUNTER: goto counter;
    case E_NEGATIVE: goto negative;
    case E_COLOUR_577: goto colour_577;
    case E_COLOUR_580: goto colour_580;
    case E_COLOUR_585: goto colour_585;
    case E_FLICKER: goto flicker;
    case E_PHASE_2: goto phase_2;
    case E_MASK_2: goto mask_2;
    case E_POLLED: goto polled;
    case E_CLOSE_0: goto close_0;
    case E_MARKS: goto marks;
    case E_MIDDLE_0: goto middle_0;
    case E_ANSWER: goto answer;
    case E_MIDDLE_4: goto middle_4;
    case E_SPAWNED: goto spawned;
    case E_OPEN_1: goto open_1;
    // The routine's normal start has no case of its own and goes on to the register saves. The
    // other entries skip them, because by then the frame is already partly or wholly built.
    default: break;
    }
    // Pushes R14 first and R8 last. PR follows at the next label and the four locals lie below it,
    // the layout that the exit undoes in reverse.
    for (int i = 0; i < 7; ++i) push(c, r[14 - i]);
    r[14] = r[4];
    r[2] = k0::STORY_FRAMES;
    r[12] = 0;
    r[9] = 23;

    // The palette: the ring's phase from the frame counter / 8 (toward zero), then 11 colours at fixed
    // distances along the ring.
counter:
    push(c, c->pr);
    r[15] -= 16;
    r[4] = rd32(r[2]);
    r[13] = 1;
    // A plain arithmetic shift rounds down, so negative counts get 7 added first: -1 becomes 6 >>
    // 3 = 0 and -9 becomes -2 >> 3 = -1. Without it -1 would give -1.
    if ((int32_t)r[4] < 0) goto negative;
    r[4] >>= 3;
    goto base;
negative:
    r[4] = shar(r[4] + 7, 3);
base:
    GCALL(c, k0::F_0601BBBC, 0x060994A2u);
    r[11] = r[0];
    r[8] = st252::RING;
    r[10] = game::F_06063B00;
    // R11 is never reduced, only the index taken from it. From a start of 0 it runs 0, 3, 11, 20,
    // 24, 26, 31, 37, 38, 45, 52, which gives the ring words 0, 3, 11, 20, 1, 3, 8, 14, 15, 22, 6
    // for colours 576 to 586.
    RING_COLOUR(c, 0, 576, 0x060994AAu, 0x060994B2u);
    // Written out instead of using RING_COLOUR because an entry lies between the remainder and the
    // copy; it expects the ring index in R4 and the colour entry in R5. Colours 580 and 585 are
    // written out for the same reason, with their entries before the remainder.
    r[11] += 3;
    r[5] = 577;
    r[3] = k0::F_0601B7A4;
    r[1] = r[11];
    r[0] = r[9];
    GCALL(c, r[3], 0x060994C2u);
    r[4] = r[0];
colour_577:
    r[4] = r[8] + 2 * r[4];
    r[6] = 0;
    GCALL(c, r[10], 0x060994CCu);
    RING_COLOUR(c, 8, 578, 0x060994D6u, 0x060994DEu);
    RING_COLOUR(c, 9, 579, 0x060994E8u, 0x060994F0u);
    r[11] += 4;
    r[5] = 580;
    r[3] = k0::F_0601B7A4;
colour_580:
    r[1] = r[11];
    r[0] = r[9];
    GCALL(c, r[3], 0x06099504u);
    r[4] = r[8] + 2 * r[0];
    r[6] = 0;
    GCALL(c, r[10], 0x0609950Cu);
    RING_COLOUR(c, 2, 581, 0x06099516u, 0x0609951Eu);
    RING_COLOUR(c, 5, 582, 0x06099528u, 0x06099530u);
    RING_COLOUR(c, 6, 583, 0x0609953Au, 0x06099542u);
    RING_COLOUR(c, 1, 584, 0x0609954Cu, 0x06099554u);
    r[11] += 7;
    r[5] = 585;
    r[3] = k0::F_0601B7A4;
colour_585:
    r[1] = r[11];
    r[0] = r[9];
    GCALL(c, r[3], 0x06099572u);
    r[4] = r[8] + 2 * r[0];
    r[6] = 0;
    GCALL(c, r[10], 0x0609957Au);
    RING_COLOUR(c, 7, 586, 0x06099584u, 0x0609958Cu);
    r[11] = st252::FLICKER;
    r[3] = k0::STORY_FRAMES;

    // The flicker: words 0-4 on odd frames, 1-5 on even ones.
flicker:
    // The source moves by 2 bytes, one colour word, so the five entries from 587 show the same run
    // shifted by one on alternate frames. R6 holds the count less one, hence 4 for five colours
    // and 0 for a single one.
    r[4] = (rd32(r[3]) & 1) ? r[11] : r[11] + 2;
    r[5] = 587;
    r[6] = 4;
    GCALL(c, game::F_06063B00, 0x060995A4u);
    // R10 stops being the colour copy here. The phase steps call R10 and then R11 with the record,
    // and the entry at phase 2 relies on both still holding these addresses.
    r[10] = game::F_060621BC;
    r[11] = game::F_0606261A;

    // The phase step: each scene's start writes the scene byte, clears the record and frames the
    // camera on the flagged actors.
    r[0] = rds8(r[14] + PHASE);
    if (r[0] == 0) {
        wr8(SCENE, r[13]);
        r[4] = r[14];
        GCALL(c, r[10], 0x060995B8u);
        r[4] = r[14];
        GCALL(c, r[11], 0x060995C0u);
        // The record's fields are set after the two calls above, since those clear it; the later
        // phases keep the same order for PHASE and FILES.
        wr32(r[14] + CAM_TO, 0x04000000u);
        wr32(r[14] + CAM_HALF, r[12]);
        r[4] = r[14];
        GCALL(c, game::F_060626F0, 0x060995D0u);
        wr8(r[14] + PHASE, r[13]);
        goto scenes;
    }
    // Phase 3 matches none of the tests and goes straight to the scenes, so the phase stays there
    // once the closing scene has begun.
    if (r[0] == 2) goto phase_2;
    if (r[0] != 1) goto scenes;
    GCALL(c, game::F_06062568, 0x060995E4u);
    if (r[0] != 0) goto scenes;
    r[4] = rd32(OPPONENT);
    r[3] = rds16(r[4] + act::POINTS_MAX);
    // Adding 3 to a negative value makes the shift a division by 4 that rounds toward zero. A
    // maximum of 203 gives 50.
    if ((int32_t)r[3] < 0) r[3] += 3;
    r[3] = shar(r[3], 2);
    if ((int32_t)rds16(r[4] + act::POINTS) > (int32_t)r[3]) goto scenes;
    // The value is raised to exactly the quarter, so a blow that takes it lower, even to 0 or
    // below, still leads into the middle scene. With a maximum of 200, a value of 37 becomes 50;
    // 51 would leave the phase at 1.
    wr16(r[4] + act::POINTS, r[3]);
    wr8(SCENE, 2);
    r[4] = r[14];
    GCALL(c, r[10], 0x06099618u);
    r[4] = r[14];
    GCALL(c, r[11], 0x06099620u);
    wr8(r[14] + PHASE, 2);
    goto scenes;

phase_2:
    GCALL(c, game::F_06062568, 0x06099676u);
    if (r[0] != 0) goto scenes;
    GCALL_ARGS(c, game::F_0606352A, 0x06099684u, 7u, 7u);
    if (r[0] != 0) goto scenes;
    wr8(SCENE, 3);
    r[4] = r[14];
    GCALL(c, r[10], 0x06099694u);
    r[4] = r[14];
    GCALL(c, r[11], 0x0609969Cu);
    // Starts the fade of the closing scene, which runs from this same frame because control goes
    // on into the scenes below.
    wr8(r[14] + FILES, 112);
    wr8(r[14] + PHASE, 3);

scenes:
    r[8] = game::F_06064C34;
    r[10] = game::CAMERA;
    r[11] = game::F_06064B84;
    // The three scene blocks are chained and each reads the scene byte again. A block that sets it
    // to 0 therefore makes the ones after it fall through to the exit.
    if (rds8(SCENE) != 3) goto middle;

    // The closing scene: the six slots' script steps, the load, then its step.
    GSLOT_STEP(c, st252::F_06099F9C, 0, (c)->r[14], 0, 0x060996BCu);
    GSLOT_STEP(c, st252::F_06099F9C, rd32(game::FIXED_SLOTS + 0), (c)->r[14], 1, 0x060996C6u);
    GSLOT_STEP(c, st252::F_06099F9C, rd32(game::FIXED_SLOTS + 4), (c)->r[14], 2, 0x060996D0u);
    GSLOT_STEP(c, st252::F_06099F9C, rd32(game::FIXED_SLOTS + 8), (c)->r[14], 3, 0x060996DAu);
    GSLOT_STEP(c, st252::F_06099F9C, rd32(game::FIXED_SLOTS + 12), (c)->r[14], 4, 0x060996E4u);
    // The results of tags 4 and 5 are kept in the third and fourth locals, because the closing
    // steps wait for them to become 1. The first two locals are left free for the load mask and
    // the polling loops.
    wr32(r[15] + 8, r[0]);
    GSLOT_STEP(c, st252::F_06099F9C, rd32(game::FIXED_SLOTS + 16), (c)->r[14], 5, 0x060996F0u);
    wr32(r[15] + 12, r[0]);
    r[0] = rds8(r[14] + LOAD);
    if (r[0] == 1) goto poll;
    if (r[0] != 0) goto close_step;
    // The level is the counter divided by 16: 7 on the first frame (112), 6 for 111 to 96, and so
    // on down to 0 for 15 to 1. When the counter reaches 0, the load begins in that same frame.
    if ((int32_t)rds8(r[14] + FILES) > 0) {
        r[4] = shar(rds8(r[14] + FILES), 4);
        wr32(r[15], r[4]);
        r[5] = r[4];
        GCALL(c, k0::F_060086D4, 0x0609970Eu);
        wr8(r[14] + FILES, rd8(r[14] + FILES) - 1);
        if (rds8(r[14] + FILES) != 0) goto close_step;
        GCALL(c, k0::F_060089BA, 0x06099722u);
    }
    // The load mask: every character's data but the players'.
    wr32(r[15], 0xFFFFFFFFu);
    // A negative byte means there is no character to leave out, so the mask stays as it is.
    if ((int32_t)rds8(k0::STORY_PARTY + 1) >= 0) {
        r[0] = 15;
        r[1] = 4 * rds8(k0::STORY_PARTY + 1);
        GCALL(c, k0::F_0601B944, 0x0609973Cu);
        wr32(r[15], rd32(r[15]) & ~(r[0] >> 4));
    }
    if ((int32_t)rds8(k0::STORY_PARTY + 2) >= 0) {
        r[0] = 15;
        r[1] = 4 * rds8(k0::STORY_PARTY + 2);
        GCALL(c, k0::F_0601B944, 0x06099762u);
        r[0] = ~(r[0] >> 4);
        r[2] = rd32(r[15]);
    // The entry expects the inverted bits in R0 and the mask read so far in R2, which is why the
    // read comes before the label.
    mask_2:
        wr32(r[15], r[2] & r[0]);
    }
    // Keeps bit 3 of each of the lowest five groups of four bits, so at most five bits reach the
    // load call, whatever was cleared before.
    wr32(r[15], rd32(r[15]) & 0x00088888u);
    GCALL_ARGS(c, game::F_06062F68, 0x06099782u, r[14], st252::CHAR_DATA, rd32(r[15]));
    wr8(r[14] + FILES, r[0]);
    // Registering the data happens on a later frame and needs the same mask, so it is stored in
    // the record; the local does not outlive this call.
    wr32(r[14] + MASK, rd32(r[15]));
    wr8(r[14] + LOAD, r[13]);
    goto close_step;

    // Loading: every file polled; when none is still loading, all closed, the data registered and
    // track 14 started.
poll:
    // The first local is the file index and the second a flag set when a file is still loading.
    // Both are on the guest stack because the loop can be entered in its middle.
    wr32(r[15], r[12]);
    wr32(r[15] + 4, r[12]);
    while ((int32_t)rd32(r[15]) < (int32_t)rds8(r[14] + FILES)) {
        GCALL_ARGS(c, k0::F_060092C2, 0x060997F2u, rd32(r[14] + HANDLES + 4 * rd32(r[15])), 0u);
    polled:
        // A result of 0 means still loading. The loop does not stop at the first such file, so the
        // remaining ones are polled on this frame too.
        if (r[0] == 0) wr32(r[15] + 4, r[13]);
        wr32(r[15], rd32(r[15]) + 1);
    }
    if (rd32(r[15] + 4) != 0) goto close_step;
    wr32(r[15], r[12]);
    while ((int32_t)rd32(r[15]) < (int32_t)rds8(r[14] + FILES)) {
        r[4] = rd32(r[14] + HANDLES + 4 * rd32(r[15]));
        GCALL(c, k0::F_06009362, 0x06099824u);
        wr32(r[15], rd32(r[15]) + 1);
    }
    GCALL_ARGS(c, game::F_0606327A, 0x06099838u, r[14], rd32(r[14] + MASK));
    GCALL_ARGS(c, k0::F_06008714, 0x06099842u, 14u, 15u);
    // Reads back as -1, which ends the load handling on later frames and releases step 1, in this
    // very frame if the scene is already there.
    wr8(r[14] + LOAD, 0xFF);

close_step:
    r[0] = rds8(r[14] + STEP);
    switch ((int32_t)r[0]) {
    case 0: goto close_0;
    case 1:
        if ((int32_t)rds8(r[14] + LOAD) >= 0) goto middle;
        // Adding 0xFF000000 wraps around and so subtracts 0x01000000 from the left edge. The other
        // large constants added to positions here work alike: 0xFF900000 subtracts 0x00700000.
        GCALL_ARGS(c, game::F_06062BC4, 0x06099888u, rd32(r[10] + cam::EDGE_L) + 0xFF000000u, 0x00C00000u);
        wr8(r[14] + STEP, 2);
        goto middle;
    case 2:
        if (rd32(r[15] + 12) != 1) goto middle;
        GMESSAGE_VIA(c, (c)->r[11], 7, 0x0609989Eu);
        wr8(r[14] + STEP, 3);
        goto middle;
    case 3:
        GCALL(c, r[8], 0x060998AAu);
        if (r[0] != 0 || rd32(r[15] + 8) != 1) goto middle;
        GMESSAGE_VIA(c, (c)->r[11], 8, 0x060998BAu);
        wr8(r[14] + STEP, 4);
        goto middle;
    case 4: {
        GCALL(c, r[8], 0x060998C6u);
        if (r[0] != 0) goto middle;
        // An empty slot adds nothing, and the scores are signed. With 3 and -5 the sum is -2 and
        // messages 13 to 16 follow; with both slots empty it is 0 and messages 9 to 12 follow.
        r[3] = 0;
        r[2] = rd32(k0::STORY_ACTORS + 4);
        if (r[2] != 0) r[3] += rds16(r[2] + act::SCORE);
        r[2] = rd32(k0::STORY_ACTORS + 8);
        if (r[2] != 0) r[3] += rds16(r[2] + act::SCORE);
        if ((int32_t)r[3] >= 0) {
            GMESSAGE_VIA(c, (c)->r[11], 9, 0x060998F4u);
            GMESSAGE_VIA(c, (c)->r[11], 10, 0x060998FCu);
            GMESSAGE_VIA(c, (c)->r[11], 11, 0x06099904u);
            GMESSAGE_VIA(c, (c)->r[11], 12, 0x0609990Cu);
        } else {
            GMESSAGE_VIA(c, (c)->r[11], 13, 0x06099918u);
            GMESSAGE_VIA(c, (c)->r[11], 14, 0x06099920u);
            GMESSAGE_VIA(c, (c)->r[11], 15, 0x06099928u);
            GMESSAGE_VIA(c, (c)->r[11], 16, 0x06099930u);
        }
        wr8(r[14] + STEP, 5);
        goto middle;
    }
    case 5:
        GCALL(c, r[8], 0x0609995Au);
        if (r[0] != 0) goto middle;
        // Set before the branch because both ways end in the store to the end byte, which takes
        // its 0xFF from R3. With difficulty 0 only the three marks are skipped.
        r[3] = 0xFFFFFFFFu;
        if (rds8(k0::DIFFICULTY) == 0) goto end_byte;
        goto marks;
    default: goto middle;
    }
close_0:
    GCALL(c, game::F_060624B0, 0x0609986Cu);
    if (r[0] != 0) goto middle;
    // Opens the camera's range from 0 to 0x7FFF0000, so that the scene can move it beyond the
    // limits set for play.
    wr32(r[10] + cam::LIMIT_L, 0);
    wr32(r[10] + cam::LIMIT_R, 0x7FFF0000u);
    for (int s = 5; s >= 0; --s) wr8(r[14] + CMD + s, 13);
    wr8(r[14] + STEP, 1);
    goto middle;
marks:
    wr8(k0::STORY_MARK_E5, r[13]);
    wr8(k0::STORY_MARK_E0, r[13]);
    wr8(k0::MARK_802, r[13]);
end_byte:
    wr8(k0::STORY_END, r[3]);
    wr8(r[14] + STEP, 6);

    // The middle scene: the slots' script steps, then its step through the stage's step table.
middle:
    if (rds8(SCENE) != 2) goto opening;
    STEP_CAST(c, 0x060999A4u);
    GSLOT_STEP(c, st252::F_06099F9C, 8, (c)->r[14], 255, 0x060999E0u);
    // Slot 7 is stepped after slot 8 because only the last result survives in R0. It goes into the
    // first local, where several steps wait for it to become 1.
    GSLOT_STEP(c, st252::F_06099F9C, 7, (c)->r[14], 255, 0x060999EAu);
    wr32(r[15], r[0]);
    r[6] = 12;
    r[5] = rd32(r[14] + CAM_TO);
    r[4] = rd32(r[14] + CAM_AT);
    r[0] = rd8(r[14] + STEP);
    // The step is read unsigned and checked before it indexes the table, so a value of 18 or more
    // never reaches it.
    if (r[0] >= 18) goto opening;
    r[0] = rds16(st252::SCENE2_STEPS + 2 * r[0]);
    // The cases are the table's code offsets, not step numbers. The order of play shows in the
    // number each one stores in STEP: 152 stores 2, 168 stores 3, 204 leads to 4.
    switch ((int16_t)r[0]) {
    case 74: goto middle_step_0;
    case 152:
        if (r[5] != r[4]) goto opening;
        GMESSAGE_VIA(c, (c)->r[11], 2, 0x06099A9Au);
        wr8(r[14] + STEP, 2);
        goto opening;
    case 168:
        GCALL(c, r[8], 0x06099AA8u);
        if (r[0] != 0) goto opening;
        wr8(r[14] + CMD + 7, 3);
        GCALL_ARGS(c, game::F_06064BD6, 0x06099AB8u, 19u, 16u);
        wr32(r[14] + COUNT, 32);
        wr8(r[14] + STEP, 3);
        goto opening;
    case 204:
        GCALL(c, game::F_06064C3E, 0x06099ACCu);
        if (r[0] != 0) goto opening;
        r[5] = k0::STORY_NEXT;
        r[0] = rds8(r[5]);
        // Answer 1 gives slots 1 and 2 the parameter 0x1000 and answer 4 gives -0x1000, both with
        // command 24. Any other value sends no command but still counts down, so the scene cannot
        // hang on it. The answer is read again on each frame of the countdown.
        if (r[0] == 1) {
            wr32(r[14] + PARAM + 8, 0x1000);
            wr32(r[14] + PARAM + 4, 0x1000);
        } else if (r[0] == 4) {
            wr32(r[14] + PARAM + 8, 0xFFFFF000u);
            wr32(r[14] + PARAM + 4, 0xFFFFF000u);
        } else {
            goto answered;
        }
        r[0] = 24;
        r[6] = r[14] + CMD;
        r[4] = 24;
        goto answer;
    case 328: goto middle_step_4;
    case 414:
        GCALL(c, r[8], 0x06099B9Eu);
        if (r[0] != 0) goto opening;
        wr8(SPAWN_FLAGS, 0);
        wr8(SPAWN_LEVEL, 1);
        wr16(SPAWN_TASK, 0);
        // R0, R2 and R4 are loaded here for the entry at the spawned label, which takes from them
        // the offset of the facing byte, slot 7's command and the new actor.
        GCALL_ARGS(c, game::F_060620F6, 0x06099BC4u, 10u, 8u, rd32(r[10] + cam::EDGE_R) + 0x00800000u, 0u);
        r[4] = r[0];
        r[2] = 2;
        r[0] = act::FACING;
        goto spawned;
    case 490:
        COUNTDOWN_T(c, opening);
        wr32(r[14] + CAM_TO, rd32(r[14] + CAM_TO) + 0x00E00000u);
        wr8(r[14] + STEP, 7);
        goto opening;
    case 516:
        if (r[5] != r[4]) goto opening;
        wr8(r[14] + CMD + 7, 12);
        wr8(r[14] + STEP, 8);
        goto opening;
    case 532:
        if (rd32(r[15]) != 1) goto opening;
        COMMANDS_210(c, 7);
        GMESSAGE_VIA(c, (c)->r[11], 4, 0x06099C24u);
        GMESSAGE_VIA(c, (c)->r[11], 5, 0x06099C2Cu);
        wr32(r[14] + COUNT, 112);
        wr8(r[14] + STEP, 9);
        goto opening;
    case 570:
        GCALL(c, r[8], 0x06099C3Au);
        // The fade waits only until message 4 has left the head of the queue, so it can run while
        // message 5 is shown.
        if (r[0] == 4) goto opening;
        // COUNT gives 112 frames with levels 7 down to 0. Once it is 0 this block is skipped, so
        // the fade runs once and later frames only wait for the queue to empty.
        if ((int32_t)rd32(r[14] + COUNT) > 0) {
            r[4] = shar(rd32(r[14] + COUNT), 4);
            wr32(r[15], r[4]);
            r[5] = r[4];
            GCALL(c, k0::F_060086D4, 0x06099C52u);
            COUNTDOWN_T(c, opening);
            GCALL(c, k0::F_060089BA, 0x06099C60u);
        }
        GCALL(c, r[8], 0x06099C66u);
        if (r[0] != 0) goto opening;
        wr32(r[14] + PARAM + 4 * 8, 0);
        wr8(r[14] + CMD + 8, 16);
        wr8(r[14] + CMD + 7, 17);
        wr32(r[14] + COUNT, 96);
        wr8(r[14] + STEP, 10);
        goto opening;
    case 664:
        if (rd32(r[15]) != 1) goto opening;
        // Comes after the test of slot 7's result, so frames on which that result is not 1 do not
        // count toward the 96.
        COUNTDOWN_T(c, opening);
        wr32(r[14] + PARAM + 4 * 7, 0);
        wr8(r[14] + CMD + 7, 18);
        GCALL_ARGS(c, k0::F_06008714, 0x06099CD8u, 21u, 15u);
        wr32(r[14] + COUNT, 96);
        wr8(r[14] + STEP, 11);
        goto opening;
    case 754:
        COUNTDOWN_T(c, opening);
        wr32(r[14] + PARAM + 4 * 8, rd32(rd32(OPPONENT) + act::X));
        wr8(r[14] + CMD + 8, 2);
        wr32(r[14] + COUNT, 32);
        wr8(r[14] + STEP, 12);
        goto opening;
    case 794:
        COUNTDOWN_T(c, opening);
        wr8(r[14] + CMD + 7, 19);
        wr32(r[14] + CAM_TO, rd32(r[14] + CAM_TO) + 0x00600000u);
        wr32(r[14] + COUNT, 256);
        wr8(r[14] + STEP, 13);
        goto opening;
    case 830:
        COUNTDOWN_T(c, opening);
        wr32(r[14] + PARAM + 4 * 7, 1);
        wr8(r[14] + CMD + 7, 22);
        // Only slot 8's parameter changes here; its command byte is left alone, unlike slot 7's.
        wr32(r[14] + PARAM + 4 * 8, 1);
        GMESSAGE_VIA(c, (c)->r[11], 6, 0x06099D52u);
        wr32(r[14] + COUNT, 32);
        wr8(r[14] + STEP, 14);
        goto opening;
    case 866:
        GCALL(c, r[8], 0x06099D62u);
        if (r[0] != 0) goto opening;
        COUNTDOWN_T(c, opening);
        wr32(r[14] + PARAM + 4 * 7, 0);
        wr8(r[14] + CMD + 7, 23);
        wr32(r[14] + COUNT, 112);
        // Step 15 is passed over.
        wr8(r[14] + STEP, 16);
        goto opening;
    case 1078: goto opening;
    case 902:
        if ((int32_t)rd32(r[14] + COUNT) > 0) {
            r[4] = shar(rd32(r[14] + COUNT), 4);
            // The level goes into the second local, unlike in the earlier fade, because slot 7's
            // result in the first local is still tested after the fade.
            wr32(r[15] + 4, r[4]);
            r[5] = r[4];
            GCALL(c, k0::F_060086D4, 0x06099D92u);
            COUNTDOWN_T(c, opening);
            GCALL(c, k0::F_060089BA, 0x06099DA0u);
        }
        if (rd32(r[15]) != 1) goto opening;
        if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) goto opening;
        GCALL_ARGS(c, k0::F_06008714, 0x06099DC2u, 13u, 15u);
        // Takes back the 0x00600000 that case 794 added, so the camera target returns to its
        // earlier value.
        wr32(r[14] + CAM_TO, rd32(r[14] + CAM_TO) - 0x00600000u);
        wr8(r[14] + STEP, 17);
        goto opening;
    case 1006:
        if (r[5] != r[4]) goto opening;
        // Hands the fight back: scene byte 0, the opponent's points restored to the full maximum,
        // and the camera limited to 0x02000000 on either side of its present position.
        wr8(SCENE, r[12]);
        r[4] = r[14];
        GCALL(c, game::F_060625CC, 0x06099DF6u);
        r[4] = rd32(OPPONENT);
        wr16(r[4] + act::POINTS, rd16(r[4] + act::POINTS_MAX));
        wr8(r[4] + act::LIMITS, r[12]);
        r[4] = rd32(OPPONENT_PANEL);
        wr16(r[4] + 128, rd16(r[4] + 128) & 0xFFFCu);
        wr32(r[10] + cam::LIMIT_L, rd32(r[10] + cam::X) + 0xFE000000u);
        wr32(r[10] + cam::LIMIT_R, rd32(r[10] + cam::X) + 0x02000000u);
        wr8(r[14] + STEP, 18);
        goto opening;
    // An offset without a case is sign-extended and jumped to from the table's base, so it leaves
    // this body instead of being ignored.
    default: GJUMP(c, st252::SCENE2_BASE + (uint32_t)(int32_t)(int16_t)r[0]);
    }
middle_step_0:
    GCALL(c, game::F_060624B0, 0x06099A48u);
middle_0:
    if (r[0] != 0) goto opening;
    r[4] = rd32(OPPONENT);
    if (rd8(r[4] + act::ACTION) != 16) goto opening;
    wr32(r[14] + CAM_TO, rd32(r[4] + act::X) + 0xFF900000u);
    COMMANDS_210(c, 7);
    wr8(r[14] + CMD + 7, 10);
    wr32(r[10] + cam::LIMIT_L, r[12]);
    wr32(r[10] + cam::LIMIT_R, 0x7FFF0000u);
    wr32(r[14] + CAM_HALF, r[12]);
    wr8(r[14] + STEP, 1);
    goto opening;
answer:
    wr8(r[6] + 2, r[0]);
    wr8(r[6] + 1, r[4]);
answered:
    // The count of 32 set by case 168 only runs once that case's choice is made. On the frame it
    // expires, command 8 replaces the 24 just written for slots 1 and 2.
    COUNTDOWN_T(c, opening);
    COMMANDS_210(c, 8);
    wr8(r[14] + CMD + 7, 11);
    wr32(r[14] + COUNT, 192);
    wr32(r[14] + CAM_TO, rd32(r[14] + CAM_TO) + 0x01000000u);
    wr32(r[14] + CAM_STEP, 0x14000);
    wr8(r[14] + STEP, 4);
    goto opening;
middle_step_4:
    // The countdown is split here because an entry lies between the subtraction and the store; it
    // expects the new count in R3 and the comparison in T. Step 1 of the opening scene does the
    // same with R2.
    r[3] = rd32(r[14] + COUNT) - 1;
    c->t = r[3] == 0;
middle_4:
    wr32(r[14] + COUNT, r[3]);
    if (!c->t) goto opening;
    COMMANDS_210(c, 4);
    wr8(r[14] + CMD + 7, 4);
    GMESSAGE_VIA(c, (c)->r[11], 3, 0x06099B62u);
    wr8(r[14] + STEP, 5);
    goto opening;
spawned:
    wr8(r[4] + r[0], r[13]);
    wr8(r[4] + act::ACTION, r[13]);
    // Slot 7 receives the new actor's position as its parameter, so this has to follow the
    // creation.
    wr32(r[14] + PARAM + 4 * 7, rd32(r[4] + act::X));
    wr8(r[14] + CMD + 7, r[2]);
    wr32(r[14] + COUNT, 48);
    wr8(r[14] + STEP, 6);

    // The opening scene: the seven slots' script steps, then its step.
opening:
    if (rds8(SCENE) != 1) goto done;
    STEP_CAST(c, 0x06099E3Cu);
    GSLOT_STEP(c, st252::F_06099F9C, 7, (c)->r[14], 255, 0x06099E78u);
    wr32(r[15], r[0]);
    r[0] = rds8(r[14] + STEP);
    if (r[0] == 0) {
        wr8(SPAWN_FLAGS, 0);
        wr8(SPAWN_LEVEL, 80);
        wr16(SPAWN_TASK, 37);
        // The position 0x04000000 equals the camera target set in phase 0, so the opponent is
        // created at the centre the camera is sent to.
        GCALL_ARGS(c, game::F_060620F6, 0x06099E9Cu, 14u, 7u, 0x04000000u, 0u);
        wr8(r[14] + CMD + 7, 6);
        COMMANDS_210(c, 6);
        wr32(r[14] + COUNT, 144);
        wr8(r[14] + STEP, 1);
        goto done;
    }
    if (r[0] == 1) {
        r[2] = rd32(r[14] + COUNT) - 1;
        c->t = r[2] == 0;
        goto open_1;
    }
    if (r[0] != 3) goto done;
    GCALL(c, r[8], 0x06099EF4u);
    if (r[0] != 0) goto done;
    // Runs only after the queue is empty, so the 32 frames are a pause after message 1 has gone.
    COUNTDOWN_T(c, done);
    wr8(SCENE, r[12]);
    r[4] = r[14];
    GCALL(c, game::F_060625CC, 0x06099F0Cu);
    r[4] = rd32(OPPONENT);
    GCALL(c, game::F_06061B94, 0x06099F16u);
    // Clears bit 1 alone, whereas the end of the middle scene clears bits 0 and 1 of the same
    // offset.
    wr16(r[0] + 128, rd16(r[0] + 128) & 0xFFFDu);
    r[4] = rd32(OPPONENT);
    wr8(r[4] + act::CAMERA_MARK, r[13]);
    wr8(r[4] + act::LIMITS, r[12]);
    wr32(r[10] + cam::LIMIT_L, rd32(r[10] + cam::X) - 0x02000000u);
    wr32(r[10] + cam::LIMIT_R, rd32(r[10] + cam::X) + 0x02000000u);
    wr8(r[14] + STEP, 4);
    goto done;
open_1:
    wr32(r[14] + COUNT, r[2]);
    if (!c->t) goto done;
    COMMANDS_210(c, 4);
    GMESSAGE_VIA(c, (c)->r[11], 1, 0x06099EDCu);
    wr32(r[14] + COUNT, 32);
    // Step 2 is not used; the scene goes from 1 to 3.
    wr8(r[14] + STEP, 3);

done:
    // The paths through the scenes meet here. The four locals must be dropped before the saves are
    // popped, or PR and R8-R14 would be read from the wrong words.
    r[15] += 16;
    pop_saves(c, st252::SAVES_0609946C);
    RTS(c);
}

#undef STEP_CAST
#undef RING_COLOUR
#undef COMMANDS_210
#undef COUNTDOWN_T
