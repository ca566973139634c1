// The match flow, the routine the flow task calls through the flow hook once per frame with R4 = its
// flow_task_record: the unattended-play end, the first frame's set-up, the decision, the knock-out
// marking, the announcement banner, the sections of the opening, the decided match and the rematch,
// the pause by START and the pause display. One guest routine with a frame of R14..R8 and PR and 84
// bytes of locals: +0..+20 loop cursors and the fighters' command results, +24 the banner's display
// object record. From the dispatch on R8 = the actor table, R9 = the match phase byte, R10 = the pause
// mask, R12 = the slot status bytes, R13 = 0, R14 = the record; R11 = the frame counter from the banner
// step on (the timer of the banner and of the sections).
#include "guest/common/eng.h"
#include "guest/common/eng_match_draw.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t FRAME = 84, DRAW = 24;
// flow_task_record fields.
constexpr uint32_t STATE = 10, STEP = 11, COMMANDS = 12, WINNER = 18, BANNER = 21, DOWN = 44, GATHER = 48,
                   COUNTDOWN = 52, TARGET_X = 56, WINDOW_X = 68, HALF_WIDTH = 76, SLOT_WORDS = 80,
                   SAVED_L = 108, SAVED_R = 112;
// display_object_record fields of the banner.
constexpr uint32_t D_PATTERN = 8, D_SCALE_X = 16, D_SCALE_Y = 18;
constexpr uint32_t OUT = 0x80;  // act::PANEL bit 7: out of the match
constexpr uint32_t STANDING = 16, LYING = 101, FELL = 114;
constexpr uint32_t START = 0x0008, ALL_PADS = 12;
constexpr uint32_t FULL = 384;  // the banner's full size, 1.5

enum entry {
    E_HEAD,
    E_2568,
    E_2588,
    E_25A4,
    E_25CC,
    E_26F0,
    E_27D0,
    E_285C,
    E_2876,
    E_2970,
    E_2AE8,
    E_2BC4,
    E_2D58
};

uint32_t limit_l() {
    return vs::CAMERA + cam::LIMIT_L;
}
uint32_t limit_r() {
    return vs::CAMERA + cam::LIMIT_R;
}

// The six command bytes from slot 5 down to slot `last`.
void set_commands(uint32_t rec, uint32_t v, uint32_t last = 0) {
    for (uint32_t i = 6; i-- > last;) wr8(rec + COMMANDS + i, v);
}

// Camera window target: the middle of the camera limits (the sum halved toward zero), half-width 0.
void centre_window(sh2_ctx *c) {
    const uint32_t sum = rd32(limit_l()) + rd32(limit_r());
    wr32(c->r[14] + TARGET_X, shar(sum + (sum >> 31), 1));
}

// A slot's command result: ready when it has no fighter (negative) or its fighter is idle (1).
bool ready(uint32_t r) {
    return static_cast<int32_t>(r) < 0 || r == 1;
}

// A fighter that stands or lies, or no fighter, lets the end of the match begin.
bool settled(uint32_t f) {
    return f == 0 || rd8(f + act::ACTION) == STANDING || rd8(f + act::ACTION) == LYING;
}

