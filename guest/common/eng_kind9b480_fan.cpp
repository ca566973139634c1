// Fighter kind 9B480's shot fan: at the animation's end standing; on frame 1, every second tick, three
// sparks around the fighter; on frame 2, every sixth tick, one shot at a random angle, and on the
// first tick of frame 2 two fans of three shots, one on each side. Every shot is a 320-byte object
// with a sound and a burst effect at its starting point. The fighter itself is not changed.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SF = vs::SAVES_0606E3B4;  // R14..R8, PR, MACL, then 16 bytes of locals
constexpr uint32_t LOCALS = 16;
constexpr uint32_t ATTACK = 268;  // u8 the fighter's attack level (the shots' acceleration)

// The four local words: the sine or cosine at +0 and +12, the angle at +4, the fan's count at +8.
inline uint32_t local(const sh2_ctx *c, uint32_t at) {
    return (uint32_t)rds16(c->r[15] + at);
}
inline void set_local(sh2_ctx *c, uint32_t at, uint32_t v) {
    wr16(c->r[15] + at, v);
}

// The direction factor of the fighter R13: 2 * facing - 1 from the signed facing byte.
inline uint32_t fan_direction(const sh2_ctx *c) {
    return 2u * (uint32_t)rds8(c->r[13] + act::FACING) - 1u;
}

// MACL = d * x scale of the fighter R13 (muls.w), the x offsets' factor.
inline void fan_dx(sh2_ctx *c) {
    sh2_muls_w(c, fan_direction(c), rd16(c->r[13] + act::SCALE_X));
}

// MACL = the y scale of the fighter R13 times `k` (muls.w).
inline void fan_dy(sh2_ctx *c, uint32_t k) {
    sh2_muls_w(c, rd16(c->r[13] + act::SCALE_Y), k);
}

}  // namespace

