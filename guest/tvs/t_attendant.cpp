// The attendant object of fighter kind 57: its task handler 060AB170, run once per frame by the kernel's
// task loop with R4 = the attendant. It does what VS.BIN's companion handler does (set-up on the first
// unpaused frame, the scale factors, the burst when the owner shows action 114, the damage passed on to
// the owner, the reactions, the hit shake, the animation, the sparkle every eighth frame, the motion
// modes 0..5, the frame's flip and displacement, the boxes, the placement and the widened screen-edge
// test), laid out in TVS.BIN's own order: the set-up is a branch of the state dispatch, each motion mode
// has a call of its own, the placement is a call through R3 shared by every frame that draws, so its
// points inside the routine and its return points are its own.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_reloc *const M = &tvs_reloc;
const sh2_saves &S = tvs::SAVES_060AB170;  // R14..R9, PR, MACL; then a scratch word (4 bytes)

// The forms 252..255: the sparkle's and the burst pieces' graphics words.
constexpr uint16_t SPARKLE_WORD[4] = {0x18A0, 0x1850, 0x1870, 0x1890};
constexpr uint16_t BURST_WORD[4] = {0x1840, 0x1850, 0x1870, 0x1890};

// Motion modes 0..5 and the return point of each mode's call.
constexpr uint32_t MODE[6] = {tvs::F_060AA0CC, tvs::F_060AA29A, tvs::F_060AA6C2,
                              tvs::F_060AAA40, tvs::F_060AAD94, tvs::F_060AB0F4};
constexpr uint32_t MODE_RET[6] = {0x060AB5A8u, 0x060AB5B2u, 0x060AB5BAu,
                                  0x060AB5C2u, 0x060AB5CAu, 0x060AB5DCu};

// Every exit: the scratch word released, MACL, PR and R9..R14 restored.
void unwind(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, S);
}

enum class at { head, frame, setup, body, burst, reaction, place };

