// Object types 55 and 57: the motion step (the action-3 burst with the type-57 companions, the ground
// sparkle, the mode blocks through the module's table of offsets and the re-run of the check step), the
// reaction step and the action starters 221 to 223.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SM = vs::SAVES_060A885E;  // R14..R8, PR, MACL; then two scratch words
const sh2_saves &S = vs::SAVES_06085142;   // R14, PR

// The motion step's routines of the mode blocks in block order: block k at 060A8FFE + 124 + 10k; the
// last block is the shared motion step's.
constexpr uint32_t MODE_ROUTINES[19] = {vs::F_060A66C0, vs::F_060A63BE, vs::F_060A6988, vs::F_060A6A6A,
                                        vs::F_060A6B60, vs::F_060A6DF2, vs::F_060A6F32, vs::F_060A7034,
                                        vs::F_060A713E, vs::F_060A72A2, vs::F_060A73A4, vs::F_060A7510,
                                        vs::F_060A7644, vs::F_060A772C, vs::F_060A7830, vs::F_060A7980,
                                        vs::F_060A7B0E, vs::F_060A7CB4, vs::F_0606A534};
constexpr uint32_t FIRST_BLOCK = 124, BLOCK_SIZE = 10, N_BLOCKS = 19, N_MODES = 37;

// The request record's fields (R13 = the record).
void q8(sh2_ctx *c, uint32_t off, uint32_t v) {
    wr8(c->r[13] + off, v);
}
void q16(sh2_ctx *c, uint32_t off, uint32_t v) {
    wr16(c->r[13] + off, v);
}
void q32(sh2_ctx *c, uint32_t off, uint32_t v) {
    wr32(c->r[13] + off, v);
}
uint32_t f16(sh2_ctx *c, uint32_t off) {
    c->r[0] = off;
    return (uint32_t)rds16(c->r[14] + c->r[0]);
}
uint32_t f32(sh2_ctx *c, uint32_t off) {
    c->r[0] = off;
    return rd32(c->r[14] + c->r[0]);
}

// The companion's stages, in the order of the routine's code; each companion's stretch runs them all.
// A companion's inner entries land on one of them with the registers the stage before leaves.
enum stage : uint32_t {
    C_COUNT,    // R4 = 320: the record count
    C_ALLOC,    // R0 = the record count: the allocation
    C_TEST,     // R11 = the run or 0, T = (R11 = 0)
    C_RESET5,   // R11 = the run: the fifth reset's call (R4 = R11 + 196), then the rest
    C_SLOT,     // R3 = the companion slot: +86, +263; R2 = the angle, R0 = 160
    C_COLOUR,   // R0 = 160, R2 = the angle: +160, the angle word, the sine
    C_SINE,     // R0 = the sine: its word, the cosine
    C_COSINE,   // the cosine of the angle word (the sine's word stored), then the x step
    C_XSTEP,    // R4 = the cosine: the x step from its start (R0 = 166 loaded again)
    C_WIDTH,    // R0 = 166, R4 = the cosine: R5 = +166, R3 = the fighter's x, R2 the division
    C_XDIV,     // R4 = the cosine, R5 = +166, R3 = the fighter's x, R2 the division routine
    C_XSHIFT,   // R0 = the x quotient << 2, R3 = the fighter's x
    C_X,        // R3 = the companion's x: +124
    C_Y,        // R0 = 124: the y quotient
    C_YRET,     // R0 = the y quotient, R2 = y less the height part
    C_YSHIFT,   // R0 = the y quotient << 2
    C_YSTORE,   // R0 = the y quotient << 6, R2 = y less the height part: +128
    C_Z,        // R0 = 128: +132, then R0 = the sine, R1 = R11 + 136, R4 = the cosine << 2
    C_SPEED,    // R0 = the sine, R1 = R11 + 136, R4 = the cosine << 2
    C_SPEED_X,  // R0 = the sine << 3, R1 = R11 + 136
    C_SPEED_Y,  // R4 = the cosine << 3: +140 on to +258 (R1 = R11 + 136 again)
    C_ACCEL,    // the accelerations from +156 on (R1 = R11 + 136 and R3 = 0x2000 loaded again)
    C_COPIES,   // the copies from the fighter: +187 = 0 on
    C_COPY258,  // the copies from +258's (R0 = 258 loaded again)
    C_SIDE,     // R0 = 258: +261, then R2 = the level byte
    C_LEVEL,    // R2 = the fighter's level byte
    C_LAST,     // R0 = 265, R2 = the companion's level: +265, the owner
};