// 0609C24C (R4 the fighter). R13 holds the fighter, R14 the spawn request, R11 = 0, R8 = 528 and R9 =
// 16 on frame 2, R10 = 256 from the opening test on, R12 the spark spawner, the angle or the new
// object; the four local words lie at R15.
// Inner entries: 0609C252, 0609C25A and 0609C260 inside the pushes (R0 = 88, R13 set from 0609C25A
// on); 0609C264 the end flag's load at R13 + R0, 0609C268 its test of R0; 0609C26C (R2 the standing
// setter), 0609C26E, 0609C274, 0609C278 and 0609C27C the end path's pops (0609C27E, the last two pops
// and the jump to R2, is the shared leaf). 0609C288 and 0609C290 the frame test (R0 the frame's offset
// at 0609C290), 0609C298 the remainder by 2 and 0609C2A4 its test; 0609C2A6..0609C2DC the sparks'
// common fields, 0609C2EE..0609C30C spark 1 (0609C314 its call's delay slot), 0609C322..0609C348
// spark 2, 0609C35C..0609C37E spark 3 (0609C38E its call's delay slot), 0609C390 the frame read again
// and 0609C39E its test. 0609C3A4..0609C3B2 the remainder by 6 and its test; 0609C3BE..0609C3E8 the
// random shot's angle, sine and cosine and allocation (R12 the angle, then the object); 0609C3F4..
// 0609C458 its set-up calls (0609C3F6 and 0609C458 delay slots), 0609C45A..0609C4FC its fields, copy
// and sound, 0609C508..0609C542 its burst (0609C540 the delay slot); 0609C542..0609C566 the opening
// test. Fan 1 from 0609C570 to 0609C7B6 and fan 2 from 0609C7D4 to 0609C9E4 run the same steps (the
// angle and its mirror, sine and cosine, the allocation, the set-up calls, the fields with their two
// divisions, the copy and the sound, the burst, the count and the loop test); 0609C9E8, 0609C9EC and
// 0609C9F4 the epilogue's pops.
// Points inside a piece with no call before them in it, run from the piece's entry again (a read, the
// same values stored, or the test recomputed): 0609C398 from 0609C390 (the frame read again), 0609C52E
// from 0609C52C and 0609C53A from 0609C538 (the random shot's burst, before its call's delay slot
// 0609C540), 0609C548, 0609C54C, 0609C55C and 0609C560 from 0609C542 (the opening test).
SH2_BODY(eng_0609C24C, vs::F_0609C24C, vs::F_0609C252, vs::F_0609C25A, vs::F_0609C260, vs::F_0609C264,
         vs::F_0609C268, vs::F_0609C26C, vs::F_0609C26E, vs::F_0609C274, vs::F_0609C278, vs::F_0609C27C,
         vs::F_0609C288, vs::F_0609C290, vs::F_0609C298, vs::F_0609C2A4, vs::F_0609C2A6, vs::F_0609C2AC,
         vs::F_0609C2B6, vs::F_0609C2B8, vs::F_0609C2BC, vs::F_0609C2C0, vs::F_0609C2C2, vs::F_0609C2C4,
         vs::F_0609C2DC, vs::F_0609C2EE, vs::F_0609C2F0, vs::F_0609C2F4, vs::F_0609C2F6, vs::F_0609C2FC,
         vs::F_0609C300, vs::F_0609C30A, vs::F_0609C30C, vs::F_0609C314, vs::F_0609C322, vs::F_0609C32C,
         vs::F_0609C33E, vs::F_0609C342, vs::F_0609C344, vs::F_0609C348, vs::F_0609C35C, vs::F_0609C36E,
         vs::F_0609C370, vs::F_0609C37C, vs::F_0609C37E, vs::F_0609C38E, vs::F_0609C390, vs::F_0609C39E,
         vs::F_0609C3A4, vs::F_0609C3A6, vs::F_0609C3AE, vs::F_0609C3B2, vs::F_0609C3BE, vs::F_0609C3C4,
         vs::F_0609C3CA, vs::F_0609C3D8, vs::F_0609C3DC, vs::F_0609C3E8, vs::F_0609C3F4, vs::F_0609C3F6,
         vs::F_0609C436, vs::F_0609C440, vs::F_0609C44C, vs::F_0609C450, vs::F_0609C458, vs::F_0609C45A,
         vs::F_0609C464, vs::F_0609C472, vs::F_0609C47A, vs::F_0609C486, vs::F_0609C48A, vs::F_0609C490,
         vs::F_0609C49A, vs::F_0609C49C, vs::F_0609C4A4, vs::F_0609C4A8, vs::F_0609C4B4, vs::F_0609C4C2,
         vs::F_0609C4CA, vs::F_0609C4D6, vs::F_0609C4F0, vs::F_0609C4F8, vs::F_0609C4FC, vs::F_0609C508,
         vs::F_0609C50A, vs::F_0609C512, vs::F_0609C514, vs::F_0609C518, vs::F_0609C51A, vs::F_0609C520,
         vs::F_0609C528, vs::F_0609C52A, vs::F_0609C52C, vs::F_0609C530, vs::F_0609C538, vs::F_0609C540,
         vs::F_0609C542, vs::F_0609C558, vs::F_0609C564, vs::F_0609C566, vs::F_0609C570, vs::F_0609C578,
         vs::F_0609C57C, vs::F_0609C57E, vs::F_0609C594, vs::F_0609C596, vs::F_0609C598, vs::F_0609C59A,
         vs::F_0609C600, vs::F_0609C606, vs::F_0609C60C, vs::F_0609C618, vs::F_0609C624, vs::F_0609C630,
         vs::F_0609C642, vs::F_0609C646, vs::F_0609C656, vs::F_0609C65C, vs::F_0609C65E, vs::F_0609C660,
         vs::F_0609C666, vs::F_0609C66A, vs::F_0609C686, vs::F_0609C69A, vs::F_0609C69E, vs::F_0609C6A0,
         vs::F_0609C6A8, vs::F_0609C6AC, vs::F_0609C6B6, vs::F_0609C6C4, vs::F_0609C6D0, vs::F_0609C6D2,
         vs::F_0609C6EE, vs::F_0609C6F0, vs::F_0609C6F2, vs::F_0609C6F6, vs::F_0609C6FC, vs::F_0609C700,
         vs::F_0609C702, vs::F_0609C70C, vs::F_0609C720, vs::F_0609C734, vs::F_0609C73C, vs::F_0609C740,
         vs::F_0609C750, vs::F_0609C7B2, vs::F_0609C7B6, vs::F_0609C7D4, vs::F_0609C7DC, vs::F_0609C7EC,
         vs::F_0609C7F2, vs::F_0609C7FE, vs::F_0609C808, vs::F_0609C818, vs::F_0609C83A, vs::F_0609C844,
         vs::F_0609C846, vs::F_0609C852, vs::F_0609C858, vs::F_0609C866, vs::F_0609C880, vs::F_0609C888,
         vs::F_0609C890, vs::F_0609C8AE, vs::F_0609C8C4, vs::F_0609C8CE, vs::F_0609C8D2, vs::F_0609C8DC,
         vs::F_0609C8F0, vs::F_0609C8F8, vs::F_0609C944, vs::F_0609C950, vs::F_0609C954, vs::F_0609C95A,
         vs::F_0609C96C, vs::F_0609C96E, vs::F_0609C980, vs::F_0609C982, vs::F_0609C984, vs::F_0609C986,
         vs::F_0609C99C, vs::F_0609C9A6, vs::F_0609C9A8, vs::F_0609C9AC, vs::F_0609C9B4, vs::F_0609C9BE,
         vs::F_0609C9D4, vs::F_0609C9D6, vs::F_0609C9E4, vs::F_0609C9E8, vs::F_0609C9EC, vs::F_0609C9F4,
         vs::F_0609C398, vs::F_0609C52E, vs::F_0609C53A, vs::F_0609C548, vs::F_0609C54C, vs::F_0609C55C,
         vs::F_0609C560)
