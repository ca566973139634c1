// The box overlay of the collision pass: each box of a list drawn over the picture as a flat rectangle
// at its centre depth, or as a wire box of four rectangles (the two faces and the two sides), every
// corner projected at its own depth around the screen centre (160, 112) and queued as a polyline.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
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
    {{{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}}, -1},  // the face at the centre depth - half depth
    {{{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}, 1},       // and + half depth
    {{{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}}, 0},   // left side
    {{{1, -1, -1}, {1, -1, 1}, {1, 1, 1}, {1, 1, -1}}, 0},       // right side
};
constexpr uint32_t POINTS = 16;  // the corner array on the stack

uint32_t cam_depth(const sh2_reloc *m) {
    return rds16(bss(m, vs::CAMERA) + cam::DEPTH);
}
// A box field: centre (+6, +8, +10) and half size (+12, +14, +16), whole pixels.
uint32_t box_coord(uint32_t e, int axis, int8_t sign) {
    const uint32_t centre = rd16(e + 6 + 2 * axis), half = rd16(e + 12 + 2 * axis);
    return sx16((sign < 0 ? centre - half : sign > 0 ? centre + half : centre) & 0xFFFFu);
}

// The walk over the boxes: R14 = the entry, R13 = the count, R12 = the entry number, R11 = the
// rectangle, R10 = the coordinate (point k x, y: 0..7, then the sort value). Each rectangle's eight
// coordinates are projected in order, then its sort value; then it is queued.
void boxes(sh2_ctx *c, const sh2_reloc *m, const rect *rects, uint32_t n_rects, uint32_t ret) {
    push_saves(c, vs::SAVES_06068408);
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
                          rd32(bss(m, vs::CAMERA) + (is_y ? 392 : 388));
                c->r[5] = cam_depth(m) + box_coord(c->r[14], 2, k.z);
                GCALL(c, img(m, vs::F_060D2054), ret);
                wr16(c->r[15] + 4 + 2 * c->r[10], c->r[0] + (is_y ? 112 : 160));
            }
            c->r[4] = 0x02000000u;
            c->r[5] = cam_depth(m) + box_coord(c->r[14], 2, rects[c->r[11]].sort) + 400;
            GCALL(c, img(m, vs::F_060D2054), ret + 0x40u);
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
    pop_saves(c, vs::SAVES_06068408);
    RTS(c);
}

}  // namespace

// 06068408: the boxes of list R4 (count: the low byte of R5) as flat rectangles in colour R6;
// 06068630: the same boxes as wire boxes.
SH2_BODY(eng_06068408, vs::F_06068408, vs::F_06068630)
void eng_06068408(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06068408)
        boxes(c, m, FLAT, 1, img(m, 0x0606844Cu));
    else
        boxes(c, m, WIRE, 4, img(m, 0x06068674u));
}
