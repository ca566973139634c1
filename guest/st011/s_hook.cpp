// The stage's per-frame hook, called by GAME.BIN's system task with R4 = its record: the two-colour
// blink, the hook state (0 the first frame, 1 playing, 4 the enemy phase over, 5 a scene running), the
// playing state's checks (cast role 1, the players leaving at the right edge, the enemy-slot refill,
// the wave timer, the palette tint, the effect rows, the launched objects, the end of the waves, the
// enemy spawn) and the event phase block that runs one step of the scripted scene the scene byte names.
// The whole hook runs in one frame: R14 pushed first, R13 to R8, PR, MACL, then 24 bytes of locals:
// [R15] the spawn value (or the role-1 cast step's result in the opening scene), [R15+4] the players in
// play, [R15+8] the tint level and the colour-shift block after it. R8 = the spawn request, R9 = the
// actor table, R10 = the base colour table (the role-4 variable in the event block), R11 = the role-1
// variable, R12 the role-3 variable in the event block, R13 = 0, R14 = the record.
#include "guest/common/idioms.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st011/st011.h"
#include "runtime/sh2_unit.h"

void st011_0609956C(sh2_ctx *c);
void st011_06099594(sh2_ctx *c);
void st011_06099670(sh2_ctx *c);
void st011_06099770(sh2_ctx *c);
void st011_060997F2(sh2_ctx *c);
void st011_06099866(sh2_ctx *c);
void st011_0609996C(sh2_ctx *c);
void st011_06099AF0(sh2_ctx *c);
void st011_06099B48(sh2_ctx *c);