void eng_0609C24C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    bool f2 = false;  // the fan steps run for fan 2
    if (entry == vs::F_0609C252) {
        c->r[13] = c->r[4];
        push_saves(c, SF, 2);
        goto eC262;
    }
    if (entry == vs::F_0609C25A) {
        push_saves(c, SF, 5);
        goto eC262;
    }
    if (entry == vs::F_0609C260) {
        push_saves(c, SF, 8);
        goto eC262;
    }
    if (entry == vs::F_0609C264) {
        goto eC264;
    }
    if (entry == vs::F_0609C268) {
        goto eC268;
    }
    if (entry == vs::F_0609C26C) {
        goto eC26C;
    }
    if (entry == vs::F_0609C26E) {
        goto eC26E;
    }
    if (entry == vs::F_0609C274) {
        goto eC274;
    }
    if (entry == vs::F_0609C278) {
        goto eC278;
    }
    if (entry == vs::F_0609C27C) {
        goto eC27C;
    }
    if (entry == vs::F_0609C288) {
        goto eC288;
    }
    if (entry == vs::F_0609C290) {
        goto eC290;
    }
    if (entry == vs::F_0609C298) {
        goto eC298;
    }
    if (entry == vs::F_0609C2A4) {
        goto eC2A4;
    }
    if (entry == vs::F_0609C2A6) {
        goto eC2A6;
    }
    if (entry == vs::F_0609C2AC) {
        goto eC2AC;
    }
    if (entry == vs::F_0609C2B6) {
        goto eC2B6;
    }
    if (entry == vs::F_0609C2B8) {
        goto eC2B8;
    }
    if (entry == vs::F_0609C2BC) {
        goto eC2BC;
    }
    if (entry == vs::F_0609C2C0) {
        goto eC2C0;
    }
    if (entry == vs::F_0609C2C2) {
        goto eC2C2;
    }
    if (entry == vs::F_0609C2C4) {
        goto eC2C4;
    }
    if (entry == vs::F_0609C2DC) {
        goto eC2DC;
    }
    if (entry == vs::F_0609C2EE) {
        goto eC2EE;
    }
    if (entry == vs::F_0609C2F0) {
        goto eC2F0;
    }
    if (entry == vs::F_0609C2F4) {
        goto eC2F4;
    }
    if (entry == vs::F_0609C2F6) {
        goto eC2F6;
    }
    if (entry == vs::F_0609C2FC) {
        goto eC2FC;
    }
    if (entry == vs::F_0609C300) {
        goto eC300;
    }
    if (entry == vs::F_0609C30A) {
        goto eC30A;
    }
    if (entry == vs::F_0609C30C) {
        goto eC30C;
    }
    if (entry == vs::F_0609C314) {
        c->r[4] = c->r[14];
        goto eC316;
    }
    if (entry == vs::F_0609C322) {
        goto eC322;
    }
    if (entry == vs::F_0609C32C) {
        goto eC32C;
    }
    if (entry == vs::F_0609C33E) {
        goto eC33E;
    }
    if (entry == vs::F_0609C342) {
        goto eC342;
    }
    if (entry == vs::F_0609C344) {
        goto eC344;
    }
    if (entry == vs::F_0609C348) {
        goto eC348;
    }
    if (entry == vs::F_0609C35C) {
        goto eC35C;
    }
    if (entry == vs::F_0609C36E) {
        goto eC36E;
    }
    if (entry == vs::F_0609C370) {
        goto eC370;
    }
    if (entry == vs::F_0609C37C) {
        goto eC37C;
    }
    if (entry == vs::F_0609C37E) {
        goto eC37E;
    }
    if (entry == vs::F_0609C38E) {
        c->r[4] = c->r[14];
        goto eC390;
    }
    if (entry == vs::F_0609C390 || entry == vs::F_0609C398) {
        goto eC390;
    }
    if (entry == vs::F_0609C39E) {
        goto eC39E;
    }
    if (entry == vs::F_0609C3A4) {
        goto eC3A4;
    }
    if (entry == vs::F_0609C3A6) {
        goto eC3A6;
    }
    if (entry == vs::F_0609C3AE) {
        goto eC3AE;
    }
    if (entry == vs::F_0609C3B2) {
        goto eC3B2;
    }
    if (entry == vs::F_0609C3BE) {
        goto eC3BE;
    }
    if (entry == vs::F_0609C3C4) {
        goto eC3C4;
    }
    if (entry == vs::F_0609C3CA) {
        goto eC3CA;
    }
    if (entry == vs::F_0609C3D8) {
        goto eC3D8;
    }
    if (entry == vs::F_0609C3DC) {
        goto eC3DC;
    }
    if (entry == vs::F_0609C3E8) {
        goto eC3E8;
    }
    if (entry == vs::F_0609C3F4) {
        goto eC3F4;
    }
    if (entry == vs::F_0609C3F6) {
        c->r[4] = c->r[12];
        goto eC3F8;
    }
    if (entry == vs::F_0609C436) {
        goto eC436;
    }
    if (entry == vs::F_0609C440) {
        goto eC440;
    }
    if (entry == vs::F_0609C44C) {
        goto eC44C;
    }
    if (entry == vs::F_0609C450) {
        goto eC450;
    }
    if (entry == vs::F_0609C458) {
        c->r[4] = c->r[12] + obj::STATE_BLOCK;
        goto eC45A;
    }
    if (entry == vs::F_0609C45A) {
        goto eC45A;
    }
    if (entry == vs::F_0609C464) {
        goto eC464;
    }
    if (entry == vs::F_0609C472) {
        goto eC472;
    }
    if (entry == vs::F_0609C47A) {
        goto eC47A;
    }
    if (entry == vs::F_0609C486) {
        goto eC486;
    }
    if (entry == vs::F_0609C48A) {
        goto eC48A;
    }
    if (entry == vs::F_0609C490) {
        goto eC490;
    }
    if (entry == vs::F_0609C49A) {
        goto eC49A;
    }
    if (entry == vs::F_0609C49C) {
        goto eC49C;
    }
    if (entry == vs::F_0609C4A4) {
        goto eC4A4;
    }
    if (entry == vs::F_0609C4A8) {
        goto eC4A8;
    }
    if (entry == vs::F_0609C4B4) {
        goto eC4B4;
    }
    if (entry == vs::F_0609C4C2) {
        goto eC4C2;
    }
    if (entry == vs::F_0609C4CA) {
        goto eC4CA;
    }
    if (entry == vs::F_0609C4D6) {
        goto eC4D6;
    }
    if (entry == vs::F_0609C4F0) {
        goto eC4F0;
    }
    if (entry == vs::F_0609C4F8) {
        goto eC4F8;
    }
    if (entry == vs::F_0609C4FC) {
        goto eC4FC;
    }
    if (entry == vs::F_0609C508) {
        goto eC508;
    }
    if (entry == vs::F_0609C50A) {
        goto eC50A;
    }
    if (entry == vs::F_0609C512) {
        goto eC512;
    }
    if (entry == vs::F_0609C514) {
        goto eC514;
    }
    if (entry == vs::F_0609C518) {
        goto eC518;
    }
    if (entry == vs::F_0609C51A) {
        goto eC51A;
    }
    if (entry == vs::F_0609C520) {
        goto eC520;
    }
    if (entry == vs::F_0609C528) {
        goto eC528;
    }
    if (entry == vs::F_0609C52A) {
        goto eC52A;
    }
    if (entry == vs::F_0609C52C || entry == vs::F_0609C52E) {
        goto eC52C;
    }
    if (entry == vs::F_0609C530) {
        goto eC530;
    }
    if (entry == vs::F_0609C538 || entry == vs::F_0609C53A) {
        goto eC538;
    }
    if (entry == vs::F_0609C540) {
        c->r[4] = c->r[14];
        goto eC542;
    }
    if (entry == vs::F_0609C542 || entry == vs::F_0609C548 || entry == vs::F_0609C54C ||
        entry == vs::F_0609C55C || entry == vs::F_0609C560) {
        goto eC542;
    }
    if (entry == vs::F_0609C558) {
        goto eC558;
    }
    if (entry == vs::F_0609C564) {
        goto eC564;
    }
    if (entry == vs::F_0609C566) {
        goto eC566;
    }
    // Fan 1.
    if (entry == vs::F_0609C570) {
        goto fan_a;
    }
    if (entry == vs::F_0609C578) {
        goto fan_sin;
    }
    if (entry == vs::F_0609C57C) {
        goto fan_mirror;
    }
    if (entry == vs::F_0609C57E) {
        goto fan_sin;
    }
    if (entry == vs::F_0609C594) {
        goto fan_count;
    }
    if (entry == vs::F_0609C596) {
        goto fan_run;
    }
    if (entry == vs::F_0609C598) {
        goto fan_alloc;
    }
    if (entry == vs::F_0609C59A) {
        goto fan_found;
    }
    if (entry == vs::F_0609C600) {
        goto fan_reset;
    }
    if (entry == vs::F_0609C606) {
        goto fan_reset_anim;
    }
    if (entry == vs::F_0609C60C) {
        goto fan_reset_boxes;
    }
    if (entry == vs::F_0609C618) {
        goto fan_reset_pos;
    }
    if (entry == vs::F_0609C624) {
        goto fan_type;
    }
    if (entry == vs::F_0609C630) {
        goto fan_action;
    }
    if (entry == vs::F_0609C642) {
        goto fan_mode;
    }
    if (entry == vs::F_0609C646) {
        goto fan_colour;
    }
    if (entry == vs::F_0609C656) {
        goto fan_x;
    }
    if (entry == vs::F_0609C65C) {
        goto fan_x_q;
    }
    if (entry == vs::F_0609C65E) {
        goto fan_x_den;
    }
    if (entry == vs::F_0609C660) {
        goto fan_x_div;
    }
    if (entry == vs::F_0609C666) {
        goto fan_x_ret;
    }
    if (entry == vs::F_0609C66A) {
        goto fan_x_add;
    }
    if (entry == vs::F_0609C686) {
        goto fan_y;
    }
    if (entry == vs::F_0609C69A) {
        goto fan_y_q;
    }
    if (entry == vs::F_0609C69E) {
        goto fan_y_div;
    }
    if (entry == vs::F_0609C6A0) {
        goto fan_y_ret;
    }
    if (entry == vs::F_0609C6A8) {
        goto fan_z;
    }
    if (entry == vs::F_0609C6AC) {
        goto fan_vx;
    }
    if (entry == vs::F_0609C6B6) {
        goto fan_vy;
    }
    if (entry == vs::F_0609C6C4) {
        goto fan_vz;
    }
    if (entry == vs::F_0609C6D0) {
        goto fan_g;
    }
    if (entry == vs::F_0609C6D2) {
        goto fan_g156;
    }
    if (entry == vs::F_0609C6EE) {
        goto fan_g152;
    }
    if (entry == vs::F_0609C6F0) {
        goto fan_g148;
    }
    if (entry == vs::F_0609C6F2) {
        goto fan_facing;
    }
    if (entry == vs::F_0609C6F6) {
        goto fan_bias;
    }
    if (entry == vs::F_0609C6FC) {
        goto fan_scale;
    }
    if (entry == vs::F_0609C700) {
        c->r[5] = c->r[12];
        goto fan_sound;
    }
    if (entry == vs::F_0609C702) {
        goto fan_sound;
    }
    if (entry == vs::F_0609C70C) {
        goto fan_burst;
    }
    if (entry == vs::F_0609C720) {
        goto fan_burst_zero;
    }
    if (entry == vs::F_0609C734) {
        goto fan_burst_look;
    }
    if (entry == vs::F_0609C73C) {
        goto fan_burst_colour;
    }
    if (entry == vs::F_0609C740) {
        goto fan_burst_spawn;
    }
    if (entry == vs::F_0609C750) {
        goto fan_next;
    }
    if (entry == vs::F_0609C7B2) {
        goto fan_next;
    }
    if (entry == vs::F_0609C7B6) {
        goto fan_loop;
    }
    // Fan 2.
    if (entry == vs::F_0609C7D4) {
        f2 = true;
        goto fan_a;
    }
    if (entry == vs::F_0609C7DC) {
        f2 = true;
        goto fan_sin;
    }
    if (entry == vs::F_0609C7EC) {
        f2 = true;
        goto fan_cos;
    }
    if (entry == vs::F_0609C7F2) {
        f2 = true;
        goto fan_cos_store;
    }
    if (entry == vs::F_0609C7FE) {
        f2 = true;
        goto fan_run;
    }
    if (entry == vs::F_0609C808) {
        f2 = true;
        goto fan_found;
    }
    if (entry == vs::F_0609C818) {
        f2 = true;
        goto fan_reset;
    }
    if (entry == vs::F_0609C83A) {
        f2 = true;
        goto fan_reset_pos;
    }
    if (entry == vs::F_0609C844) {
        f2 = true;
        goto fan_type;
    }
    if (entry == vs::F_0609C846) {
        f2 = true;
        goto fan_action;
    }
    if (entry == vs::F_0609C852) {
        f2 = true;
        goto fan_mode;
    }
    if (entry == vs::F_0609C858) {
        f2 = true;
        goto fan_colour;
    }
    if (entry == vs::F_0609C866) {
        f2 = true;
        goto fan_x;
    }
    if (entry == vs::F_0609C880) {
        f2 = true;
        goto fan_x_q;
    }
    if (entry == vs::F_0609C888) {
        f2 = true;
        goto fan_x_ret;
    }
    if (entry == vs::F_0609C890) {
        f2 = true;
        goto fan_y;
    }
    if (entry == vs::F_0609C8AE) {
        f2 = true;
        goto fan_y_q;
    }
    if (entry == vs::F_0609C8C4) {
        f2 = true;
        goto fan_y_ret;
    }
    if (entry == vs::F_0609C8CE) {
        f2 = true;
        goto fan_z;
    }
    if (entry == vs::F_0609C8D2) {
        f2 = true;
        goto fan_vx;
    }
    if (entry == vs::F_0609C8DC) {
        f2 = true;
        goto fan_vy;
    }
    if (entry == vs::F_0609C8F0) {
        f2 = true;
        goto fan_vz;
    }
    if (entry == vs::F_0609C8F8) {
        f2 = true;
        goto fan_g;
    }
    if (entry == vs::F_0609C944) {
        f2 = true;
        goto fan_facing;
    }
    if (entry == vs::F_0609C950) {
        f2 = true;
        goto fan_bias;
    }
    if (entry == vs::F_0609C954) {
        f2 = true;
        goto fan_scale;
    }
    if (entry == vs::F_0609C95A) {
        f2 = true;
        goto fan_life;
    }
    if (entry == vs::F_0609C96C) {
        f2 = true;
        goto fan_attr;
    }
    if (entry == vs::F_0609C96E) {
        f2 = true;
        c->r[5] = c->r[12];
        goto fan_sound;
    }
    if (entry == vs::F_0609C980) {
        f2 = true;
        goto fan_burst;
    }
    if (entry == vs::F_0609C982) {
        f2 = true;
        goto fan_burst_y;
    }
    if (entry == vs::F_0609C984) {
        f2 = true;
        goto fan_burst_z;
    }
    if (entry == vs::F_0609C986) {
        f2 = true;
        goto fan_burst_zero;
    }
    if (entry == vs::F_0609C99C) {
        f2 = true;
        goto fan_burst_look;
    }
    if (entry == vs::F_0609C9A6) {
        f2 = true;
        goto fan_burst_action;
    }
    if (entry == vs::F_0609C9A8) {
        f2 = true;
        goto fan_burst_54;
    }
    if (entry == vs::F_0609C9AC) {
        f2 = true;
        goto fan_burst_colour;
    }
    if (entry == vs::F_0609C9B4) {
        f2 = true;
        goto fan_burst_spawn;
    }
    if (entry == vs::F_0609C9BE) {
        f2 = true;
        goto fan_next;
    }
    if (entry == vs::F_0609C9D4) {
        f2 = true;
        goto fan_next;
    }
    if (entry == vs::F_0609C9D6) {
        f2 = true;
        goto fan_loop;
    }
    if (entry == vs::F_0609C9E4) {
        f2 = true;
        goto fan_mirror;
    }
    if (entry == vs::F_0609C9E8) {
        goto eC9E8;
    }
    if (entry == vs::F_0609C9EC) {
        goto eC9EC;
    }
    if (entry == vs::F_0609C9F4) {
        goto eC9F4;
    }
    // The prologue: R0 = 88 between the first two pushes, R13 the fighter.
    push_saves(c, SF);
    c->r[0] = act::ANIM_END;
    c->r[13] = c->r[4];
