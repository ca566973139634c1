// The timed match flow, the routine the match task calls through its hook once per frame with R4 = the
// match record: the demonstration's exits, the new match, the clock and time over, the slots' points and
// the revival of knocked-out fighters, the banner, the overtime opening, the results, the opening and the
// pause. One guest routine with a frame of R14..R8, PR and MACL and 120 bytes of locals: +0..+20 loop
// cursors and the slots' command results, +24/+28 the best and the tied total, +48/+72/+96 the result
// computation's totals, sides of the list and sides of the slots, the banner's display record from +60
// (it overlaps the arrays, which are used only after the banner). From the dispatch on R8 = the match
// phase byte, R9 = the frame counter, R11 = -1, R13 = 0, R14 = the record; from the time display on
// R10 = the slots' character bytes and R12 = 6.
#include "guest/common/eng.h"
#include "guest/common/eng_match_draw.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t FRAME = 120, DRAW = 60;
constexpr uint32_t L_MAX = 24, L_TIE = 28, A_TOTAL = 48, A_LIST = 72, A_SIDE = 96;
// match_record fields.
constexpr uint32_t STATE = 10, STEP = 11, COMMANDS = 12, SLOT6 = 18, BANNER = 21, WINNERS = 48,
                   COUNTDOWN = 52, TARGET_X = 56, VIEW_X = 68, HALF_WIDTH = 76, SLOT_WORDS = 80,
                   SAVED_L = 108, SAVED_R = 112;
// display record fields of the banner.
constexpr uint32_t D_PATTERN = 8, D_SCALE_X = 16, D_SCALE_Y = 18;
constexpr uint32_t STANDING = 16, FALLING_OUT = 114;
constexpr uint32_t BUTTON = 0x0008, ALL_PADS = 12;
constexpr uint32_t FULL = 384;  // the banner's full size, 1.5
constexpr uint32_t SMALLEST = 0x80000000u;

enum entry {
    E_HEAD,
    E_2568,
    E_2588,
    E_25A4,
    E_25CC,
    E_26F0,
    E_27D0,
    E_27F0,
    E_285C,
    E_2876,
    E_2970,
    E_2AE8,
    E_2BC4,
    E_2D58,
    E_2F68
};

// The six command bytes, slot 5 first.
void set_commands(uint32_t rec, uint32_t v) {
    for (uint32_t i = 6; i-- > 0;) wr8(rec + COMMANDS + i, v);
}

// The middle of the stage limits (the sum halved toward zero) as the view's target, half-width 0.
void centre_view(uint32_t rec) {
    const uint32_t sum = rd32(tvs::LIMIT_L) + rd32(tvs::LIMIT_R);
    wr32(rec + TARGET_X, shar(sum + (sum >> 31), 1));
}

// A slot's command result: ready when it has no fighter (negative) or its command is finished (1).
bool ready(uint32_t r) {
    return static_cast<int32_t>(r) < 0 || r == 1;
}
bool all_ready(sh2_ctx *c) {
    for (uint32_t i = 0; i < 6; ++i)
        if (!ready(rd32(c->r[15] + 4 * i))) return false;
    return true;
}

bool in_play(uint32_t i) {
    return static_cast<int32_t>(rds8(k0::MATCH_ID + i)) >= 0;
}

// The points of slot `slot` (a player slot; an attacker outside them earns nothing).
void add_points(uint32_t slot, uint32_t d) {
    if (slot < 6) wr32(tvs::POINTS + 4 * slot, rd32(tvs::POINTS + 4 * slot) + d);
}

