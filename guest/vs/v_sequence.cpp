// The fighters' sequence step between the rounds: one step of the command byte of one actor slot
// (line up, walk to the places, face the middle, get up, gather around the winner, result poses),
// run by the match flow for slots 0 to 5 every frame of a phase section.
#include "guest/common/eng.h"
#include "guest/common/eng_match_draw.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The flow task's work block.
constexpr uint32_t COMMANDS = 12;   // s8 x 24: the command of each slot
constexpr uint32_t WINNER = 18;     // s8: the winning side, negative while not known
constexpr uint32_t BANNER = 21;     // u8: the banner state
constexpr uint32_t OUT_COUNT = 44;  // s32: fighters found knocked out
constexpr uint32_t QUEUE = 48;      // s32: queue numbers handed out
constexpr uint32_t CENTRE = 56;     // s32: the centre x (16.16)
constexpr uint32_t GATHERED = 76;   // s32
constexpr uint32_t WORDS = 80;      // s32 x 24: a queue number or a target x per slot
// The frame's locals: the action at entry, then centre x + 128, - 96, + 96, - 64, + 64.
constexpr uint32_t L_ACTION = 0, L_X = 4;
constexpr uint32_t FRAME = 24;
constexpr uint32_t STATUS = 286;  // u8 actor status: bit 7 = knocked out
constexpr uint32_t STANDING = 16;
constexpr uint32_t ONE = 0x10000u;

// The line-up place of slot i: the local holding its x (slot 0: none, centre - 128), its depth in
// whole units and its facing.
const uint8_t PLACE_LOCAL[6] = {0, 4, 8, 12, 16, 20};
const uint8_t PLACE_DEPTH[6] = {0, 0, 96, 96, 192, 192};
// The gathering places by queue number 1..5 (x from the leader's x, depth), in whole units; any other
// number stands at (0, 96).
const int16_t QUEUE_X[6] = {0, 0, -64, 64, -128, 128};
const int16_t QUEUE_Z[6] = {96, 0, 16, 16, 32, 32};

uint32_t command_at(sh2_ctx *c) {
    return c->r[13] + COMMANDS + c->r[12];
}
uint32_t word_at(sh2_ctx *c) {
    return c->r[13] + WORDS + c->r[9];
}
// The x of slot i's place, from the locals taken at entry.
uint32_t place_x(sh2_ctx *c, uint32_t i) {
    if (i == 0) return rd32(c->r[15] + L_X) - 256 * ONE;
    return rd32(c->r[15] + PLACE_LOCAL[i]);
}
uint32_t place_z(sh2_ctx *c, uint32_t i) {
    const uint32_t z = PLACE_DEPTH[i];
    return z == 96 ? c->r[8] : z == 192 ? c->r[7] : 0;
}
bool knocked_out(sh2_ctx *c) {
    return (rd8(c->r[14] + STATUS) & 0x80u) != 0;
}

enum from_entry { START, POSE, RESULT };