eC262:
    c->r[15] -= LOCALS;
eC264:  // the end test
    c->r[0] = (uint32_t)rds8(c->r[13] + c->r[0]);
eC268:
    if (c->r[0] != 1) goto eC288;
    c->r[4] = c->r[13];
eC26C:
    c->r[2] = img(m, vs::F_0606BAF8);
eC26E:
    c->r[15] += LOCALS;
    c->macl = pop(c);
    c->pr = pop(c);
eC274:
    c->r[8] = pop(c);
    c->r[9] = pop(c);
eC278:
    c->r[10] = pop(c);
    c->r[11] = pop(c);
eC27C:
    c->r[12] = pop(c);
    // 0609C27E: R13 and R14, then the standing setter in R2.
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    GJUMP(c, c->r[2]);
eC288:  // the frame test
    c->r[14] = bss(m, vs::SPAWN_REQUEST);
    c->r[0] = act::FRAME;
eC290:
    c->r[2] = rd8(c->r[13] + c->r[0]);
    c->r[11] = 0;
    if (c->r[2] != 1) goto eC390;
eC298:
    c->r[1] = (uint32_t)rds16(c->r[13] + act::FRAME_TIMER);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, img(m, 0x0609C2A4u));
eC2A4:
    if (c->r[0] != 0) goto eC390;