// The totals of the sides from slot R7 on (R11 = 4 x R7): the side's first slot takes its total and
// the best and the tied total follow it.
void side_totals(sh2_ctx *c) {
    const uint32_t sides = c->r[15] + A_SIDE, list = c->r[15] + A_LIST, totals = c->r[15] + A_TOTAL;
    c->r[4] = list;
    c->r[5] = sides;
    c->r[6] = totals;
    for (;;) {
        uint32_t u = 0;
        for (uint32_t m = c->r[7]; m < 6; ++m)
            if (rd32(sides + 4 * m) == rd32(sides + c->r[11])) u += rd32(tvs::POINTS + 4 * m);
        wr32(totals + c->r[11], u);
        if (static_cast<int32_t>(u) >= static_cast<int32_t>(rd32(c->r[15] + L_MAX))) {
            if (u == rd32(c->r[15] + L_MAX)) wr32(c->r[15] + L_TIE, u);
            wr32(c->r[15] + L_MAX, u);
        }
        // the next side not counted yet
        for (;;) {
            c->r[7] += 1;
            c->r[11] = 4 * c->r[7];
            wr32(c->r[15] + 16, c->r[11]);
            if (c->r[7] >= 6) return;
            const uint32_t s = rd32(sides + c->r[11]);
            if (static_cast<int32_t>(s) < 0) continue;
            bool counted = false;
            for (uint32_t j = 0; j < c->r[7]; ++j)
                if (rd32(sides + 4 * j) == s) counted = true;
            if (counted) continue;
            wr32(list + c->r[11], s);
            break;
        }
    }
}

// The order of the side list (descending totals, empty entries last) and the slots' places.
void places(sh2_ctx *c) {
    const uint32_t sides = c->r[15] + A_SIDE, list = c->r[15] + A_LIST, totals = c->r[15] + A_TOTAL;
    for (uint32_t k = 0; k < 5; ++k) {
        for (uint32_t j = k + 1; j < 6; ++j) {
            const int32_t tk = static_cast<int32_t>(rd32(list + 4 * k)),
                          tj = static_cast<int32_t>(rd32(list + 4 * j));
            if (tk < 0 || (tj >= 0 && static_cast<int32_t>(rd32(totals + 4 * k)) <
                                          static_cast<int32_t>(rd32(totals + 4 * j)))) {
                const uint32_t t = rd32(list + 4 * k), u = rd32(totals + 4 * k);
                wr32(list + 4 * k, rd32(list + 4 * j));
                wr32(totals + 4 * k, rd32(totals + 4 * j));
                wr32(list + 4 * j, t);
                wr32(totals + 4 * j, u);
            }
        }
    }
    uint32_t p = 0;
    for (uint32_t k = 0; k < 6 && static_cast<int32_t>(rd32(list + 4 * k)) >= 0; ++k) {
        for (uint32_t i = 0; i < 6; ++i) {
            if (!in_play(i) || rd32(sides + 4 * i) != rd32(list + 4 * k)) continue;
            wr32(c->r[14] + SLOT_WORDS + 4 * i, p);
            p += 1;
        }
        if (p < 6) {
            wr32(c->r[14] + WINNERS, p);
            p = 6;
        }
    }
}

// One command step of each slot 0..5, its result at frame +4 x slot; the calls' return points follow
// `ret0` every 16 bytes.
#define SLOT_STEP(c, i, ret0)                                                                                \
    do {                                                                                                     \
        GCALL_ARGS((c), tvs::F_06063138, (ret0) + 16 * (i), (i), (c)->r[14], rds8((c)->r[10] + (i)));        \
        wr32((c)->r[15] + 4 * (i), (c)->r[0]);                                                               \
    } while (0)
#define SLOT_STEPS(c, ret0)                                                                                  \
    do {                                                                                                     \
        SLOT_STEP(c, 0u, ret0);                                                                              \
        SLOT_STEP(c, 1u, ret0);                                                                              \
        SLOT_STEP(c, 2u, ret0);                                                                              \
        SLOT_STEP(c, 3u, ret0);                                                                              \
        SLOT_STEP(c, 4u, ret0);                                                                              \
        SLOT_STEP(c, 5u, ret0);                                                                              \
    } while (0)