void match_flow(sh2_ctx *c, entry from) {
    switch (from) {
    case E_HEAD: break;
    case E_2568: goto e2568;
    case E_2588: goto e2588;
    case E_25A4: goto e25A4;
    case E_25CC: goto e25CC;
    case E_26F0: goto e26F0;
    case E_27D0: goto e27D0;
    case E_285C: goto e285C;
    case E_2876: goto e2876;
    case E_2970: goto e2970;
    case E_2AE8: goto e2AE8;
    case E_2BC4: goto e2BC4;
    case E_2D58: goto e2D58;
    }
    push_saves(c, vs::SAVES_06062528);
    c->r[15] -= FRAME;
    c->r[14] = c->r[4];

    // Unattended play: START ends it, and so does a long time without a button held.
    if (static_cast<int32_t>(rds8(k0::GAME_TYPE)) < 8) goto dispatch;
    if (rd8(k0::STORY_END) != 0) goto sign;
    GCALL_ARGS(c, k0::F_06007E34, 0x0606255Au, ALL_PADS);
    if (c->r[0] & START) wr8(k0::STORY_END, 0xFE);
    GCALL_ARGS(c, k0::F_06007DF8, 0x06062568u, ALL_PADS);
e2568:
    if ((c->r[0] & 0xFFFFu) == 0 && rd8(k0::OPT_IDLE_END) != 0 &&
        static_cast<int32_t>(rd32(k0::STORY_FRAMES)) >= 1800)
        wr8(k0::STORY_END, 0xFF);
sign:
    c->r[2] = vs::F_060635DC;
e2588:
    GCALL(c, c->r[2], 0x0606258Cu);

dispatch:
    c->r[8] = k0::STORY_ACTORS;
    c->r[9] = k0::STORY_EVENT;
    c->r[10] = k0::STORY_PAUSE;
    c->r[12] = k0::STORY_PARTY;
    c->r[13] = 0;
    if (rd8(c->r[14] + STATE) == 1) goto decision;
    if (rd8(c->r[14] + STATE) != 0) goto marking;

e25A4:
    // The first frame: the opening phase, the camera window centred between the limits.
    wr8(c->r[9], 1);
    GCALL_ARGS(c, vs::F_06061A30, 0x060625AEu, c->r[14]);
    GCALL_ARGS(c, vs::F_06061E8E, 0x060625B4u, c->r[14]);
    centre_window(c);
    c->r[0] = HALF_WIDTH;
    c->r[3] = vs::F_06061F64;
e25CC:
    wr32(c->r[14] + c->r[0], c->r[13]);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x060625D2u);
    for (uint32_t i = 0; i < 6; ++i) {
        const uint32_t task = rd32(k0::STORY_PANEL_TABLE + 4 * i);
        if (task != 0) wr16(task + 130, rds8(k0::MATCH_LETTER + i) + 16);
    }
    wr8(c->r[14] + STATE, 1);
    goto marking;

decision:
    // Fewer than two sides among the fighters still in: the match is decided.
    if (rd8(c->r[9]) == 0 && rd8(c->r[10]) == 0) {
        uint32_t prev = 0xFFFFFFFFu, sides = 0;
        for (uint32_t i = 0; i < 6; ++i) {
            if (static_cast<int32_t>(rds8(c->r[12] + i)) < 0) continue;
            const uint32_t f = rd32(c->r[8] + 4 * i);
            if (rd8(f + act::PANEL) & OUT) continue;
            if (rd8(f + act::SIDE) != prev) {
                prev = rd8(f + act::SIDE);
                ++sides;
            }
        }
        if (sides <= 1) {
            wr8(c->r[9], 2);
            GCALL_ARGS(c, vs::F_06061A30, 0x06062680u, c->r[14]);
            GCALL_ARGS(c, vs::F_06061E8E, 0x06062686u, c->r[14]);
            wr8(c->r[14] + WINNER, 0xFF);
            wr8(c->r[14] + STATE, 2);
        }
    }

marking:
    // A fighter that fell (action 114) is marked out; in the next frame it lies (action 101, mode 3).
    // Cursors: +0 the slot, +4 its status byte, +8 its actor-table entry.
    if (rds8(c->r[9]) == 1) goto banner;
    wr32(c->r[15] + 0, 0);
    wr32(c->r[15] + 4, c->r[12]);
    wr32(c->r[15] + 8, c->r[8]);
