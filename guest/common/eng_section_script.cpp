// The section script of a stage, held by GAME.BIN and VS.BIN at their own addresses: per section the
// lock position of the camera's left limit and the right limit, the actors spawned (one per frame) as
// the camera reaches their trigger X, and the closing marker with the section-end mode (2: until no
// actor is left from the first waited-for slot on, 3: at once, 0: until other code makes the section
// byte negative; any other: counted at once, then as 0).
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The task record's fields: state, section-end mode, section counter, lock position, right limit,
// script position.
constexpr uint32_t STATE = 2, MODE = 8, COUNT = 9, LOCK = 12, RIGHT = 16, POS = 20;

}  // namespace

// 06061260 (canonical): one frame of the section script of event task R4. A push chain: 06061260
// saves R14 and sets R5 = 0, 06061264 saves R13 and sets R14 = R4, 06061268 saves R12, 0606126A saves
// PR and runs the body: R14 = the record, R13 = the section byte, R12 = 3, R5 = 0
// (the value stored as mode and counter); the script position P in the stack word at R15.
SH2_BODY(eng_06061260, vs::F_06061260, vs::F_06061264, vs::F_06061268, vs::F_0606126A)
void eng_06061260(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const int pushed = entry == vs::F_06061264   ? 1
                       : entry == vs::F_06061268 ? 2
                       : entry == vs::F_0606126A ? 3
                                                 : 0;
    const uint32_t camera = bss(m, vs::CAMERA);
    push_saves(c, vs::SAVES_06061260, pushed);
    if (pushed == 0) c->r[5] = 0;
    if (pushed <= 1) c->r[14] = c->r[4];
    c->r[12] = 3;
    c->r[13] = k0::STORY_WAVES;
    push(c, rd32(c->r[14] + POS));
    switch (rd16(c->r[14] + STATE)) {
    case 1:
        wr32(c->r[14] + LOCK, rd32(rd32(c->r[15])));
        wr32(c->r[15], rd32(c->r[15]) + 4);
        c->r[1] = rd32(rd32(c->r[15]));
        wr32(c->r[14] + RIGHT, c->r[1]);
        wr32(camera + cam::LIMIT_R, c->r[1]);
        wr32(c->r[15], rd32(c->r[15]) + 4);
        wr16(c->r[14] + STATE, 2);
        [[fallthrough]];
    case 2:
        if ((int32_t)rd32(camera + cam::LIMIT_L) < (int32_t)rd32(camera + cam::EDGE_L))
            wr32(camera + cam::LIMIT_L, rd32(camera + cam::EDGE_L));
        if ((int32_t)rd32(camera + cam::EDGE_L) >= (int32_t)rd32(c->r[14] + LOCK)) {
            wr32(camera + cam::LIMIT_L, rd32(c->r[14] + LOCK));
            wr16(c->r[14] + STATE, 3);
        }
        [[fallthrough]];
    case 3:
        c->r[1] = rd32(rd32(c->r[15]));
        if ((int32_t)c->r[1] < 0) {
            if ((int32_t)rds8(c->r[13]) < 0) wr8(c->r[14] + MODE, c->r[12]);
            if (rd16(c->r[14] + STATE) == 3) {
                wr32(c->r[15], rd32(c->r[15]) + 4);
                wr16(c->r[14] + STATE, 4);
                if (rd8(c->r[14] + MODE) == 0) wr8(c->r[14] + MODE, c->r[1]);
            }
        } else if ((int32_t)rd32(camera + cam::X) >= (int32_t)c->r[1]) {
            wr32(c->r[15], rd32(c->r[15]) + 4);
            c->r[4] = c->r[15];
            GCALL(c, img(m, vs::F_0606158C), img(m, 0x060612F4u));
        }
        break;
    case 4:
        c->r[0] = rd8(c->r[14] + MODE);
        if (c->r[0] == 2) {
            c->r[4] = rds8(k0::STORY_FIRST_ENEMY);
            c->r[5] = 31;
            GCALL(c, img(m, vs::F_06063E4E), img(m, 0x0606133Au));
            if (c->r[0] == 0) wr8(c->r[14] + MODE, c->r[12]);
        } else if (c->r[0] != 0) {
            if (c->r[0] == c->r[12]) wr8(c->r[13], 0xFF);
            wr8(c->r[14] + COUNT, rd8(c->r[14] + COUNT) + 1);
            wr8(c->r[14] + MODE, c->r[5]);
        }
        if ((int32_t)rds8(c->r[13]) < 0) wr16(c->r[14] + STATE, 1);
        break;
    default:
        if (rd32(camera + cam::LIMIT_R) == 0) {
            wr8(c->r[14] + MODE, c->r[5]);
            wr8(c->r[14] + COUNT, c->r[5]);
            wr16(c->r[14] + STATE, 1);
        }
        break;
    }
    wr32(c->r[14] + POS, pop(c));
    wr8(c->r[13], rd8(c->r[14] + COUNT));
    pop_saves(c, vs::SAVES_06061260);
    RTS(c);
}
