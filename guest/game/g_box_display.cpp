// The collision box display: each box of a list drawn over the picture as a flat rectangle at its
// centre depth, or as a wire box of four rectangles (front, back and the two sides), every corner
// projected at its own depth around the screen centre (160, 112) and queued as a polyline.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// Corner k of a rectangle: X and Y offsets by the half width and height (-1 or +1), depth offset by
// the half depth (-1, 0 or +1).
struct corner3 {
    int8_t x, y, z;
};
struct rect {
    corner3 p[4];
    int8_t sort;  // the half-depth multiple of the sort depth
};
const rect FLAT[1] = {{{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, 0}};
const rect WIRE[4] = {
    {{{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}}, -1},  // front
    {{{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}, 1},       // back
    {{{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}}, 0},   // left side
    {{{1, -1, -1}, {1, -1, 1}, {1, 1, 1}, {1, 1, -1}}, 0},       // right side
};
constexpr uint32_t POINTS = 16;  // the corner array on the stack

uint32_t cam_depth() {
    return rds16(game::CAMERA + cam::DEPTH);
}
// A box field: centre (+6, +8, +10) and half size (+12, +14, +16), whole pixels.
uint32_t box_coord(uint32_t e, int axis, int8_t sign) {
    const uint32_t centre = rd16(e + 6 + 2 * axis), half = rd16(e + 12 + 2 * axis);
    return sx16((sign < 0 ? centre - half : sign > 0 ? centre + half : centre) & 0xFFFFu);
}

// The walk over the boxes: R14 = the entry, R13 = the count, R12 = the entry number, R11 = the
// rectangle, R10 = the coordinate (point k x, y: 0..7, then the sort value). Each rectangle's eight
// coordinates are projected in order, then its sort value; then it is queued.
void boxes(sh2_ctx *c, const rect *rects, uint32_t n_rects, uint32_t ret) {
    push_saves(c, game::SAVES_0606860C);
    c->r[15] -= POINTS;
    c->r[14] = c->r[4];
    c->r[13] = c->r[5] & 0xFFu;
    push(c, c->r[6]);  // the colour code
    for (c->r[12] = 0; (int32_t)sx16(c->r[12]) < (int32_t)c->r[13]; ++c->r[12], c->r[14] += 20) {
        for (c->r[11] = 0; c->r[11] < n_rects; ++c->r[11]) {
            for (c->r[10] = 0; c->r[10] < 8; ++c->r[10]) {
                const corner3 &k = rects[c->r[11]].p[c->r[10] >> 1];
                const bool is_y = c->r[10] & 1;
                c->r[4] = (box_coord(c->r[14], is_y ? 1 : 0, is_y ? k.y : k.x) << 16) -
                          rd32(game::CAMERA + (is_y ? 392 : 388));
                c->r[5] = cam_depth() + box_coord(c->r[14], 2, k.z);
                GCALL(c, game::F_06091C34, ret);
                wr16(c->r[15] + 4 + 2 * c->r[10], c->r[0] + (is_y ? 112 : 160));
            }
            c->r[4] = 0x02000000u;
            c->r[5] = cam_depth() + box_coord(c->r[14], 2, rects[c->r[11]].sort) + 400;
            GCALL(c, game::F_06091C34, ret + 0x40u);
            c->r[5] = 192;
            c->r[6] = rd32(c->r[15]);
            c->r[7] = c->r[15] + 4;
            c->r[4] = c->r[0];
            push(c, 0);
            GCALL(c, k0::F_0600AA64, ret + 0x50u);
            c->r[15] += 4;
        }
    }
    c->r[15] += 4 + POINTS;
    pop_saves(c, game::SAVES_0606860C);
    RTS(c);
}

}  // namespace

// 0606860C: the boxes of list R4 (count: the low byte of R5) as flat rectangles in colour R6.
SH2_ENTRY void game_0606860C(sh2_ctx *c) {
    boxes(c, FLAT, 1, 0x06068650u);
}
// 06068834: the same boxes as wire boxes.
SH2_ENTRY void game_06068834(sh2_ctx *c) {
    boxes(c, WIRE, 4, 0x06068878u);
}