mark_slot:
    if (static_cast<int32_t>(rds8(rd32(c->r[15] + 4))) >= 0) {
        c->r[11] = rd32(rd32(c->r[15] + 8));
        if (rd8(c->r[11] + act::PANEL) & OUT) {
            wr16(c->r[11] + act::POINTS, 0xFFFF);
            if (rd8(c->r[11] + act::ACTION) == FELL) {
                c->r[4] = c->r[11];
                GCALL(c, vs::F_0606D6E8, 0x060626F0u);
            e26F0:
                wr8(c->r[11] + act::ACTION, LYING);
                wr8(c->r[11] + act::MOTION, 3);
            }
        } else if (rd8(c->r[11] + act::ACTION) == FELL) {
            wr8(c->r[11] + act::PAD, 0xFF);
            wr8(c->r[11] + act::CAMERA_MARK, 0);
            wr8(c->r[11] + act::PANEL, rd8(c->r[11] + act::PANEL) | OUT);
            wr8(c->r[11] + act::BOX_MASK, rd8(c->r[11] + act::BOX_MASK) & 0xF7);
        }
    }
    wr32(c->r[15] + 0, rd32(c->r[15] + 0) + 1);
    wr32(c->r[15] + 4, rd32(c->r[15] + 4) + 1);
    wr32(c->r[15] + 8, rd32(c->r[15] + 8) + 4);
    if (rd32(c->r[15] + 0) < 6) goto mark_slot;

banner:
    // The announcement banner: a picture of the pattern table, unfolded, held, stretched or folded by
    // its state against the timer, drawn once per frame in every state but 0.
    c->r[11] = k0::FRAME_COUNT;
    if (rd8(c->r[14] + BANNER) == 0) goto sections;
    GCALL_ARGS(c, k0::F_06005C82, 0x06062744u, c->r[15] + DRAW);
    c->r[1] = c->r[15] + DRAW;
    eng_display_fixed(c->r[1], rd32(vs::PATTERNS));
    wr16(c->r[1] + 12, 160);
    wr16(c->r[1] + 14, 112);
    switch (rd8(c->r[14] + BANNER)) {
    case 1:
    case 3:
        wr16(c->r[1] + D_PATTERN, rd8(c->r[14] + BANNER) == 1 ? 183 : 184);
        wr16(c->r[1] + D_SCALE_X, FULL);
        wr16(c->r[1] + D_SCALE_Y, 8 * rd32(c->r[11]));
        if (rd32(c->r[11]) >= 48) wr8(c->r[14] + BANNER, rd8(c->r[14] + BANNER) + 1);
        break;
    case 2:
    case 4:
        wr16(c->r[1] + D_PATTERN, rd8(c->r[14] + BANNER) == 2 ? 183 : 184);
        wr16(c->r[1] + D_SCALE_X, FULL);
        wr16(c->r[1] + D_SCALE_Y, FULL);
        break;
    case 5:
        c->r[0] = DRAW + D_SCALE_X;
        c->r[4] = FULL;
        c->r[5] = 181;
        goto e285C;
    case 6:
        wr16(c->r[1] + D_PATTERN, 181);
        wr16(c->r[1] + D_SCALE_X, FULL);
        c->r[2] = (FULL - 12 * rd32(c->r[11])) & 0xFFFFu;
        if (static_cast<int32_t>(sx16(c->r[2])) > 0) {
            wr16(c->r[1] + D_SCALE_Y, c->r[2]);
        } else {
            wr16(c->r[1] + D_SCALE_Y, 0);
            wr8(c->r[14] + BANNER, 8);
        }
        break;
    case 7:
        wr16(c->r[1] + D_PATTERN, 181);
        wr16(c->r[1] + D_SCALE_X, FULL);
        wr16(c->r[1] + D_SCALE_Y, FULL);
        if (rd32(c->r[11]) >= 24) {
            wr32(c->r[11], 0);
            wr8(c->r[14] + BANNER, 8);
            GCALL_ARGS(c, k0::F_060082B4, 0x060627CCu, 176);
        }
        break;
    case 8:
        wr16(c->r[1] + D_PATTERN, 182);
        wr16(c->r[1] + D_SCALE_X, 24 * rd32(c->r[11]));
        wr16(c->r[1] + D_SCALE_Y, FULL);
        if (rd32(c->r[11]) >= 16) {
            wr32(c->r[11], 0);
            wr8(c->r[14] + BANNER, 9);
        }
        break;
    case 9:
        wr16(c->r[1] + D_PATTERN, 182);
        wr16(c->r[1] + D_SCALE_X, FULL);
        wr16(c->r[1] + D_SCALE_Y, FULL);
        if (rd32(c->r[11]) >= 24) wr8(c->r[14] + BANNER, 0);
        break;
    default: break;
    }