namespace {

constexpr uint32_t LOCALS = 24;
constexpr uint32_t FRAME_END = 9000;  // the playing state's last frame of enemy spawns

// Record fields.
constexpr uint32_t STATE = 10, STEP = 11, CUES = 12, WAVES = 44, REFILL = 48, TIMER = 52, TARGET_X = 56,
                   HALF_WIDTH = 76, PARAMS = 80;

void epilogue(sh2_ctx *c) {
    c->r[15] += LOCALS;
    pop_saves(c, st011::SAVES_060994FE);
    RTS(c);
}

// One cast step: the slot in the role variable `var`, role `role`.
#define CAST_STEP(c, var, role, ret)                                                                         \
    do {                                                                                                     \
        (c)->r[4] = rd32(var);                                                                               \
        (c)->r[5] = (c)->r[14];                                                                              \
        (c)->r[6] = (role);                                                                                  \
        GCALL((c), st011::F_0609A3CA, (ret));                                                                \
    } while (0)
// The cast steps of roles 1 to 5; the k-th call returns to ret + 12 k.
#define CAST_ALL(c, ret)                                                                                     \
    do {                                                                                                     \
        CAST_STEP(c, (c)->r[11], 1, (ret));                                                                  \
        CAST_STEP(c, (c)->r[11] + 4, 2, (ret) + 12);                                                         \
        CAST_STEP(c, (c)->r[12], 3, (ret) + 24);                                                             \
        CAST_STEP(c, (c)->r[10], 4, (ret) + 36);                                                             \
        CAST_STEP(c, (c)->r[10] + 4, 5, (ret) + 48);                                                         \
    } while (0)

// The variable of cast role 1 to 5 in the event block: R11, R11 + 4, R12, R10, R10 + 4.
uint32_t role_var(sh2_ctx *c, int role) {
    return role <= 2   ? c->r[11] + 4 * (uint32_t)(role - 1)
           : role == 3 ? c->r[12]
                       : c->r[10] + 4 * (uint32_t)(role - 4);
}

// Scene 3, the players have left: the cast turns toward the camera, speaks and walks out; then the
// area ends.
void scene3(sh2_ctx *c) {
    CAST_ALL(c, 0x06099C0Eu);
    switch (rds8(c->r[14] + STEP)) {
    case 0:
        GCALL(c, game::F_060624B0, 0x06099C5Au);
        if (c->r[0] != 0) break;
        wr32(c->r[14] + PARAMS + 8, rd32(game::CAMERA_X));
        wr32(c->r[14] + PARAMS + 4, rd32(game::CAMERA_X));
        wr8(c->r[14] + CUES + 2, 2);
        wr8(c->r[14] + CUES + 1, 2);
        wr8(c->r[14] + STEP, 1);
        break;
    case 1:
        GCALL(c, game::F_060624B0, 0x06099C86u);
        if (c->r[0] != 0) break;
        wr8(c->r[14] + CUES + 2, 0x12);
        wr8(c->r[14] + CUES + 1, 0x12);
        wr8(c->r[14] + STEP, 2);
        break;
    case 2:
        GCALL(c, game::F_06064C34, 0x06099CA4u);
        if ((c->r[0] & 0xFFFFu) != 0) break;
        wr8(c->r[14] + CUES + 3, 0x10);
        wr8(c->r[14] + CUES + 2, 0x10);
        wr8(c->r[14] + CUES + 1, 0x10);
        wr32(c->r[14] + TIMER, 0x30);
        wr8(c->r[14] + STEP, 3);
        break;
    case 3:
        wr32(c->r[14] + TIMER, rd32(c->r[14] + TIMER) - 1);
        if (rd32(c->r[14] + TIMER) != 0) break;
        wr8(k0::STORY_END, 0xFF);
        wr8(c->r[14] + STEP, 4);
        break;
    default: break;
    }
    epilogue(c);
}

// Scene 2, the waves are over: two lines, the cast leaves to the right under a two-stage colour rise,
// then the area ends.
void scene2(sh2_ctx *c) {
    CAST_ALL(c, 0x06099CE2u);
    switch (rds8(c->r[14] + STEP)) {
    case 0:
        GCALL(c, game::F_060624B0, 0x06099D2Au);
        if (c->r[0] != 0) break;
        wr32(c->r[14] + HALF_WIDTH, c->r[13]);
        GCALL(c, game::F_06064C34, 0x06099D3Au);
        if ((c->r[0] & 0xFFFFu) != 0) break;
        wr8(c->r[14] + CUES + 2, 0x13);
        wr8(c->r[14] + CUES + 1, 0x13);
        wr8(c->r[14] + STEP, 1);
        break;
    case 1:
        GCALL(c, game::F_06064C34, 0x06099D6Au);
        if ((c->r[0] & 0xFFFFu) != 0) break;
        for (int r = 1; r <= 5; ++r) wr32(c->r[14] + PARAMS + 4 * rd32(role_var(c, r)), 0);
        for (int r = 1; r <= 5; ++r) wr8(c->r[14] + CUES + rd32(role_var(c, r)), 0x0F);
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
        GCALL_ARGS(c, game::F_06063760, 0x06099DC2u, 0x64u, 0x64u, 0x82u);
        GCALL_ARGS(c, game::F_06063796, 0x06099DD4u, 0u, 0x3Cu, k0::COLOUR_OFFSET_A,
                   k0::COLOUR_OFFSET_TARGET);
        GCALL_ARGS(c, game::F_060635E0, 0x06099DE2u, 0u, k0::COLOUR_OFFSET_BASE, k0::COLOUR_OFFSET_BASE);
        wr8(c->r[14] + STEP, 2);
        break;
    case 2:
        if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) break;
        GCALL_ARGS(c, game::F_06063760, 0x06099E16u, 0xC8u, 0xC8u, 0xE6u);
        GCALL_ARGS(c, game::F_06063796, 0x06099E28u, 0u, 0x0Fu, k0::COLOUR_OFFSET_A,
                   k0::COLOUR_OFFSET_TARGET);
        wr8(c->r[14] + STEP, 3);
        break;
    case 3:
        if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) break;
        GCALL_ARGS(c, game::F_06062452, 0x06099E4Au, 0x00040000u);
        wr8(k0::STORY_END, 0xFF);
        wr8(c->r[14] + STEP, 4);
        break;
    default: break;
    }
    epilogue(c);
}

// The event phase block: one step of the running scene (the opening scene goes on in 06099EC8).
void event_phase(sh2_ctx *c) {
    c->r[10] = game::FIXED_SLOTS + 12;
    c->r[12] = game::FIXED_SLOTS + 8;
    const int32_t scene = (int32_t)rds8(k0::STORY_EVENT);
    if (scene == 3) {
        scene3(c);
        return;
    }
    if (scene == 2) {
        scene2(c);
        return;
    }
    if (scene == 1) {
        CAST_STEP(c, c->r[11], 1, 0x06099EA6u);
        wr32(c->r[15], c->r[0]);
        CAST_STEP(c, c->r[11] + 4, 2, 0x06099EB4u);
        GJUMP(c, st011::F_06099EC8);
    }
    epilogue(c);
}

