// The slot command step of the timed match: one frame of the scripted command of one player slot
// (face a point or the centre, the fight start with its rising marker, a pose, the places of the fight,
// the walk to the formation point, the result line-up with the place digits, the result pose with the
// winner's message and the statistics, the stun gauge reset and the refill), run by the match flow for
// slots 0 to 5 in every frame of a scripted phase. R14 = the slot's fighter, R13 = the match record,
// R12 = the slot, R9 = 4 x the slot, R11 = 1, R10 = 0, R8 = 6, R7 = 6.0, R5 = the view's centre x,
// R6 = the command byte's address; a frame of 28 bytes: the action at entry, then the formation x of
// slots 0..5.
#include "guest/common/eng.h"
#include "guest/common/eng_match_draw.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t FRAME = 28, L_ACTION = 0, L_X = 4;
// match_record fields.
constexpr uint32_t COMMANDS = 12, BANNER = 21, WINNERS = 48, CENTRE = 56, HALF_WIDTH = 76, WORDS = 80;
constexpr uint32_t STANDING = 16;
// The command bodies by their offsets in the command table (commands 2..11), and the line-up targets
// by theirs.
constexpr uint32_t COMMAND_TABLE = 0x060631F0u, COMMAND_BASE = 0x060631D4u;
constexpr uint32_t TARGET_TABLE = 0x060634C4u, TARGET_BASE = 0x060634C2u;

// The formation points of slots 0..5: x from the centre, depth, facing.
const int32_t FORM_DX[6] = {-0x800000, 0x800000, -0x600000, 0x600000, -0x400000, 0x400000};
const uint32_t FORM_Z[6] = {0, 0, 0x600000, 0x600000, 0xC00000, 0xC00000};

// The line-up targets by table offset: x from the centre and depth.
struct target {
    uint16_t offset;
    int32_t dx;
    uint32_t z;
};
const target TARGETS[] = {{24, 0, 0},
                          {30, -0x400000, 0x100000},
                          {36, 0x400000, 0x100000},
                          {46, -0x800000, 0x200000},
                          {52, 0x800000, 0x200000},
                          {62, 0, 0xC00000},
                          {66, -0x300000, 0xC00000},
                          {74, 0x300000, 0xC00000},
                          {82, -0x600000, 0xC00000},
                          {90, 0x600000, 0xC00000},
                          {98, 0, 0x600000}};

uint32_t word_at(sh2_ctx *c) {
    return c->r[13] + WORDS + c->r[9];
}
uint32_t formation_x(sh2_ctx *c, uint32_t i) {
    return rd32(c->r[15] + L_X + 4 * i);
}

enum from_entry { START, MARKER, TARGET_66, WALK, RESULT };