e27D0:
    c->r[4] = c->r[15] + DRAW;
    GCALL(c, k0::F_0600FC9C, 0x060627D4u);
    goto sections;
e285C:
    // State 5: picture 181 unfolds over 64 frames, then state 7 with the timer from 0.
    wr16(c->r[15] + c->r[0], c->r[4]);
    wr16(c->r[15] + DRAW + D_SCALE_Y, 6 * rd32(c->r[11]));
    wr16(c->r[15] + DRAW + D_PATTERN, c->r[5]);
    c->t = rd32(c->r[11]) >= 64 ? 1 : 0;
e2876:
    if (c->t) {
        wr32(c->r[11], 0);
        wr8(c->r[14] + BANNER, 7);
    }
    goto e27D0;

sections:
    // The rematch (every fighter down at once): command 8, banner 1 while the camera centres and the
    // fighters get up, then command 10 and the banner sequence from 5, and the fight again. Results of
    // slots 0..4 at +12, +16, +8, +4, +0, slot 5's in R4.
    if (rds8(c->r[9]) != 3) goto decided;
    GCALL_ARGS(c, vs::F_06062E64, 0x06062918u, 0, c->r[14], rds8(c->r[12] + 0));
    wr32(c->r[15] + 12, c->r[0]);
    GCALL_ARGS(c, vs::F_06062E64, 0x0606292Cu, 1, c->r[14], rds8(c->r[12] + 1));
    wr32(c->r[15] + 16, c->r[0]);
    GCALL_ARGS(c, vs::F_06062E64, 0x06062940u, 2, c->r[14], rds8(c->r[12] + 2));
    wr32(c->r[15] + 8, c->r[0]);
    GCALL_ARGS(c, vs::F_06062E64, 0x06062954u, 3, c->r[14], rds8(c->r[12] + 3));
    wr32(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, vs::F_06062E64, 0x06062970u, 4, c->r[14], rds8(c->r[12] + 4));
e2970:
    wr32(c->r[15] + 0, c->r[0]);
    GCALL_ARGS(c, vs::F_06062E64, 0x06062982u, 5, c->r[14], rds8(c->r[12] + 5));
    c->r[4] = c->r[0];
    switch (rd8(c->r[14] + STEP)) {
    case 0:
        set_commands(c->r[14], 8);
        wr32(c->r[11], 0);
        wr8(c->r[14] + BANNER, 1);
        centre_window(c);
        wr32(c->r[14] + HALF_WIDTH, 0);
        wr32(c->r[14] + COUNTDOWN, 64);
        wr8(c->r[14] + STEP, 1);
        break;
    case 1:
        if (rd32(c->r[14] + WINDOW_X) != rd32(c->r[14] + TARGET_X)) break;
        if (!ready(rd32(c->r[15] + 12)) || !ready(rd32(c->r[15] + 16)) || !ready(rd32(c->r[15] + 8)) ||
            !ready(rd32(c->r[15] + 4)) || !ready(rd32(c->r[15] + 0)) || !ready(c->r[4]))
            break;
        wr32(c->r[14] + COUNTDOWN, rd32(c->r[14] + COUNTDOWN) - 1);
        if (rd32(c->r[14] + COUNTDOWN) != 0) break;
        set_commands(c->r[14], 10);
        wr32(c->r[11], 0);
        wr8(c->r[14] + BANNER, 5);
        GCALL_ARGS(c, k0::F_060082B4, 0x06062A44u, 175);
        wr8(c->r[14] + STEP, 2);
        break;
    case 2:
        if (rd8(c->r[14] + BANNER) != 0) break;
        GCALL_ARGS(c, vs::F_06061E40, 0x06062A62u, c->r[14]);
        wr8(c->r[9], 0);
        wr8(c->r[14] + STATE, 1);
        wr8(c->r[14] + STEP, 3);
        break;
    default: break;
    }