// The return points of each companion's calls: the count, the allocation, the five resets, the sine,
// the cosine and the two divisions.
struct companion_rets {
    uint32_t count, alloc, reset[5], sine, cosine, xdiv, ydiv;
};
constexpr companion_rets RETS[4] = {
    {0x060A8906u,
     0x060A8920u,
     {0x060A8930u, 0x060A8938u, 0x060A8940u, 0x060A8948u, 0x060A8950u},
     0x060A8962u,
     0x060A896Eu,
     0x060A8994u,
     0x060A89B0u},
    {0x060A8A9Au,
     0x060A8AA6u,
     {0x060A8AB2u, 0x060A8ABAu, 0x060A8AC2u, 0x060A8ACAu, 0x060A8AD2u},
     0x060A8AF8u,
     0x060A8B02u,
     0x060A8B18u,
     0x060A8B44u},
    {0x060A8C0Au,
     0x060A8C16u,
     {0x060A8C24u, 0x060A8C2Cu, 0x060A8C34u, 0x060A8C3Cu, 0x060A8C46u},
     0x060A8C5Au,
     0x060A8C66u,
     0x060A8C80u,
     0x060A8CA8u},
    {0x060A8D94u,
     0x060A8DA0u,
     {0x060A8DACu, 0x060A8DB4u, 0x060A8DBCu, 0x060A8DC4u, 0x060A8DCCu},
     0x060A8DE0u,
     0x060A8DEAu,
     0x060A8DFAu,
     0x060A8E2Au},
};
constexpr uint32_t RESET_FNS[5] = {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54,
                                   vs::F_0606DEB0};
constexpr uint32_t RESET_PARTS[5] = {0, 76, 100, 120, 196};

// Companion k = 0..3 from stage `from` on. A run that is not allocated skips the companion (R4 = 320
// for the next one). The scratch words: the angle at R15 + 0, the sine at R15 + 4.
bool companion(sh2_ctx *c, const sh2_reloc *m, uint32_t k, uint32_t from) {
    const companion_rets &r = RETS[k];
    switch (from) {
    case C_ALLOC: goto alloc;
    case C_TEST: goto test;
    case C_RESET5: goto reset5;
    case C_XSTEP: goto xstep;
    case C_SLOT: goto slot;
    case C_COLOUR: goto colour;
    case C_SINE: goto sine;
    case C_COSINE: goto cosine;
    case C_WIDTH: goto width;
    case C_XDIV: goto xdiv;
    case C_XSHIFT: goto xshift;
    case C_X: goto x;
    case C_Y: goto y;
    case C_YRET: goto yret;
    case C_YSHIFT: goto yshift;
    case C_YSTORE: goto ystore;
    case C_Z: goto z;
    case C_SPEED: goto speed;
    case C_SPEED_X: goto speed_x;
    case C_SPEED_Y: goto speed_y;
    case C_ACCEL: c->r[1] = c->r[11] + act::VX; goto accel;
    case C_COPIES: goto copies;
    case C_COPY258: goto copy258;
    case C_SIDE: goto side;
    case C_LEVEL: goto level;
    case C_LAST: goto last;
    default: break;
    }
    c->r[4] = 320;
    GCALL_BOOL(c, k0::F_060094F4, img(m, r.count));
alloc:
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_060AAD98);
    GCALL_BOOL(c, k0::F_06009478, img(m, r.alloc));
    c->r[11] = c->r[0];
    c->t = c->r[11] == 0;
test:
    if (c->t) {
        c->r[4] = 320;
        return true;
    }
    for (uint32_t i = 0; i < 4; ++i) {
        c->r[4] = c->r[11] + RESET_PARTS[i];
        GCALL_BOOL(c, img(m, RESET_FNS[i]), img(m, r.reset[i]));
    }
reset5:
    c->r[4] = c->r[11] + RESET_PARTS[4];
    GCALL_BOOL(c, img(m, RESET_FNS[4]), img(m, r.reset[4]));
    wr32(c->r[11] + act::PARAMS, img(m, vs::KIND57_COMPANIONS + 0x40u * k));
    c->r[3] = 252 + k;
slot:
    c->r[0] = act::ACTION;
    wr8(c->r[11] + c->r[0], c->r[3]);
    c->r[0] = act::MOTION;
    wr8(c->r[11] + c->r[0], c->r[12]);
    c->r[2] = 128 + 256 * k;
    c->r[0] = act::COLOUR;
colour:
    c->r[1] = rd16(c->r[14] + c->r[0]) + 16;
    wr16(c->r[11] + c->r[0], c->r[1]);
    wr16(c->r[15], c->r[2]);
    c->r[4] = c->r[2];
    GCALL_BOOL(c, c->r[8], img(m, r.sine));
sine:
    wr16(c->r[15] + 4, c->r[0]);
cosine:
    c->r[4] = (uint32_t)rds16(c->r[15]);
    GCALL_BOOL(c, c->r[9], img(m, r.cosine));
    c->r[4] = (uint32_t)(int32_t)(int16_t)c->r[0];