void launch_and_end(sh2_ctx *c);

// The rest of the playing state from the end of the frame counter on: the next effect of the row when
// one is requested, then the launched object, frame 9000 and the end of the waves, the requested enemy.
void wave_section(sh2_ctx *c) {
    c->r[12] = game::SPAWN_REQUEST;
    if (rd32(c->r[14] + WAVES) & 0x80u) {
        wr32(c->r[14] + WAVES, rd32(c->r[14] + WAVES) & 0x7Fu);
        const uint32_t v = rd32(c->r[14] + WAVES);
        wr32(c->r[12] + 4, 0x01C00000u + v * 0x00500000u);
        wr32(c->r[12] + 8, 0);
        wr32(c->r[12] + 12, 0xFFD80000u);
        for (uint32_t o = 16; o <= 36; o += 4) wr32(c->r[12] + o, 0);
        wr16(c->r[12] + 42, 0x20);
        wr16(c->r[12] + 46, 0);
        wr16(c->r[12] + 50, 0x1840);
        wr8(c->r[12] + 52, 14);
        wr8(c->r[12] + 54, 30);
        wr8(c->r[12] + 55, 0);
        c->r[4] = c->r[12];
        GCALL(c, game::F_060780CA, 0x06099956u);
        if (c->r[0] != 0) {
            c->r[4] = c->r[0];
            wr16(c->r[4] + 180, rd32(c->r[14] + WAVES));
            c->r[0] = 180;
            c->r[3] = 1;
            st011_0609996C(c);
            return;
        }
    }
    launch_and_end(c);
}