eC2A6:  // the sparks' common fields
    wr32(c->r[14] + 12, rd32(c->r[13] + act::DEPTH));
eC2AC:
    c->r[3] = (uint32_t)rds16(c->r[13] + act::SCALE);
    if ((int32_t)c->r[3] < 0) c->r[3] += 1;
    wr16(c->r[14] + 42, shar(c->r[3], 1));
eC2B6:
    wr8(c->r[14] + 52, 11);
eC2B8:
    wr8(c->r[14] + 54, c->r[11]);
eC2BC:
    wr8(c->r[14] + 55, rd8(c->r[13] + act::FACING));
eC2C0:
    c->r[3] = rd16(c->r[13] + act::DEPTH_BIAS);
eC2C2:
    c->r[3] += 1;
eC2C4:
    wr16(c->r[14] + 46, c->r[3]);
eC2DC:
    wr16(c->r[14] + 50, 0x1840);
    c->r[12] = img(m, vs::F_060791C2);
    c->r[4] = c->r[14];
eC2EE:  // spark 1: 8.0 in front, 58.0 up
    c->r[3] = fan_direction(c);
eC2F0:
    c->r[2] = (uint32_t)rds16(c->r[13] + act::SCALE_X);
eC2F4:
    sh2_muls_w(c, c->r[3], c->r[2]);
