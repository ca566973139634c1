// Heavy landings and the bounce of knocked-back actors: the landing impact (dust and a sound by the
// kind when the actor is heavy, a shake when it is very heavy), then the action.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

struct impact {
    uint32_t entry;
    uint8_t action, mode;
    bool has_impact;
    uint8_t shake_shift;  // the shake strength is the weight / (1 << shift)
    bool bounce;          // action reset only, speeds halved and turned
};
const impact I_0606D084{vs::F_0606D084, 112, 14, true, 6, true};
const impact I_0606D170{vs::F_0606D170, 101, 15, true, 7, false};
const impact I_0606D27A{vs::F_0606D27A, 114, 17, true, 6, false};
const impact I_0606D256{vs::F_0606D256, 107, 16, false, 0, false};

// Where the routine is entered: at its head; inside the frame (R14 = the actor) at the copy of the
// height into the request (R4 = the request, R0 = 128), at the choice of the impact sound or at the
// shake test.
enum impact_from : uint8_t { I_HEAD, I_REQUEST_HEIGHT, I_SOUND, I_SHAKE };

// The routine of row r on actor R4.
void heavy_landing(sh2_ctx *c, const sh2_reloc *m, const impact &r, int from = I_HEAD) {
    uint32_t ret = r.entry + 8;
    if (from == I_REQUEST_HEIGHT) goto request_height;
    if (from == I_SOUND) {
        ret += 6;
        goto sound;
    }
    if (from == I_SHAKE) {
        ret += 12;
        goto shake;
    }
    push_saves(c, vs::SAVES_0606C264);
    c->r[14] = c->r[4];
    if (r.has_impact) {
        if ((int32_t)rd32(rd32(c->r[14] + act::PARAMS) + 32) > 10) {
            c->r[4] = bss(m, vs::SPAWN_REQUEST);
            wr32(c->r[4] + 4, rd32(c->r[14] + act::X));
            c->r[0] = act::HEIGHT;
        request_height:
            wr32(c->r[4] + 8, rd32(c->r[14] + c->r[0]));
            wr32(c->r[4] + 12, rd32(c->r[14] + act::DEPTH));
            wr16(c->r[4] + 42, rd16(c->r[14] + act::SCALE));
            wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
            wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
            GCALL(c, img(m, vs::F_06079724), img(m, ret));
            ret += 6;
        sound:
            c->r[0] = rd8(c->r[14] + act::KIND);
            c->r[4] = (c->r[0] == 51 || c->r[0] == 52 || c->r[0] == 55 || c->r[0] == 57) ? 55u : 39u;
            GCALL(c, k0::F_060082B4, img(m, ret));
            ret += 6;
        }
    shake:
        c->r[0] = rd32(rd32(c->r[14] + act::PARAMS) + 32);
        if ((int32_t)c->r[0] > 150) {
            c->r[4] = bss(m, vs::SHAKE);
            c->r[5] = (uint32_t)((int32_t)c->r[0] / (1 << r.shake_shift));
            c->r[6] = 16;
            GCALL(c, img(m, vs::F_06070164), img(m, ret));
            ret += 6;
        }
    }
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, ret));
    ret += 6;
    if (r.bounce) {
        wr32(c->r[14] + act::CARRY, 0);
        wr8(c->r[14] + act::ACTION, r.action);
        c->r[0] = 263;
        wr8(c->r[14] + c->r[0], r.mode);
        wr8(c->r[14] + c->r[0] + 9, 0);
        wr32(c->r[14] + act::VX, (uint32_t)((int32_t)rd32(c->r[14] + act::VX) / 2));
        c->r[1] = 0u - rd32(c->r[14] + act::VHEIGHT);
        c->r[0] = 3;
        GCALL(c, k0::F_0601B6A0, img(m, ret));
        wr32(c->r[14] + act::VHEIGHT, c->r[0]);
    } else {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D70A), img(m, ret));
        wr8(c->r[14] + act::ACTION, r.action);
        c->r[0] = 263;
        wr8(c->r[14] + c->r[0], r.mode);
        wr8(c->r[14] + c->r[0] + 9, 0);
    }
    pop_saves(c, vs::SAVES_0606C264);
    RTS(c);
}

}  // namespace

SH2_BODY(eng_0606D084, vs::F_0606D084)
void eng_0606D084(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    heavy_landing(c, m, I_0606D084);
}
SH2_BODY(eng_0606D170, vs::F_0606D170)
void eng_0606D170(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    heavy_landing(c, m, I_0606D170);
}
// 0606D296, 0606D2BC and 0606D306: inside the frame at the request's height, at the choice of the
// impact sound and at the shake test.
SH2_BODY(eng_0606D27A, vs::F_0606D27A, vs::F_0606D296, vs::F_0606D2BC, vs::F_0606D306)
void eng_0606D27A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    int from = I_HEAD;
    if (entry == vs::F_0606D296) from = I_REQUEST_HEIGHT;
    if (entry == vs::F_0606D2BC) from = I_SOUND;
    if (entry == vs::F_0606D306) from = I_SHAKE;
    heavy_landing(c, m, I_0606D27A, from);
}
SH2_BODY(eng_0606D256, vs::F_0606D256)
void eng_0606D256(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    heavy_landing(c, m, I_0606D256);
}
