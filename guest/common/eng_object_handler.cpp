// The object handler of the fighting modes: every fighter, projectile and per-type actor is a run of task
// records whose per-frame handler this is. State 0 sets the object up once the freeze byte is clear
// (the type's record of the loaded files, then the type's set-up block), state 1 runs the frame step
// (sizes, gauge, camera point, flash, pad, the type's reaction and input, then the sub-steps the speed
// allows, the boxes and the display), state 2 lasts one frame and state 3 releases the object through
// the release piece at its address, which each module holds as its own (the tables it clears differ).
// Three switches pick a block per type from a signed offset table in the image; an offset no block of
// ours has is a computed branch into the image. R14 = the object, R13 = 0, R12 = -1 throughout.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// A block of a switch: its offset from the switch's base and the routines it calls in order (0 ends).
// Each call returns 6 bytes past the start of its load-call-argument triple.
struct case_block {
    int16_t offset;
    uint32_t routine[2];
};

// clang-format off
const case_block SETUP_BLOCKS[] = {
    {186, {vs::F_0607FF9C, 0}},
    {196, {vs::F_060CC7E4, 0}},
    {206, {vs::F_060CD080, 0}},
    {216, {vs::F_06082098, 0}},
    {226, {vs::F_060B5C40, 0}},
    {236, {vs::F_060B7E38, 0}},
    {246, {vs::F_060E1FB0, 0}},
    {256, {vs::F_060E1FB0, 0}},
    {266, {vs::F_060CB118, 0}},
    {276, {vs::F_060C88C8, 0}},
    {286, {vs::F_060C9CF0, 0}},
    {296, {vs::F_060AE278, 0}},
    {306, {vs::F_060AF978, 0}},
    {316, {vs::F_060BA9EC, 0}},
    {326, {vs::F_06086F08, 0}},
    {336, {vs::F_0608A9B0, 0}},
    {346, {vs::F_060BE678, 0}},
    {356, {vs::F_060B8B90, 0}},
    {366, {vs::F_060B6E08, 0}},
    {376, {vs::F_060E1FB0, 0}},
    {386, {vs::F_060C4444, 0}},
    {396, {vs::F_0609FAB8, 0}},
    {406, {vs::F_060A1424, 0}},
    {508, {vs::F_060CED54, 0}},
    {518, {vs::F_060CF474, 0}},
    {528, {vs::F_060CFC9C, 0}},
    {538, {vs::F_060D03BC, 0}},
    {548, {vs::F_060D0B90, 0}},
    {558, {vs::F_060BC96C, 0}},
    {568, {vs::F_060C64A0, 0}},
    {578, {vs::F_060CD814, 0}},
    {588, {vs::F_0608B9DC, 0}},
    {598, {vs::F_060A5ED8, 0}},
    {608, {vs::F_060B978C, 0}},
    {618, {vs::F_060947AC, 0}},
    {628, {vs::F_060AD404, 0}},
    {638, {vs::F_060AB36C, 0}},
    {648, {vs::F_060B45FC, 0}},
    {658, {vs::F_0608E91C, 0}},
    {668, {vs::F_06085134, 0}},
    {678, {vs::F_0609284C, 0}},
    {688, {vs::F_060C2E34, 0}},
    {698, {vs::F_06098DB8, 0}},
    {708, {vs::F_0609B480, 0}},
    {718, {vs::F_060B299C, 0}},
    {728, {vs::F_060C0ACC, 0}},
    {738, {vs::F_060D12B0, 0}},
    {748, {vs::F_060D12BE, 0}},
    {758, {vs::F_060D18BA, 0}},
    {872, {vs::F_060D1604, 0}},
    {878, {0, 0}},
};