xstep:
    c->r[0] = act::SCALE_X;
width:
    c->r[5] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[3] = f32(c, act::X);
    c->r[2] = k0::F_0601B6A0;
xdiv:  // x: fighter x + ((sine * scaled width) / 256) << 6
    c->macl = (uint32_t)((int32_t)rds16(c->r[15] + 4) * (int32_t)c->r[5]);
    c->r[1] = c->macl;
    c->r[0] = c->r[10];
    GCALL_BOOL(c, c->r[2], img(m, r.xdiv));
    c->r[0] <<= 2;
xshift:
    c->r[0] <<= 4;
    c->r[3] += c->r[0];
x:
    c->r[0] = act::X;
    wr32(c->r[11] + c->r[0], c->r[3]);
y:  // y: fighter y - scaled height << 14 - ((cosine * scaled height) / 256) << 6
    c->r[5] = f16(c, act::SCALE_Y);
    c->macl = (uint32_t)((int32_t)c->r[4] * (int32_t)c->r[5]);
    c->r[1] = c->macl;
    c->r[2] = f32(c, act::HEIGHT) - (c->r[5] << 14);
    c->r[0] = c->r[10];
    GCALL_BOOL(c, k0::F_0601B6A0, img(m, r.ydiv));
yret:
    c->r[0] <<= 2;
yshift:
    c->r[0] <<= 4;
ystore:
    c->r[2] -= c->r[0];
    c->r[0] = act::HEIGHT;
    wr32(c->r[11] + c->r[0], c->r[2]);
z:
    wr32(c->r[11] + act::DEPTH, f32(c, act::DEPTH));
    c->r[0] = (uint32_t)rds16(c->r[15] + 4);
    c->r[1] = c->r[11] + act::VX;
    c->r[4] <<= 2;
speed:  // speeds along the offset, 0.125 of acceleration on each axis
    c->r[0] <<= 3;
speed_x:
    wr32(c->r[1], c->r[0]);
    c->r[4] <<= 1;
speed_y:
    c->r[1] = c->r[11] + act::VX;
    wr32(c->r[1] + 4, (uint32_t) - (int32_t)c->r[4]);
    wr32(c->r[1] + 8, c->r[12]);
accel:  // +156 and +152 stored again with the same 0x2000 from the first companion's listed +148 point
    c->r[3] = 0x2000;
    wr32(c->r[1] + 20, c->r[3]);
    wr32(c->r[1] + 16, c->r[3]);
    wr32(c->r[1] + 12, c->r[3]);
copies:
    c->r[0] = act::FACING;
    wr8(c->r[11] + c->r[0], c->r[12]);
    c->r[0] = act::DEPTH_BIAS;
    wr16(c->r[11] + c->r[0], rd16(c->r[14] + c->r[0]));
    c->r[0] = act::SCALE;
    wr16(c->r[11] + c->r[0], rd16(c->r[14] + c->r[0]));
    c->r[0] = act::BIT;
    wr8(c->r[11] + c->r[0], rd8(c->r[14] + c->r[0]));
copy258:
    c->r[0] = act::SLOT;
    wr8(c->r[11] + c->r[0], rd8(c->r[14] + c->r[0]));
side:
    c->r[0] = act::SAVED_SIDE;
    wr8(c->r[11] + c->r[0], rd8(c->r[14] + c->r[0]));
    c->r[0] = act::LEVEL;
    c->r[2] = rd8(c->r[14] + c->r[0]);
level:
    c->r[2] = (c->r[2] >> 2) + 1;
last:
    wr8(c->r[11] + c->r[0], c->r[2]);
    wr32(c->r[11] + 8, c->r[14]);
    c->r[4] = 320;
    return true;
}