void sequence_step(sh2_ctx *c, int from) {
    if (from == POSE) goto pose;
    if (from == RESULT) goto result;
    push_saves(c, vs::SAVES_06062E64);
    c->r[15] -= FRAME;
    c->r[13] = c->r[5];
    c->r[12] = c->r[4];
    c->r[9] = 4 * c->r[12];
    c->r[11] = 1;
    c->r[10] = 0;
    c->r[14] = rd32(k0::STORY_ACTORS + c->r[9]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto out;
    }
    c->r[8] = 96 * ONE;
    c->r[7] = 192 * ONE;
    {
        const uint32_t centre = rd32(c->r[13] + CENTRE);
        wr32(c->r[15] + L_ACTION, rd8(c->r[14] + act::ACTION));
        wr32(c->r[15] + 4, centre + 128 * ONE);
        wr32(c->r[15] + 8, centre - 96 * ONE);
        wr32(c->r[15] + 12, centre + 96 * ONE);
        wr32(c->r[15] + 16, centre - 64 * ONE);
        wr32(c->r[15] + 20, centre + 64 * ONE);
    }
    switch (rds8(command_at(c))) {
    case 2:  // face the x in the slot word once standing
        if (rd32(c->r[15] + L_ACTION) != STANDING) break;
        c->r[4] = c->r[14];
        c->r[5] = rd32(word_at(c));
        GCALL(c, vs::F_06062084, 0x06062F2Eu);
        wr8(command_at(c), c->r[11]);
        break;
    case 3:  // pose and slot marker
        wr8(command_at(c), c->r[11]);
        c->r[0] = act::ACTION;
        goto pose;
    case 4:  // place in the line-up
        if (c->r[12] <= 5) {
            wr32(c->r[14] + act::X, place_x(c, c->r[12]));
            wr32(c->r[14] + act::DEPTH, place_z(c, c->r[12]));
            wr8(c->r[14] + act::FACING, c->r[12] & 1u);
        }
        wr8(c->r[14] + act::CAMERA_MARK, c->r[11]);
        wr8(command_at(c), c->r[11]);
        break;
    case 5:  // walk to the line-up place
        c->r[4] = c->r[14];
        if (c->r[12] <= 5) {
            c->r[5] = place_x(c, c->r[12]);
            c->r[6] = place_z(c, c->r[12]);
        } else {  // no place: the registers as the place table's look-up leaves them
            c->r[5] = command_at(c);
            c->r[6] = place_x(c, 0);
        }
        GCALL(c, vs::F_060621E4, 0x060630A6u);
        if (c->r[0] != 0) break;
        wr32(word_at(c), rd32(c->r[13] + CENTRE));
        wr8(command_at(c), 2);
        break;
    case 6:  // gather around the first standing fighter of the winning side
        if (knocked_out(c)) {
            wr32(c->r[13] + OUT_COUNT, rd32(c->r[13] + OUT_COUNT) + 1);
            if (static_cast<int32_t>(rds8(c->r[13] + WINNER)) < 0) break;
            if (rds8(c->r[14] + act::SIDE) == rds8(c->r[13] + WINNER)) {
                wr16(c->r[14] + act::POINTS, c->r[11]);
                wr8(c->r[14] + STATUS, rd8(c->r[14] + STATUS) & 0x7Fu);
                c->r[4] = c->r[14];
                GCALL(c, vs::F_0606D256, 0x06063112u);
            } else {
                wr8(command_at(c), c->r[11]);
            }
        }
        if (rd32(word_at(c)) == 0) {
            if (rd8(c->r[14] + act::ACTION) != STANDING) break;
            if (rd32(c->r[13] + QUEUE) == 0) {
                wr8(c->r[13] + WINNER, rd8(c->r[14] + act::SIDE));
                wr32(c->r[13] + CENTRE, rd32(c->r[14] + act::X));
                wr32(c->r[13] + GATHERED, c->r[10]);
                wr32(k0::FRAME_COUNT, c->r[10]);
                wr8(c->r[13] + BANNER, 3);
            }
            wr32(c->r[13] + QUEUE, rd32(c->r[13] + QUEUE) + 1);
            wr32(word_at(c), rd32(c->r[13] + QUEUE));
        }
        {
            const uint32_t q = rd32(word_at(c));
            const uint32_t k = q >= 1 && q <= 5 ? q : 0;
            c->r[4] = c->r[14];
            c->r[5] = rd32(c->r[13] + CENTRE) + static_cast<uint32_t>(QUEUE_X[k] * 0x10000);
            c->r[6] = static_cast<uint32_t>(QUEUE_Z[k]) * ONE;
        }
        GCALL(c, vs::F_060621E4, 0x060631D6u);
        if (c->r[0] != 0) break;
        wr8(command_at(c), c->r[11]);
        if (rd32(word_at(c)) != 1) {
            wr32(word_at(c), rd32(c->r[13] + CENTRE));
            wr8(command_at(c), 2);
        }
        break;
    case 7:  // result
        wr8(command_at(c), c->r[11]);
        goto result;
    case 8:  // stand up again
        wr16(c->r[14] + act::STUN, rd16(c->r[14] + act::STUN_MAX));
        wr8(c->r[14] + act::BOUNDS_OFF, c->r[11]);
        if (rd8(k0::MATCH_CPU + rd8(c->r[14] + act::SLOT)) == 0)
            wr8(c->r[14] + act::PAD, rd8(c->r[14] + act::SLOT));
        c->r[4] = c->r[14];
        GCALL(c, vs::F_0606D256, 0x06063366u);
        wr8(command_at(c), 9);
        break;
    case 9:  // wait for the standing action
        if (rd32(c->r[15] + L_ACTION) == STANDING) wr8(command_at(c), 5);
        break;
    case 10:  // refill for the next round
        wr8(command_at(c), c->r[11]);
        wr16(c->r[14] + act::POINTS, rd16(c->r[14] + act::POINTS_MAX));
        wr16(c->r[14] + act::GAUGE, rd16(c->r[14] + act::GAUGE_MAX));
        wr8(c->r[14] + act::BOUNDS_OFF, c->r[10]);
        wr8(c->r[14] + act::LIMITS, c->r[10]);
        wr8(c->r[14] + act::CAMERA_MARK, c->r[11]);
        wr8(c->r[14] + STATUS, rd8(c->r[14] + STATUS) & 0x7Fu);
        if (rds8(k0::MATCH_ID + c->r[12]) != 56) break;
        c->r[4] = c->r[14];
        GCALL(c, vs::F_0606D6E8, 0x060633A8u);
        wr8(c->r[14] + act::ACTION, 3);
        wr8(c->r[14] + act::MOTION, 2);
        break;
    default: break;
    }
    goto done;

pose:
    if (rd32(c->r[15] + L_ACTION) != 1) goto done;
    c->r[4] = c->r[14];
    GCALL(c, vs::F_0606D6E8, 0x06062F76u);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    if (rd8(c->r[14] + act::PAD) == 0xFFu) goto done;
    GNEW_TASK(c, 212, 176, 528, vs::F_060787F0, 0x06062F96u, 0x06062FA2u);
    if (c->r[0] == 0) goto done;
    eng_slot_marker(c->r[0], c->r[14], c->r[12]);
    goto done;

result:
    if (rd32(word_at(c)) == 1) {
        c->r[4] = rds8(k0::MATCH_ID + c->r[12]);
        c->r[5] = 0x140 + 0x30 * c->r[12];
        c->r[6] = c->r[5] + 0x10;
        c->r[7] = c->r[5] + 0x20;
        GCALL(c, vs::F_06061944, 0x060632A8u);
        c->r[4] = (rd32(k0::STORY_FRAMES) & 1u) + 4 * rds8(k0::MATCH_ID + c->r[12]) + 1;
        if (static_cast<int32_t>(rd32(c->r[13] + QUEUE)) > 1) c->r[4] += 2;
        GCALL(c, vs::F_060654A8, 0x060632CEu);
    }
    if (knocked_out(c)) {
        c->r[4] = rds8(k0::MATCH_ID + c->r[12]);
        GCALL(c, k0::F_060059EC, 0x060632E0u);
    } else {
        c->r[4] = c->r[14];
        GCALL(c, vs::F_0606D6E8, 0x060632EAu);
        wr8(c->r[14] + act::ACTION, 88);
        wr8(c->r[14] + act::MOTION, 1);
        c->r[4] = rds8(k0::MATCH_ID + c->r[12]);
        GCALL(c, k0::F_060059CE, 0x060632FEu);
    }
    if (rd8(k0::MATCH_CPU + c->r[12]) == 0) {
        c->r[4] = c->r[12];
        if (knocked_out(c)) {
            GCALL(c, k0::F_06005A2E, 0x06063316u);
        } else {
            GCALL(c, k0::F_06005A02, 0x0606331Eu);
        }
    }

done:
    c->r[0] = rds8(command_at(c));
out:
    c->r[15] += FRAME;
    pop_saves(c, vs::SAVES_06062E64);
    RTS(c);
}

}  // namespace

// 06062E64: one step of the command of actor slot R4 in the flow task's work block R5. R0 = the
// command after the step (sign-extended), -1 when the slot is empty.
SH2_ENTRY void vs_06062E64(sh2_ctx *c) {
    sequence_step(c, START);
}
// 06062F68: the pose of command 3, its command byte already 1, inside the step's frame.
SH2_ENTRY void vs_06062F68(sh2_ctx *c) {
    sequence_step(c, POSE);
}
// 0606327A: the result of command 7, its command byte already 1, inside the step's frame.
SH2_ENTRY void vs_0606327A(sh2_ctx *c) {
    sequence_step(c, RESULT);
}