const case_block INPUT_BLOCKS[] = {
    {172, {vs::F_06081900, vs::F_060812E0}},
    {188, {vs::F_060CCC56, vs::F_060CC88A}},
    {204, {vs::F_060CD34A, vs::F_060CD116}},
    {220, {vs::F_06084990, vs::F_06083F1C}},
    {236, {vs::F_060B6512, vs::F_060B5FD6}},
    {252, {vs::F_060B8708, vs::F_060B8180}},
    {268, {vs::F_060E1FB0, 0}},
    {278, {vs::F_060E1FB0, 0}},
    {288, {vs::F_060CC2A4, vs::F_060CBF82}},
    {304, {vs::F_060C9780, vs::F_060C9118}},
    {320, {vs::F_060CABA8, vs::F_060CA540}},
    {336, {vs::F_060AF440, vs::F_060AEDFC}},
    {352, {vs::F_060B21D0, vs::F_060B1820}},
    {368, {vs::F_060BC552, vs::F_060BC094}},
    {384, {vs::F_0608A3B8, vs::F_06089934}},
    {400, {vs::F_0608B2AE, vs::F_0608AE48}},
    {536, {vs::F_060C0468, vs::F_060BFBCE}},
    {552, {vs::F_060B9306, vs::F_060B8EA6}},
    {568, {vs::F_060B7660, vs::F_060B7150}},
    {584, {vs::F_060E1FB0, 0}},
    {594, {vs::F_060C5D4E, vs::F_060C5798}},
    {610, {vs::F_060A0D06, vs::F_060A075C}},
    {626, {vs::F_060A53EE, vs::F_060A4C6E}},
    {642, {vs::F_060CEFD8, vs::F_060CED94}},
    {658, {vs::F_060CF800, vs::F_060CF58A}},
    {674, {vs::F_060CFF20, vs::F_060CFCDC}},
    {690, {vs::F_060D06F4, vs::F_060D0496}},
    {706, {vs::F_060D0E14, vs::F_060D0BD0}},
    {722, {vs::F_060BDEB6, vs::F_060BD9FC}},
    {738, {vs::F_060C7F92, vs::F_060C7C04}},
    {754, {vs::F_060CE4EA, vs::F_060CDDFE}},
    {770, {vs::F_0608E1B8, vs::F_0608D710}},
    {786, {vs::F_060A91A8, vs::F_060A803C}},
    {802, {vs::F_060BA528, vs::F_060B9FB6}},
    {818, {vs::F_06098524, vs::F_06097AD4}},
    {834, {vs::F_060ADD08, vs::F_060AD96C}},
    {850, {vs::F_060ACE44, vs::F_060AC5FC}},
    {866, {vs::F_060B54A4, vs::F_060B4DFC}},
    {882, {vs::F_06091A54, vs::F_06091070}},
    {898, {vs::F_06086722, vs::F_06085E80}},
    {914, {vs::F_06094108, vs::F_060938CE}},
    {930, {vs::F_060C3CCA, vs::F_060C363C}},
    {946, {vs::F_0609AD0C, vs::F_0609A488}},
    {962, {vs::F_0609F224, vs::F_0609E818}},
    {978, {vs::F_060B3E16, vs::F_060B36E8}},
    {994, {vs::F_060C2800, vs::F_060C2022}},
    {1010, {vs::F_060D1600, 0}},
    {1020, {vs::F_060D1B14, 0}},
    {1026, {0, 0}},
};

