// The type-57 companion object: a 320-byte task run whose handler sets the record up, runs the
// per-frame core (sizes, freeze, the burst when the owner falls, the damage hand-over, the hit
// reactions, the hit shake, the animation and the sparkle), the routine of its companion mode, the
// frame tail (the decoded frame's flip, contact and displacement) and the draw tail (boxes, display
// words, placement and the widened on-screen test), and frees the run two frames after the burst.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_060AAD98;  // R14..R9, PR, MACL; then one scratch long

// The companion slots 252..255: the burst pieces' and the sparkle's colour words.
constexpr uint16_t BURST_COLOUR[4] = {0x1840, 0x1850, 0x1870, 0x1890};
constexpr uint16_t SPARKLE_COLOUR[4] = {0x18A0, 0x1850, 0x1870, 0x1890};

// The mode routines of modes 1..5 and their return points (mode 0 is the call through R3 at 060AB1CC).
constexpr uint32_t MODES[5] = {vs::F_060A9EC2, vs::F_060AA2EA, vs::F_060AA668, vs::F_060AA9BC,
                               vs::F_060AAD1C};
constexpr uint32_t MODE_RET[5] = {0x060AB19Au, 0x060AB1A4u, 0x060AB1AEu, 0x060AB1B8u, 0x060AB1C2u};

// The frame dropped and the saves restored, as every exit does.
void unwind(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, S);
}

}  // namespace

// 060AAD98 (canonical): the companion's task handler, R4 = its first record. R14 = the companion and
// R13 = 256, R12 = 0, R11 = 1, R10 = -1, R9 = 9999 throughout. 060AAD9C is the frame's push with R14
// pushed and set; 060AAE9C the core with MACL = +170 * +164 and R3 = the kernel's divide; 060AB172 the
// mode dispatch (R0 = 263), 060AB1CC mode 0's call through R3; 060AB292 the draw tail with R5 = the
// companion, R6 / R7 its animation and box blocks; 060AB31E the release by a jump to R2 (the free).
SH2_BODY(eng_060AAD98, vs::F_060AAD98, vs::F_060AAD9C, vs::F_060AAE9C, vs::F_060AB172, vs::F_060AB1CC,
         vs::F_060AB292, vs::F_060AB31E)