eC2F6:
    c->r[3] = c->macl << 11;
eC2FC:
    wr32(c->r[14] + 4, rd32(c->r[13] + act::X) - c->r[3]);
eC300:
    fan_dy(c, 0x3A00);
eC30A:
    wr32(c->r[14] + 8, rd32(c->r[13] + act::HEIGHT) - c->macl);
eC30C:
    c->r[4] = c->r[14];
    GCALL(c, c->r[12], img(m, 0x0609C316u));
eC316:
    wr16(c->r[14] + 50, 0x1860);
    c->r[4] = c->r[14];
eC322:  // spark 2: 50.0 in front, 28.0 up
    fan_dx(c);
eC32C:
    c->r[3] = c->macl * 0x3200u;
eC33E:
    wr32(c->r[14] + 4, rd32(c->r[13] + act::X) - c->r[3]);
eC342:
    fan_dy(c, 0x1C00);
eC344:
    wr32(c->r[14] + 8, rd32(c->r[13] + act::HEIGHT) - c->macl);
eC348:
    c->r[4] = c->r[14];
    GCALL(c, c->r[12], img(m, 0x0609C34Eu));
    wr16(c->r[14] + 50, 0x1860);
eC35C:  // spark 3: 40.0 behind, 24.0 up
    fan_dx(c);
eC36E:
    wr32(c->r[14] + 4, rd32(c->r[13] + act::X) + c->macl * 0x2800u);
eC370:
    c->r[4] = c->r[14];
eC37C:
    fan_dy(c, 0x1800);
eC37E:
    wr32(c->r[14] + 8, rd32(c->r[13] + act::HEIGHT) - c->macl);
    GCALL(c, c->r[12], img(m, 0x0609C390u));
eC390:  // the frame read again
    c->r[0] = act::FRAME;
    c->r[2] = rd8(c->r[13] + c->r[0]);
eC39E:
    if (c->r[2] != 2) goto eC9E8;
eC3A4:  // frame 2
    c->r[8] = 528;
eC3A6:
    c->r[9] = 16;
    c->r[1] = (uint32_t)rds16(c->r[13] + act::FRAME_TIMER);
eC3AE:
    c->r[0] = 6;
    GCALL(c, k0::F_0601B7A4, img(m, 0x0609C3B2u));
eC3B2:
    if (c->r[0] != 0) goto eC542;
eC3BE:  // the random shot
    GCALL(c, k0::F_06012336, img(m, 0x0609C3C4u));
eC3C4:
    c->r[12] = (c->r[0] & 63u) + 272u;
eC3CA:
    c->r[4] = c->r[12];
    GCALL(c, k0::F_06009764, img(m, 0x0609C3D0u));
    set_local(c, 0, c->r[0]);
    c->r[4] = c->r[12];
    GCALL(c, k0::F_06009772, img(m, 0x0609C3D6u));
    set_local(c, 4, c->r[0]);
eC3D8:
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x0609C3DCu));
eC3DC:
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = c->r[8];
    c->r[7] = img(m, vs::F_0607C6E2);
    GCALL(c, k0::F_06009478, img(m, 0x0609C3E8u));
eC3E8:
    c->r[12] = c->r[0];
    if (c->r[12] == 0) goto eC542;
eC3F4:
    c->r[4] = c->r[12];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x0609C3F8u));
eC3F8:
    c->r[4] = c->r[12] + obj::ANIM;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x0609C436u));
eC436:
    c->r[4] = c->r[12] + obj::BOXES;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x0609C440u));
eC440:
    c->r[4] = c->r[12] + obj::POS;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x0609C44Cu));
eC44C:
    c->r[0] = obj::STATE_BLOCK;
eC450:
    c->r[4] = c->r[12] + c->r[0];
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x0609C45Au));
eC45A:  // the random shot's fields
    wr8(c->r[12] + act::KIND, 1);
eC464:
    wr8(c->r[12] + act::ACTION, 7);
eC472:
    wr8(c->r[12] + act::MOTION, 4);
eC47A:
    wr16(c->r[12] + obj::COLOUR, 64);
eC486:
    c->r[3] = fan_direction(c);
eC48A:
    sh2_muls_w(c, c->r[3], rd16(c->r[13] + act::SCALE_X));
    c->r[3] = c->macl << 11;
eC490:
    wr32(c->r[12] + act::X, rd32(c->r[13] + act::X) - c->r[3]);
eC49A:
    fan_dy(c, 0x3A00);
eC49C:
    wr32(c->r[12] + act::HEIGHT, rd32(c->r[13] + act::HEIGHT) - c->macl);
eC4A4:
    wr32(c->r[12] + act::DEPTH, rd32(c->r[13] + act::DEPTH));
eC4A8:
    wr32(c->r[12] + act::VX, local(c, 0) << 5);
eC4B4:
    wr32(c->r[12] + act::VHEIGHT, 0u - (local(c, 4) << 5));
eC4C2:
    wr32(c->r[12] + act::VDEPTH, c->r[11]);
    wr32(c->r[12] + act::MOTION_WORD, c->r[11]);
    wr32(c->r[12] + act::AHEIGHT, c->r[11]);
    wr32(c->r[12] + act::AX, c->r[11]);