const case_block MOTION_BLOCKS[] = {
    {184, {vs::F_06081818, vs::F_06081872}},
    {200, {vs::F_060CC826, vs::F_060CC868}},
    {216, {vs::F_060CD08E, vs::F_060CD0DC}},
    {232, {vs::F_06084858, vs::F_060848C2}},
    {248, {vs::F_060B63E8, vs::F_060B64B4}},
    {264, {vs::F_060B854A, vs::F_060B85F8}},
    {280, {vs::F_060E1FB0, vs::F_060E1FB0}},
    {296, {vs::F_060E1FB0, vs::F_060E1FB0}},
    {312, {vs::F_060CC2C8, vs::F_060CC312}},
    {328, {vs::F_060C964C, vs::F_060C96B0}},
    {344, {vs::F_060CAA74, vs::F_060CAAD8}},
    {360, {vs::F_060AF37C, vs::F_060AF3D6}},
    {376, {vs::F_060B208A, vs::F_060B2100}},
    {392, {vs::F_060BC440, vs::F_060BC498}},
    {408, {vs::F_0608A214, vs::F_0608A27E}},
    {544, {vs::F_0608B1F6, vs::F_0608B268}},
    {560, {vs::F_060C0338, vs::F_060C03A8}},
    {576, {vs::F_060B9210, vs::F_060B9298}},
    {592, {vs::F_060B7548, vs::F_060B75F8}},
    {608, {vs::F_060E1FB0, vs::F_060E1FB0}},
    {624, {vs::F_060C5C70, vs::F_060C5CDC}},
    {640, {vs::F_060A0C18, vs::F_060A0C7E}},
    {656, {vs::F_060A51E8, vs::F_060A524A}},
    {672, {vs::F_060CEF5C, vs::F_060CEF92}},
    {688, {vs::F_060CF77C, vs::F_060CF7B2}},
    {704, {vs::F_060CFEA4, vs::F_060CFEDA}},
    {720, {vs::F_060D066E, vs::F_060D06A4}},
    {736, {vs::F_060D0D98, vs::F_060D0DCE}},
    {752, {vs::F_060BDDDC, vs::F_060BDE54}},
    {768, {vs::F_060C7E94, vs::F_060C7F08}},
    {784, {vs::F_060CE3F2, vs::F_060CE458}},
    {800, {vs::F_0608E008, vs::F_0608E084}},
    {816, {vs::F_060A87F4, vs::F_060A885E}},
    {832, {vs::F_060BA45E, vs::F_060BA4CA}},
    {848, {vs::F_0609820C, vs::F_06098276}},
    {864, {vs::F_060ADC64, vs::F_060ADCC2}},
    {880, {vs::F_060ACC84, vs::F_060ACCE6}},
    {896, {vs::F_060B53D8, vs::F_060B5446}},
    {912, {vs::F_06091852, vs::F_0609190A}},
    {928, {vs::F_06086624, vs::F_0608668A}},
    {944, {vs::F_06093FDE, vs::F_06094054}},
    {960, {vs::F_060C3BE0, vs::F_060C3C54}},
    {976, {vs::F_0609AC00, vs::F_0609AC66}},
    {992, {vs::F_0609EF50, vs::F_0609EFBA}},
    {1008, {vs::F_060B3D16, vs::F_060B3D7C}},
    {1024, {vs::F_060C26C4, vs::F_060C2740}},
    {1040, {vs::F_060D15E8, 0}},
    {1050, {vs::F_060D18F0, 0}},
    {1316, {vs::F_0606A534, 0}},
};
// clang-format on

// The block of offset v in a table, or nullptr.
template <size_t N> const case_block *block_of(const case_block (&t)[N], int32_t v) {
    for (const case_block &b : t)
        if (b.offset == v) return &b;
    return nullptr;
}

// Return points of the handler's calls outside the blocks.
constexpr uint32_t RET_DRAW_INIT = 0x06069284u;
constexpr uint32_t RET_CPU_STATS = 0x060696B2u, RET_PLAYER_STATS = 0x060696BAu;
constexpr uint32_t RET_WIDTH = 0x060696D8u, RET_HEIGHT = 0x060696EAu;
constexpr uint32_t RET_REGEN_TICK = 0x06069712u, RET_WARN_TICK = 0x06069736u;
constexpr uint32_t RET_WARN_SOUND = 0x06069740u, RET_WARN_SPAWN = 0x060697CAu;
constexpr uint32_t RET_BOUNDS = 0x060697D6u, RET_PAD = 0x06069808u;
constexpr uint32_t RET_ANIM_TIMER = 0x06069D12u, RET_MOMENTUM = 0x06069D1Au;
constexpr uint32_t RET_SHARED_MOTION = 0x0606A39Eu;  // block 1316, where types 84 on go too
constexpr uint32_t RET_FRAME_LOAD = 0x0606A3B6u, RET_BOXES = 0x0606A432u, RET_PLACE = 0x0606A45Au;