// The burst's inner entries after the request: the companion and the stage each lands on.
struct inner_entry {
    uint32_t entry, k, from;
};
constexpr inner_entry INNER[] = {
    {vs::F_060A897E, 0, C_XSTEP},   {vs::F_060A8980, 0, C_WIDTH},  {vs::F_060A8B12, 1, C_XSTEP},
    {vs::F_060A8C42, 2, C_RESET5},  {vs::F_060A8924, 0, C_TEST},   {vs::F_060A8986, 0, C_XDIV},
    {vs::F_060A8A38, 0, C_SPEED},   {vs::F_060A8A74, 0, C_SIDE},   {vs::F_060A8A94, 1, C_COUNT},
    {vs::F_060A8ADE, 1, C_SLOT},    {vs::F_060A8AEA, 1, C_COLOUR}, {vs::F_060A8AF8, 1, C_SINE},
    {vs::F_060A8B06, 1, C_WIDTH},   {vs::F_060A8B44, 1, C_YRET},   {vs::F_060A8B58, 1, C_Z},
    {vs::F_060A8BF0, 1, C_LEVEL},   {vs::F_060A8C0A, 2, C_ALLOC},  {vs::F_060A8C96, 2, C_Y},
    {vs::F_060A8D70, 2, C_LAST},    {vs::F_060A8DFC, 3, C_XSHIFT}, {vs::F_060A8E02, 3, C_X},
    {vs::F_060A8E2C, 3, C_YSHIFT},  {vs::F_060A8E30, 3, C_YSTORE}, {vs::F_060A8E48, 3, C_SPEED_X},
    {vs::F_060A8E4C, 3, C_SPEED_Y}, {vs::F_060A8A54, 0, C_ACCEL},  {vs::F_060A8A58, 0, C_COPIES},
    {vs::F_060A8A70, 0, C_COPY258}, {vs::F_060A8E64, 3, C_COPIES}, {vs::F_060A8E7E, 3, C_SIDE},
    {vs::F_060A8998, 0, C_XSTEP},   {vs::F_060A8A24, 0, C_COSINE}, {vs::F_060A8A2A, 0, C_COSINE},
    {vs::F_060A8B20, 1, C_COSINE},  {vs::F_060A8CA4, 2, C_COSINE}, {vs::F_060A8DF6, 3, C_COSINE},
};

// The companions from companion k's stage `from` on, then the rest from their start.
bool companions(sh2_ctx *c, const sh2_reloc *m, uint32_t k, uint32_t from) {
    for (; k < 4; ++k, from = C_COUNT)
        if (!companion(c, m, k, from)) return false;
    return true;
}

// The burst's request: a one-shot animation object of action 255 at the fighter, moving back and up.
// `from` 1 is the facing's store (R0 = 187), 2 the words +46 and +44 and the owner (R0 = 55, R4 = the
// record), 3 the fields from +16 on (the position written), each with the fields before it written.
bool burst_request(sh2_ctx *c, const sh2_reloc *m, int from) {
    if (from == 1) goto facing;
    if (from == 2) goto owner;
    if (from == 3) goto speeds;
    q32(c, 4, f32(c, act::X));
    q32(c, 8, f32(c, act::HEIGHT));
    q32(c, 12, f32(c, act::DEPTH));
speeds:
    q32(c, 16, 0xFFFE0000u);
    q32(c, 20, 0xFFFF0000u);
    q32(c, 36, c->r[12]);
    q32(c, 32, c->r[12]);
    q32(c, 28, c->r[12]);
    q32(c, 24, c->r[12]);
    q16(c, 42, f16(c, act::SCALE));
    c->r[3] = 255;
    q8(c, 52, c->r[3]);
    q16(c, 50, f16(c, act::COLOUR));
    c->r[0] = act::FACING;
facing:
    q8(c, 55, rd8(c->r[14] + c->r[0]));
    c->r[4] = c->r[13];
    c->r[0] = 55;
owner:
    q16(c, 46, f16(c, act::DEPTH_BIAS));
    q16(c, 44, c->r[12]);
    q32(c, 0, c->r[14]);
    c->r[4] = c->r[13];
    GCALL_BOOL(c, img(m, vs::F_060A998E), img(m, 0x060A88FAu));
    return true;
}