void slot_step(sh2_ctx *c, from_entry from) {
    switch (from) {
    case START: break;
    case MARKER: goto marker;
    case TARGET_66: goto target66;
    case WALK: goto walk;
    case RESULT: goto result;
    }
    push_saves(c, tvs::SAVES_06063138);
    c->r[15] -= FRAME;
    c->r[13] = c->r[5];
    c->r[12] = c->r[4];
    c->r[9] = 4 * c->r[12];
    c->r[14] = rd32(k0::STORY_ACTORS + c->r[9]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto out;
    }
    c->r[11] = 1;
    c->r[10] = 0;
    c->r[8] = 6;
    c->r[7] = 0x600000u;
    c->r[4] = 0xC00000u;
    c->r[5] = rd32(c->r[13] + CENTRE);
    c->r[6] = c->r[13] + COMMANDS + c->r[12];
    wr32(c->r[15] + L_ACTION, rd8(c->r[14] + act::ACTION));
    for (uint32_t i = 0; i < 6; ++i)
        wr32(c->r[15] + L_X + 4 * i, c->r[5] + static_cast<uint32_t>(FORM_DX[i]));
    c->r[0] = rds8(c->r[6]);
    if (c->r[0] - 2 >= 10) goto done;
    switch (rd16(COMMAND_TABLE + 2 * (c->r[0] - 2))) {
    case 48:  // face the point in the slot word once standing
        if (rd32(c->r[15] + L_ACTION) != STANDING) break;
        GCALL_ARGS(c, tvs::F_06062084, 0x06063230u, c->r[14], rd32(word_at(c)));
        wr8(c->r[13] + COMMANDS + c->r[12], c->r[11]);
        break;
    case 76:  // face the centre once standing
        if (rd32(c->r[15] + L_ACTION) != STANDING) break;
        GCALL_ARGS(c, tvs::F_06062084, 0x0606324Cu, c->r[14], c->r[5]);
        wr8(c->r[13] + COMMANDS + c->r[12], c->r[11]);
        break;
    case 102:  // the fight start
        wr8(c->r[6], c->r[11]);
        if (rd8(c->r[14] + act::ACTION) != 1) break;
        GCALL_ARGS(c, tvs::F_0606DAC0, 0x06063262u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 3);
        wr8(c->r[14] + act::MOTION, 2);
        wr32(word_at(c), rds16(c->r[14] + act::POINTS_MAX));
        if (rd8(c->r[14] + act::PAD) == 0xFFu) break;
        c->r[4] = 212;
        goto marker;
    case 298:  // a pose, once
        if (rd32(c->r[15] + L_ACTION) != 4) {
            GCALL_ARGS(c, tvs::F_0606DAC0, 0x06063362u, c->r[14]);
            GCALL_ARGS(c, tvs::F_06062064, 0x0606336Au, c->r[14]);
            wr8(c->r[14] + act::ACTION, 4);
            break;
        }
        GCALL_ARGS(c, tvs::F_06070488, 0x0606337Au, c->r[14]);
        if ((c->r[0] & 0xFFu) == 0) break;
        GCALL_ARGS(c, tvs::F_0606DAC0, 0x06063386u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 1);
        wr8(c->r[14] + act::MOTION, 1);
        wr8(c->r[13] + COMMANDS + c->r[12], c->r[11]);
        break;
    case 416:  // the places of the fight
        if (c->r[12] < 6) {
            wr32(c->r[14] + act::X, formation_x(c, c->r[12]));
            wr32(c->r[14] + act::DEPTH, FORM_Z[c->r[12]]);
            wr8(c->r[14] + act::FACING, c->r[12] & 1u);
        }
        wr8(c->r[14] + act::CAMERA_MARK, c->r[11]);
        wr8(c->r[6], c->r[11]);
        break;
    case 546:  // the walk to the formation point
        if (c->r[12] >= 6) break;
        GCALL_ARGS(c, tvs::F_060621E4, 0x06063434u, c->r[14], formation_x(c, c->r[12]), FORM_Z[c->r[12]]);
        if (c->r[0] != 0) break;
        wr32(word_at(c), rd32(c->r[13] + CENTRE));
        wr8(c->r[13] + COMMANDS + c->r[12], 2);
        break;
    case 652: {  // the result line-up
        const uint32_t p = rd32(word_at(c));
        const uint32_t d = static_cast<int32_t>(p) < 6 ? p + 1 : rd32(c->r[13] + WINNERS) + p - 5;
        wr16(tvs::PLACE_ATTR + 2 * c->r[12], 56);
        wr16(tvs::PLACE_DIGIT + 2 * c->r[12], 32 * d);
        c->r[3] = tvs::F_060621E4;
        if (p > 10) {
            c->r[6] = 0x600000u;
            goto walk;
        }
        const uint32_t offset = rd16(TARGET_TABLE + 2 * p);
        if (offset == 66) goto target66;
        for (const target &t : TARGETS) {
            if (t.offset != offset) continue;
            c->r[5] += static_cast<uint32_t>(t.dx);
            c->r[6] = t.z;
            goto walk;
        }
        GJUMP(c, TARGET_BASE + offset);
    }
    case 906:  // the result pose
        wr8(c->r[6], c->r[11]);
        GCALL_ARGS(c, tvs::F_06062084, 0x060634E6u, c->r[14], c->r[5]);
        goto result;
    case 1174:  // the stun gauge full, the camera bounds off, then the walk
        wr16(c->r[14] + act::STUN, rd16(c->r[14] + act::STUN_MAX));
        wr8(c->r[14] + act::BOUNDS_OFF, c->r[11]);
        wr8(c->r[6], 7);
        break;
    case 1200:  // the refill for a new fight
        wr8(c->r[6], c->r[11]);
        wr16(c->r[14] + act::POINTS, rd16(c->r[14] + act::POINTS_MAX));
        wr16(c->r[14] + act::GAUGE, rd16(c->r[14] + act::GAUGE_MAX));
        wr8(c->r[14] + act::BOUNDS_OFF, c->r[10]);
        wr8(c->r[14] + act::LIMITS, c->r[10]);
        wr8(c->r[14] + act::CAMERA_MARK, c->r[11]);
        wr32(word_at(c), rds16(c->r[14] + act::POINTS_MAX));
        break;
    default: GJUMP(c, COMMAND_BASE + rd16(COMMAND_TABLE + 2 * (rds8(c->r[6]) - 2)));
    }
    goto done;

marker:
    // The slot marker rising from the fighter's middle (R4 = its size).
    GCALL(c, k0::F_060094F4, 0x0606327Eu);
    GCALL_ARGS(c, k0::F_06009478, 0x0606328Cu, 0xB0, 0x210, c->r[0], tvs::F_06078BC8);
    if (c->r[0] == 0) goto done;
    eng_slot_marker(c->r[0], c->r[14], c->r[12]);
    goto done;

target66:
    c->r[5] -= 0x300000u;
    c->r[6] = c->r[4];
    c->r[3] = tvs::F_060621E4;
walk:
    // The line-up walk (R3 = the walk, R5/R6 = the target); the place-0 fighter's arrival starts the
    // winner's banner.
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0606352Cu);
    if (c->r[0] != 0) goto done;
    wr8(c->r[13] + COMMANDS + c->r[12], c->r[11]);
    if (rd32(word_at(c)) != 0) goto done;
    wr32(c->r[13] + HALF_WIDTH, c->r[10]);
    wr32(k0::FRAME_COUNT, c->r[10]);
    wr8(c->r[13] + BANNER, 3);
    goto done;