// The per-type routine that lies past the image, among the variables (a slow call path of the guest).
constexpr uint32_t SLOW_PATH = vs::F_060E1FB0;

// A per-type routine of the tables at the module's address.
uint32_t routine_at(const sh2_reloc *m, uint32_t a) {
    return a == SLOW_PATH ? bss(m, a) : img(m, a);
}

// The return tail 0606A50A: the nine words popped, back to the task runner.
void leave(sh2_ctx *c) {
    pop_saves(c, vs::SAVES_06069238);
    RTS(c);
}

// 0606A4A0: the next state; R0 = the new state.
void advance(sh2_ctx *c) {
    c->r[0] = (rd16(c->r[14] + act::STATE) + 1u) & 0xFFFFu;
    wr16(c->r[14] + act::STATE, c->r[0]);
    leave(c);
}

// The common set-up tail 06069696: the response bits of the type's parameters, then the stats of a
// computer's or a player's object by the slot's status byte, and state 1.
void setup_tail(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t o = c->r[14];
    wr16(o + act::RESPONSE, rd32(rd32(o + act::PARAMS) + 60));
    c->r[0] = rd8(o + act::SLOT);
    c->r[4] = o;
    if ((int32_t)rds8(k0::STORY_PARTY + c->r[0]) < 0) {
        GCALL(c, img(m, vs::F_0607056C), img(m, RET_CPU_STATS));
    } else {
        GCALL(c, img(m, vs::F_060701E0), img(m, RET_PLAYER_STATS));
    }
    advance(c);
}

// A set-up block: its routine (if any), then the common tail.
void setup_block(sh2_ctx *c, const sh2_reloc *m, const case_block &b) {
    if (b.routine[0]) {
        c->r[4] = c->r[14];
        GCALL(c, routine_at(m, b.routine[0]), img(m, vs::OBJ_SETUP_BASE) + b.offset + 6);
    }
    setup_tail(c, m);
}

// State 0 (the frame built, R4 = the freeze byte): deferred while the freeze byte is set.
void setup(sh2_ctx *c, const sh2_reloc *m) {
    if (rds8(c->r[4]) != 0) return leave(c);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_06005C04, img(m, RET_DRAW_INIT));
    const uint32_t o = c->r[14];
    wr8(o + act::BIT, rd8(o + act::SLOT));
    wr32(o + act::STATUS_OBJ, c->r[13]);
    wr16(o + act::STRETCH_X, 256);
    wr16(o + act::STRETCH_Y, 256);
    wr16(o + act::SUBSTEP, 0);
    wr16(o + act::FRAME_TIMER, 0xFFFF);
    wr8(o + act::FRAME_LEN, 8);
    wr8(o + act::FRAME, 0);
    const uint32_t e = bss(m, vs::OBJ_TYPE_RECORDS) + 16 * rd8(o + act::KIND);
    wr32(o + act::PATTERN_TABLE, rd32(e));
    wr16(o + act::PATTERN, 0);
    wr32(o + act::ANIM, rd32(e + 4));
    wr32(o + act::BOXES, rd32(e + 8));
    c->r[0] = rd8(o + act::KIND);
    if (c->r[0] >= 85) return setup_tail(c, m);
    c->r[0] = (uint32_t)(int32_t)rds16(img(m, vs::OBJ_SETUP_CASES) + 2 * c->r[0]);
    const case_block *b = block_of(SETUP_BLOCKS, (int32_t)c->r[0]);
    if (!b) GJUMP(c, img(m, vs::OBJ_SETUP_BASE) + c->r[0]);
    setup_block(c, m, *b);
}