// The ground sparkle: less than 64.0 above the floor, action 16 or more, points not negative, every
// fourth tick: an effect at a random point within 80 pixels of the feet, rising.
bool sparkle(sh2_ctx *c, const sh2_reloc *m, bool keep = false) {
    if (keep) goto kept;
    c->r[2] = f32(c, act::FLOOR) - 0x400000u;
    c->r[3] = f32(c, act::HEIGHT);
    if (!((int32_t)c->r[3] > (int32_t)c->r[2])) return true;
    c->r[0] = act::ACTION;
    if (rd8(c->r[14] + c->r[0]) < 16) return true;
    if ((int32_t)f16(c, act::POINTS) < 0) return true;
    c->r[1] = f16(c, act::TICKS);
    c->r[0] = 4;
    GCALL_BOOL(c, k0::F_0601B7A4, img(m, 0x060A8EB8u));
    if (c->r[0] != 0) return true;
    // The sparkle's work lies past the motion mode's read (060A8EBC), which the failed tests reach.
    GCALL_BOOL(c, k0::F_06012336, img(m, 0x060A8F26u));
    c->r[4] = c->r[0] & 0x3FFu;
    GCALL_BOOL(c, k0::F_0601BBBC, img(m, vs::F_060A8F30));
kept:  // R0 = the angle, as the absolute value returns it
    c->r[11] = c->r[0];
    c->r[4] = c->r[11];
    GCALL_BOOL(c, c->r[8], img(m, 0x060A8F36u));
    wr16(c->r[15] + 4, c->r[0]);
    c->r[4] = c->r[11];
    GCALL_BOOL(c, c->r[9], img(m, 0x060A8F3Cu));
    wr16(c->r[15], c->r[0]);
    GCALL_BOOL(c, k0::F_06012336, img(m, 0x060A8F44u));
    c->r[1] = c->r[0];
    c->r[0] = 80;
    GCALL_BOOL(c, k0::F_0601B86C, img(m, 0x060A8F4Eu));
    c->r[4] = c->r[0];
    GCALL_BOOL(c, k0::F_0601BBBC, img(m, 0x060A8F56u));
    c->r[1] = 0x4000;
    GCALL_BOOL(c, k0::F_0601B6A0, img(m, 0x060A8F5Eu));
    c->r[11] = c->r[0];
    q16(c, 42, c->r[10]);
    c->r[1] = (uint32_t)rds16(c->r[15] + 4);
    c->r[0] = c->r[11];
    GCALL_BOOL(c, k0::F_0601B6A0, img(m, 0x060A8F6Eu));
    c->r[1] = c->r[0];
    c->macl = (uint32_t)((int32_t)f16(c, act::SCALE) * (int32_t)c->r[1]);
    c->r[3] = f32(c, act::X) + (c->macl << 8);
    q32(c, 4, c->r[3]);
    q32(c, 8, f32(c, act::HEIGHT));
    c->r[1] = (uint32_t)rds16(c->r[15]);
    c->r[0] = c->r[11];
    GCALL_BOOL(c, k0::F_0601B6A0, img(m, 0x060A8F94u));
    c->r[1] = c->r[0];
    c->macl = (uint32_t)((int32_t)f16(c, act::SCALE) * (int32_t)c->r[1]);
    c->r[3] = f32(c, act::DEPTH) - (c->macl << 8);
    q32(c, 12, c->r[3]);
    q32(c, 16, c->r[12]);
    q32(c, 20, c->r[12]);
    q32(c, 24, c->r[12]);
    q32(c, 28, c->r[12]);
    q32(c, 32, 0xFFFFF000u);
    q32(c, 36, c->r[12]);
    q16(c, 40, 64);
    q8(c, 52, 75);
    q8(c, 54, 2);
    q16(c, 50, 0x1850);
    c->r[0] = act::FACING;
    q8(c, 55, rd8(c->r[14] + c->r[0]));
    q16(c, 46, c->r[12]);
    c->r[4] = c->r[13];
    GCALL_BOOL(c, img(m, vs::F_060790F4), img(m, 0x060A8FDAu));
    return true;
}

}  // namespace

// 060A885E: R14 the fighter, R13 the request record, R12 = 0, R10 = 256, R9 / R8 the kernel's cosine
// and sine, two scratch words below the frame. On the first tick of frame 3 of action 3 the burst (and
// for type 57 the four companions), then the ground sparkle. i = mode - 5 (unsigned); above 36 the
// shared motion step (its return, 060A9134, loads the re-run flag). Otherwise the table word v takes the
// step to the block at 060A8FFE + v: each of the 19 known blocks calls its routine with R4 = R14 and
// returns 6 bytes in; any other word goes on at the computed address. 060A907C and 060A90EA are the
// calls through R3 as found (blocks 124 and 234); 060A9102 the load of +274 after block 254's call;
// 060A9128 block 294's slot alone (R4 = R14, no call); 060A9138 the re-run test on R0 = +274: 1 runs
// the check step once more and clears the flag. Further points of TVS.BIN's copy: 060A8EBC the motion
// mode's read and the switch; 060A8FE4 the switch on R0 = the mode (sign-extended); 060A8FF0 the table's
// read on R0 = mode - 5 (below 37); 060A9094 the return of block 144's call (then the re-run test);
// 060A897E and 060A8980 the first companion's x step (run from its start: loads and a product, no
// call yet; 060A8980 with R0 = 166), 060A8998 the same step past its division's return, before the x
// store (run from the step's start too: before the point the step only loads, multiplies and calls the
// kernel's divide, whose only effect is on registers, so the division made again changes nothing),
// 060A8B12 the second's, 060A8C42 the third's fifth reset; 060A8A24 and 060A8A2A, the first companion's
// y past its division and its y store, 060A8B20, the second's x past its division, 060A8CA4, the third's
// y division, and 060A8DF6, the fourth's x division: each runs its companion from the cosine's call on
// (the angle and the sine are in the scratch words, the cosine is in no register known there), the
// cosine, the x step and the y step made again: before the point they call only the kernel's cosine and
// divide, whose only effect is on registers, and store the x that the run stores again unchanged; 060A88BE
// the burst's request from +16 on (the position copied); for the first companion 060A8A54 its listed
// +148 point, run from the accelerations' start (+156 and +152 stored again with the same 0x2000),
// 060A8A58 the copies from the fighter from +187 on, 060A8A70 the same copies from +258's (its R0
// loaded again); for the fourth 060A8E64 its copies from +187 on, 060A8E7E those from +261 on; 060A8F30
// the sparkle from the angle's keeping in R11 (R0 the absolute value's result), past the mode's read.
SH2_BODY(eng_060A885E, vs::F_060A885E, vs::F_060A88E4, vs::F_060A88EC, vs::F_060A8924, vs::F_060A8986,
         vs::F_060A8A38, vs::F_060A8A74, vs::F_060A8A94, vs::F_060A8ADE, vs::F_060A8AEA, vs::F_060A8AF8,
         vs::F_060A8B06, vs::F_060A8B44, vs::F_060A8B58, vs::F_060A8BF0, vs::F_060A8C0A, vs::F_060A8C96,
         vs::F_060A8D70, vs::F_060A8D8E, vs::F_060A8DFC, vs::F_060A8E02, vs::F_060A8E2C, vs::F_060A8E30,
         vs::F_060A8E48, vs::F_060A8E4C, vs::F_060A907C, vs::F_060A90EA, vs::F_060A9102, vs::F_060A9128,
         vs::F_060A9138, vs::F_060A8EBC, vs::F_060A8FE4, vs::F_060A8FF0, vs::F_060A9094, vs::F_060A897E,
         vs::F_060A8980, vs::F_060A8B12, vs::F_060A8C42, vs::F_060A88BE, vs::F_060A8A54, vs::F_060A8A58,
         vs::F_060A8A70, vs::F_060A8E64, vs::F_060A8E7E, vs::F_060A8F30, vs::F_060A8998, vs::F_060A8A24,
         vs::F_060A8A2A, vs::F_060A8B20, vs::F_060A8CA4, vs::F_060A8DF6)