eC4CA:
    wr8(c->r[12] + act::FACING, rd8(c->r[13] + act::FACING));
    wr16(c->r[12] + act::DEPTH_BIAS, rd16(c->r[13] + act::DEPTH_BIAS) + 1u);
eC4D6:
    wr16(c->r[12] + act::SCALE, rd16(c->r[13] + act::SCALE));
    wr16(c->r[12] + obj::LIFE, 64);
eC4F0:
    wr8(c->r[12] + act::BIT, rd8(c->r[13] + act::BIT));
    wr8(c->r[12] + act::SAVED_SIDE, rd8(c->r[13] + act::SAVED_SIDE));
    wr32(c->r[12] + obj::PARENT, c->r[13]);
eC4F8:
    c->r[4] = c->r[13];
    c->r[5] = c->r[12];
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x0609C4FCu));
eC4FC:
    c->r[4] = 29;
    GCALL(c, k0::F_060082B4, img(m, 0x0609C508u));
eC508:  // its burst
    wr32(c->r[14] + 4, rd32(c->r[12] + act::X));
eC50A:
    wr32(c->r[14] + 8, rd32(c->r[12] + act::HEIGHT));
eC512:
    wr32(c->r[14] + 12, rd32(c->r[12] + act::DEPTH));
eC514:
    wr32(c->r[14] + 36, c->r[11]);
eC518:
    wr32(c->r[14] + 32, c->r[11]);
eC51A:
    wr32(c->r[14] + 28, c->r[11]);
eC520:
    wr32(c->r[14] + 24, c->r[11]);
eC528:
    wr32(c->r[14] + 20, c->r[11]);
eC52A:
    wr32(c->r[14] + 16, c->r[11]);
eC52C:
    wr16(c->r[14] + 42, rd16(c->r[12] + act::SCALE));
eC530:
    wr8(c->r[14] + 52, c->r[9]);
    wr8(c->r[14] + 54, c->r[11]);
eC538:
    wr16(c->r[14] + 50, rd16(c->r[12] + obj::COLOUR) | 0x1800u);
    wr8(c->r[14] + 55, rd8(c->r[12] + act::FACING));
    wr16(c->r[14] + 46, rd16(c->r[12] + act::DEPTH_BIAS));
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_060790F4), img(m, 0x0609C542u));
eC542:  // the opening test
    c->r[10] = 256;
    c->r[0] = (uint32_t)rds16(c->r[13] + act::FRAME_TIMER);
eC558:
    if (c->r[0] == 0) goto eC566;
eC564:
    if (rds16(c->r[13] + act::FRAME_TIMER) != 0) goto eC9E8;
eC566:
    set_local(c, 8, 0);
    set_local(c, 4, 160);
fan_a:  // the angle, mirrored when the fighter faces smaller x
    c->r[12] = local(c, 4);
    if (rds8(c->r[13] + act::FACING) == 0) goto fan_sin;
fan_mirror:
    c->r[12] = 1024u - c->r[12];
fan_sin:  // fan 1 keeps the sine at +12 and the cosine at +0, fan 2 the other way round
    c->r[4] = c->r[12];
    GCALL(c, k0::F_06009764, f2 ? img(m, 0x0609C7E2u) : img(m, 0x0609C584u));
    set_local(c, f2 ? 0 : 12, c->r[0]);
fan_cos:
    c->r[4] = c->r[12];
    GCALL(c, k0::F_06009772, f2 ? img(m, 0x0609C7F2u) : img(m, 0x0609C58Eu));
fan_cos_store:
    set_local(c, f2 ? 12 : 0, c->r[0]);
fan_count:
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, f2 ? img(m, 0x0609C7FEu) : img(m, 0x0609C596u));
fan_run:
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = c->r[8];
    c->r[7] = img(m, vs::F_0607C6E2);
fan_alloc:
    GCALL(c, k0::F_06009478, f2 ? img(m, 0x0609C808u) : img(m, 0x0609C59Au));
fan_found:
    c->r[12] = c->r[0];
    if (c->r[12] == 0) goto fan_next;
fan_reset:
    c->r[4] = c->r[12];
    GCALL(c, img(m, vs::F_0606DDF4), f2 ? img(m, 0x0609C81Eu) : img(m, 0x0609C606u));
fan_reset_anim:
    c->r[4] = c->r[12] + obj::ANIM;
    GCALL(c, img(m, vs::F_0606DDFC), f2 ? img(m, 0x0609C828u) : img(m, 0x0609C60Cu));
fan_reset_boxes:
    c->r[4] = c->r[12] + obj::BOXES;
    GCALL(c, img(m, vs::F_0606DE32), f2 ? img(m, 0x0609C83Au) : img(m, 0x0609C618u));
fan_reset_pos:
    c->r[4] = c->r[12] + obj::POS;
    GCALL(c, img(m, vs::F_0606DE54), f2 ? img(m, 0x0609C840u) : img(m, 0x0609C61Eu));
    c->r[4] = c->r[12] + obj::STATE_BLOCK;
    GCALL(c, img(m, vs::F_0606DEB0), f2 ? img(m, 0x0609C844u) : img(m, 0x0609C624u));
fan_type:  // the fan shot's fields
    wr8(c->r[12] + act::KIND, 1);
fan_action:
    wr8(c->r[12] + act::ACTION, 7);
fan_mode:
    wr8(c->r[12] + act::MOTION, 5);
fan_colour:
    wr16(c->r[12] + obj::COLOUR, 96);