// The display: flip bits, pattern and draw word, the placement by the camera, then the draw as a tail
// call when the screen position lies inside the (widened) screen.
void display(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t o = c->r[14];
    wr16(o + act::FLIP, ((rd8(o + act::FACING) ^ rd8(o + act::FRAME_FLIP)) & 0xFFu) << 4);
    wr16(o + act::PATTERN, rd8(o + act::BOX_PAT));
    wr16(o + act::DRAW_WORD, rd16(o + act::COLOUR));
    c->r[4] = o + act::DRAW;
    c->r[5] = o + act::POS;
    c->r[6] = o + act::ANIM;
    GCALL(c, img(m, vs::F_0606E3B4), img(m, RET_PLACE));
    const int32_t x = rds16(c->r[14] + act::SCREEN_X), y = rds16(c->r[14] + act::SCREEN_Y), w = sh2_wide_x;
    if (-64 - w < x && x < 384 + w && -64 - w < y && y < 480) {
        c->r[4] = c->r[14] + act::DRAW;
        pop_saves(c, vs::SAVES_06069238);
        GJUMP(c, k0::F_0600F0A8);
    }
    leave(c);
}

// The tick limit of the sub-step loop: one tick a frame while the input lock is set, else by speed.
uint32_t tick_limit(uint32_t o) {
    return rds8(k0::STORY_EVENT) != 0 ? 32u : (rd8(o + act::SPEED) >> 1) + 30u;
}

// The sub-step loop (R10 = ticks run, R9 = the accumulator's step), the boxes, then the display.
void substeps(sh2_ctx *c, const sh2_reloc *m) {
    c->r[10] = 0;
    c->r[9] = 32;
    while ((int32_t)rds16(c->r[14] + act::SUBSTEP) < (int32_t)tick_limit(c->r[14])) {
        wr16(c->r[14] + act::SUBSTEP, rd16(c->r[14] + act::SUBSTEP) + c->r[9]);
        c->r[10] += 1;
        if (rd16(c->r[14] + act::PAUSE) == 0) {
            c->r[4] = c->r[14] + act::ANIM;
            GCALL(c, img(m, vs::F_0606E766), img(m, RET_ANIM_TIMER));
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606E06C), img(m, RET_MOMENTUM));
            if (rd16(c->r[14] + act::INPUT_DELAY) == 0)
                wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
            c->r[0] = rd8(c->r[14] + act::KIND);
            c->r[4] = c->r[14];
            if (c->r[0] >= 84) {
                GCALL(c, img(m, vs::F_0606A534), img(m, RET_SHARED_MOTION));
            } else {
                c->r[0] = (uint32_t)(int32_t)rds16(img(m, vs::OBJ_MOTION_CASES) + 2 * c->r[0]);
                const case_block *b = block_of(MOTION_BLOCKS, (int32_t)c->r[0]);
                if (!b) GJUMP(c, img(m, vs::OBJ_MOTION_BASE) + c->r[0]);
                for (int k = 0; k < 2 && b->routine[k]; ++k) {
                    c->r[4] = c->r[14];
                    GCALL(c, routine_at(m, b->routine[k]),
                          img(m, vs::OBJ_MOTION_BASE) + b->offset + 6 + 6 * k);
                }
            }
            wr8(c->r[14] + act::CHECKS, c->r[13]);
        }
        c->r[4] = c->r[14] + act::ANIM;
        GCALL(c, img(m, vs::F_0606E7D6), img(m, RET_FRAME_LOAD));
        const uint32_t o = c->r[14];
        const bool still = rd16(o + act::FRAME_TIMER) == 0 && rd16(o + act::PAUSE) == 0;
        if (rd8(o + act::FRAME_HIT) != 0 && still) wr32(o + act::CONTACT, c->r[12]);
        if (rd8(o + act::FACING) & 1u) {
            wr16(o + act::FRAME_X, 0u - rd16(o + act::FRAME_X));
            wr8(o + act::FRAME_DX, 0u - rd8(o + act::FRAME_DX));
        }
        if (still) {
            wr32(o + act::X, rd32(o + act::X) + ((uint32_t)rds8(o + act::FRAME_DX) << 16));
            wr32(o + act::HEIGHT, rd32(o + act::HEIGHT) + ((uint32_t)rds8(o + act::FRAME_DY) << 16));
        }
        wr8(o + act::REACTION, 0);
        wr16(o + act::TICKS, (rd16(o + act::TICKS) + 1u) & 0x3FFu);
    }
    wr16(c->r[14] + act::SUBSTEP, rd16(c->r[14] + act::SUBSTEP) - tick_limit(c->r[14]));
    const uint32_t o = c->r[14];
    c->r[4] = o;
    c->r[5] = o + act::POS;
    c->r[6] = o + act::ANIM;
    c->r[7] = o + act::BOXES;
    GCALL(c, img(m, vs::F_0606E87A), img(m, RET_BOXES));
    display(c, m);
}