void launch_and_end(sh2_ctx *c) {
    uint32_t r = 0;
    if (rd32(c->r[15]) != 0) {
        // The launched object: three lanes, random speeds.
        GCALL_ARGS(c, game::F_06063504, 0x06099984u, 24u);
        r = c->r[0];
        GREMAINDER(c, r, 3u, 0x0609998Eu);
        wr32(c->r[12] + 4, (r + 224 * c->r[0] + 496) << 16);
        GCALL_ARGS(c, game::F_06063504, 0x060999A2u, 24u);
        wr32(c->r[12] + 8, (c->r[0] - 96) << 16);
        wr32(c->r[12] + 12, 0x012B0000u);
        GCALL_ARGS(c, game::F_06063504, 0x060999B8u, 0x8000u);
        wr32(c->r[12] + 16, c->r[0] - 0x4000u);
        wr32(c->r[12] + 20, 0xFFFE0000u);
        GCALL_ARGS(c, game::F_06063504, 0x060999CCu, 0x8000u);
        wr32(c->r[12] + 24, c->r[0] - 0x10000u);
        GCALL_ARGS(c, k0::F_060094F4, 0x060999D6u, 0x140u);
        GCALL_ARGS(c, k0::F_06009478, 0x060999E6u, 0xB0u, 0x210u, c->r[0], game::F_0607B5EA);
        if (c->r[0] != 0) {
            c->r[10] = c->r[0];
            GCALL_ARGS(c, game::F_0606CCFC, 0x060999F4u, c->r[10]);
            GCALL_ARGS(c, game::F_0606CD04, 0x060999FEu, c->r[10] + 0x4C);
            GCALL_ARGS(c, game::F_0606CD3A, 0x06099A08u, c->r[10] + 0x64);
            GCALL_ARGS(c, game::F_0606CD5C, 0x06099A12u, c->r[10] + 0x78);
            GCALL_ARGS(c, game::F_0606CDB8, 0x06099A1Cu, c->r[10] + 0xC4);
            const uint32_t o = c->r[10];
            wr8(o + 186, 1);
            wr8(o + 86, 7);
            wr8(o + 263, 4);
            wr16(o + 160, 0x40);
            for (uint32_t k = 0; k < 6; ++k) wr32(o + 124 + 4 * k, rd32(c->r[12] + 4 + 4 * k));
            wr32(o + 148, 0);
            wr32(o + 152, 0x1000);
            wr32(o + 156, 0);
            wr8(o + 187, 0);
            wr16(o + 174, 0);
            wr16(o + 164, 0x100);
            wr16(o + 182, 0x200);
            wr8(o + 259, 0x1F);
            wr8(o + 261, 0x18);
            GCALL_ARGS(c, game::F_060627D0, 0x06099A8Eu, c->r[10] + 0xC4, 5u);
            wr8(c->r[10] + 116, 0xFF);
        }
    }
    if (rd32(c->r[14] + TIMER) == FRAME_END) {
        c->r[12] = k0::STORY_SUBTASKS + 4 * 8;
        st011_06099AF0(c);
        return;
    }
    if ((int32_t)rd32(c->r[14] + TIMER) >= (int32_t)FRAME_END) {
        c->t = (rd32(c->r[9] + 32) == 0 && rd32(c->r[9] + 36) == 0 && rd32(c->r[9] + 40) == 0) ? 1 : 0;
        st011_06099B48(c);
        return;
    }
    if (rd8(c->r[8]) != 0) {
        // The enemy the refill countdown asked for.
        if (rd8(k0::DIFFICULTY) != 0) wr8(k0::SPEECH, 1);
        wr8(c->r[8] + 1, 0);
        wr8(c->r[8] + 6, 1);
        wr16(c->r[8] + 8, 0);
        GCALL_ARGS(c, game::F_060620F6, 0x06099B7Eu, 0x0Fu, rd8(c->r[8]), 0x01400000u, 0x00600000u);
        c->r[10] = c->r[0];
        GCALL_ARGS(c, game::F_06061C5E, 0x06099B8Au, c->r[10], 0x32u);
        c->r[12] = c->r[0];
        wr32(c->r[12] + 28, 0x01C00000u);
        GCALL_ARGS(c, game::F_06061B94, 0x06099B9Cu, c->r[10]);
        GREMAINDER(c, rd8(c->r[8]), 3u, 0x06099BA8u);
        if (c->r[0] == 1) {
            wr32(c->r[12] + 32, 0x00C00000u);
        } else {
            wr32(c->r[12] + 32, c->r[0] == 0 ? 0u : 0x00600000u);
        }
    }
    event_phase(c);
}

// The check of one player (n = 1, 2) in the players check: counted while in play; one standing at the
// right edge facing right leaves the area.
// Returns through `done` in the caller when a call ended elsewhere.
#define PLAYER_CHECK(c, p, n, r0, r1, r2, r3)                                                                \
    do {                                                                                                     \
        if (rd8((p) + 264) == 0xFF) break;                                                                   \
        wr32((c)->r[15] + 4, rd32((c)->r[15] + 4) + 1);                                                      \
        if ((int32_t)rd32((p) + 124) < 0x03D00000 || rd8((p) + 187) != 0) break;                             \
        GCALL_ARGS((c), game::F_06062452, (r0), 0x00040000u | (n));                                          \
        GCALL_ARGS((c), game::F_06062480, (r1), 0x00040000u | (3 - (n)));                                    \
        GCALL_ARGS((c), game::F_06061C5E, (r2), (p), 0x31u);                                                 \
        GCALL_ARGS((c), game::F_06063572, (r3), (n));                                                        \
        wr8((p) + 262, 0xFF);                                                                                \
        wr8((p) + 261, 0xFF);                                                                                \
        wr8((p) + 264, 0xFF);                                                                                \
        wr8((p) + 116, 0);                                                                                   \
    } while (0)