void match_flow(sh2_ctx *c, entry from) {
    switch (from) {
    case E_HEAD: break;
    case E_2568: goto e2568;
    case E_2588: goto e2588;
    case E_25A4: goto e25A4;
    case E_25CC: goto e25CC;
    case E_26F0: goto e26F0;
    case E_27D0: goto e27D0;
    case E_27F0: goto e27F0;
    case E_285C: goto e285C;
    case E_2876: goto e2876;
    case E_2970: goto e2970;
    case E_2AE8: goto e2AE8;
    case E_2BC4: goto e2BC4;
    case E_2D58: goto e2D58;
    case E_2F68: goto e2F68;
    }
    push_saves(c, tvs::SAVES_06062528);
    c->r[15] -= FRAME;
    c->r[14] = c->r[4];
    c->r[11] = 0xFFFFFFFFu;
    c->r[13] = 0;

    // Demonstration: the button ends it, and so does a long time without a button held.
    if (static_cast<int32_t>(rds8(k0::GAME_TYPE)) < 8) goto dispatch;
    if (rd8(k0::STORY_END) != 0) goto emblem;
    GCALL_ARGS(c, k0::F_06007E34, 0x0606255Au, ALL_PADS);
    if (c->r[0] & BUTTON) wr8(k0::STORY_END, 0xFE);
    c->r[3] = k0::F_06007DF8;
    c->r[4] = ALL_PADS;
e2568:
    GCALL(c, c->r[3], 0x0606256Au);
    if ((c->r[0] & 0xFFFFu) == 0 && rd8(k0::OPT_IDLE_END) != 0 &&
        static_cast<int32_t>(rd32(k0::STORY_FRAMES)) >= 1800)
        wr8(k0::STORY_END, 0xFF);
emblem:
    c->r[2] = tvs::F_060638C4;
e2588:
    GCALL(c, c->r[2], 0x0606258Cu);

dispatch:
    c->r[8] = k0::STORY_EVENT;
    c->r[9] = k0::FRAME_COUNT;
    if (rd8(c->r[14] + STATE) == 1) goto clock;
    if (rd8(c->r[14] + STATE) != 0) goto time_display;
    c->r[3] = 1;
e25A4:
    // The new match: the opening phase, the view centred between the limits, the clock set.
    wr8(c->r[8], c->r[3]);
    GCALL_ARGS(c, tvs::F_06061A30, 0x060625AEu, c->r[14]);
    GCALL_ARGS(c, tvs::F_06061E8E, 0x060625B4u, c->r[14]);
    centre_view(c->r[14]);
    wr32(c->r[14] + HALF_WIDTH, c->r[13]);
    c->r[4] = c->r[14];
    c->r[3] = tvs::F_06061F64;
e25CC:
    GCALL(c, c->r[3], 0x060625CEu);
    c->macl = static_cast<uint32_t>(static_cast<int32_t>(rds16(k0::OPT_TIME_LIMIT)) * 3600);
    wr32(tvs::TIME_LEFT, c->macl);
    for (uint32_t i = 0; i < 6; ++i) {
        const uint32_t task = rd32(k0::STORY_PANEL_TABLE + 4 * i);
        if (task != 0) wr16(task + 130, rds8(k0::MATCH_LETTER + i));
        wr32(tvs::POINTS + 4 * i, 0);
    }
    wr8(c->r[14] + STATE, 1);
    goto time_display;

clock:
    // The clock runs in the fight while nobody has paused; the reference follows the counter always.
    if (rd8(c->r[8]) != 0) goto time_display;
    c->r[1] = rd32(c->r[9]);
    c->r[2] = c->r[1] - rd32(tvs::TIME_REF);
    wr32(tvs::TIME_REF, c->r[1]);
    if (rd8(k0::STORY_PAUSE) != 0) goto time_display;
    wr32(tvs::TIME_LEFT, rd32(tvs::TIME_LEFT) - c->r[2]);
    if (static_cast<int32_t>(rd32(tvs::TIME_LEFT)) > 0) goto time_display;
    wr32(tvs::TIME_LEFT, 0);
    wr8(c->r[8], 2);
    GCALL_ARGS(c, tvs::F_06061A30, 0x06062680u, c->r[14]);
    GCALL_ARGS(c, tvs::F_06061E8E, 0x06062686u, c->r[14]);
    wr8(c->r[14] + SLOT6, c->r[11]);
    wr8(c->r[14] + STATE, 2);

time_display:
    GCALL(c, tvs::F_0606393A, 0x060626A2u);
    c->r[10] = k0::MATCH_ID;
    c->r[12] = 6;
    if (rds8(c->r[8]) == 1) goto banner;
    // The slots' points: frame +0 the slot, +4 its fighter, +8 its display task.
    wr32(c->r[15] + 0, 0);
points_slot:
    if (!in_play(rd32(c->r[15] + 0))) goto e27D0;
    c->r[4] = rd32(k0::STORY_ACTORS + 4 * rd32(c->r[15] + 0));
    c->r[5] = 4 * rd32(c->r[15] + 0);
    if (c->r[4] == 0) goto e27D0;
e26F0:
    wr32(c->r[15] + 4, c->r[4]);
    wr32(c->r[15] + 8, rd32(k0::STORY_PANEL_TABLE + c->r[5]));
    c->r[6] = rd32(c->r[4] + act::HITTER);
    c->r[7] = c->r[14] + SLOT_WORDS + 4 * rd8(c->r[4] + act::SLOT);
    if (rd8(c->r[8]) == 0) {
        uint32_t v = rds16(c->r[4] + act::POINTS);
        if (static_cast<int32_t>(v) < 0) v = 0;
        uint32_t d = rd32(c->r[7]) - v;
        if (static_cast<int32_t>(d) < 0) d = 0;
        wr32(c->r[7], v);
        wr32(tvs::POINTS + c->r[5], rd32(tvs::POINTS + c->r[5]) - d);
        if (rd8(c->r[4] + act::REACTION) != 0 && c->r[6] != 0) add_points(rd8(c->r[6] + act::SLOT), d);
    }
    if (rd8(c->r[4] + act::ACTION) == FALLING_OUT) {
        if (rd8(c->r[8]) == 0) wr32(c->r[7], rds16(c->r[4] + act::POINTS_MAX));
        if (c->r[6] != 0) {
            const int32_t limit = static_cast<int32_t>(rds16(k0::OPT_TIME_LIMIT));
            add_points(rd8(c->r[6] + act::SLOT), limit > 60 ? 3000u : static_cast<uint32_t>(50 * limit));
        }
        wr16(c->r[4] + act::POINTS, rd16(c->r[4] + act::POINTS_MAX));
        wr16(c->r[4] + act::GAUGE, rd16(c->r[4] + act::GAUGE_MAX));
        wr16(c->r[4] + act::STUN, rd16(c->r[4] + act::STUN_MAX));
        GCALL(c, tvs::F_0606D62E, 0x060627BEu);
    }
    if (rd32(c->r[15] + 8) != 0) wr32(rd32(c->r[15] + 8) + 164, rd32(tvs::POINTS + 4 * rd32(c->r[15] + 0)));
e27D0:
    wr32(c->r[15] + 0, rd32(c->r[15] + 0) + 1);
    if (rd32(c->r[15] + 0) < c->r[12]) goto points_slot;

banner:
    // The banner: a caption unfolded, held or folded by its state against the frame counter, drawn in
    // every frame of a state but 0.
    if (rd8(c->r[14] + BANNER) == 0) goto phases;
    GCALL_ARGS(c, k0::F_06005C82, 0x060627ECu, c->r[15] + DRAW);
e27F0:
    c->r[1] = c->r[15] + DRAW;
    eng_display_fixed(c->r[1], rd32(tvs::PATTERNS));
    wr16(c->r[1] + 12, 160);
    c->r[4] = FULL;
    c->r[5] = 181;
    c->r[6] = 24;
    c->r[7] = 182;
    c->r[0] = DRAW + 14;
    c->r[1] = 112;
e285C:
    wr16(c->r[15] + c->r[0], c->r[1]);
    c->r[1] = c->r[15] + DRAW;
    c->r[0] = rd8(c->r[14] + BANNER);
    switch (c->r[0]) {
    case 1:
    case 3:
        wr16(c->r[1] + D_SCALE_X, c->r[4]);
        wr16(c->r[1] + D_SCALE_Y, 8 * rd32(c->r[9]));
        wr16(c->r[1] + D_PATTERN, c->r[0] == 1 ? 183 : 184);
        if (rd32(c->r[9]) >= 48) wr8(c->r[14] + BANNER, c->r[0] + 1);
        goto draw;
    case 2:
    case 4:
        wr16(c->r[1] + D_SCALE_X, c->r[4]);
        wr16(c->r[1] + D_SCALE_Y, c->r[4]);
        wr16(c->r[1] + D_PATTERN, c->r[0] == 2 ? 183 : 184);
        goto draw;
    default: break;
    }
    c->t = c->r[0] == 5 ? 1 : 0;
e2876:
    c->r[1] = c->r[15] + DRAW;
    switch (c->r[0]) {
    case 5:
        wr16(c->r[1] + D_SCALE_X, c->r[4]);
        wr16(c->r[1] + D_SCALE_Y, 6 * rd32(c->r[9]));
        wr16(c->r[1] + D_PATTERN, c->r[5]);
        if (rd32(c->r[9]) >= 64) {
            wr32(c->r[9], 0);
            wr8(c->r[14] + BANNER, 7);
        }
        break;
    case 6:
        wr16(c->r[1] + D_SCALE_X, c->r[4]);
        wr16(c->r[1] + D_SCALE_Y, c->r[4] - 12 * rd32(c->r[9]));
        wr16(c->r[1] + D_PATTERN, c->r[5]);
        if (static_cast<int32_t>(rds16(c->r[1] + D_SCALE_Y)) <= 0) {
            wr16(c->r[1] + D_SCALE_Y, 0);
            wr8(c->r[14] + BANNER, 8);
        }
        break;
    case 7:
        wr16(c->r[1] + D_SCALE_X, c->r[4]);
        wr16(c->r[1] + D_SCALE_Y, c->r[4]);
        wr16(c->r[1] + D_PATTERN, c->r[5]);
        if (rd32(c->r[9]) < 24) break;
        wr32(c->r[9], 0);
        c->r[3] = 8;
        c->r[4] = 176;
        c->r[0] = BANNER;
        goto e2970;
    case 8:
        wr16(c->r[1] + D_SCALE_X, c->r[6] * rd32(c->r[9]));
        wr16(c->r[1] + D_SCALE_Y, c->r[4]);
        wr16(c->r[1] + D_PATTERN, c->r[7]);
        if (rd32(c->r[9]) >= 16) {
            wr32(c->r[9], 0);
            wr8(c->r[14] + BANNER, 9);
        }
        break;
    case 9:
        wr16(c->r[1] + D_SCALE_X, c->r[4]);
        wr16(c->r[1] + D_SCALE_Y, c->r[4]);
        wr16(c->r[1] + D_PATTERN, c->r[7]);
        if (rd32(c->r[9]) >= 24) wr8(c->r[14] + BANNER, 0);
        break;
    default: break;
    }
    goto draw;
e2970:
    wr8(c->r[14] + c->r[0], c->r[3]);
    GCALL(c, k0::F_060082B4, 0x06062976u);
draw:
    GCALL_ARGS(c, k0::F_0600FC9C, 0x06062982u, c->r[15] + DRAW);

phases:
    // The overtime opening: command 10 then 11 once the view is centred and every slot has stood ready
    // for 64 frames, the clock at 1800, the banner sequence from 5 and the fight again.
    if (rds8(c->r[8]) != 3) goto results;
    SLOT_STEPS(c, 0x060629A0u);
    switch (rd8(c->r[14] + STEP)) {
    case 0:
        set_commands(c->r[14], 10);
        wr32(c->r[9], 0);
        wr8(c->r[14] + BANNER, 1);
        centre_view(c->r[14]);
        wr32(c->r[14] + HALF_WIDTH, 0);
        wr32(c->r[14] + COUNTDOWN, 64);
        wr8(c->r[14] + STEP, 1);
        break;
    case 1:
        if (rd32(c->r[14] + VIEW_X) != rd32(c->r[14] + TARGET_X) || !all_ready(c)) break;
        wr32(c->r[14] + COUNTDOWN, rd32(c->r[14] + COUNTDOWN) - 1);
        if (rd32(c->r[14] + COUNTDOWN) != 0) break;
        set_commands(c->r[14], 11);
        c->r[2] = tvs::TIME_LEFT;
        c->r[3] = 1800;
    e2AE8:
        wr32(c->r[2], c->r[3]);
        wr32(c->r[9], 0);
        wr8(c->r[14] + BANNER, 5);
        GCALL_ARGS(c, k0::F_060082B4, 0x06062AF8u, 175);
        wr8(c->r[14] + STEP, 2);
        break;
    case 2:
        if (rd8(c->r[14] + BANNER) != 0) break;
        GCALL_ARGS(c, tvs::F_06061E40, 0x06062B0Cu, c->r[14]);
        wr32(tvs::TIME_REF, 0);
        wr32(c->r[9], 0);
        wr8(c->r[8], 0);
        for (uint32_t i = 0; i < 6; ++i) wr32(tvs::POINTS + 4 * i, 0);
        wr8(c->r[14] + STATE, 1);
        wr8(c->r[14] + STEP, 3);
        break;
    default: break;
    }

results:
    // Time over: once every fighter stands the sides' totals decide; a shared best total starts an
    // overtime, else the slots take their places, the music changes and the mode ends.
    if (rds8(c->r[8]) != 2) goto opening;
    SLOT_STEPS(c, 0x06062B20u);
    switch (rd8(c->r[14] + STEP)) {
    case 0: {
        const uint32_t f0 = rd32(k0::STORY_ACTORS);
        if (f0 != 0 && rd8(f0 + act::ACTION) != STANDING) break;
    }
    e2BC4:
        for (uint32_t i = 1; i < 6; ++i) {
            const uint32_t f = rd32(k0::STORY_ACTORS + 4 * i);
            if (f != 0 && rd8(f + act::ACTION) != STANDING) goto opening;
        }
        wr32(c->r[14] + SAVED_L, rd32(tvs::LIMIT_L));
        wr32(c->r[14] + SAVED_R, rd32(tvs::LIMIT_R));
        wr32(tvs::LIMIT_L, 0);
        wr32(tvs::LIMIT_R, 0x70000000u);
        for (uint32_t i = 0; i < 6; ++i) {
            wr32(c->r[15] + A_LIST + 4 * i, c->r[11]);
            wr32(c->r[15] + A_SIDE + 4 * i, c->r[11]);
            wr32(c->r[14] + SLOT_WORDS + 4 * i, 0);
        }
        for (uint32_t i = 0; i < 6; ++i)
            if (in_play(i)) wr32(c->r[15] + A_SIDE + 4 * i, rd8(rd32(k0::STORY_ACTORS + 4 * i) + act::SIDE));
        wr32(c->r[15] + L_MAX, SMALLEST);
        wr32(c->r[15] + L_TIE, SMALLEST);
        // the first side: slot 0's, or the first slot in play
        for (c->r[7] = 0; c->r[7] < 6; ++c->r[7])
            if (static_cast<int32_t>(rd32(c->r[15] + A_SIDE + 4 * c->r[7])) >= 0) break;
        c->r[11] = 4 * c->r[7];
        wr32(c->r[15] + 16, c->r[11]);
        if (c->r[7] >= 6) goto decide;
        wr32(c->r[15] + A_LIST + c->r[11], rd32(c->r[15] + A_SIDE + c->r[11]));
    e2D58:
        side_totals(c);
    decide:
        if (rd32(c->r[15] + L_TIE) == rd32(c->r[15] + L_MAX)) {
            wr32(tvs::LIMIT_L, rd32(c->r[14] + SAVED_L));
            wr32(tvs::LIMIT_R, rd32(c->r[14] + SAVED_R));
            wr8(c->r[8], 3);
            GCALL_ARGS(c, tvs::F_06061A30, 0x06062E1Au, c->r[14]);
            GCALL_ARGS(c, tvs::F_06061E8E, 0x06062E20u, c->r[14]);
            break;
        }
        places(c);
        set_commands(c->r[14], 8);
        wr32(c->r[14] + COUNTDOWN, 112);
        wr8(c->r[14] + STEP, 1);
        break;
    case 1:
        if (!all_ready(c)) break;
        if (rd32(c->r[14] + COUNTDOWN) == 0) {
            wr8(c->r[14] + BANNER, 0);
            GCALL_ARGS(c, k0::F_06008714, 0x06062F50u, 17, 15);
            set_commands(c->r[14], 9);
            wr32(c->r[14] + COUNTDOWN, 768);
            wr8(c->r[14] + STEP, 2);
            break;
        }
        c->r[4] = rd32(c->r[14] + COUNTDOWN);
    e2F68:
        c->r[4] = shar(c->r[4], 4);
        c->r[5] = c->r[4];
        GCALL(c, k0::F_060086D4, 0x06062F70u);
        wr32(c->r[14] + COUNTDOWN, rd32(c->r[14] + COUNTDOWN) - 1);
        if (rd32(c->r[14] + COUNTDOWN) == 0) GCALL(c, k0::F_060089BA, 0x06062F7Eu);
        break;
    case 2:
        wr32(c->r[14] + COUNTDOWN, rd32(c->r[14] + COUNTDOWN) - 1);
        if (static_cast<int32_t>(rd32(c->r[14] + COUNTDOWN)) <= 0)
            GCALL_ARGS(c, tvs::F_060658A6, 0x06062F9Au, 0);
        GCALL(c, tvs::F_06065930, 0x06062FA0u);
        if ((c->r[0] & 0xFFFFu) != 0) break;
        if (rd8(k0::STORY_END) == 0) wr8(k0::STORY_END, 0xFF);
        wr8(c->r[14] + STEP, 3);
        break;
    default: break;
    }

opening:
    // The opening: command 6 places the fighters; once the display effect's first ramp has ended,
    // command 4 and the banner sequence from 5; the fight once it is over.
    if (rds8(c->r[8]) != 1) goto pause;
    SLOT_STEPS(c, 0x06062FB0u);
    switch (rd8(c->r[14] + STEP)) {
    case 0:
        set_commands(c->r[14], 6);
        wr8(c->r[14] + STEP, 1);
        break;
    case 1:
        if (rd16(rd32(tvs::DISPLAY_EFFECT) + 12) != 0) break;
        set_commands(c->r[14], 4);
        wr32(c->r[9], 0);
        wr8(c->r[14] + BANNER, 5);
        GCALL_ARGS(c, k0::F_060082B4, 0x0606301Cu, 175);
        wr8(c->r[14] + STEP, 2);
        break;
    case 2:
        if (rd8(c->r[14] + BANNER) != 0) break;
        GCALL_ARGS(c, tvs::F_06061E40, 0x06063030u, c->r[14]);
        wr32(tvs::TIME_REF, 0);
        wr32(c->r[9], 0);
        wr8(c->r[8], 0);
        wr8(c->r[14] + STEP, 3);
        break;
    default: break;
    }

pause:
    // In the fight each human player's button toggles its bit of the pause bits, the music down while
    // any is set. Frame +0 the slot, R14 = 255 (no pad).
    if (rds8(c->r[8]) != 0) goto markers;
    c->r[14] = 255;
    for (wr32(c->r[15] + 0, 0); rd32(c->r[15] + 0) < 6; wr32(c->r[15] + 0, rd32(c->r[15] + 0) + 1)) {
        c->r[3] = rd32(k0::STORY_ACTORS + 4 * rd32(c->r[15] + 0));
        if (c->r[3] == 0 || rd8(c->r[3] + act::PAD) == c->r[14]) continue;
        GCALL_ARGS(c, k0::F_06007E34, 0x06063070u, rd32(c->r[15] + 0));
        if ((c->r[0] & BUTTON) == 0) continue;
        if (rd8(k0::STORY_PAUSE) == 0) GCALL_ARGS(c, k0::F_060086D4, 0x06063084u, 4, 4);
        wr8(k0::STORY_PAUSE, rd8(k0::STORY_PAUSE) ^ (1u << rd32(c->r[15] + 0)));
        if (rd8(k0::STORY_PAUSE) == 0) GCALL_ARGS(c, k0::F_060086D4, 0x0606309Au, 7, 7);
    }

markers:
    GCALL(c, tvs::F_060636E0, 0x060630B0u);
    c->r[15] += FRAME;
    pop_saves(c, tvs::SAVES_06062528);
    RTS(c);
}

}  // namespace