// A reaction/input block: the type's reaction step and move-input check, then the sub-steps.
void input_block(sh2_ctx *c, const sh2_reloc *m, const case_block &b) {
    for (int k = 0; k < 2 && b.routine[k]; ++k) {
        c->r[4] = c->r[14];
        GCALL(c, routine_at(m, b.routine[k]), img(m, vs::OBJ_INPUT_BASE) + b.offset + 6 + 6 * k);
    }
    substeps(c, m);
}

// The warning effect of a gauge below 0: action and draw word by how far below it lies.
void warning_request(const sh2_reloc *m, uint32_t o) {
    const uint32_t r = bss(m, vs::SPAWN_REQUEST);
    const int32_t g = rds16(o + act::STUN);
    wr8(r + 54, 29);
    wr16(r + 42, rd16(o + act::SCALE));
    if (g >= -15) wr8(r + 52, 68), wr16(r + 50, 0x1840);
    if (g >= -31 && g <= -16) wr8(r + 52, 76), wr16(r + 50, 0x1880);
    if (g >= -47 && g <= -32) wr8(r + 52, 78), wr16(r + 50, 0x1850);
    if (g >= -63 && g <= -48) wr8(r + 52, 77), wr16(r + 50, 0x1850);
    if (g <= -64) wr8(r + 52, 69), wr16(r + 50, 0x1890);
    wr8(r + 55, rd8(o + act::FACING));
    wr16(r + 48, 0);
    wr16(r + 46, rd16(o + act::DEPTH_BIAS));
    wr32(r + 0, o);
}

// State 1, the frame step: the scaled sizes; unless frozen, the gauge, the camera point, the flash,
// the pad and the type's reaction and input, then the sub-steps.
void step(sh2_ctx *c, const sh2_reloc *m) {
    c->macl = (uint32_t)(rds16(c->r[14] + act::STRETCH_X) * rds16(c->r[14] + act::SCALE));
    GDIVIDE(c, c->macl, 256, img(m, RET_WIDTH));
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)(rds16(c->r[14] + act::STRETCH_Y) * rds16(c->r[14] + act::SCALE));
    GDIVIDE(c, c->macl, 256, img(m, RET_HEIGHT));
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rds8(k0::STORY_PAUSE) != 0) return display(c, m);
    if ((int32_t)rds16(c->r[14] + act::STUN) >= 0) {
        GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::TICKS), 16, img(m, RET_REGEN_TICK));
        if (c->r[0] == 0) {
            const uint32_t o = c->r[14];
            const int32_t max = rds16(o + act::STUN_MAX);
            wr16(o + act::STUN, rds16(o + act::STUN) + max / 64 + 1);
            if ((int32_t)rds16(o + act::STUN) > max) wr16(o + act::STUN, (uint32_t)max);
        }
    } else {
        GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::TICKS), 24, img(m, RET_WARN_TICK));
        if (c->r[0] == 0) {
            c->r[4] = 41;
            GCALL(c, k0::F_060082B4, img(m, RET_WARN_SOUND));
            warning_request(m, c->r[14]);
            c->r[4] = bss(m, vs::SPAWN_REQUEST);
            GCALL(c, img(m, vs::F_060790F4), img(m, RET_WARN_SPAWN));
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606E13C), img(m, RET_BOUNDS));
    c->r[11] = 1;
    {
        const uint32_t o = c->r[14];
        if ((int32_t)rds16(o + act::PAUSE) > 0) {
            const uint32_t t = rd16(o + act::PAUSE) - 1u;
            wr16(o + act::PAUSE, t);
            const uint32_t a = rd8(o + act::KNOCK_TIME);
            wr8(o + act::NUDGE_X, (t & 1u) ? a - (a >> 1) : 0u - (a >> 1));
        } else {
            wr8(o + act::KNOCK_TIME, 0);
        }
    }
    c->r[8] = k0::STORY_EVENT;
    if (rds8(c->r[8]) == 0 && rd8(c->r[14] + act::PAD) != 255) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606DF9E), img(m, RET_PAD));
    } else {
        wr16(c->r[14] + act::INPUT_DELAY, 0);
    }
    c->r[0] = rd8(c->r[14] + act::KIND);
    if (c->r[0] >= 84) return substeps(c, m);
    c->r[0] = (uint32_t)(int32_t)rds16(img(m, vs::OBJ_INPUT_CASES) + 2 * c->r[0]);
    const case_block *b = block_of(INPUT_BLOCKS, (int32_t)c->r[0]);
    if (!b) GJUMP(c, img(m, vs::OBJ_INPUT_BASE) + c->r[0]);
    input_block(c, m, *b);
}