// The players check from player `first` on ([R15] = player 1's actor, R12 = player 2's), then the
// refill countdown and the wave timer.
void players_from(sh2_ctx *c, int first) {
    if (first == 1) PLAYER_CHECK(c, rd32(c->r[15]), 1u, 0x0609967Eu, 0x06099688u, 0x06099694u, 0x0609969Eu);
    if (c->r[12] != 0) PLAYER_CHECK(c, c->r[12], 2u, 0x060996C2u, 0x060996CCu, 0x060996D8u, 0x060996E2u);
    if (rd32(c->r[15] + 4) == 0) {
        c->r[3] = 3;
        st011_06099770(c);
        return;
    }
    // Refill countdown of the enemy slots 8 to 10: at most one request a frame.
    wr8(c->r[8], 0);
    for (uint32_t s = 8; s <= 10; ++s) {
        if (rd32(c->r[9] + 4 * s) != 0) continue;
        wr32(c->r[14] + REFILL, rd32(c->r[14] + REFILL) - 1);
        if ((int32_t)rd32(c->r[14] + REFILL) > 0) continue;
        wr8(c->r[8], s);
        wr32(c->r[14] + REFILL, ((s & 7) << 5) + 0x40);
        break;
    }
    // Frame counter and wave timer.
    wr32(c->r[15], 0);
    wr32(c->r[14] + TIMER, rd32(c->r[14] + TIMER) + 1);
    switch (rds8(c->r[14] + STEP)) {
    case 0:
        if ((int32_t)rd32(c->r[14] + TIMER) < 0x100) break;
        wr32(c->r[15], 3);
        wr8(c->r[14] + STEP, 1);
        break;
    case 1:
        if ((int32_t)rd32(c->r[14] + TIMER) < 0x180 + sh2_wide_x) break;
        c->r[3] = 4;
        st011_060997F2(c);
        return;
    case 2:
        GREMAINDER(c, rd32(c->r[14] + TIMER), 0x30u, 0x06099746u);
        if (c->r[0] == 0) {
            GDIVIDE(c, rd32(c->r[14] + TIMER), 0x30u, 0x06099750u);
            wr32(c->r[15], c->r[0]);
        }
        GREMAINDER(c, rd32(c->r[14] + TIMER), 0x80u, 0x0609975Au);
        if (c->r[0] == 0 && (int32_t)rd32(c->r[14] + WAVES) < 8)
            wr32(c->r[14] + WAVES, rd32(c->r[14] + WAVES) | 0x80u);
        GREMAINDER(c, rd32(c->r[14] + TIMER), 0x3Cu, 0x06099764u);
        if (c->r[0] != 0) break;
        GCALL(c, game::F_06064C34, 0x0609976Cu);
        if ((c->r[0] & 0xFFFFu) != 0) break;
        wr16(c->r[15] + 8, rd32(c->r[14] + TIMER));
        GDIVIDE(c, rds16(c->r[15] + 8), 60u, 0x060997A8u);
        wr16(c->r[15] + 8, c->r[0]);
        st011_06099866(c);
        return;
    default: break;
    }
    wave_section(c);
}

// The frame set-up after R14's push: the blink, the hook state.
void frame(sh2_ctx *c) {
    push_saves(c, st011::SAVES_060994FE, 1);
    c->r[15] -= LOCALS;
    c->r[4] = st011::BLINK_COLOURS + 2 * (rd32(k0::STORY_FRAMES) & 1);
    GCALL(c, game::F_06063B00, 0x06099520u);
    c->r[8] = game::SPAWN;
    c->r[9] = k0::STORY_ACTORS;
    c->r[10] = k0::COLOURS_BASE;
    c->r[11] = game::FIXED_SLOTS;
    c->r[13] = 0;
    switch (rds8(c->r[14] + STATE)) {
    case 0:
        wr8(k0::STORY_EVENT, 1);
        GCALL_ARGS(c, game::F_060621BC, 0x06099530u, c->r[14]);
        GCALL_ARGS(c, game::F_0606261A, 0x06099538u, c->r[14]);
        wr32(c->r[14] + TARGET_X, 0x03000000u);
        wr32(c->r[14] + HALF_WIDTH, c->r[13]);
        GCALL_ARGS(c, game::F_060626F0, 0x06099552u, c->r[14]);
        c->r[0] = k0::COLOURS_BASE;
        c->r[4] = 0;
        c->r[5] = 2;
        c->r[6] = 0;
        c->r[7] = 0x800;
        st011_0609956C(c);
        return;
    case 1:
        GCALL(c, game::F_06062568, 0x0609958Eu);
        c->t = c->r[0] == 0 ? 1 : 0;
        st011_06099594(c);
        return;
    case 4:
        GCALL(c, game::F_06062568, 0x060997C0u);
        if (c->r[0] != 0) break;
        wr8(k0::STORY_EVENT, 2);
        GCALL_ARGS(c, game::F_060621BC, 0x060997CEu, c->r[14]);
        GCALL_ARGS(c, game::F_0606261A, 0x060997D6u, c->r[14]);
        wr8(c->r[14] + STATE, 5);
        break;
    default: break;
    }
    event_phase(c);
}

}  // namespace