void eng_060AAD98(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t a, r;
    if (entry == vs::F_060AAE9C) goto core;
    if (entry == vs::F_060AB172) goto dispatch;
    if (entry == vs::F_060AB1CC) goto mode0;
    if (entry == vs::F_060AB292) goto draw;
    if (entry == vs::F_060AB31E) goto release;
    if (entry == vs::F_060AAD98) {
        push(c, c->r[14]);
        c->r[14] = c->r[4];
    }
    push_saves(c, S, 1);
    c->r[15] -= 4;
    c->r[13] = 256;
    c->r[12] = 0;
    c->r[11] = 1;
    c->r[10] = 0xFFFFFFFFu;
    c->r[9] = 9999;
    a = c->r[14];
    switch (rd16(a + obj::STATE)) {
    case 0: {
        if (rd8(k0::STORY_PAUSE) != 0) {
            unwind(c);
            RTS(c);
        }
        wr32(a + obj::FLOOR, c->r[12]);
        wr8(a + obj::SIDE, rd8(a + obj::SAVED_SIDE));
        wr16(a + obj::BASE_COLOUR, rd16(a + obj::COLOUR));
        c->r[4] = a + obj::DRAW;
        GCALL(c, k0::F_06005C04, img(m, 0x060AADE0u));
        a = c->r[14];
        const uint32_t g = bss(m, vs::COMPANION_GRAPHICS);
        wr16(a + obj::DRAW_JOB, c->r[11]);
        wr32(a + obj::PATTERN_TABLE, rd32(g));
        wr16(a + obj::PATTERN, c->r[12]);
        wr32(a + obj::ANIM, rd32(g + 4));
        wr32(a + obj::BOXES, rd32(g + 8));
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
        GCALL(c, img(m, vs::F_0607056C), img(m, 0x060AAE2Au));
        a = c->r[14];
        wr16(a + act::POINTS, c->r[9]);
        wr16(a + act::POINTS_MAX, c->r[9]);
        wr16(a + act::GAUGE, c->r[9]);
        wr16(a + act::GAUGE_MAX, c->r[9]);
        wr16(a + act::RESPONSE, rd32(rd32(a + obj::PARAMS) + 60));
        wr16(a + obj::STATE, c->r[11]);
    }
        [[fallthrough]];
    case 1:
        wr8(a + obj::SAVED_SIDE, rd8(a + obj::SIDE));
        c->macl = (uint32_t)((int32_t)rds16(a + obj::STRETCH_X) * (int32_t)rds16(a + obj::SCALE));
        c->r[3] = k0::F_0601B6A0;
        goto core;
    case 2:
        wr16(a + obj::STATE, 3);
        unwind(c);
        RTS(c);
    case 3:
        wr16(a + obj::PATTERN, c->r[12]);
        c->r[4] = a + obj::DRAW;
        GCALL(c, k0::F_0600F0A8, img(m, 0x060AAE7Au));
        c->r[2] = k0::F_060093FA;
        goto release;
    default: unwind(c); RTS(c);
    }

core:
    c->r[1] = c->macl;
    c->r[0] = c->r[13];
    GCALL(c, c->r[3], img(m, 0x060AAEA2u));
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_Y) * (int32_t)rds16(c->r[14] + obj::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[13];
    GCALL(c, k0::F_0601B6A0, img(m, 0x060AAEB6u));
    a = c->r[14];
    wr16(a + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) != 0) goto place;
    wr16(a + act::STUN_MAX, c->r[9]);
    wr16(a + act::STUN, c->r[9]);
    // The burst: the owner has fallen (action 114) and the kernel mode byte is not 2.
    if (rd8(rd32(a + obj::PARENT) + act::ACTION) == 114 && rd8(k0::GAME_TYPE) != 2) {
        c->r[4] = 0x44;
        GCALL(c, k0::F_060082B4, img(m, 0x060AAEF0u));
        a = c->r[14];
        const uint32_t q = bss(m, vs::SPAWN_REQUEST);
        wr32(q + 4, rd32(a + obj::X));
        wr32(q + 8, rd32(a + obj::HEIGHT));
        wr32(q + 12, rd32(a + obj::DEPTH));
        r = rd8(a + act::ACTION) - 252u;
        if (r < 4) wr16(q + 50, BURST_COLOUR[r]);
        wr16(q + 42, rd16(a + obj::SCALE) << 1);
        wr8(q + 55, rd8(a + obj::FACING));
        wr16(q + 46, rd16(a + obj::DEPTH_BIAS));
        c->r[4] = q;
        GCALL(c, img(m, vs::F_060794E4), img(m, 0x060AAF3Au));
        c->r[4] = bss(m, vs::SPAWN_REQUEST);
        GCALL(c, img(m, vs::F_060794E4), img(m, 0x060AAF40u));
        c->r[4] = bss(m, vs::SPAWN_REQUEST);
        GCALL(c, img(m, vs::F_060794E4), img(m, 0x060AAF46u));
        c->r[4] = bss(m, vs::SPAWN_REQUEST);
        GCALL(c, img(m, vs::F_060794E4), img(m, 0x060AAF4Cu));
        wr16(c->r[14] + obj::STATE, 2);
        unwind(c);
        RTS(c);
    }
    // Damage taken since the last frame is taken from the owner too; the companion keeps at least 0.
    {
        const int32_t v = rds16(a + act::POINTS), w = rds16(a + act::POINTS_MAX);
        if (v < w) {
            const uint32_t o = rd32(a + obj::PARENT);
            wr16(o + act::POINTS, rd16(o + act::POINTS) + (uint32_t)(v - w));
            if ((int32_t)rds16(a + act::POINTS) < 0) wr16(a + act::POINTS, c->r[12]);
            wr16(a + act::POINTS_MAX, rd16(a + act::POINTS));
        }
    }
    // A pending reaction: even codes take the first routine, odd ones (read again) the second.
    if (rd8(a + obj::REACTION) != 0) {
        c->r[1] = rd8(a + obj::REACTION);
        c->r[0] = 2;
        GCALL(c, k0::F_0601B7A4, img(m, 0x060AAF8Eu));
        if (c->r[0] == 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_060A9BA2), img(m, 0x060AAF9Au));
        }
        c->r[1] = rd8(c->r[14] + obj::REACTION);
        c->r[0] = 2;
        GCALL(c, k0::F_0601B7A4, img(m, 0x060AAFA8u));
        if (c->r[0] == 1) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_060A9C38), img(m, 0x060AAFB4u));
        }
        a = c->r[14];
    }
    // The hit shake: the display x offset swings by the amplitude's halves, larger half on odd counts.
    if ((int32_t)rds16(a + act::PAUSE) > 0) {
        const uint32_t t = rd16(a + act::PAUSE) - 1u;
        wr16(a + act::PAUSE, t);
        const uint32_t amp = rd8(a + act::KNOCK_TIME);
        wr8(a + obj::NUDGE_X, (t & 1) ? amp - (amp >> 1) : 0u - (amp >> 1));
    } else {
        wr8(a + act::KNOCK_TIME, c->r[12]);
    }
    if (rd16(a + act::PAUSE) != 0) {
        if (rd16(a + obj::STATE) == 2) goto end;
        goto tail;
    }
    c->r[4] = a + obj::ANIM;
    GCALL(c, img(m, vs::F_0606E766), img(m, 0x060AB02Au));
    // Every eighth frame a sparkle within 8 units of the centre.
    c->r[1] = (uint32_t)rds16(c->r[14] + act::TICKS);
    c->r[0] = 8;
    GCALL(c, k0::F_0601B7A4, img(m, 0x060AB036u));
    if (c->r[0] == 0) {
        GCALL(c, k0::F_06012336, img(m, 0x060AB03Eu));
        c->r[4] = c->r[0] & 15;
        GCALL(c, k0::F_0601BBBC, img(m, 0x060AB046u));
        wr32(c->r[15], c->r[0] - 8);
        GCALL(c, k0::F_06012336, img(m, 0x060AB050u));
        c->r[4] = c->r[0] & 15;
        GCALL(c, k0::F_0601BBBC, img(m, 0x060AB058u));
        a = c->r[14];
        {
            const uint32_t dx = rd32(c->r[15]), dy = c->r[0] - 8;
            const uint32_t s = 2 * (uint32_t)rds8(a + obj::FACING) - 1;
            const uint32_t q = bss(m, vs::SPAWN_REQUEST);
            wr32(q + 4, rd32(a + obj::X) - ((dx * s * (uint32_t)rds16(a + obj::SCALE_X)) << 8));
            wr32(q + 8, rd32(a + obj::HEIGHT) - ((dy * (uint32_t)rds16(a + obj::SCALE_Y)) << 8));
            wr32(q + 12, rd32(a + obj::DEPTH));
            wr16(q + 42, rd16(a + obj::SCALE));
            wr8(q + 52, 22);
            wr8(q + 54, c->r[12]);
            r = rd8(a + act::ACTION) - 252u;
            if (r < 4) wr16(q + 50, SPARKLE_COLOUR[r]);
            wr8(q + 55, rd8(a + obj::FACING));
            wr16(q + 46, rd16(a + obj::DEPTH_BIAS) + 1u);
            c->r[4] = q;
        }
        GCALL(c, img(m, vs::F_060790F4), img(m, 0x060AB10Eu));
    }
    c->r[0] = act::MOTION;