// 0606925C: R0 = the state.
void dispatch(sh2_ctx *c, const sh2_reloc *m) {
    switch (c->r[0]) {
    case 1: return step(c, m);
    case 2: return advance(c);
    case 3: GJUMP(c, img(m, vs::F_0606A4D0));
    default: return leave(c);
    }
}

const case_block &setup_entry(int16_t v) {
    return *block_of(SETUP_BLOCKS, v);
}
const case_block &input_entry(int16_t v) {
    return *block_of(INPUT_BLOCKS, v);
}

}  // namespace

// 06069238 (canonical): the object handler, R4 = the object. The inner entries are entered with the
// handler's frame built and its registers set: 0606925C (R0 = the state), the set-up blocks 0606943C,
// 0606946E, 06069540 (the delay-slot word of block 528's branch, then block 538) and 060695C4, the
// reaction/input blocks 06069A74 and 06069C76, and the state advance 0606A4A0.
SH2_BODY(eng_06069238, vs::F_06069238, vs::F_0606925C, vs::F_0606943C, vs::F_0606946E, vs::F_06069540,
         vs::F_060695C4, vs::F_06069A74, vs::F_06069C76, vs::F_0606A4A0)
void eng_06069238(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606925C) return dispatch(c, m);
    if (entry == vs::F_0606943C) return setup_block(c, m, setup_entry(276));
    if (entry == vs::F_0606946E) return setup_block(c, m, setup_entry(326));
    if (entry == vs::F_06069540) return setup_block(c, m, setup_entry(538));
    if (entry == vs::F_060695C4) return setup_block(c, m, setup_entry(668));
    if (entry == vs::F_06069A74) return input_block(c, m, input_entry(384));
    if (entry == vs::F_06069C76) return input_block(c, m, input_entry(898));
    if (entry == vs::F_0606A4A0) return advance(c);
    push_saves(c, vs::SAVES_06069238);
    c->r[14] = c->r[4];
    c->r[12] = 0xFFFFFFFFu;
    c->r[4] = k0::STORY_PAUSE;
    c->r[11] = 256;
    c->r[13] = 0;
    c->r[0] = rd16(c->r[14] + act::STATE);
    if (c->r[0] == 0) return setup(c, m);
    dispatch(c, m);
}

// 0606A4D0: the release, inside the handler's frame (R14 = the object, R13 = 0): the slot's entries of
// the panel, object and sub-task tables cleared, the last draw with pattern 0, then the run freed as a
// tail call with the frame popped.
SH2_BODY(eng_0606A4D0, vs::F_0606A4D0)
void eng_0606A4D0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[0] = rd8(c->r[14] + act::SLOT) << 2;
    wr32(k0::STORY_PANEL_TABLE + c->r[0], c->r[13]);
    wr32(k0::STORY_ACTORS + c->r[0], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[0], c->r[13]);
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, img(m, 0x0606A4F6u));
    c->r[4] = c->r[14];
    pop_saves(c, vs::SAVES_06069238);
    GJUMP(c, k0::F_060093FA);
}