result:
    // The result pose: the winner's palettes and message, the pose or the later pose command, and the
    // statistics of the character and of the slot's player profile.
    if (rd32(word_at(c)) == 0) {
        c->r[4] = rds8(k0::MATCH_ID + c->r[12]);
        c->r[5] = 320 + 48 * c->r[12];
        c->r[6] = c->r[5] + 16;
        c->r[7] = c->r[5] + 32;
        GCALL(c, tvs::F_06061944, 0x06063590u);
        c->r[4] = 4 * rds8(k0::MATCH_ID + c->r[12]) + 1 + (rd32(k0::STORY_FRAMES) & 1u);
        if (static_cast<int32_t>(rd32(c->r[13] + WINNERS)) > 1) c->r[4] += 2;
        GCALL(c, tvs::F_06065880, 0x060635B6u);
    }
    if (static_cast<int32_t>(rd32(word_at(c))) < 6) {
        GCALL_ARGS(c, tvs::F_0606DAC0, 0x060635C2u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 88);
        wr8(c->r[14] + act::MOTION, 1);
        GCALL_ARGS(c, k0::F_060059CE, 0x060635D6u, rds8(k0::MATCH_ID + c->r[12]));
    } else {
        GCALL_ARGS(c, k0::F_060059EC, 0x060635E4u, rds8(k0::MATCH_ID + c->r[12]));
        wr8(c->r[13] + COMMANDS + c->r[12], 5);
    }
    if (rd8(k0::MATCH_CPU + c->r[12]) == 0) {
        if (static_cast<int32_t>(rd32(word_at(c))) >= 6) {
            GCALL_ARGS(c, k0::F_06005A2E, 0x06063602u, c->r[12]);
        } else {
            GCALL_ARGS(c, k0::F_06005A02, 0x0606360Au, c->r[12]);
        }
    }

done:
    c->r[0] = rds8(c->r[13] + COMMANDS + c->r[12]);
out:
    c->r[15] += FRAME;
    pop_saves(c, tvs::SAVES_06063138);
    RTS(c);
}

}  // namespace

// 06063138: one step of the command of player slot R4 in the match record R5. R0 = the command after
// the step (sign-extended), -1 when the slot has no fighter.
SH2_ENTRY void tvs_06063138(sh2_ctx *c) {
    slot_step(c, START);
}
// 0606327A: the fight start's slot marker (R4 = its size), inside the step's frame.
SH2_ENTRY void tvs_0606327A(sh2_ctx *c) {
    slot_step(c, MARKER);
}
// 06063504: the line-up target of table offset 66 (R5 = the centre, R4 = 12.0), then the walk;
// 0606352A: the walk toward R5/R6 by the routine in R3 and the arrival test.
SH2_ENTRY void tvs_06063504(sh2_ctx *c) {
    slot_step(c, TARGET_66);
}
SH2_ENTRY void tvs_0606352A(sh2_ctx *c) {
    slot_step(c, WALK);
}
// 06063572: the result pose after the turn toward the centre (its command byte already 1).
SH2_ENTRY void tvs_06063572(sh2_ctx *c) {
    slot_step(c, RESULT);
}