void eng_060A885E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t k;
    if (entry == vs::F_060A8EBC) goto e8EBC;
    if (entry == vs::F_060A8FE4) goto e8FE4;
    if (entry == vs::F_060A8FF0) goto e8FF0;
    if (entry == vs::F_060A9094) goto load;
    if (entry == vs::F_060A907C || entry == vs::F_060A90EA) {
        k = entry == vs::F_060A907C ? 0 : 11;
        goto call;
    }
    if (entry == vs::F_060A9128) {
        c->r[4] = c->r[14];
        goto load;
    }
    if (entry == vs::F_060A9102) goto load;
    if (entry == vs::F_060A9138) goto check;
    if (entry == vs::F_060A8D8E) goto sparkle_on;
    if (entry == vs::F_060A88E4 || entry == vs::F_060A88EC || entry == vs::F_060A88BE) {
        if (!burst_request(c, m, entry == vs::F_060A88E4 ? 1 : entry == vs::F_060A88EC ? 2 : 3)) return;
        goto kind;
    }
    if (entry == vs::F_060A8F30) {
        if (!sparkle(c, m, true)) return;
        goto e8EBC;
    }
    for (const inner_entry &e : INNER)
        if (entry == e.entry) {
            if (!companions(c, m, e.k, e.from)) return;
            goto sparkle_on;
        }
    c->r[0] = act::ACTION;
    push_saves(c, SM);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[8] = k0::F_06009764;
    c->r[9] = k0::F_06009772;
    c->r[10] = 256;
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    c->r[12] = 0;
    if (rd8(c->r[14] + act::ACTION) == 3 && rd8(c->r[14] + act::FRAME) == 3 &&
        rds16(c->r[14] + act::FRAME_TIMER) == 0) {
        if (!burst_request(c, m, 0)) return;
    kind:
        c->r[0] = act::KIND;
        if (rd8(c->r[14] + c->r[0]) == 57 && !companions(c, m, 0, C_COUNT)) return;
    }
sparkle_on:
    if (!sparkle(c, m)) return;
e8EBC:
    c->r[0] = act::MOTION;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
e8FE4:
    c->r[0] = (c->r[0] & 0xFFu) - 5u;
    if (c->r[0] >= N_MODES) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606A534), img(m, 0x060A9134u));
        goto load;
    }
e8FF0:
    c->r[1] = c->r[0] + c->r[0];
    c->r[0] = (uint32_t)rds16(img(m, vs::KIND55_MODES) + c->r[1]);
    k = (c->r[0] - FIRST_BLOCK) / BLOCK_SIZE;
    if (c->r[0] < FIRST_BLOCK || (c->r[0] - FIRST_BLOCK) % BLOCK_SIZE != 0 || k >= N_BLOCKS) {
        GJUMP(c, img(m, vs::KIND55_BLOCKS) + c->r[0]);
        return;
    }
    c->r[3] = img(m, MODE_ROUTINES[k]);
call:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, vs::KIND55_BLOCKS + FIRST_BLOCK + BLOCK_SIZE * k + 6));
load:
    c->r[0] = act::RERUN;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
check:
    c->t = c->r[0] == 1;
    if (c->t) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060A87F4), img(m, 0x060A9140u));
        c->r[0] = act::RERUN;
        wr8(c->r[14] + c->r[0], c->r[12]);
    }
    c->r[15] += 8;
    pop_saves(c, SM);
    RTS(c);
}

// 060A91A8: the words +252 and +250 set to 9999; in actions 96..98 with the x acceleration negative and
// button 0x04 newly pressed, action 192 in mode 2 first (a plain call). Then reaction 184 goes on in the
// starter 184/2, any other in the shared reaction dispatch, each a jump with the frame popped and R4 =
// the fighter. 060A91CE is the button test with R2 = +148 as found (R14, PR pushed); 060A91F2, in
// TVS.BIN's copy, reaction 184's jump (R4 = R14, the frame popped).
SH2_BODY(eng_060A91A8, vs::F_060A91A8, vs::F_060A91CE, vs::F_060A91F2)
void eng_060A91A8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t to;
    if (entry == vs::F_060A91CE) goto e1CE;
    if (entry == vs::F_060A91F2) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_060A5F9E));
        return;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[3] = 9999;
    c->r[0] = act::STUN_MAX;
    wr16(c->r[14] + c->r[0], c->r[3]);
    c->r[0] = act::STUN;
    wr16(c->r[14] + c->r[0], c->r[3]);
    c->r[0] = act::ACTION;
    c->r[0] = rd8(c->r[14] + c->r[0]);
    if (c->r[0] < 96 || c->r[0] > 98) goto reaction;
    c->r[0] = act::AX;
    c->r[2] = rd32(c->r[14] + c->r[0]);
e1CE:
    if ((int32_t)c->r[2] < 0) {
        c->r[0] = act::PRESSED;
        c->r[0] = (uint32_t)rds16(c->r[14] + c->r[0]);
        if ((c->r[0] & 0x04u) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606C23C), img(m, 0x060A91E2u));
        }
    }
reaction:
    c->r[0] = act::REACTION;
    c->r[0] = rd8(c->r[14] + c->r[0]);
    to = c->r[0] == 184 ? img(m, vs::F_060A5F9E) : img(m, vs::F_0606A638);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, to);
}

namespace {

// The starters' head: the action reset (R14 = R4 in its slot) and the speed clear, both through R3.
bool k55_reset(sh2_ctx *c, const sh2_reloc *m, uint32_t r1, uint32_t r2) {
    c->r[3] = img(m, vs::F_0606D6E8);
    c->r[14] = c->r[4];
    GCALL_BOOL(c, c->r[3], r1);
    c->r[3] = img(m, vs::F_0606D70A);
    c->r[4] = c->r[14];
    GCALL_BOOL(c, c->r[3], r2);
    return true;
}
void b8(sh2_ctx *c, uint32_t off, uint32_t v) {
    c->r[0] = off;
    wr8(c->r[14] + c->r[0], v);
}
void l32(sh2_ctx *c, uint32_t off, uint32_t v) {
    c->r[0] = off;
    wr32(c->r[14] + c->r[0], v);
}
void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 060A6258: 221/39 at 6.0, +212 = 0. 060A6256 is the slot of the return before it (R14 popped) run
// alone; 060A626C the stores from R3 = the action on (R0 = 86, R14, PR pushed).
SH2_BODY(eng_060A6258, vs::F_060A6258, vs::F_060A6256, vs::F_060A626C)
void eng_060A6258(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A626C) goto e26C;
    if (entry == vs::F_060A6256) c->r[14] = pop(c);
    push_saves(c, S);
    if (!k55_reset(c, m, img(m, 0x060A6262u), img(m, 0x060A6268u))) return;
    c->r[3] = 221;
    c->r[0] = act::ACTION;
e26C:
    wr8(c->r[14] + c->r[0], c->r[3]);
    c->r[2] = 39;
    b8(c, act::MOTION, c->r[2]);
    c->r[4] = 0;
    c->r[0] += 9;
    wr8(c->r[14] + c->r[0], c->r[4]);
    c->r[3] = 0x00060000u;
    l32(c, act::VX, c->r[3]);
    l32(c, act::CARRY, c->r[4]);
    leave(c);
}

// 060A628A: 221/39 at 12.0, +212 = 0.
SH2_BODY(eng_060A628A, vs::F_060A628A)
void eng_060A628A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    if (!k55_reset(c, m, img(m, 0x060A6294u), img(m, 0x060A629Au))) return;
    c->r[3] = 221;
    b8(c, act::ACTION, c->r[3]);
    c->r[2] = 39;
    b8(c, act::MOTION, c->r[2]);
    c->r[4] = 0;
    b8(c, act::CROUCH, c->r[4]);
    c->r[3] = 0x000C0000u;
    l32(c, act::VX, c->r[3]);
    l32(c, act::CARRY, c->r[4]);
    leave(c);
}