fan_x:  // fan 1 50.0 in front, fan 2 40.0 behind, then (x scale * sine / 256) * 64 on
    fan_dx(c);
    if (f2)
        wr32(c->r[12] + act::X, rd32(c->r[13] + act::X) + c->macl * 0x2800u);
    else
        wr32(c->r[12] + act::X, rd32(c->r[13] + act::X) - c->macl * 0x3200u);
fan_x_q:
    sh2_muls_w(c, rd16(c->r[13] + act::SCALE_X), local(c, f2 ? 0 : 12));
    c->r[1] = c->macl;
fan_x_den:
    c->r[0] = c->r[10];
fan_x_div:
    GCALL(c, k0::F_0601B6A0, f2 ? img(m, 0x0609C888u) : img(m, 0x0609C666u));
fan_x_ret:
    c->r[0] <<= 6;
fan_x_add:
    wr32(c->r[12] + act::X, rd32(c->r[12] + act::X) + c->r[0]);
fan_y:  // fan 1 28.0 up, fan 2 24.0 up, then (y scale * cosine / 256) * 64 further up
    fan_dy(c, f2 ? 0x1800 : 0x1C00);
    wr32(c->r[12] + act::HEIGHT, rd32(c->r[13] + act::HEIGHT) - c->macl);
fan_y_q:
    sh2_muls_w(c, rd16(c->r[13] + act::SCALE_Y), local(c, f2 ? 12 : 0));
    c->r[1] = c->macl;
    c->r[0] = c->r[10];
fan_y_div:
    GCALL(c, k0::F_0601B6A0, f2 ? img(m, 0x0609C8C4u) : img(m, 0x0609C6A0u));
fan_y_ret:
    c->r[0] <<= 6;
    wr32(c->r[12] + act::HEIGHT, rd32(c->r[12] + act::HEIGHT) - c->r[0]);
fan_z:
    wr32(c->r[12] + act::DEPTH, rd32(c->r[13] + act::DEPTH));
fan_vx:
    wr32(c->r[12] + act::VX, local(c, f2 ? 0 : 12) << 4);
fan_vy:
    wr32(c->r[12] + act::VHEIGHT, 0u - (local(c, f2 ? 12 : 0) << 4));
fan_vz:
    wr32(c->r[12] + act::VDEPTH, c->r[11]);
fan_g:  // the three accelerations: 0.25 plus the attack level * 1/128
    c->r[3] = ((uint32_t)rd8(c->r[13] + ATTACK) << 9) + 0x4000u;
fan_g156:
    wr32(c->r[12] + act::MOTION_WORD, c->r[3]);
fan_g152:
    wr32(c->r[12] + act::AHEIGHT, c->r[3]);
fan_g148:
    wr32(c->r[12] + act::AX, c->r[3]);
fan_facing:
    wr8(c->r[12] + act::FACING, rd8(c->r[13] + act::FACING));
fan_bias:
    wr16(c->r[12] + act::DEPTH_BIAS, rd16(c->r[13] + act::DEPTH_BIAS) + 1u);
fan_scale:
    wr16(c->r[12] + act::SCALE, rd16(c->r[13] + act::SCALE));
fan_life:
    wr16(c->r[12] + obj::LIFE, 128);
    wr8(c->r[12] + act::BIT, rd8(c->r[13] + act::BIT));
    wr8(c->r[12] + act::SAVED_SIDE, rd8(c->r[13] + act::SAVED_SIDE));
    wr32(c->r[12] + obj::PARENT, c->r[13]);
fan_attr:
    c->r[4] = c->r[13];
    c->r[5] = c->r[12];
    GCALL(c, img(m, vs::F_0607052C), f2 ? img(m, 0x0609C970u) : img(m, 0x0609C702u));
fan_sound:
    c->r[4] = 29;
    GCALL(c, k0::F_060082B4, f2 ? img(m, 0x0609C980u) : img(m, 0x0609C70Cu));
fan_burst:  // the fan shot's burst
    wr32(c->r[14] + 4, rd32(c->r[12] + act::X));
fan_burst_y:
    wr32(c->r[14] + 8, rd32(c->r[12] + act::HEIGHT));
fan_burst_z:
    wr32(c->r[14] + 12, rd32(c->r[12] + act::DEPTH));
fan_burst_zero:
    for (uint32_t at = 36; at >= 16; at -= 4) wr32(c->r[14] + at, c->r[11]);
fan_burst_look:
    wr16(c->r[14] + 42, rd16(c->r[12] + act::SCALE));
fan_burst_action:
    wr8(c->r[14] + 52, c->r[9]);
fan_burst_54:
    wr8(c->r[14] + 54, c->r[11]);
fan_burst_colour:
    wr16(c->r[14] + 50, rd16(c->r[12] + obj::COLOUR) | 0x1800u);
fan_burst_spawn:
    wr8(c->r[14] + 55, rd8(c->r[12] + act::FACING));
    wr16(c->r[14] + 46, rd16(c->r[12] + act::DEPTH_BIAS));
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_060790F4), f2 ? img(m, 0x0609C9BEu) : img(m, 0x0609C750u));
fan_next:  // the next slot, with or without an object
    set_local(c, 8, local(c, 8) + 1u);
    set_local(c, 4, local(c, 4) + 64u);
fan_loop:
    if ((int32_t)local(c, 8) < 3) goto fan_a;
    if (f2) goto eC9E8;
    if (rds16(c->r[13] + act::FRAME_TIMER) != 0) goto eC9E8;
    set_local(c, 8, 0);
    set_local(c, 4, 672);
    f2 = true;
    goto fan_a;
eC9E8:  // the epilogue
    c->r[15] += LOCALS;
    c->macl = pop(c);
eC9EC:
    c->pr = pop(c);
    c->r[8] = pop(c);
    c->r[9] = pop(c);
    c->r[10] = pop(c);
eC9F4:
    c->r[11] = pop(c);
    c->r[12] = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}