dispatch:
    r = rd8(c->r[14] + c->r[0]);
    if (r == 0) {
        c->r[3] = img(m, vs::F_060A9CF4);
        goto mode0;
    }
    if (r <= 5) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, MODES[r - 1]), img(m, MODE_RET[r - 1]));
    }
    goto tail;
mode0:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x060AB1D0u));

tail:
    a = c->r[14];
    if (rd16(a + obj::STATE) == 2) goto end;
    c->r[4] = a + obj::ANIM;
    GCALL(c, img(m, vs::F_0606E7D6), img(m, 0x060AB1DAu));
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
    c->r[5] = a;
    c->r[6] = a + obj::ANIM;
    c->r[7] = a + obj::BOXES;

draw:
    c->r[4] = c->r[14];
    c->r[5] += obj::POS;
    GCALL(c, img(m, vs::F_0606E87A), img(m, 0x060AB2A0u));

place:
    a = c->r[14];
    wr16(a + obj::FLIP, ((rds8(a + obj::FACING) ^ rd8(a + obj::FRAME_FLIP)) & 0xFFu) << 4);
    wr16(a + obj::PATTERN, rd8(a + obj::BOX_PATTERN));
    wr16(a + obj::DRAW_WORD, rd16(a + obj::COLOUR));
    c->r[4] = a + obj::DRAW;
    c->r[5] = a + obj::POS;
    c->r[6] = a + obj::ANIM;
    GCALL(c, img(m, vs::F_0606E3B4), img(m, 0x060AB2DAu));
    {
        const int32_t x = rds16(c->r[14] + obj::SCREEN_X), y = rds16(c->r[14] + obj::SCREEN_Y),
                      w = sh2_wide_x;
        if (-128 - w < x && x < 448 + w && -64 < y && y < 480) {
            c->r[4] = c->r[14] + obj::DRAW;
            unwind(c);
            GJUMP(c, k0::F_0600F0A8);
        }
    }
end:
    unwind(c);
    RTS(c);

release:
    c->r[4] = c->r[14];
    unwind(c);
    GJUMP(c, c->r[2]);
}