// 06062528: one frame of the match flow, R4 = the match record.
SH2_ENTRY void tvs_06062528(sh2_ctx *c) {
    match_flow(c, E_HEAD);
}
// The held-buttons call of the demonstration (R3 = the service, R4 = 12) and the emblem's call (R2).
SH2_ENTRY void tvs_06062568(sh2_ctx *c) {
    match_flow(c, E_2568);
}
SH2_ENTRY void tvs_06062588(sh2_ctx *c) {
    match_flow(c, E_2588);
}
// The new match (R3 = 1), and its call of the framing snap (R3 = its address, R4 = the record).
SH2_ENTRY void tvs_060625A4(sh2_ctx *c) {
    match_flow(c, E_25A4);
}
SH2_ENTRY void tvs_060625CC(sh2_ctx *c) {
    match_flow(c, E_25CC);
}
// The points loop's body (R4 = the slot's fighter, R5 = 4 x the slot, frame +0 the slot) and its step.
SH2_ENTRY void tvs_060626F0(sh2_ctx *c) {
    match_flow(c, E_26F0);
}
SH2_ENTRY void tvs_060627D0(sh2_ctx *c) {
    match_flow(c, E_27D0);
}
// The banner's fill after the record's initialisation, its last field (R0 = 74, R1 = 112) with states
// 1 to 4, states 5 to 9 (R0 = the state, T = state 5) and the end of state 7 (R3 = 8, R4 = 176,
// R0 = 21); R4 = 384, R5 = 181, R6 = 24, R7 = 182 from the fill on.
SH2_ENTRY void tvs_060627F0(sh2_ctx *c) {
    match_flow(c, E_27F0);
}
SH2_ENTRY void tvs_0606285C(sh2_ctx *c) {
    match_flow(c, E_285C);
}
SH2_ENTRY void tvs_06062876(sh2_ctx *c) {
    match_flow(c, E_2876);
}
SH2_ENTRY void tvs_06062970(sh2_ctx *c) {
    match_flow(c, E_2970);
}
// The end of the overtime placing (R2 = the time left's address, R3 = 1800).
SH2_ENTRY void tvs_06062AE8(sh2_ctx *c) {
    match_flow(c, E_2AE8);
}
// Time over's standing test from slot 1 on, the total of one side (R7 = its first slot, R11 = 4 x R7)
// and the music's fade step (R4 = the countdown).
SH2_ENTRY void tvs_06062BC4(sh2_ctx *c) {
    match_flow(c, E_2BC4);
}
SH2_ENTRY void tvs_06062D58(sh2_ctx *c) {
    match_flow(c, E_2D58);
}
SH2_ENTRY void tvs_06062F68(sh2_ctx *c) {
    match_flow(c, E_2F68);
}

#undef SLOT_STEP
#undef SLOT_STEPS