// 060994F4: the hook, R4 = the system task's record.
SH2_ENTRY void st011_060994F4(sh2_ctx *c) {
    push_saves(c, st011::SAVES_060994F4);
    c->r[5] = 0x2F9;
    c->r[6] = 0;
    c->r[14] = c->r[4];
    frame(c);
}

// 060994FE: the hook past its first push (R14 = the record, R5 = 0x2F9, R6 = 0).
SH2_ENTRY void st011_060994FE(sh2_ctx *c) {
    frame(c);
}

// 0609956C: the copy of the base colour table (R0) taken on the first frame, R5 = the pass counter
// (two entries a pass up to 0x800), R4 = the offset; then the playing state starts.
SH2_ENTRY void st011_0609956C(sh2_ctx *c) {
    bool last = false;
    do {
        last = (int32_t)c->r[5] >= (int32_t)c->r[7];
        wr32(k0::COLOURS_THIRD + c->r[4], rd32(c->r[0] + c->r[4]));
        c->r[4] += 4;
        c->r[5] += 2;
    } while (!last);
    wr32(c->r[14] + WAVES, c->r[13]);
    wr8(c->r[14] + STATE, 1);
    event_phase(c);
}

// 06099594: the playing state, T = the suppression test passed: cast role 1 kept available, then the
// players check.
SH2_ENTRY void st011_06099594(sh2_ctx *c) {
    if (!c->t) {
        event_phase(c);
        return;
    }
    c->r[0] = rd32(c->r[11]);
    c->r[12] = rd32(c->r[9] + 4 * c->r[0]);
    if (rd32(k0::STORY_SUBTASKS + 4 * c->r[0]) != 0) {
        wr16(c->r[12] + 242, rd16(c->r[12] + 244));
    } else if ((int32_t)rds8(k0::STORY_PARTY + c->r[0]) < 0) {
        // Out of play: points restored and handed to stage sub-task 2.
        wr16(c->r[12] + 160, rd16(c->r[12] + 162));
        wr16(c->r[12] + 242, rd16(c->r[12] + 244));
        wr16(c->r[12] + 246, rd16(c->r[12] + 248));
        wr16(c->r[12] + 250, rd16(c->r[12] + 252));
        wr8(c->r[12] + 260, 0);
        wr8(c->r[12] + 116, 0xFF);
        wr8(c->r[12] + 264, 0xFF);
        GCALL_ARGS(c, game::F_0606C5F0, 0x060995EAu, c->r[12]);
        wr8(c->r[12] + 86, 0x69);
        wr8(c->r[12] + 263, 9);
        GCALL_ARGS(c, game::F_06061C5E, 0x06099600u, c->r[12], 2u);
        c->r[0] = 4 * rd32(c->r[11]);
        wr16(rd32(k0::STORY_PANEL_TABLE + c->r[0]) + 2, 2);
        wr32(k0::STORY_PANEL_TABLE + c->r[0], 0);
    }
    wr32(c->r[15] + 4, 0);
    wr32(c->r[15], rd32(c->r[9] + 4));
    c->r[12] = rd32(c->r[9] + 8);
    if (rd32(c->r[15]) != 0) {
        st011_06099670(c);
        return;
    }
    players_from(c, 2);
}

// 06099670: the players check with player 1's actor at [R15], player 2's in R12, the count 0.
SH2_ENTRY void st011_06099670(sh2_ctx *c) {
    players_from(c, 1);
}

// 06099770: start scene R3 (the cast reset, the camera on the flagged actors), then its first step.
SH2_ENTRY void st011_06099770(sh2_ctx *c) {
    wr8(k0::STORY_EVENT, c->r[3]);
    GCALL_ARGS(c, game::F_060621BC, 0x0609977Cu, c->r[14]);
    GCALL_ARGS(c, game::F_0606261A, 0x06099784u, c->r[14]);
    wr8(c->r[14] + STATE, 5);
    event_phase(c);
}