decided:
    // The decided match: once every fighter stands or lies, the camera is freed and command 6 gathers
    // them; the music fades out over 112 frames of all fighters idle, then command 7 with track 17,
    // and the end request once the message queue is empty. Every fighter in play down in one frame
    // starts the rematch. Results of slots 0..4 at +0, +4, +20, +12, +16, slot 5's in R7.
    if (rds8(c->r[9]) != 2) goto opening;
    GCALL_ARGS(c, vs::F_06062E64, 0x06062A8Au, 0, c->r[14], rds8(c->r[12] + 0));
    wr32(c->r[15] + 0, c->r[0]);
    GCALL_ARGS(c, vs::F_06062E64, 0x06062A9Eu, 1, c->r[14], rds8(c->r[12] + 1));
    wr32(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, vs::F_06062E64, 0x06062AB2u, 2, c->r[14], rds8(c->r[12] + 2));
    wr32(c->r[15] + 20, c->r[0]);
    GCALL_ARGS(c, vs::F_06062E64, 0x06062AC6u, 3, c->r[14], rds8(c->r[12] + 3));
    wr32(c->r[15] + 12, c->r[0]);
    GCALL_ARGS(c, vs::F_06062E64, 0x06062ADAu, 4, c->r[14], rds8(c->r[12] + 4));
    wr32(c->r[15] + 16, c->r[0]);
    GCALL_ARGS(c, vs::F_06062E64, 0x06062AE2u, 5, c->r[14], rds8(c->r[12] + 5));
    c->r[7] = c->r[0];
    switch (rd8(c->r[14] + STEP)) {
    case 0:
        c->r[5] = c->r[14] + SAVED_L;
        c->r[4] = rd32(c->r[8]);
        if (c->r[4] == 0) goto settled_rest;
    e2AE8:
        if (!settled(c->r[4])) break;
    settled_rest:
        for (uint32_t i = 1; i < 6; ++i)
            if (!settled(rd32(c->r[8] + 4 * i))) goto opening;
        wr32(c->r[5], rd32(limit_l()));
        wr32(c->r[5] + 4, rd32(limit_r()));
        wr32(limit_l(), 0);
        wr32(limit_r(), 0x70000000u);
        wr32(c->r[14] + GATHER, 0);
        for (uint32_t i = 6; i-- > 0;) wr32(c->r[14] + SLOT_WORDS + 4 * i, 0);
        set_commands(c->r[14], 6, 1);
        c->r[0] = 6;
        c->r[4] = c->r[14] + COMMANDS;
    e2BC4:
        wr8(c->r[4], c->r[0]);
        wr32(c->r[14] + COUNTDOWN, 112);
        wr32(c->r[14] + DOWN, 0);
        wr8(c->r[14] + STEP, 1);
        break;
    case 1: {
        uint32_t in_play = 0;
        for (uint32_t i = 0; i < 6; ++i)
            if (static_cast<int32_t>(rds8(c->r[12] + i)) >= 0) ++in_play;
        if (rd32(c->r[14] + DOWN) == in_play) {
            wr32(limit_l(), rd32(c->r[14] + SAVED_L));
            wr32(limit_r(), rd32(c->r[14] + SAVED_R));
            wr8(c->r[9], 3);
            GCALL_ARGS(c, vs::F_06061A30, 0x06062B2Eu, c->r[14]);
            GCALL_ARGS(c, vs::F_06061E8E, 0x06062B34u, c->r[14]);
            break;
        }
        wr32(c->r[14] + DOWN, 0);
        if (!ready(rd32(c->r[15] + 0)) || !ready(rd32(c->r[15] + 4)) || !ready(rd32(c->r[15] + 20)) ||
            !ready(rd32(c->r[15] + 12)) || !ready(rd32(c->r[15] + 16)) || !ready(c->r[7]))
            break;
        if (rd32(c->r[14] + COUNTDOWN) != 0) {
            wr32(c->r[15] + 0, shar(rd32(c->r[14] + COUNTDOWN), 4));
            GCALL_ARGS(c, k0::F_060086D4, 0x06062B6Au, rd32(c->r[15] + 0), rd32(c->r[15] + 0));
            wr32(c->r[14] + COUNTDOWN, rd32(c->r[14] + COUNTDOWN) - 1);
            if (rd32(c->r[14] + COUNTDOWN) == 0) GCALL(c, k0::F_060089BA, 0x06062B7Cu);
            break;
        }
        wr8(c->r[14] + BANNER, 0);
        GCALL_ARGS(c, k0::F_06008714, 0x06062B90u, 17, 15);
        set_commands(c->r[14], 7);
        wr32(c->r[14] + COUNTDOWN, 512);
        wr8(c->r[14] + STEP, 2);
        break;
    }
    case 2:
        wr32(c->r[14] + COUNTDOWN, rd32(c->r[14] + COUNTDOWN) - 1);
        if (static_cast<int32_t>(rd32(c->r[14] + COUNTDOWN)) <= 0)
            GCALL_ARGS(c, vs::F_060654CE, 0x06062BEEu, 0);
        GCALL(c, vs::F_06065558, 0x06062BF4u);
        if ((c->r[0] & 0xFFFFu) != 0) break;
        if (rd8(k0::STORY_END) == 0) wr8(k0::STORY_END, 0xFF);
        wr8(c->r[14] + STEP, 3);
        break;
    default: break;
    }