// The handler from point `e`. R14 = the attendant, R13 = 256 (the scale divisor; the effect request
// record from the body's second step on), R12 = 0, R11 = 1, R10 = -1, R9 = 9999.
void attendant(sh2_ctx *c, at e) {
    uint32_t a, q, r;
    switch (e) {
    case at::head: push(c, c->r[14]); [[fallthrough]];
    case at::frame: break;
    case at::setup: goto setup;
    case at::body: goto body;
    case at::burst: goto burst_rest;
    case at::reaction: c->r[4] = c->r[14]; goto reaction2;
    case at::place: goto place;
    }
    c->r[14] = c->r[4];
    push_saves(c, S, 1);
    c->r[15] -= 4;
    c->r[11] = 1;
    c->r[10] = 0xFFFFFFFFu;
    c->r[9] = 9999;
    c->r[13] = 256;
    c->r[12] = 0;
    a = c->r[14];
    switch (rd16(a + obj::STATE)) {
    case 0: goto setup;
    case 1: wr8(a + obj::SAVED_SIDE, rd8(a + obj::SIDE)); goto scale;
    case 2:
        wr16(a + obj::STATE, 3);
        unwind(c);
        RTS(c);
        return;
    case 3:
        wr16(a + obj::PATTERN, c->r[12]);
        c->r[4] = a + obj::DRAW;
        GCALL(c, k0::F_0600F0A8, 0x060AB6F4u);
        c->r[4] = c->r[14];
        unwind(c);
        GJUMP(c, k0::F_060093FA);
        return;
    default:
        unwind(c);
        RTS(c);
        return;
    }

setup:
    a = c->r[14];
    if (rd8(k0::STORY_PAUSE) != 0) {
        unwind(c);
        RTS(c);
        return;
    }
    wr32(a + obj::FLOOR, c->r[12]);
    wr8(a + obj::SIDE, rd8(a + obj::SAVED_SIDE));
    wr16(a + obj::BASE_COLOUR, rd16(a + obj::COLOUR));
    c->r[4] = a + obj::DRAW;
    GCALL(c, k0::F_06005C04, 0x060AB1F4u);
    a = c->r[14];
    {
        const uint32_t g = bss(M, vs::COMPANION_GRAPHICS);
        wr16(a + obj::DRAW_JOB, c->r[11]);
        wr32(a + obj::PATTERN_TABLE, rd32(g));
        wr16(a + obj::PATTERN, c->r[12]);
        wr32(a + obj::ANIM, rd32(g + 4));
        wr32(a + obj::BOXES, rd32(g + 8));
    }
    wr16(a + obj::FRAME_TIMER, c->r[10]);
    wr8(a + obj::FRAME_LEN, 8);
    wr8(a + obj::FRAME, c->r[12]);
    wr8(a + obj::ANIM_END, c->r[12]);
    wr8(a + obj::NUDGE_X, c->r[12]);
    wr8(a + obj::NUDGE_Y, c->r[12]);
    wr16(a + obj::STRETCH_X, c->r[13]);
    wr16(a + obj::STRETCH_Y, c->r[13]);
    wr8(a + obj::CONTACTS, c->r[12]);
    wr8(a + obj::BOX_MASK, 0xFF);
    c->r[4] = a;
    GCALL(c, img(M, vs::F_0607056C), 0x060AB23Eu);
    a = c->r[14];
    wr16(a + act::POINTS, c->r[9]);
    wr16(a + act::POINTS_MAX, c->r[9]);
    wr16(a + act::GAUGE, c->r[9]);
    wr16(a + act::GAUGE_MAX, c->r[9]);
    wr16(a + act::RESPONSE, rd32(rd32(a + obj::PARAMS) + 60));
    wr16(a + obj::STATE, rd16(a + obj::STATE) + 1u);
    wr8(a + obj::SAVED_SIDE, rd8(a + obj::SIDE));

scale:
    // The scaled size factors: the signed 16-bit products divided by 256.
    a = c->r[14];
    c->macl = (uint32_t)((int32_t)rds16(a + obj::STRETCH_X) * (int32_t)rds16(a + obj::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[13];
    GCALL(c, k0::F_0601B6A0, 0x060AB27Au);
    a = c->r[14];
    wr16(a + obj::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(a + obj::STRETCH_Y) * (int32_t)rds16(a + obj::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[13];
    GCALL(c, k0::F_0601B6A0, 0x060AB292u);

body:
    a = c->r[14];
    wr16(a + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) != 0) goto draw;
    wr16(a + act::STUN_MAX, c->r[9]);
    wr16(a + act::STUN, c->r[9]);
    c->r[13] = bss(M, vs::SPAWN_REQUEST);
    // The burst: the owner shows action 114 and the kernel's mode byte is not 2.
    if (rd8(rd32(a + obj::PARENT) + act::ACTION) == 114 && rds8(k0::GAME_TYPE) != 2) {
        c->r[4] = 68;
        GCALL(c, k0::F_060082B4, 0x060AB2C8u);
        a = c->r[14];
        q = c->r[13];
        wr32(q + 4, rd32(a + obj::X));
        wr32(q + 8, rd32(a + obj::HEIGHT));
        wr32(q + 12, rd32(a + obj::DEPTH));
        r = rd8(a + act::ACTION) - 252u;
        if (r < 4) wr16(q + 50, BURST_WORD[r]);
        c->r[3] = rd16(a + obj::SCALE) << 1;
        c->r[0] = 42;
        c->r[4] = c->r[13];
        goto burst_rest;
    }
    // Damage taken since the last frame is taken from the owner too; the attendant keeps at least 0.
    {
        const int32_t v = rds16(a + act::POINTS), w = rds16(a + act::POINTS_MAX);
        if (v < w) {
            const uint32_t o = rd32(a + obj::PARENT);
            wr16(o + act::POINTS, rd16(o + act::POINTS) + (uint32_t)(v - w));
            if ((int32_t)rds16(a + act::POINTS) < 0) wr16(a + act::POINTS, c->r[12]);
            wr16(a + act::POINTS_MAX, rd16(a + act::POINTS));
        }
    }
    // A pending reaction: an even byte takes the first routine, then an odd one (read again) the second.
    if (rd8(a + obj::REACTION) != 0) {
        c->r[1] = rd8(a + obj::REACTION);
        c->r[0] = 2;
        GCALL(c, k0::F_0601B7A4, 0x060AB3D6u);
        if (c->r[0] == 0) {
            c->r[4] = c->r[14];
            GCALL(c, tvs::F_060A9F7A, 0x060AB3E0u);
        }
    reaction2:
        c->r[1] = rd8(c->r[14] + obj::REACTION);
        c->r[0] = 2;
        GCALL(c, k0::F_0601B7A4, 0x060AB3ECu);
        if (c->r[0] == 1) {
            c->r[4] = c->r[14];
            GCALL(c, tvs::F_060AA010, 0x060AB3F6u);
        }
    }
    // The hit stop: the sprite swings sideways by the amplitude's halves while the counter runs down.
    a = c->r[14];
    if ((int32_t)rds16(a + act::PAUSE) <= 0) {
        wr8(a + act::KNOCK_TIME, c->r[12]);
    } else {
        const uint32_t t = rd16(a + act::PAUSE) - 1u;
        wr16(a + act::PAUSE, t);
        const uint32_t s = (uint32_t)rds8(a + act::KNOCK_TIME), u = rd8(a + act::KNOCK_TIME);
        wr8(a + obj::NUDGE_X, (t & 1) ? s - (u >> 1) : shar((u != 0 ? 1u : 0u) - u, 1));
    }
    if (rd16(a + act::PAUSE) == 0) {
        c->r[4] = a + obj::ANIM;
        GCALL(c, img(M, vs::F_0606E766), 0x060AB46Cu);
        c->r[1] = (uint32_t)rds16(c->r[14] + act::TICKS);
        c->r[0] = 8;
        GCALL(c, k0::F_0601B7A4, 0x060AB476u);
        if (c->r[0] == 0) {
            // The sparkle at a random spot within 8 units, the x offset kept in the scratch word.
            GCALL(c, k0::F_06012336, 0x060AB480u);
            c->r[4] = c->r[0] & 15;
            GCALL(c, k0::F_0601BBBC, 0x060AB488u);
            wr16(c->r[15], c->r[0] - 8);
            GCALL(c, k0::F_06012336, 0x060AB492u);
            c->r[4] = c->r[0] & 15;
            GCALL(c, k0::F_0601BBBC, 0x060AB49Au);
            a = c->r[14];
            q = c->r[13];
            {
                const int32_t ox = rds16(c->r[15]), oy = (int32_t)(int16_t)(c->r[0] - 8);
                const int32_t s = 2 * (int32_t)rds8(a + obj::FACING) - 1;
                const int32_t sx = (int16_t)(s * ox);
                wr32(q + 4, rd32(a + obj::X) - ((uint32_t)(sx * (int32_t)rds16(a + obj::SCALE_X)) << 8));
                c->macl = (uint32_t)(oy * (int32_t)rds16(a + obj::SCALE_Y));
                wr32(q + 8, rd32(a + obj::HEIGHT) - (c->macl << 8));
            }
            wr32(q + 12, rd32(a + obj::DEPTH));
            wr16(q + 42, rd16(a + obj::SCALE));
            wr8(q + 52, 22);
            wr8(q + 54, c->r[12]);
            r = rd8(a + act::ACTION) - 252u;
            if (r < 4) wr16(q + 50, SPARKLE_WORD[r]);
            wr8(q + 55, rd8(a + obj::FACING));
            wr16(q + 46, rd16(a + obj::DEPTH_BIAS) + 1u);
            c->r[4] = q;
            GCALL(c, img(M, vs::F_060790F4), 0x060AB548u);
        }
        r = rd8(c->r[14] + act::MOTION);
        if (r <= 5) {
            c->r[4] = c->r[14];
            GCALL(c, MODE[r], MODE_RET[r]);
        }
    }
    a = c->r[14];
    if (rd16(a + obj::STATE) == 2) {
        unwind(c);
        RTS(c);
        return;
    }
    c->r[4] = a + obj::ANIM;
    GCALL(c, img(M, vs::F_0606E7D6), 0x060AB5F0u);
    a = c->r[14];
    if (rd8(a + act::FRAME_HIT) != 0 && rd16(a + obj::FRAME_TIMER) == 0 && rd16(a + act::PAUSE) == 0)
        wr32(a + obj::CONTACT, c->r[10]);
    if (rd8(a + obj::FACING) & 1) {
        wr16(a + obj::FRAME_X, 0u - rd16(a + obj::FRAME_X));
        wr8(a + act::FRAME_DX, 0u - rd8(a + act::FRAME_DX));
    }
    if (rd16(a + obj::FRAME_TIMER) == 0 && rd16(a + act::PAUSE) == 0) {
        wr32(a + obj::X, rd32(a + obj::X) + ((uint32_t)rds8(a + act::FRAME_DX) << 16));
        wr32(a + obj::HEIGHT, rd32(a + obj::HEIGHT) + ((uint32_t)rds8(a + act::FRAME_DY) << 16));
    }
    wr8(a + obj::REACTION, c->r[12]);
    wr16(a + act::TICKS, (rd16(a + act::TICKS) + 1u) & 0x7FFFu);
    c->r[4] = a;
    c->r[5] = a + obj::POS;
    c->r[6] = a + obj::ANIM;
    c->r[7] = a + obj::BOXES;
    GCALL(c, img(M, vs::F_0606E87A), 0x060AB672u);

draw:
    a = c->r[14];
    wr16(a + obj::FLIP, ((rd8(a + obj::FACING) ^ rd8(a + obj::FRAME_FLIP)) & 0xFFu) << 4);
    wr16(a + obj::PATTERN, rd8(a + obj::BOX_PATTERN));
    wr16(a + obj::DRAW_WORD, rd16(a + obj::COLOUR));
    c->r[3] = img(M, vs::F_0606E3B4);

place:
    a = c->r[14];
    c->r[4] = a + obj::DRAW;
    c->r[5] = a + obj::POS;
    c->r[6] = a + obj::ANIM;
    GCALL(c, c->r[3], 0x060AB6A6u);
    {
        const int32_t x = rds16(c->r[14] + obj::SCREEN_X), y = rds16(c->r[14] + obj::SCREEN_Y),
                      w = sh2_wide_x;
        if (-128 - w < x && x < 448 + w && -64 < y && y < 480) {
            c->r[4] = c->r[14] + obj::DRAW;
            unwind(c);
            GJUMP(c, k0::F_0600F0A8);
            return;
        }
    }
    unwind(c);
    RTS(c);
    return;

burst_rest:
    // R0 = 42, R3 = twice the scale word, R13 = R4 = the request record.
    a = c->r[14];
    wr16(c->r[13] + c->r[0], c->r[3]);
    wr8(c->r[13] + 55, rd8(a + obj::FACING));
    wr16(c->r[13] + 46, rd16(a + obj::DEPTH_BIAS));
    GCALL(c, img(M, vs::F_060794E4), 0x060AB384u);
    c->r[4] = c->r[13];
    GCALL(c, img(M, vs::F_060794E4), 0x060AB38Au);
    c->r[4] = c->r[13];
    GCALL(c, img(M, vs::F_060794E4), 0x060AB390u);
    c->r[4] = c->r[13];
    GCALL(c, img(M, vs::F_060794E4), 0x060AB396u);
    wr16(c->r[14] + obj::STATE, 2);
    unwind(c);
    RTS(c);
}

}  // namespace

SH2_ENTRY void tvs_060AB170(sh2_ctx *c) {
    attendant(c, at::head);
}
SH2_ENTRY void tvs_060AB172(sh2_ctx *c) {
    attendant(c, at::frame);
}
SH2_ENTRY void tvs_060AB1CC(sh2_ctx *c) {
    attendant(c, at::setup);
}
SH2_ENTRY void tvs_060AB292(sh2_ctx *c) {
    attendant(c, at::body);
}
SH2_ENTRY void tvs_060AB36C(sh2_ctx *c) {
    attendant(c, at::burst);
}
SH2_ENTRY void tvs_060AB3DE(sh2_ctx *c) {
    attendant(c, at::reaction);
}
SH2_ENTRY void tvs_060AB6A2(sh2_ctx *c) {
    attendant(c, at::place);
}