// 060997F2: the next wave sub-state with the spawn value R3.
SH2_ENTRY void st011_060997F2(sh2_ctx *c) {
    wr32(c->r[15], c->r[3]);
    wr8(c->r[14] + STEP, rd8(c->r[14] + STEP) + 1);
    wave_section(c);
}

// 06099866: the red tint of the saved colours by the level [R15+8] (whole seconds), up to 0x30,
// entries 0x400 to 0x43F left alone; then the wave section.
SH2_ENTRY void st011_06099866(sh2_ctx *c) {
    if ((int32_t)rds16(c->r[15] + 8) > 0x30) {
        wave_section(c);
        return;
    }
    c->r[4] = c->r[15] + 8;
    wr16(c->r[4] + 2, 0);
    wr16(c->r[4] + 4, 0);
    wr16(c->r[4] + 6, 0x400);
    wr32(c->r[4] + 8, k0::COLOURS_THIRD);
    wr32(c->r[4] + 12, k0::COLOURS);
    GCALL(c, k0::F_0600D692, 0x06099898u);
    for (uint32_t k = 0; k < 0x400; k += 2) wr32(c->r[10] + 2 * k, rd32(k0::COLOURS + 2 * k));
    c->r[4] = c->r[15] + 8;
    wr16(c->r[4] + 6, 0x3C0);
    wr32(c->r[4] + 8, k0::COLOURS_THIRD + 0x880);
    wr32(c->r[4] + 12, k0::COLOURS + 0x880);
    GCALL(c, k0::F_0600D692, 0x060998D6u);
    for (uint32_t k = 0x440; k < 0x800; k += 2) wr32(c->r[10] + 2 * k, rd32(k0::COLOURS + 2 * k));
    wave_section(c);
}

// 0609996C: after an effect of the row was placed: R4 = the effect, R0 = 180, R3 = 1 (its halfword
// +180 keeps the row's parity); the row count grows.
SH2_ENTRY void st011_0609996C(sh2_ctx *c) {
    wr16(c->r[4] + c->r[0], rd16(c->r[4] + c->r[0]) & c->r[3]);
    wr32(c->r[14] + WAVES, rd32(c->r[14] + WAVES) + 1);
    launch_and_end(c);
}

// 06099AF0: frame 9000: every enemy of slots 8 to 10 that still has its sub-task (R12 = slot 8's entry)
// is handed to stage sub-task 0x33; then the end test.
SH2_ENTRY void st011_06099AF0(sh2_ctx *c) {
    for (uint32_t k = 0; k < 12; k += 4) {
        if (rd32(c->r[12] + k) == 0) continue;
        wr8(rd32(c->r[9] + 32 + k) + 116, 0xFF);
        wr16(rd32(c->r[12] + k) + 2, 2);
        c->r[4] = rd32(c->r[9] + 32 + k);
        c->r[5] = 0x33;
        if (k == 0) GCALL(c, game::F_06061C5E, 0x06099B0Eu);
        if (k == 4) GCALL(c, game::F_06061C5E, 0x06099B26u);
        if (k == 8) GCALL(c, game::F_06061C5E, 0x06099B3Eu);
    }
    c->t = (rd32(c->r[9] + 32) == 0 && rd32(c->r[9] + 36) == 0 && rd32(c->r[9] + 40) == 0) ? 1 : 0;
    st011_06099B48(c);
}

// 06099B48: T = the enemy slots are empty: the waves are over (state 4, which opens scene 2).
SH2_ENTRY void st011_06099B48(sh2_ctx *c) {
    if (c->t) {
        wr32(c->r[14] + TIMER, 0x20);
        wr8(c->r[14] + STATE, 4);
    }
    event_phase(c);
}

// 06099BCA: the enemy's sub-task block R12 of a slot with remainder 1 by 3.
SH2_ENTRY void st011_06099BCA(sh2_ctx *c) {
    wr32(c->r[12] + 32, 0x00C00000u);
    event_phase(c);
}

#undef CAST_STEP
#undef CAST_ALL
#undef PLAYER_CHECK