opening:
    // The opening: command 4 lines the fighters up; when the moving point has arrived, command 3, the
    // banner sequence from 5, and the fight once it is over.
    if (rds8(c->r[9]) != 1) goto pause;
    GCALL_ARGS(c, vs::F_06062E64, 0x06062C2Au, 0, c->r[14], rds8(c->r[12] + 0));
    GCALL_ARGS(c, vs::F_06062E64, 0x06062C3Au, 1, c->r[14], rds8(c->r[12] + 1));
    GCALL_ARGS(c, vs::F_06062E64, 0x06062C4Au, 2, c->r[14], rds8(c->r[12] + 2));
    GCALL_ARGS(c, vs::F_06062E64, 0x06062C5Au, 3, c->r[14], rds8(c->r[12] + 3));
    GCALL_ARGS(c, vs::F_06062E64, 0x06062C6Au, 4, c->r[14], rds8(c->r[12] + 4));
    GCALL_ARGS(c, vs::F_06062E64, 0x06062C7Au, 5, c->r[14], rds8(c->r[12] + 5));
    switch (rd8(c->r[14] + STEP)) {
    case 0:
        c->r[4] = c->r[14];
    e2D58:
        set_commands(c->r[4], 4);
        wr32(c->r[4] + COUNTDOWN, 64);
        wr8(c->r[4] + STEP, 1);
        break;
    case 1:
        if (rds16(rd32(vs::DISPLAY_EFFECT) + 12) != 0) break;
        set_commands(c->r[14], 3);
        wr32(c->r[11], 0);
        wr8(c->r[14] + BANNER, 5);
        GCALL_ARGS(c, k0::F_060082B4, 0x06062CD2u, 175);
        wr8(c->r[14] + STEP, 2);
        break;
    case 2:
        if (rd8(c->r[14] + BANNER) != 0) break;
        GCALL_ARGS(c, vs::F_06061E40, 0x06062CF0u, c->r[14]);
        wr8(c->r[9], 0);
        wr8(c->r[14] + STEP, 3);
        break;
    default: break;
    }