// 060A62F0: 222/40 with the distance 0 at +148, +212 = 0. 060A630E is R0 += 9 from R0 = 263 with R4 =
// 0; 060A6310 the stance, +148 and +212 from R4 (R0 = 272); both with R14, PR pushed.
SH2_BODY(eng_060A62F0, vs::F_060A62F0, vs::F_060A630E, vs::F_060A6310)
void eng_060A62F0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A630E) goto e30E;
    if (entry == vs::F_060A6310) goto e310;
    push_saves(c, S);
    if (!k55_reset(c, m, img(m, 0x060A62FAu), img(m, 0x060A6300u))) return;
    c->r[3] = 222;
    b8(c, act::ACTION, c->r[3]);
    c->r[2] = 40;
    c->r[4] = 0;
    b8(c, act::MOTION, c->r[2]);
e30E:
    c->r[0] += 9;
e310:
    wr8(c->r[14] + c->r[0], c->r[4]);
    l32(c, act::AX, c->r[4]);
    l32(c, act::CARRY, c->r[4]);
    leave(c);
}

// 060A6320: 222/40 with the distance 1 at +148, +212 = 0. 060A6328 is the action reset's slot alone (R14 =
// R4, the call not made); 060A633E the stance's store, which loads the zero and the offset again (the
// same values) and goes on.
SH2_BODY(eng_060A6320, vs::F_060A6320, vs::F_060A6328, vs::F_060A633E)
void eng_060A6320(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A6328) {
        c->r[14] = c->r[4];
        goto e32A;
    }
    if (entry == vs::F_060A633E) {
        c->r[4] = 0;
        goto e33E;
    }
    push_saves(c, S);
    c->r[3] = img(m, vs::F_0606D6E8);
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], img(m, 0x060A632Au));
e32A:
    c->r[3] = img(m, vs::F_0606D70A);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x060A6330u));
    c->r[3] = 222;
    b8(c, act::ACTION, c->r[3]);
    c->r[2] = 40;
    c->r[4] = 0;
    b8(c, act::MOTION, c->r[2]);
e33E:
    b8(c, act::CROUCH, c->r[4]);
    c->r[3] = 1;
    l32(c, act::AX, c->r[3]);
    l32(c, act::CARRY, c->r[4]);
    leave(c);
}

// 060A6352: 222/40 with the distance 2 at +148, +212 = 0. 060A636A is the motion mode's store, which loads
// the mode, the zero and the offset again (the same values) and goes on; 060A6378 stores +148 from R3
// and +212 from R4 (R14, PR pushed) and ends in the starters' epilogue.
SH2_BODY(eng_060A6352, vs::F_060A6352, vs::F_060A636A, vs::F_060A6378)
void eng_060A6352(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A636A) goto e36A;
    if (entry == vs::F_060A6378) goto e378;
    push_saves(c, S);
    if (!k55_reset(c, m, img(m, 0x060A635Cu), img(m, 0x060A6362u))) return;
    c->r[3] = 222;
    b8(c, act::ACTION, c->r[3]);
e36A:
    c->r[2] = 40;
    c->r[4] = 0;
    b8(c, act::MOTION, c->r[2]);
    b8(c, act::CROUCH, c->r[4]);
    c->r[3] = 2;
    c->r[0] = act::AX;
e378:
    wr32(c->r[14] + c->r[0], c->r[3]);
    l32(c, act::CARRY, c->r[4]);
    leave(c);
}

// 060A6384: 64 gauge points spent (the spend refuses at 32 or less: the fighter unchanged), then 223/41,
// +212 = 0. 060A638E is the spend's slot alone (R5 = 64, the call not made), then the test of R0 as found.
SH2_BODY(eng_060A6384, vs::F_060A6384, vs::F_060A638E)
void eng_060A6384(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A638E) {
        c->r[5] = 64;
        goto e390;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[5] = 64;
    GCALL(c, img(m, vs::F_0606E520), img(m, 0x060A6390u));
e390:
    if ((c->r[0] & 0xFFu) != 0) {
        leave(c);
        return;
    }
    c->r[4] = c->r[14];
    if (!k55_reset(c, m, img(m, 0x060A639Cu), img(m, 0x060A63A2u))) return;
    c->r[3] = 223;
    b8(c, act::ACTION, c->r[3]);
    c->r[2] = 41;
    c->r[4] = 0;
    b8(c, act::MOTION, c->r[2]);
    b8(c, act::CROUCH, c->r[4]);
    l32(c, act::CARRY, c->r[4]);
    leave(c);
}
