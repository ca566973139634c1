// Routines of ST292.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LANDINGS = act::PHASE;  // u8 +282: the leap's landing count

enum leap_from { HEAD, FLIGHT, VERTICAL };

// Motion mode 26, the leap, actor R4: held through the first two frames, forward while rising and
// straight down once falling; on the frame that waits for the landing, put on the floor with the landing
// dust (a tail call); standing once the animation ends. Nothing is pushed.
void leap(sh2_ctx *c, leap_from from) {
    const uint32_t a = c->r[4];
    uint32_t v = 0;
    if (from == VERTICAL) goto vertical;
    if (from == HEAD && rds8(a + LANDINGS) != 0) goto end_test;
    if (rd8(a + act::FRAME) <= 1) goto end_test;
    if ((int32_t)rd32(a + act::VHEIGHT) < 0) {
        v = rd32(a + act::VX);
        v = (int32_t)v > 0 ? v + rd32(a + act::AX) : 0;
        wr32(a + act::VX, v);
        wr32(a + act::X, rd8(a + act::FACING) == 0 ? rd32(a + act::X) + v : rd32(a + act::X) - v);
    } else {
        wr32(a + act::AHEIGHT, 0x3000);
    }
vertical:
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR) && rd8(a + act::FRAME_LEN) == 255) {
        const uint32_t d = game::SPAWN_REQUEST;
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
        wr16(a + act::FRAME_TIMER, 0);
        wr8(a + LANDINGS, rd8(a + LANDINGS) + 1);
        wr32(d + 4, rd32(a + act::X));
        wr32(d + 8, rd32(a + act::HEIGHT));
        wr32(d + 12, rd32(a + act::DEPTH));
        wr16(d + 42, rd16(a + act::SCALE));
        wr8(d + 55, rd8(a + act::FACING));
        wr16(d + 46, rd16(a + act::DEPTH_BIAS));
        c->r[4] = d;
        GJUMP(c, game::F_0607862C);
    }
end_test:
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

}  // namespace

// 0609A858: the leap from its landing count's test.
void st292_0609A858(sh2_ctx *c) {
    leap(c, HEAD);
}
// 0609A860: the movement part, the landing count 0.
void st292_0609A860(sh2_ctx *c) {
    leap(c, FLIGHT);
}
// 0609A8B4: the vertical part and the landing (a point other stages enter).
void st292_0609A8B4(sh2_ctx *c) {
    leap(c, VERTICAL);
}