pause:
    // During the fight each player's START toggles its bit of the pause mask, the music down while
    // any is set; with no fighter under a pad, START on any pad ends the match. R11 counts the
    // fighters under a pad, R12 is the slot's bit, R14 the slot.
    if (rds8(c->r[9]) != 0) goto display;
    c->r[11] = 0;
    c->r[12] = 1;
    c->r[14] = 0;
pause_slot:
    c->r[3] = rd32(c->r[8] + 4 * c->r[14]);
    if (c->r[3] != 0 && rd8(c->r[3] + act::PAD) != 0xFF) {
        ++c->r[11];
        GCALL_ARGS(c, k0::F_06007E34, 0x06062DA2u, c->r[14]);
        if (c->r[0] & START) {
            if (rd8(c->r[10]) == 0) GCALL_ARGS(c, k0::F_060086D4, 0x06062DB4u, 4, 4);
            wr8(c->r[10], rd8(c->r[10]) ^ c->r[12]);
            if (rd8(c->r[10]) == 0) GCALL_ARGS(c, k0::F_060086D4, 0x06062DC8u, 7, 7);
        }
    }
    c->r[12] <<= 1;
    if (++c->r[14] < 6) goto pause_slot;
    if (c->r[11] == 0) {
        GCALL_ARGS(c, k0::F_06007E34, 0x06062DE6u, ALL_PADS);
        if ((c->r[0] & START) && rd8(k0::STORY_END) == 0) wr8(k0::STORY_END, 0xFF);
    }

display:
    GCALL(c, vs::F_060633EC, 0x06062E04u);
    c->r[15] += FRAME;
    pop_saves(c, vs::SAVES_06062528);
    RTS(c);
}

}  // namespace

SH2_ENTRY void vs_06062528(sh2_ctx *c) {
    match_flow(c, E_HEAD);
}
// The held buttons of all players read (R0) in unattended play; the call of the sign in R2.
SH2_ENTRY void vs_06062568(sh2_ctx *c) {
    match_flow(c, E_2568);
}
SH2_ENTRY void vs_06062588(sh2_ctx *c) {
    match_flow(c, E_2588);
}
// The first frame's set-up, and its second half (R0 = 76, R3 = the camera window set-up).
SH2_ENTRY void vs_060625A4(sh2_ctx *c) {
    match_flow(c, E_25A4);
}
SH2_ENTRY void vs_060625CC(sh2_ctx *c) {
    match_flow(c, E_25CC);
}
// The knock-out marking after the action reset of the fighter in R11.
SH2_ENTRY void vs_060626F0(sh2_ctx *c) {
    match_flow(c, E_26F0);
}
// The banner's draw call (its record at R15 + 24 filled), and state 5 (R0 = 40, R4 = 384, R5 = 181)
// before and after its timer test (T).
SH2_ENTRY void vs_060627D0(sh2_ctx *c) {
    match_flow(c, E_27D0);
}
SH2_SAME(0x060627F0, vs_060627D0)
SH2_ENTRY void vs_0606285C(sh2_ctx *c) {
    match_flow(c, E_285C);
}
SH2_ENTRY void vs_06062876(sh2_ctx *c) {
    match_flow(c, E_2876);
}
// The rematch after slot 4's command step (R0 its result).
SH2_ENTRY void vs_06062970(sh2_ctx *c) {
    match_flow(c, E_2970);
}
// The decided match's first step with a fighter in slot 0 (R4, R5 = record + 108), and its end
// (R0 = 6, R4 = record + 12).
SH2_ENTRY void vs_06062AE8(sh2_ctx *c) {
    match_flow(c, E_2AE8);
}
SH2_ENTRY void vs_06062BC4(sh2_ctx *c) {
    match_flow(c, E_2BC4);
}
// The opening's first step (R4 = the record).
SH2_ENTRY void vs_06062D58(sh2_ctx *c) {
    match_flow(c, E_2D58);
}
